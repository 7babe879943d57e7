#include "sounds/Effects.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/AssetCatalogue.h"
#include "sounds/Synth.h"

namespace synth {

namespace {

constexpr float kEffectPeak = 0.85f;  // About -1 dBFS, with room for the encoder's overshoot

// Seconds must not be negative, because the result is unsigned.
std::size_t frames(double seconds)
{
    // Adding 0.5 before the cast rounds to the nearest sample: 0.012 s at 44.1 kHz is 529.2, so
    // 529.
    return static_cast<std::size_t>(seconds * kRate + 0.5);
}

double timeOf(std::size_t i)
{
    return static_cast<double>(i) / kRate;
}

// A few milliseconds of fade-in remove the click of a sound that starts at full level, without delaying it.
void softStart(std::vector<float>& samples, double seconds)
{
    // The ramp is clamped to the buffer, and a length of zero skips the loop and with it the
    // division by length.
    const std::size_t length = std::min(samples.size(), frames(seconds));
    for (std::size_t i = 0; i < length; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

// Ends a one-shot sound. The level is set last because the fades can lower the loudest sample, and
// the peak has to be measured on what is really written. Loops must not come through here: a fade
// at either end would be heard as a dip on each repeat.
void finish(std::vector<float>& samples, double fade)
{
    softStart(samples, 0.001);
    fadeOut(samples, 1, fade);
    normalizePeak(samples, kEffectPeak);
}

// A struck bell-like tone: a sine with a quickly fading inharmonic shimmer on top.
float bell(double t, double freq, double decay)
{
    // Silence before the strike lets callers delay a note by passing t minus its start time.
    if (t < 0.0) {
        return 0.0f;
    }
    // Sine phases count in cycles, so freq * t needs no factor of two pi. The octave partial fades
    // with a time constant of 0.15 s and the 2.76 partial with 0.05 s, which leaves a nearly pure
    // tone after the strike.
    const float body = sine(freq * t) + 0.3f * sine(2.0 * freq * t) * static_cast<float>(std::exp(-t / 0.15));
    const float shimmer = 0.25f * sine(2.76 * freq * t) * static_cast<float>(std::exp(-t / 0.05));
    const float attack = static_cast<float>(std::min(1.0, t / 0.002));
    return (body + shimmer) * attack * static_cast<float>(std::exp(-t / decay));
}

// Periodic white noise: the same table is read around the loop, so the loop has no seam.
std::vector<float> noiseTable(std::size_t length, std::uint64_t seed)
{
    Rng rng(seed);
    std::vector<float> table(length, 0.0f);
    for (float& value : table) {
        value = rng.bipolar();
    }
    return table;
}

// An LFO made of whole cycles per loop, between roughly -1 and 1.
float loopLfo(std::size_t i, std::size_t length, std::initializer_list<int> cycles)
{
    // The modulo lets i run past one loop and still read the same value as in the first pass.
    const double position = static_cast<double>(i % length) / static_cast<double>(length);
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    int k = 0;
    for (const int c : cycles) {
        // A whole number of cycles brings each sine back to its starting value at the seam. The
        // 0.37 offset staggers the sines so they do not all cross zero together at the start.
        sum += weight * sine(position * c + 0.37 * k);
        total += weight;
        weight *= 0.6f;
        ++k;
    }
    // Weights run 1, 0.6, 0.36 and so on; dividing by their sum keeps the result within the range
    // of one sine. The list must hold at least one entry, or this divides zero by zero.
    return sum / total;
}

// Settings for one explosion: times in seconds, frequencies in Hz, decays as the time to fall to
// about 37 percent. The recipes fill it by position, so the order of the fields matters.
struct Blast {
    double seconds;
    double cutoff;       // Brightness of the first instant.
    double bodyDecay;    // Decay of the noise burst.
    double thumpFreq;    // Start pitch of the low thump.
    double rumbleLevel;  // Level of the low rumble tail.
    double rumbleDecay;
    std::uint64_t seed;
};

// Mixes four layers: a noise burst that gets duller, a low rumble, a sine thump that drops in
// pitch, and random crackles. The burst and the rumble filter the same white sample. Random draws
// happen in a fixed order per sample, so adding or moving one changes the rest of the sound.
std::vector<float> blast(const Blast& b)
{
    std::vector<float> out(frames(b.seconds), 0.0f);
    Rng rng(b.seed);
    Biquad body = Biquad::lowpass(b.cutoff, 0.7);
    OnePole rumble(70.0);
    OnePole rumble2(70.0);
    Biquad debris = Biquad::bandpass(1600.0, 1.2);
    double thumpPhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // Recomputing the filter every 32 samples is cheaper than doing it each time. It also
        // happens at i = 0, so the first sample already uses this cutoff: 5180 Hz for
        // makeExplosion, sinking toward 180 Hz.
        if (i % 32 == 0) {
            body.setLowpass(180.0 + b.cutoff * std::exp(-t / (b.bodyDecay * 0.6)), 0.8);
        }
        const float white = rng.bipolar();
        const float burst = body.process(white) * static_cast<float>(std::exp(-t / b.bodyDecay));
        // Two 70 Hz low-pass stages in a row leave very little of the white noise, hence the large
        // gain.
        const float low = rumble2.lowpass(rumble.lowpass(white)) * 28.0f;
        const float tail = low * static_cast<float>(b.rumbleLevel * std::exp(-t / b.rumbleDecay));
        const double thumpFreq = 30.0 + b.thumpFreq * std::exp(-t / 0.12);
        // The phase is summed step by step because the pitch keeps changing. For makeExplosion it
        // starts at 100 Hz and settles toward 30 Hz.
        thumpPhase += thumpFreq / kRate;
        const float thump = sine(thumpPhase) * static_cast<float>(std::exp(-t / (b.bodyDecay * 0.8)));
        // Sparse debris crackles while the fireball is young.
        float spark = 0.0f;
        // The chance applies per sample: 0.004 at 44.1 kHz is about 176 sparks a second at first,
        // thinning out with a 0.3 s time constant.
        if (rng.uniform() < 0.004 * std::exp(-t / 0.3)) {
            spark = rng.bipolar() * 6.0f;
        }
        const float crackle = debris.process(spark);
        const float mix = burst * 1.2f + tail + thump * 0.9f + crackle;
        // tanh rounds off the peaks where the layers add up, which makes the blast denser instead
        // of clipping it.
        out[i] = std::tanh(1.4f * mix);
    }
    // The fade is a fifth of the length but at most 0.3 s: the 2.3 s blast gets 0.3 s, the 0.7 s
    // one 0.14 s.
    finish(out, std::min(0.3, b.seconds * 0.2));
    return out;
}

std::vector<float> makeExplosion()
{
    return blast({2.3, 5000.0, 0.35, 70.0, 1.0, 0.8, 101});
}

std::vector<float> makeExplosion2()
{
    return blast({1.3, 6500.0, 0.18, 95.0, 0.6, 0.35, 102});
}

// The shortest and brightest of the three, with the highest thump and the least rumble.
std::vector<float> makeExplosion3()
{
    return blast({0.7, 8000.0, 0.06, 130.0, 0.35, 0.15, 103});
}

std::vector<float> makeCounter()
{
    // Eight ticks in half a second: whole periods, so the loop repeats evenly.
    const std::size_t length = frames(0.5);
    constexpr int kTicks = 8;
    std::vector<float> out(length + frames(0.02), 0.0f);
    for (int k = 0; k < kTicks; ++k) {
        // Multiplying before dividing keeps rounding errors from piling up: with 22050 samples the
        // ticks start at 0, 2756, 5512, 8268 and so on.
        const std::size_t start = length * static_cast<std::size_t>(k) / kTicks;
        // The two pitches alternate, and the even number of ticks keeps them alternating across
        // the loop's seam.
        const double freq = k % 2 == 0 ? 2600.0 : 2150.0;
        for (std::size_t j = 0; j < frames(0.012); ++j) {
            const double t = timeOf(j);
            // After 12 ms the envelope is down to about 0.8 percent, so ending the tick there is
            // not heard as a cut.
            const float env = static_cast<float>(std::exp(-t / 0.0025));
            const float tone = 0.6f * square(std::fmod(freq * t, 1.0), freq / kRate) + 0.4f * sine(2.0 * freq * t);
            out[start + j] += tone * env;
        }
    }
    // Folding adds samples together and can raise the peak, so it comes before the normalising.
    foldTail(out, 1, length);
    normalizePeak(out, kEffectPeak);
    return out;
}

// A motor hum with hiss runs between two clunks, one as the sound starts and one just after the
// motor stops.
std::vector<float> makeElevator()
{
    const double seconds = 16.7;
    std::vector<float> out(frames(seconds), 0.0f);
    Rng rng(201);
    OnePole humTone(500.0);
    Biquad hiss = Biquad::bandpass(1800.0, 0.9);
    double phase = 0.0;
    // A clunk: low thud plus a few short metallic partials.
    const auto clunk = [](double t, double pitch) -> float {
        // The time limits let the same clunk be placed anywhere by shifting t; by 0.6 s the thud
        // has decayed to almost nothing.
        if (t < 0.0 || t > 0.6) {
            return 0.0f;
        }
        const float thud = sine(pitch * t) * static_cast<float>(std::exp(-t / 0.09));
        const float metal = (sine(5.1 * pitch * t) + 0.7f * sine(8.3 * pitch * t) + 0.5f * sine(12.7 * pitch * t)) *
                            static_cast<float>(std::exp(-t / 0.035));
        return thud + 0.35f * metal;
    };
    const double motorStart = 0.12;
    const double motorStop = 16.1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // The motor slowly loses pitch as the car goes down.
        const double freq = 105.0 - 12.0 * (t / seconds);
        phase += freq / kRate;
        phase -= std::floor(phase);
        float motor = humTone.lowpass(saw(phase, freq / kRate)) * 0.9f + 0.5f * sine(phase);
        // The phase has been wrapped to 0..1, so its multiplier must be a whole number; a
        // fractional one would jump, and click, at each wrap.
        motor += 0.05f * sine(phase * 8.0);
        const float wobble = 1.0f + 0.08f * sine(t * 1.3);
        float motorEnv = 0.0f;
        if (t > motorStart && t < motorStop) {
            // The smallest of the three terms gives a ramp up, a plateau at 1 and a ramp down. At
            // t = 0.32 it is 0.5.
            motorEnv = static_cast<float>(std::min({1.0, (t - motorStart) / 0.4, (motorStop - t) / 0.3}));
        }
        const float fluid = hiss.process(rng.bipolar()) * 0.12f;
        float s = (motor * 0.35f + fluid) * motorEnv * wobble;
        // The second clunk comes 50 ms after the motor has faded out and has 0.55 s left before
        // the buffer ends.
        s += 0.9f * clunk(t, 70.0) + 0.9f * clunk(t - 16.15, 62.0);
        out[i] = std::tanh(s);
    }
    finish(out, 0.15);
    return out;
}

// Layers a roar, a rumble and some grit from one noise table. The filters carry state between
// samples, so the callback relies on i advancing in order.
std::vector<float> makeRetroRocket()
{
    const std::size_t length = frames(1.5);
    const std::vector<float> noise = noiseTable(length, 301);
    Biquad roar = Biquad::lowpass(650.0, 0.9);
    Biquad grit = Biquad::bandpass(2400.0, 0.7);
    OnePole rumble(110.0);
    std::vector<float> out = renderPeriodic(length, 1, [&](std::size_t i) {
        const float white = noise[i % length];
        // Over the 1.5 s loop these cycles are about 7 to 29 Hz, and the level moves by at most 18
        // percent either way.
        const float flicker = 1.0f + 0.18f * loopLfo(i, length, {11, 17, 29, 43});
        const float low = rumble.lowpass(white) * 9.0f;
        const float s = roar.process(white) * 1.4f + low + grit.process(white) * 0.25f;
        return std::tanh(1.6f * s * flicker);
    });
    normalizePeak(out, kEffectPeak);
    return out;
}

// Works like makeRetroRocket but keeps only the upper part of the noise, giving a thin hiss with a
// slight flutter instead of a roar.
std::vector<float> makeThrusters()
{
    const std::size_t length = frames(0.75);
    const std::vector<float> noise = noiseTable(length, 302);
    Biquad high = Biquad::highpass(1400.0, 0.7);
    Biquad band = Biquad::bandpass(4800.0, 0.8);
    std::vector<float> out = renderPeriodic(length, 1, [&](std::size_t i) {
        const float white = noise[i % length];
        const float flutter = 1.0f + 0.08f * loopLfo(i, length, {9, 14});
        return (high.process(white) * 0.5f + band.process(white)) * flutter;
    });
    normalizePeak(out, kEffectPeak);
    return out;
}

std::vector<float> makeWind()
{
    const std::size_t length = frames(8.0);
    const std::vector<float> noise = noiseTable(length, 303);
    Biquad howl = Biquad::bandpass(500.0, 5.0);
    Biquad whistle = Biquad::bandpass(900.0, 9.0);
    Biquad body = Biquad::lowpass(350.0, 0.7);
    Biquad roar = Biquad::bandpass(180.0, 1.2);
    Biquad soften = Biquad::lowpass(2800.0, 0.7);
    std::vector<float> out = renderPeriodic(length, 1, [&](std::size_t i) {
        // Gusts: slow swells made of whole cycles of the loop.
        const float gust = 0.55f + 0.45f * loopLfo(i, length, {3, 5, 11, 19});
        if (i % 64 == 0) {
            howl.setBandpass(260.0 + 520.0 * gust, 5.0);
            whistle.setBandpass(700.0 + 900.0 * gust, 9.0);
        }
        const float white = noise[i % length];
        const float s = howl.process(white) * 1.2f + whistle.process(white) * 0.6f * gust +
                        body.process(white) * 0.9f + roar.process(white) * 0.8f;
        return soften.process(s * (0.45f + 0.55f * gust * gust));
    });
    // A storm is heard over the music: the wind is driven into a soft limit, so it keeps its gusts but
    // carries about three times the energy of a plain peak-normalised noise.
    double energy = 0.0;
    for (const float v : out) {
        energy += static_cast<double>(v) * v;
    }
    const float rms = static_cast<float>(std::sqrt(energy / static_cast<double>(out.size())));
    const float drive = rms > 0.0f ? 0.5f / rms : 1.0f;
    for (float& v : out) {
        v = std::tanh(v * drive);
    }
    // The encoder overshoots a limited noise more than a plain one: a little more room keeps it at -1 dBFS.
    normalizePeak(out, kEffectPeak * 0.88f);
    return out;
}

std::vector<float> makeBeep()
{
    std::vector<float> out(frames(0.7), 0.0f);
    struct Tone {
        double start;
        double length;
        double freq;
    };
    const Tone tones[] = {{0.0, 0.12, 880.0}, {0.2, 0.12, 880.0}, {0.4, 0.25, 1318.5}};
    for (const Tone& tone : tones) {
        // The extra 0.03 s leaves room for the 0.025 s release after the tone's length.
        for (std::size_t j = 0; j < frames(tone.length + 0.03); ++j) {
            const double t = timeOf(j);
            const float env = adsr(t, 0.002, 0.05, 0.8, 0.025, tone.length);
            const float s = sine(tone.freq * t) + 0.2f * sine(3.0 * tone.freq * t);
            const std::size_t at = frames(tone.start) + j;
            if (at < out.size()) {
                out[at] += s * env;
            }
        }
    }
    finish(out, 0.02);
    return out;
}

std::vector<float> makeCaptured()
{
    std::vector<float> out(frames(0.65), 0.0f);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        float s = 0.0f;
        for (int k = 0; k < 4; ++k) {
            // The notes enter 55 ms apart and ring over each other; bell is silent until its own
            // start.
            s += bell(t - 0.055 * k, notes[k], 0.22);
        }
        out[i] = s;
    }
    finish(out, 0.08);
    return out;
}

std::vector<float> makePackageLanding()
{
    std::vector<float> out(frames(0.9), 0.0f);
    Rng rng(401);
    OnePole dull(400.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // The pitch drops quickly from 95 Hz toward 45 Hz, which turns a plain sine into a thud.
        phase += (45.0 + 50.0 * std::exp(-t / 0.05)) / kRate;
        const float thump = sine(phase) * static_cast<float>(std::exp(-t / 0.09));
        const float impact = dull.lowpass(rng.bipolar()) * 4.0f * static_cast<float>(std::exp(-t / 0.03));
        const float chime = bell(t - 0.18, 1318.5, 0.2) * 0.45f + bell(t - 0.3, 1975.5, 0.25) * 0.45f;
        out[i] = thump + impact + chime;
    }
    finish(out, 0.08);
    return out;
}

std::vector<float> makeShield()
{
    // Restarted on every hit: the loudest part sits in the first milliseconds and the rest fades fast.
    std::vector<float> out(frames(0.55), 0.0f);
    Rng rng(501);
    Biquad crackleTone = Biquad::bandpass(2600.0, 1.0);
    double zapPhase = 0.0;
    double sweepPhase = 0.0;
    float gate = 1.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // About every 2.7 ms the crackle is set to full or to 15 percent at random, which breaks
        // the steady noise into sputter.
        if (i % 120 == 0) {
            gate = rng.uniform() < 0.55f ? 1.0f : 0.15f;
        }
        const double zapFreq = 95.0 + 30.0 * sine(t * 41.0);
        zapPhase += zapFreq / kRate;
        // The saw needs a phase within 0..1. The sweep feeds only a sine, which repeats by itself,
        // so it is left unwrapped.
        zapPhase -= std::floor(zapPhase);
        sweepPhase += (300.0 + 2400.0 * std::exp(-t / 0.04)) / kRate;
        const float zap = saw(zapPhase, zapFreq / kRate);
        const float crackle = crackleTone.process(rng.bipolar()) * gate * 2.5f;
        // A strike that owns the first 20 ms, then a crackling body well below it.
        const float strike = static_cast<float>(std::exp(-t / 0.012));
        const float body = static_cast<float>(0.5 * std::exp(-t / 0.08));
        const float tail = static_cast<float>(0.16 * std::exp(-t / 0.2));
        // At the start the three envelopes stand at 1, 0.5 and 0.16. After 60 ms the strike is
        // below 0.01, the body near 0.24 and the tail near 0.12.
        const float s = strike * (0.9f * sine(sweepPhase) + 0.6f * zap + 0.5f * crackle) +
                        body * (0.45f * zap + 0.5f * crackle) + tail * crackle;
        out[i] = std::tanh(1.2f * s);
    }
    finish(out, 0.05);
    return out;
}

