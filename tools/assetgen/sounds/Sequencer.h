// A tiny score renderer for the generated music: a list of notes on a beat grid, a handful of synthesised
// instruments, an echo send and a reverb, rendered to 44.1 kHz interleaved stereo.
#pragma once

#include <vector>

namespace synth {

enum class Instrument { Pad, Bass, Pluck, Lead, Bell, Brass, Kick, Hat, Snare, Timpani };

struct Note {
    double beat = 0.0;   // Start, in beats from the start of the song.
    double beats = 1.0;  // Held length in beats (the release rings on after it).
    double midi = 60.0;
    float velocity = 1.0f;
    Instrument instrument = Instrument::Pad;
    float pan = 0.0f;   // -1 left … 1 right.
    float send = 0.0f;  // Echo send level.
    int variant = 0;    // Selects detuning or noise seed so doubled notes differ.
};

struct Song {
    double bpm = 120.0;
    double lengthBeats = 16.0;
    // A loop folds everything that rings past its end back onto its start, so it repeats seamlessly.
    bool loop = true;
    // Extra time after the last beat of a song that does not loop; the end fades to silence.
    double tailSeconds = 3.0;
    float reverbWet = 0.35f;
    float roomSize = 0.8f;
    double echoBeats = 0.75;
    float echoFeedback = 0.35f;
    float rms = 0.11f;
    std::vector<Note> notes;

    void add(double beat, double beats, double midi, float velocity, Instrument instrument, float pan = 0.0f,
             float send = 0.0f, int variant = 0);
};

// Interleaved stereo samples of the whole song, levelled to `rms` with peaks below -1 dBFS.
std::vector<float> renderSong(const Song& song);

}  // namespace synth
