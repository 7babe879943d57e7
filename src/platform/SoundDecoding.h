// A short sound's file decoded whole, a piece at a time: a step decodes at most so many sample frames, so
// a long sound spread over several frames holds none of them up. Once done, the samples are exactly those
// of decoding the file in one go.
#pragma once

#include <string>
#include <vector>

#include "platform/AudioStream.h"

class SoundDecoding {
public:
    // Opens the file and reads its headers; false with the reason (without the path) when it cannot be
    // decoded.
    bool open(const std::string& path, std::string& why);
    int channels() const { return stream_.channels(); }
    long sampleRate() const { return stream_.sampleRate(); }

    // Decodes up to `frames` more sample frames (a sample of each channel); true once the whole file is
    // decoded.
    bool step(long frames);
    // Decodes the rest of the file.
    void finish();
    bool done() const { return done_; }
    // Sample frames decoded so far.
    long decodedFrames() const;
    // Interleaved signed 16-bit samples, as decoded so far.
    const std::vector<char>& samples() const { return samples_; }

private:
    AudioStream stream_;
    std::vector<char> samples_;
    bool done_ = false;
};
