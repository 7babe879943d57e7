// Writes float samples as an Ogg Vorbis file, reproducibly: the stream serial number is chosen by the caller
// and the encoder sees nothing but the samples, so the same input always gives the same bytes.
#pragma once

#include <string>
#include <vector>

namespace synth {

// `interleaved` holds frames of `channels` samples in [-1, 1]. Quality follows vorbisenc (0.4 is about
// 128 kbit/s for stereo music). False, with one line on stderr naming the file, when it cannot be written.
bool writeOgg(const std::string& path, const std::vector<float>& interleaved, int channels, int rate,
              float quality, int serial);

}  // namespace synth
