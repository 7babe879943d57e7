/*
 * Supplies the building blocks for generated sound: seeded noise, oscillators, filters, an
 * envelope, levelling, and reverb and echo that can wrap around a loop. Filters and delay lines
 * keep history between calls, so samples must go through in order, with a separate object for each
 * signal. For seamless loops, renderPeriodic and runStereo run stateful code ahead of the samples
 * they keep, while foldTail adds the overhang back onto the start.
 */
#include "sounds/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {

Rng::Rng(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull)
{
    // Zero is the one state xorshift never leaves: it would return 0 forever.
    if (state == 0) {
        state = 1;
    }
}

float Rng::uniform()
{
    // xorshift64*: fast and good enough for noise; 24 bits keep the float exact.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    const std::uint64_t value = state * 0x2545F4914F6CDD1Dull;
    // The top 24 bits over 2^24 give 0 up to but not including 1, so bipolar can reach -1 but
    // stays below 1.
    return static_cast<float>(value >> 40) / 16777216.0f;
}

float Rng::bipolar()
{
    return uniform() * 2.0f - 1.0f;
}

namespace {

constexpr int kTableSize = 4096;

// Has one entry more than the cycle has steps, so interpolating from entry 4095 finds its
// right-hand neighbour without wrapping.
const std::array<float, kTableSize + 1>& sineTable()
{
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> values{};
        for (int i = 0; i <= kTableSize; ++i) {
            values[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2.0 * kPi * i / kTableSize));
        }
        return values;
    }();
    return table;
}

// Correction that removes the step of a naive sawtooth or square around a discontinuity.
double polyBlep(double t, double dt)
{
    // `t` is the phase from 0 to 1 and `dt` its advance per sample; only samples within one step
    // of the wrap are changed. With dt = 0.1 and t = 0.05, x is 0.5 and the result -0.25, which
    // moves a saw from -0.9 to -0.65.
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

}  // namespace

float sine(double cycles)
{
    const double wrapped = cycles - std::floor(cycles);
    const double position = wrapped * kTableSize;
    const int index = static_cast<int>(position);
    const float fraction = static_cast<float>(position - index);
    const auto& table = sineTable();
    const float a = table[static_cast<std::size_t>(index)];
    const float b = table[static_cast<std::size_t>(index) + 1];
    return a + (b - a) * fraction;
}

float saw(double phase, double dt)
{
    return static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, dt));
}

float square(double phase, double dt, double width)
{
    double value = phase < width ? 1.0 : -1.0;
    value += polyBlep(phase, dt);
    // Shifts the falling edge at `width` to phase 0 so the same correction fits: with width 0.25,
    // phase 0.3 becomes 1.05 and wraps to 0.05. It is subtracted because this edge goes down.
    double shifted = phase + 1.0 - width;
    shifted -= std::floor(shifted);
    value -= polyBlep(shifted, dt);
    return static_cast<float>(value);
}

float triangle(double phase)
{
    return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
}