std::vector<float> makeEngineWindingDown()
{
    const double seconds = 1.8;
    std::vector<float> out(frames(seconds), 0.0f);
    Rng rng(601);
    Biquad air = Biquad::bandpass(1500.0, 2.0);
    double whinePhase = 0.0;
    double humPhase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // The pitch falls from 1680 Hz toward 180 Hz; hum and air noise are derived from it, so
        // the layers slow down together.
        const double freq = 180.0 + 1500.0 * std::exp(-t / 0.55);
        whinePhase += freq / kRate;
        humPhase += (freq / 12.0) / kRate;
        humPhase -= std::floor(humPhase);
        if (i % 64 == 0) {
            air.setBandpass(freq * 1.5, 2.0);
        }
        const float whine = sine(whinePhase) * 0.5f + sine(2.0 * whinePhase) * 0.18f + sine(3.0 * whinePhase) * 0.08f;
        const float hum = saw(humPhase, freq / 12.0 / kRate) * 0.3f;
        const float rush = air.process(rng.bipolar()) * 0.6f;
        // The max keeps the base of pow from going negative, which would give NaN with this
        // fractional exponent.
        const float env = static_cast<float>(std::pow(std::max(0.0, 1.0 - t / seconds), 1.4));
        out[i] = (whine + hum + rush) * env;
    }
    finish(out, 0.05);
    return out;
}

