// Small building blocks for the sound generator: a seeded random source, oscillators, filters, envelopes and
// the buffer operations that make one-shots and seamless loops.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Same seed, same sequence on every run and every machine: nothing here reads the clock.
class Rng {
public:
    explicit Rng(std::uint64_t seed);
    // Uniform in [0, 1).
    float uniform();
    // Uniform in [-1, 1).
    float bipolar();

private:
    std::uint64_t state = 0;
};

// Sine of a phase given in cycles, from a table (the generator calls it hundreds of millions of times).
float sine(double cycles);
// Band-limited sawtooth and square (polyBLEP) for a phase in [0, 1) advancing by dt cycles per sample.
float saw(double phase, double dt);
float square(double phase, double dt, double width = 0.5);
float triangle(double phase);
double midiFreq(double note);

// Robert Bristow-Johnson's biquads, direct form I.
class Biquad {
public:
    static Biquad lowpass(double freq, double q, double rate = kRate);
    static Biquad highpass(double freq, double q, double rate = kRate);
    static Biquad bandpass(double freq, double q, double rate = kRate);
    // Recomputes the coefficients while keeping the state, for sweeps.
    void setLowpass(double freq, double q, double rate = kRate);
    void setBandpass(double freq, double q, double rate = kRate);
    float process(float x);

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

// One-pole smoother, used for gentle tone shaping and brown noise.
class OnePole {
public:
    explicit OnePole(double freq, double rate = kRate);
    void setFreq(double freq, double rate = kRate);
    float lowpass(float x);
    float highpass(float x);

private:
    double a = 0.0;
    double y = 0.0;
};

// Attack/decay/sustain/release value at time t of a note held for `hold` seconds.
float adsr(double t, double attack, double decay, double sustain, double release, double hold);

// Scales so that the largest absolute sample is `peak`.
void normalizePeak(std::vector<float>& samples, float peak);
// Scales to a root-mean-square level, then softly limits anything above `peak`.
void normalizeRms(std::vector<float>& samples, float rms, float peak);
// Short linear fades so a one-shot ends at exactly zero.
void fadeOut(std::vector<float>& samples, int channels, double seconds);

// Renders a loop of `frames` mono samples whose end joins its start exactly. `render` receives the absolute
// sample index (callers use index % frames for every periodic source); it is run for `passes` warm-up periods
// first so filter and envelope states reach the same values they will have when the loop wraps.
std::vector<float> renderPeriodic(std::size_t frames, int passes, const std::function<float(std::size_t)>& render);
// Adds everything beyond `loopFrames` back onto the start (a tail that rings over the loop point) and cuts.
void foldTail(std::vector<float>& interleaved, int channels, std::size_t loopFrames);

// Stereo Schroeder-Moorer reverb (freeverb-style), applied in place to interleaved stereo. With `circular` the
// signal is treated as a loop, so the reverb of the end rings into the start.
void reverb(std::vector<float>& stereo, float wet, float roomSize, bool circular);
// Stereo echo with feedback; `circular` as above.
void echo(std::vector<float>& stereo, double seconds, float feedback, float wet, bool circular);

}  // namespace synth
