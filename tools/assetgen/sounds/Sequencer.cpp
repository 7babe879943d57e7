/*
 * Renders a Song's note list into interleaved stereo samples. renderSong turns beats into frames,
 * has renderVoice synthesise each note in mono, then pans and scales it into a main mix and an
 * echo send. The ends of both buffers are next folded back for a loop or trimmed for a one-shot.
 * Echo, reverb, fade and loudness follow in that order, each working on the result of the step
 * before.
 */
#include "sounds/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "sounds/Synth.h"

namespace synth {

// Notes may be added in any time order, since each is mixed at its own beat. The position in the
// list does seed the note's random generator, so inserting or reordering notes changes the noise
// and pad phases of others.
void Song::add(double beat, double beats, double midi, float velocity, Instrument instrument, float pan, float send,
               int variant)
{
    Note note;
    note.beat = beat;
    note.beats = beats;
    note.midi = midi;
    note.velocity = velocity;
    note.instrument = instrument;
    note.pan = pan;
    note.send = send;
    note.variant = variant;
    notes.push_back(note);
}

namespace {

// Time the instrument keeps sounding after the note is let go.
double releaseOf(Instrument instrument)
{
    // These times set how far each voice's buffer runs past the hold. The longest, 2.5 s, must
    // stay below the 4 s of spare room that renderSong allocates, or endings could be cut.
    switch (instrument) {
    case Instrument::Pad:
        return 1.6;
    case Instrument::Bass:
        return 0.15;
    case Instrument::Pluck:
        return 0.6;
    case Instrument::Lead:
        return 0.35;
    case Instrument::Bell:
        return 2.5;
    case Instrument::Brass:
        return 0.25;
    case Instrument::Kick:
        return 0.5;
    case Instrument::Hat:
        return 0.12;
    case Instrument::Snare:
        return 0.35;
    case Instrument::Timpani:
        return 1.5;
    }
    return 0.5;
}

// Balances the instruments against each other; renderSong multiplies it by the velocity, so a kick
// at 0.5 gets a gain of 0.3.
float levelOf(Instrument instrument)
{
    switch (instrument) {
    case Instrument::Pad:
        return 0.16f;
    case Instrument::Bass:
        return 0.36f;
    case Instrument::Pluck:
        return 0.3f;
    case Instrument::Lead:
        return 0.4f;
    case Instrument::Bell:
        return 0.3f;
    case Instrument::Brass:
        return 0.2f;
    case Instrument::Kick:
        return 0.6f;
    case Instrument::Hat:
        return 0.14f;
    case Instrument::Snare:
        return 0.28f;
    case Instrument::Timpani:
        return 0.5f;
    }
    return 0.3f;
}

// Renders one note, mono, from its start to the end of its release.
std::vector<float> renderVoice(const Note& note, double holdSeconds, std::uint64_t seed)
{
    const double release = releaseOf(note.instrument);
    const std::size_t count = static_cast<std::size_t>((holdSeconds + release) * kRate);
    std::vector<float> out(count, 0.0f);
    const double freq = midiFreq(note.midi);
    // Phase is counted in cycles, so this is the step per sample: 440 Hz at 44.1 kHz gives about
    // 0.00998.
    const double dt = freq / kRate;
    Rng rng(seed);
    switch (note.instrument) {
    case Instrument::Pad: {
        // Three slightly detuned saws through a gentle low-pass: a warm, slowly breathing chord tone.
        const double spread = 0.0035 + 0.0015 * note.variant;
        // Random starting points keep the three saws from lining up the same way at the start of
        // every note.
        double phases[3] = {rng.uniform(), rng.uniform(), rng.uniform()};
        // Variant 0 detunes by 0.35 %, so 220 Hz becomes about 219.2, 220 and 220.8 Hz; each
        // further variant adds 0.15 %.
        const double rates[3] = {dt * (1.0 - spread), dt, dt * (1.0 + spread)};
        // The cutoff rises with pitch until 400 Hz, where it reaches the 2600 Hz cap.
        OnePole first(std::min(2600.0, 600.0 + freq * 5.0));
        OnePole second(3200.0);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            float s = 0.0f;
            for (int v = 0; v < 3; ++v) {
                s += saw(phases[v], rates[v]);
                phases[v] += rates[v];
                phases[v] -= std::floor(phases[v]);
            }
            s = second.lowpass(first.lowpass(s * 0.4f)) + 0.1f * sine(0.5 * freq * t);
            out[i] = s * adsr(t, 0.7, 0.6, 0.8, release, holdSeconds);
        }
        break;
    }
    case Instrument::Bass: {
        OnePole tone(freq * 4.0);
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // Only the saw is filtered, so the sine keeps the fundamental at full strength.
            const float s = sine(phase) + 0.3f * tone.lowpass(saw(phase, dt));
            phase += dt;
            phase -= std::floor(phase);
            out[i] = s * adsr(t, 0.006, 0.25, 0.65, release, holdSeconds);
        }
        break;
    }
    case Instrument::Pluck: {
        Biquad filter = Biquad::lowpass(freq * 6.0, 1.2);
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // Updating the filter every 32 samples, under a millisecond, saves work. Sample 0 is
            // included, so the constructor's cutoff is replaced before use. At 440 Hz the cutoff
            // falls from 3168 towards 528 Hz.
            if (i % 32 == 0) {
                filter.setLowpass(freq * (1.2 + 6.0 * std::exp(-t / 0.08)), 1.2);
            }
            const float s = 0.5f * square(phase, dt, 0.3) + 0.5f * saw(phase, dt);
            phase += dt;
            phase -= std::floor(phase);
            // The string dies away by itself even while held, and letting go damps it over 0.05 s.
            // The release from releaseOf only sets the buffer length here.
            const float env = static_cast<float>(std::exp(-t / 0.22)) * adsr(t, 0.003, 0.01, 1.0, 0.05, holdSeconds);
            out[i] = filter.process(s) * env;
        }
        break;
    }
    case Instrument::Lead: {
        OnePole tone(3200.0);
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // Vibrato is absent for the first 0.25 s and reaches its full 0.5 % depth at 0.55 s,
            // so short notes stay steady.
            const double vibrato = 1.0 + 0.005 * sine(5.3 * t) * std::min(1.0, std::max(0.0, (t - 0.25) / 0.3));
            phase += dt * vibrato;
            phase -= std::floor(phase);
            const float s = 0.7f * triangle(phase) + 0.35f * sine(2.0 * phase) + 0.2f * sine(phase);
            out[i] = tone.lowpass(s) * adsr(t, 0.035, 0.2, 0.75, release, holdSeconds);
        }
        break;
    }
    case Instrument::Bell: {
        // Two-operator FM with a decaying index: bright strike, pure tail.
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The index falls from 1.75 towards 0.15, which shrinks the phase swing from 0.28 to
            // about 0.024 cycles.
            const double index = 1.6 * std::exp(-t / 0.25) + 0.15;
            const float s = sine(freq * t + index * 0.16 * sine(3.5 * freq * t));
            const double attack = std::min(1.0, t / 0.002);
            // There is no adsr here: a struck voice decays from its onset and holdSeconds only
            // lengthens the buffer. The drums below work the same way.
            out[i] = s * static_cast<float>(attack * std::exp(-t / 0.9));
        }
        break;
    }
    case Instrument::Brass: {
        Biquad filter = Biquad::lowpass(800.0, 0.9);
        // Fixed, unequal phases keep the two saws apart at the start without using the random
        // generator.
        double phases[2] = {0.0, 0.37};
        const double rates[2] = {dt * 0.998, dt * 1.002};
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const float env = adsr(t, 0.04, 0.3, 0.75, release, holdSeconds);
            if (i % 32 == 0) {
                // The envelope also opens the filter, so the attack is brightest. At 440 Hz the
                // cutoff settles towards 1160 Hz as the last term dies out.
                filter.setLowpass(500.0 + freq * 1.5 + 3500.0 * env * std::exp(-t / 0.4), 0.9);
            }
            float s = 0.0f;
            for (int v = 0; v < 2; ++v) {
                s += saw(phases[v], rates[v]);
                phases[v] += rates[v];
                phases[v] -= std::floor(phases[v]);
            }
            out[i] = filter.process(s * 0.5f) * env;
        }
        break;
    }
    case Instrument::Kick: {
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The pitch drops from 155 Hz towards 45 Hz whatever the note's midi value. Summing
            // steps keeps the phase continuous while the frequency moves.
            phase += (45.0 + 110.0 * std::exp(-t / 0.035)) / kRate;
            const double attack = std::min(1.0, t / 0.001);
            out[i] = sine(phase) * static_cast<float>(attack * std::exp(-t / 0.22));
        }
        break;
    }
    case Instrument::Hat: {
        Biquad filter = Biquad::highpass(7500.0, 0.7);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // Hat and snare ignore midi too; the hat's 0.12 s release covers four decay constants,
            // down to about 2 %.
            out[i] = filter.process(rng.bipolar()) * static_cast<float>(std::exp(-t / 0.03));
        }
        break;
    }
    case Instrument::Snare: {
        Biquad filter = Biquad::bandpass(1900.0, 0.8);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The noise outlasts the 185 Hz body, which decays twice as fast.
            const float noise = filter.process(rng.bipolar()) * 1.6f * static_cast<float>(std::exp(-t / 0.1));
            const float body = sine(185.0 * t) * static_cast<float>(std::exp(-t / 0.05));
            out[i] = (noise + 0.6f * body) * static_cast<float>(std::min(1.0, t / 0.001));
        }
        break;
    }
    case Instrument::Timpani: {
        OnePole thud(300.0);
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The strike starts 4 % sharp and settles on the note. The phase is not wrapped,
            // because the 1.5 multiple below would jump half a cycle at every wrap.
            phase += freq * (1.0 + 0.04 * std::exp(-t / 0.05)) / kRate;
            const float tone = sine(phase) + 0.4f * sine(1.5 * phase) * static_cast<float>(std::exp(-t / 0.2));
            const float hit = thud.lowpass(rng.bipolar()) * 3.0f * static_cast<float>(std::exp(-t / 0.02));
            const double attack = std::min(1.0, t / 0.002);
            out[i] = (tone + hit) * static_cast<float>(attack * std::exp(-t / 0.55));
        }
        break;
    }
    }
    return out;
}

}  // namespace

