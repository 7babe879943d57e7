/*
 * Pins the exact text the number helpers produce, digit for digit, both for short decimals and for
 * stored values.
 */
#include <gtest/gtest.h>

#include "core/FileNumbers.h"
#include "core/Helpers.h"

TEST(Helpers, FormatDecimalsCutsAndPads)
{
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // Digits are cut off, not rounded: 99.99 with one decimal gives 99.9, and zero decimals still
    // keep the point.
    const Case cases[] = {
        {3.5f, 2, "3.50"},   {0.123456f, 3, "0.123"}, {12.0f, 1, "12.0"}, {0.0f, 0, "0."},
        {-1.25f, 1, "-1.2"}, {99.99f, 1, "99.9"},     {400.0f, 2, "400.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatDecimals(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    }
}

TEST(Helpers, FloatsAreStoredWithNineSignificantDigits)
{
    EXPECT_EQ(formatFloat(0.5f), "0.500000000");
    EXPECT_EQ(formatFloat(100.0f), "100.000000");
    EXPECT_EQ(formatFloat(1.01f), "1.00999999");
    EXPECT_EQ(formatDouble(-0.5), "-0.50000000000000000");
}
