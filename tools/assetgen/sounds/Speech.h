// Radio chatter: lines spoken by espeak-ng, then put through a radio chain (light overdrive, band-pass,
// a low static bed and squelch clicks) computed here with a seeded noise source, so runs are repeatable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int kSpeechRate = 22050;

struct SpeechVoice {
    std::string name = "en-us";
    int pitch = 45;
    int speed = 160;
};

struct SpeechLine {
    const char* file;  // Relative to the data directory.
    const char* text;
    // The station computer: a different voice and a lighter radio effect.
    bool computer;
    // espeak-ng's voice of the line's language.
    std::string voice = "en-us";
};

const std::vector<SpeechLine>& speechLines();

// Speaks `text` into a WAV inside `tempDir` (a private directory) and returns its samples at kSpeechRate with
// the leading and trailing silence removed. False, with a message, if espeak-ng fails.
bool speak(const std::string& tempDir, const std::string& text, const SpeechVoice& voice, std::vector<float>& out);

// Speaks one line as a radio transmission of 1.2 to 3 seconds: speeds the voice up when it would be too long.
bool makeRadioClip(const std::string& tempDir, const SpeechLine& line, std::uint64_t seed, std::vector<float>& out);

// Doubles the sample rate (22.05 to 44.1 kHz) with a band-limited interpolation.
std::vector<float> upsample2x(const std::vector<float>& samples);

}  // namespace synth
