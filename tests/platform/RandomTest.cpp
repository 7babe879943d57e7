/*
 * Checks the random numbers against a second, simpler calculation of the same generator, and then
 * their range and spread. Since seedRandom() restarts one shared sequence, a test seeds before it
 * draws, and its results do not depend on which tests ran earlier. The expected values are exact,
 * so a change to the generator, the conversion to float or the number of draws per call shows up
 * here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/Clock.h"

namespace {

// What randomFloat returns for a generator state.
float floatOfState(uint32_t state)
{
    // The mask keeps bits 4 to 27, which is 24 bits and fits a float exactly. The largest result
    // is therefore (2^28 - 16) / 2^28, still below 1. State 48271 becomes 48256, giving about
    // 0.00018.
    return static_cast<float>(state & 0x0FFFFFF0u) / 268435456.0f;
}

std::vector<float> firstFloats(int64_t seed, int count)
{
    seedRandom(seed);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(randomFloat());
    }
    return values;
}

}  // namespace

TEST(Random, FollowsTheMinimalStandardGeneratorFromSeedOne)
{
    // The states of x' = 48271 x mod (2^31 - 1) from x = 1.
    const std::array<uint32_t, 5> states{48271u, 182605794u, 1291394886u, 1914720637u, 2078669041u};
    seedRandom(1);
    for (const uint32_t state : states) {
        EXPECT_EQ(randomFloat(), floatOfState(state)) << "state " << state;
    }
}

TEST(Random, SchrageStepsMatchTheFullProductOverALongRun)
{
    seedRandom(123456789);
    uint64_t state = 123456789;
    for (int i = 0; i < 100000; ++i) {
        // The state stays below 2^31 and the factor below 2^16, so the product fits easily in 64
        // bits and needs no splitting.
        state = state * 48271u % 2147483647u;
        ASSERT_EQ(randomFloat(), floatOfState(static_cast<uint32_t>(state))) << "step " << i;
    }
}

TEST(Random, SeedIsMaskedToItsLowBitsAndDegenerateSeedsBecome4660)
{
    struct Case {
        int64_t seed;
        int64_t sameAs;
    };
    // The low 31 bits count: 0x100000005 becomes 5 and -2 becomes 0x7FFFFFFE. A result of 0 or
    // 2^31 - 1 would leave the generator stuck at zero, so 4660 takes its place.
    const Case cases[] = {
        {0, 4660},
        {0x7FFFFFFF, 4660},
        {-1, 4660},
        {0x80000000LL, 4660},
        {0x80000001LL, 1},
        {-2147483647LL, 1},
        {0x100000005LL, 5},
        {-2, 0x7FFFFFFE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(firstFloats(c.seed, 8), firstFloats(c.sameAs, 8)) << "seed " << c.seed;
    }
    EXPECT_NE(firstFloats(0, 8), firstFloats(1, 8));
}

TEST(Random, FloatsStayInTheUnitIntervalWithAHalfMean)
{
    seedRandom(42);
    double sum = 0.0;
    constexpr int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const float u = randomFloat();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        sum += u;
    }
    EXPECT_NEAR(sum / draws, 0.5, 0.01);
}

TEST(Random, RandomIntCoversItsBoundsInEitherOrder)
{
    struct Case {
        int lo;
        int hi;
    };
    const Case cases[] = {{1, 6}, {6, 1}, {-3, 3}, {3, -3}, {7, 7}};
    seedRandom(99);
    for (const Case& c : cases) {
        const int low = std::min(c.lo, c.hi);
        const int high = std::max(c.lo, c.hi);
        std::vector<int> seen(static_cast<std::size_t>(high - low + 1), 0);
        // The widest case has 7 values, so a value is expected about 700 times and a missing one
        // means a bound is never reached.
        for (int i = 0; i < 5000; ++i) {
            const int value = randomInt(c.lo, c.hi);
            ASSERT_GE(value, low) << c.lo << ".." << c.hi;
            ASSERT_LE(value, high) << c.lo << ".." << c.hi;
            ++seen[static_cast<std::size_t>(value - low)];
        }
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_GT(seen[i], 0) << "value " << low + static_cast<int>(i) << " never drawn from " << c.lo << ".."
                                  << c.hi;
        }
    }
}

TEST(Random, RandomIntScalesOneFloatByTheSpan)
{
    // From seed 1 the floats are 0.00018, 0.68026, 0.81082, 0.13289, 0.74365.
    seedRandom(1);
    EXPECT_EQ(randomInt(0, 9), 0);
    // The span is 10, so 0.68026 gives 6, added to the lower bound 1.
    EXPECT_EQ(randomInt(10, 1), 7);
    EXPECT_EQ(randomInt(-5, 5), 3);
    // A span of one value still uses up a float. Without that draw the next line would get 0.13289
    // and return -735 instead of 488.
    EXPECT_EQ(randomInt(100, 100), 100);
    EXPECT_EQ(randomInt(-1000, 1000), 488);
}

TEST(Random, RandomIntHandlesTheWholeIntRange)
{
    seedRandom(1);
    // u = 0.00018 of a span of 2^32 lands just above INT_MIN.
    EXPECT_EQ(randomInt(INT_MIN, INT_MAX), INT_MIN + 772096);
    // 0.68026 of it, with the bounds the other way round, lands above zero.
    EXPECT_EQ(randomInt(INT_MAX, INT_MIN),
              static_cast<int>(INT64_C(-2147483648) + static_cast<int64_t>(0.6802595853805542 * 4294967296.0)));
}

TEST(Random, DrawsAreEvenlySpread)
{
    seedRandom(2024);
    std::array<int, 6> counts{};
    constexpr int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        ++counts[static_cast<std::size_t>(randomInt(0, 5))];
    }
    for (const int count : counts) {
        // About 10000 draws per value, give or take 500.
        EXPECT_NEAR(count, draws / 6, draws / 6 / 20);
    }
}