std::vector<float> makeBuzz()
{
    std::vector<float> out(frames(0.35), 0.0f);
    Biquad tone = Biquad::lowpass(2400.0, 0.8);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // 110 and 155.6 Hz lie a tritone apart, which gives the buzz its harsh clash.
        const double a = std::fmod(110.0 * t, 1.0);
        const double b = std::fmod(155.6 * t, 1.0);
        const float s = square(a, 110.0 / kRate) * 0.5f + square(b, 155.6 / kRate) * 0.4f;
        const float env = adsr(t, 0.002, 0.05, 0.85, 0.04, 0.3);
        // The envelope is applied after tanh; inside it, the saturation would flatten the attack
        // and the release.
        out[i] = std::tanh(1.5f * tone.process(s)) * env;
    }
    finish(out, 0.01);
    return out;
}

std::vector<float> makeSwoosh()
{
    const double seconds = 0.8;
    std::vector<float> out(frames(seconds), 0.0f);
    Rng rng(701);
    Biquad sweep = Biquad::bandpass(3500.0, 1.6);
    Biquad smooth = Biquad::lowpass(5000.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        if (i % 32 == 0) {
            sweep.setBandpass(320.0 + 3800.0 * std::exp(-t / 0.28), 1.6);
        }
        const double rise = std::min(1.0, t / 0.2);
        // Starts at 0.35 so that something is heard at once, climbs to 1 at 0.2 s, then decays. At
        // 0.1 s it is about 0.51.
        const double env = (0.35 + 0.65 * rise * rise) * std::exp(-std::max(0.0, t - 0.2) / 0.22);
        out[i] = smooth.process(sweep.process(rng.bipolar())) * static_cast<float>(env);
    }
    finish(out, 0.1);
    return out;
}