double midiFreq(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Biquad Biquad::lowpass(double freq, double q, double rate)
{
    Biquad filter;
    filter.setLowpass(freq, q, rate);
    return filter;
}

Biquad Biquad::highpass(double freq, double q, double rate)
{
    Biquad filter;
    // Unlike in the low-pass and band-pass, freq is not capped. It must stay below half the rate:
    // beyond that sin(w) turns negative and the filter grows instead of settling.
    const double w = 2.0 * kPi * freq / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    filter.set((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
    return filter;
}

Biquad Biquad::bandpass(double freq, double q, double rate)
{
    Biquad filter;
    filter.setBandpass(freq, q, rate);
    return filter;
}

void Biquad::setLowpass(double freq, double q, double rate)
{
    // The cap, 19845 Hz at 44.1 kHz, keeps a sweep within the stable range. Only coefficients
    // change, so the cutoff can move mid-signal without losing the history.
    const double w = 2.0 * kPi * std::min(freq, rate * 0.45) / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    set((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::setBandpass(double freq, double q, double rate)
{
    // Constant 0 dB peak gain.
    const double w = 2.0 * kPi * std::min(freq, rate * 0.45) / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    set(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::set(double nb0, double nb1, double nb2, double na0, double na1, double na2)
{
    b0 = nb0 / na0;
    b1 = nb1 / na0;
    b2 = nb2 / na0;
    a1 = na1 / na0;
    a2 = na2 / na0;
}

float Biquad::process(float x)
{
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    // Flush denormals so long silent tails stay fast.
    y1 = std::fabs(y) < 1e-20 ? 0.0 : y;
    return static_cast<float>(y);
}

OnePole::OnePole(double freq, double rate)
{
    setFreq(freq, rate);
}

void OnePole::setFreq(double freq, double rate)
{
    // The share of the gap to the input that is closed per sample: 3500 Hz at 44100 Hz gives about
    // 0.39.
    a = 1.0 - std::exp(-2.0 * kPi * freq / rate);
}

float OnePole::lowpass(float x)
{
    y += a * (x - y);
    if (std::fabs(y) < 1e-20) {
        y = 0.0;
    }
    return static_cast<float>(y);
}

float OnePole::highpass(float x)
{
    // Advances the same state as lowpass, so call only one of the two per sample.
    return x - lowpass(x);
}

float adsr(double t, double attack, double decay, double sustain, double release, double hold)
{
    if (t < 0.0) {
        return 0.0f;
    }
    double level = 0.0;
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    } else {
        level = sustain;
    }
    if (t > hold) {
        // The release starts from wherever the note was when it was let go.
        const double atHold = adsr(hold, attack, decay, sustain, release, hold + 1.0);
        // Passing hold + 1 keeps the inner call out of this branch, so it recurses just once. With
        // attack 0.1, hold 0.05 and release 0.2, the level at release is 0.5, and at t = 0.1 it is
        // 0.5 * 0.75 = 0.375.
        level = std::max(0.0, atHold * (1.0 - (t - hold) / release));
    }
    return static_cast<float>(level);
}

void normalizePeak(std::vector<float>& samples, float peak)
{
    float largest = 0.0f;
    for (const float s : samples) {
        largest = std::max(largest, std::fabs(s));
    }
    if (largest <= 0.0f) {
        return;
    }
    const float gain = peak / largest;
    for (float& s : samples) {
        s *= gain;
    }
}

void normalizeRms(std::vector<float>& samples, float rms, float peak)
{
    double sum = 0.0;
    for (const float s : samples) {
        sum += static_cast<double>(s) * s;
    }
    if (samples.empty() || sum <= 0.0) {
        return;
    }
    const float gain = rms / static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    // Soft knee at 70% of the peak: quiet parts pass untouched, rare loud peaks are rounded off.
    const float knee = peak * 0.7f;
    for (float& s : samples) {
        float v = s * gain;
        const float magnitude = std::fabs(v);
        if (magnitude > knee) {
            const float over = (magnitude - knee) / (peak - knee);
            // tanh does not exceed 1, so the result cannot pass `peak`. With peak 1 the knee is
            // 0.7, and a sample of 1.0 becomes 0.7 + 0.3 * 0.76 = 0.93. Limited peaks leave the
            // final RMS a little under `rms`.
            const float limited = knee + (peak - knee) * std::tanh(over);
            v = v < 0.0f ? -limited : limited;
        }
        s = v;
    }
}

void fadeOut(std::vector<float>& samples, int channels, double seconds)
{
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    const std::size_t length = std::min(frames, static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < length; ++i) {
        // Counts back from the end, so the last frame gets 0; a fade of 4 frames plays as 0.75,
        // 0.5, 0.25, 0.
        const float gain = static_cast<float>(i) / static_cast<float>(length);
        for (int c = 0; c < channels; ++c) {
            samples[(frames - 1 - i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] *= gain;
        }
    }
}

// State inside the callback carries over from the discarded passes, and its index runs on without
// wrapping: with 1000 frames and 2 passes, calls 0 to 1999 are thrown away and 2000 to 2999 kept.
std::vector<float> renderPeriodic(std::size_t frames, int passes, const std::function<float(std::size_t)>& render)
{
    std::vector<float> out(frames, 0.0f);
    const std::size_t warmup = frames * static_cast<std::size_t>(passes);
    for (std::size_t i = 0; i < warmup; ++i) {
        render(i);
    }
    for (std::size_t i = 0; i < frames; ++i) {
        out[i] = render(warmup + i);
    }
    return out;
}

void foldTail(std::vector<float>& interleaved, int channels, std::size_t loopFrames)
{
    const std::size_t loopSamples = loopFrames * static_cast<std::size_t>(channels);
    for (std::size_t i = loopSamples; i < interleaved.size(); ++i) {
        // The loop length is a multiple of the channel count, so the remainder keeps the channel:
        // in a stereo loop of 4 frames, sample 11 lands on sample 3. A tail longer than the loop
        // wraps repeatedly.
        interleaved[i % loopSamples] += interleaved[i];
    }
    interleaved.resize(loopSamples);
}

namespace {

// A feedback delay whose repeats pass through a one-pole low-pass, so high frequencies die away
// sooner. It fades only while feedback is below 1, and the length must not be 0.
class Comb {
public:
    explicit Comb(std::size_t length) : buffer(length, 0.0f) {}
    float process(float input, float feedback, float damp)
    {
        const float output = buffer[index];
        store = output * (1.0f - damp) + store * damp;
        buffer[index] = input + store * feedback;
        index = (index + 1) % buffer.size();
        return output;
    }

private:
    std::vector<float> buffer;
    std::size_t index = 0;
    float store = 0.0f;
};

// Turns one impulse into a train: an input of 1 gives -1 at once, then 1, 0.5, 0.25 and so on,
// `length` samples apart.
class Allpass {
public:
    explicit Allpass(std::size_t length) : buffer(length, 0.0f) {}
    float process(float input)
    {
        const float delayed = buffer[index];
        buffer[index] = input + delayed * 0.5f;
        index = (index + 1) % buffer.size();
        return delayed - input;
    }

private:
    std::vector<float> buffer;
    std::size_t index = 0;
};

// Runs a stereo processor over the signal once, or twice around the loop keeping only the second pass.
void runStereo(std::vector<float>& stereo, bool circular, const std::function<void(float, float, float&, float&)>& step)
{
    const std::size_t frames = stereo.size() / 2;
    // The copy lets the second pass read the unprocessed input again. By then the step's delay
    // lines hold the end of the first pass, so that tail sounds over the loop's start.
    const std::vector<float> dry = stereo;
    const int passes = circular ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < frames; ++i) {
            float left = 0.0f;
            float right = 0.0f;
            step(dry[2 * i], dry[2 * i + 1], left, right);
            if (pass == passes - 1) {
                stereo[2 * i] = left;
                stereo[2 * i + 1] = right;
            }
        }
    }
}

}  // namespace

void reverb(std::vector<float>& stereo, float wet, float roomSize, bool circular)
{
    static constexpr std::array<std::size_t, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<std::size_t, 4> kAllpasses = {556, 441, 341, 225};
    constexpr std::size_t kSpread = 23;
    std::vector<Comb> combs[2];
    std::vector<Allpass> allpasses[2];
    for (int side = 0; side < 2; ++side) {
        const std::size_t extra = side == 0 ? 0 : kSpread;
        for (const std::size_t length : kCombs) {
            combs[side].emplace_back(length + extra);
        }
        for (const std::size_t length : kAllpasses) {
            allpasses[side].emplace_back(length + extra);
        }
    }
    // A roomSize of 0.8 gives 0.924, at which a steady input builds up about 13 times in a comb;
    // hence the small input gain below. roomSize must stay under about 1.07, where feedback
    // reaches 1.
    const float feedback = roomSize * 0.28f + 0.7f;
    constexpr float kDamp = 0.25f;
    runStereo(stereo, circular, [&](float inLeft, float inRight, float& outLeft, float& outRight) {
        const float input = (inLeft + inRight) * 0.015f;
        float wetSide[2] = {0.0f, 0.0f};
        for (int side = 0; side < 2; ++side) {
            float sum = 0.0f;
            for (Comb& comb : combs[side]) {
                sum += comb.process(input, feedback, kDamp);
            }
            for (Allpass& allpass : allpasses[side]) {
                sum = allpass.process(sum);
            }
            wetSide[side] = sum;
        }
        outLeft = inLeft + wet * wetSide[0];
        outRight = inRight + wet * wetSide[1];
    });
}

void echo(std::vector<float>& stereo, double seconds, float feedback, float wet, bool circular)
{
    const std::size_t length = std::max<std::size_t>(1, static_cast<std::size_t>(seconds * kRate));
    std::vector<float> lines[2] = {std::vector<float>(length, 0.0f), std::vector<float>(length, 0.0f)};
    std::size_t index = 0;
    OnePole tone[2] = {OnePole(3500.0), OnePole(3500.0)};
    runStereo(stereo, circular, [&](float inLeft, float inRight, float& outLeft, float& outRight) {
        // Ping-pong: each repeat crosses to the other side, a little darker each time.
        const float delayedLeft = lines[0][index];
        const float delayedRight = lines[1][index];
        // Input enters the left line only, and the right is fed from the left. With 0.375 s and
        // feedback 0.35, repeats come left at 0.375 s, right at 0.75 s scaled by 0.35, and left at
        // 1.125 s by 0.12, before filtering. Both delayed values are read first because these
        // writes overwrite their slots.
        lines[0][index] = tone[0].lowpass((inLeft + inRight) * 0.5f + delayedRight * feedback);
        lines[1][index] = tone[1].lowpass(delayedLeft * feedback);
        index = (index + 1) % length;
        outLeft = inLeft + wet * delayedLeft;
        outRight = inRight + wet * delayedRight;
    });
}

}  // namespace synth