std::vector<float> renderSong(const Song& song)
{
    const double secondsPerBeat = 60.0 / song.bpm;
    // Adding 0.5 rounds to the nearest frame: 16 beats at 120 bpm make 8 s, or 352800 frames at
    // 44.1 kHz.
    const std::size_t songFrames = static_cast<std::size_t>(song.lengthBeats * secondsPerBeat * kRate + 0.5);
    // Room for the longest release; a loop folds it back, a one-shot keeps `tailSeconds` of it.
    const std::size_t totalFrames = songFrames + static_cast<std::size_t>((song.tailSeconds + 4.0) * kRate);
    std::vector<float> main(totalFrames * 2, 0.0f);
    std::vector<float> send(totalFrames * 2, 0.0f);
    std::uint64_t noteIndex = 0;
    for (const Note& note : song.notes) {
        ++noteIndex;
        // The beat must not be negative, since the result is converted to an unsigned index.
        const std::size_t start = static_cast<std::size_t>(note.beat * secondsPerBeat * kRate + 0.5);
        const std::vector<float> voice = renderVoice(note, note.beats * secondsPerBeat, noteIndex * 7919 + 17);
        const float gain = note.velocity * levelOf(note.instrument);
        // Constant-power pan.
        const double angle = (static_cast<double>(note.pan) + 1.0) * kPi / 4.0;
        // Centre pan gives both sides about 0.707, while -1 puts everything on the left.
        const float left = gain * static_cast<float>(std::cos(angle));
        const float right = gain * static_cast<float>(std::sin(angle));
        for (std::size_t i = 0; i < voice.size() && start + i < totalFrames; ++i) {
            const std::size_t at = (start + i) * 2;
            main[at] += voice[i] * left;
            main[at + 1] += voice[i] * right;
            if (note.send > 0.0f) {
                send[at] += voice[i] * left * note.send;
                send[at + 1] += voice[i] * right * note.send;
            }
        }
    }
    // Both buffers get the same treatment, so they stay equal in length and aligned for the
    // subtraction below. It comes before echo and reverb, which are told whether the buffer loops.
    if (song.loop) {
        foldTail(main, 2, songFrames);
        foldTail(send, 2, songFrames);
    } else {
        const std::size_t keep = songFrames + static_cast<std::size_t>(song.tailSeconds * kRate);
        main.resize(keep * 2);
        send.resize(keep * 2);
    }
    // echo works in place, so the untouched send is kept to subtract afterwards.
    std::vector<float> echoed = send;
    // The delay is given in beats to follow the tempo: 0.75 beats at 120 bpm is 0.375 s.
    echo(echoed, song.echoBeats * secondsPerBeat, song.echoFeedback, 1.0f, song.loop);
    for (std::size_t i = 0; i < main.size(); ++i) {
        // Only the repeats: the dry part of the send is already in the main mix.
        main[i] += echoed[i] - send[i];
    }
    // Running after the echo is mixed in, the reverb covers the repeats as well as the dry notes.
    reverb(main, song.reverbWet, song.roomSize, song.loop);
    if (!song.loop) {
        // A tail of 1 s fades over its whole length, one of 4 s only over its last 2.5 s. Loops
        // skip this, as a fade would break the join.
        fadeOut(main, 2, std::min(song.tailSeconds, 2.5));
    }
    // Loudness is set last because every step above changes the level.
    normalizeRms(main, song.rms, 0.89f);
    return main;
}

}  // namespace synth