std::vector<float> makeFreePod()
{
    std::vector<float> out(frames(1.1), 0.0f);
    Biquad tone = Biquad::lowpass(4200.0, 0.7);
    struct Note {
        double start;
        double length;
        double midi;
    };
    // A quick rising arpeggio, then the same four pitches held together as a chord from 0.4 s.
    const Note notes[] = {{0.0, 0.09, 84},  {0.08, 0.09, 88}, {0.16, 0.09, 91}, {0.24, 0.12, 96},
                          {0.4, 0.6, 84},   {0.4, 0.6, 88},   {0.4, 0.6, 91},   {0.4, 0.6, 96}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        float s = 0.0f;
        for (const Note& note : notes) {
            const double local = t - note.start;
            // The extra 0.2 s covers the release. The chord's would last until 1.2 s, so the fade
            // in finish closes it at the buffer's end.
            if (local < 0.0 || local > note.length + 0.2) {
                continue;
            }
            const double freq = midiFreq(note.midi) * (1.0 + 0.004 * sine(5.5 * local) * std::min(1.0, local / 0.2));
            const double phase = std::fmod(freq * local, 1.0);
            const float voice = 0.5f * square(phase, freq / kRate, 0.25) + 0.5f * triangle(phase);
            const float env = adsr(local, 0.002, 0.12, 0.55, 0.2, note.length);
            // Four chord notes sound at once, so they are turned down to keep the chord from
            // swamping the arpeggio.
            s += voice * env * (note.start > 0.3 ? 0.45f : 1.0f);
        }
        out[i] = tone.process(s);
    }
    finish(out, 0.15);
    return out;
}

