#include "platform/SoundDecoding.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// The sample frames a step of finish() decodes: big pieces, few calls.
constexpr long finishingPiece = 1L << 16;

}  // namespace

bool SoundDecoding::open(const std::string& path, std::string& why)
{
    samples_.clear();
    done_ = false;
    if (!stream_.open(path, why)) {
        return false;
    }
    if (stream_.awaitingData()) {
        why = "has not arrived yet";
        return false;
    }
    // Room for the whole sound from the start: its pieces are not copied about as it grows.
    const double frames = std::ceil(stream_.length() * static_cast<double>(stream_.sampleRate()));
    samples_.reserve(static_cast<std::size_t>(std::max(frames, 0.0)) * static_cast<std::size_t>(stream_.channels()) * 2);
    return true;
}

long SoundDecoding::decodedFrames() const
{
    const std::size_t frameBytes = static_cast<std::size_t>(std::max(stream_.channels(), 1)) * 2;
    return static_cast<long>(samples_.size() / frameBytes);
}

bool SoundDecoding::step(long frames)
{
    if (done_ || frames <= 0) {
        return done_;
    }
    if (!stream_.isOpen()) {
        done_ = true;
        return true;
    }
    const std::size_t wanted = static_cast<std::size_t>(frames) * static_cast<std::size_t>(stream_.channels()) * 2;
    const std::size_t before = samples_.size();
    samples_.resize(before + wanted);
    const std::size_t got = stream_.read(samples_.data() + before, wanted, false);
    samples_.resize(before + got);
    // The stream gives less than asked for only at its end.
    done_ = got < wanted;
    return done_;
}

void SoundDecoding::finish()
{
    while (!step(finishingPiece)) {
    }
}