// A supply running low: two short falling tones, urgent but small, and over well within a second.
std::vector<float> makeAlarm()
{
    std::vector<float> out(frames(0.55), 0.0f);
    const double starts[] = {0.0, 0.26};
    for (const double start : starts) {
        for (std::size_t j = 0; j < frames(0.22); ++j) {
            const double t = timeOf(j);
            const double freq = 1250.0 - 420.0 * t / 0.22;
            const float env = adsr(t, 0.003, 0.04, 0.7, 0.04, 0.17);
            const float s = square(std::fmod(freq * t, 1.0), freq / kRate, 0.5) * 0.45f + sine(freq * t) * 0.55f;
            const std::size_t at = frames(start) + j;
            if (at < out.size()) {
                out[at] += s * env;
            }
        }
    }
    finish(out, 0.03);
    return out;
}

}  // namespace

const std::vector<EffectRecipe>& effectRecipes()
{
    static const std::vector<EffectRecipe> recipes = {
        {catalogue::sndCounter.file, makeCounter},
        {catalogue::sndElevator.file, makeElevator},
        {catalogue::sndExplosion.file, makeExplosion},
        {catalogue::sndExplosion2.file, makeExplosion2},
        {catalogue::sndExplosion3.file, makeExplosion3},
        {catalogue::sndRetroRocket.file, makeRetroRocket},
        {catalogue::sndThrusters.file, makeThrusters},
        {catalogue::sndBeep.file, makeBeep},
        {catalogue::sndCaptured.file, makeCaptured},
        {catalogue::sndPackageLanding.file, makePackageLanding},
        {catalogue::sndShield.file, makeShield},
        {catalogue::sndEngineWindingDown.file, makeEngineWindingDown},
        {catalogue::sndWind.file, makeWind},
        {catalogue::sndBuzz.file, makeBuzz},
        {catalogue::sndSwoosh.file, makeSwoosh},
        {catalogue::sndFreePod.file, makeFreePod},
        {catalogue::sndAlarm.file, makeAlarm},
    };
    return recipes;
}

}  // namespace synth
