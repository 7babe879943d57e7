// Ogg Vorbis decoding through libvorbisfile.
#include "platform/AudioStream.h"

#include <vorbis/vorbisfile.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/Backend.h"

struct AudioStream::Decoder {
    OggVorbis_File file{};
};

namespace {

std::string describeOpenError(int code)
{
    switch (code) {
    case OV_EREAD: return "cannot be read";
    case OV_ENOTVORBIS: return "is not an Ogg Vorbis file";
    case OV_EVERSION: return "uses an unsupported Vorbis version";
    case OV_EBADHEADER: return "has a damaged Vorbis header";
    case OV_EFAULT: return "could not be decoded (decoder fault)";
    default: return "could not be decoded (error " + std::to_string(code) + ")";
    }
}

}  // namespace

AudioStream::AudioStream() = default;

AudioStream::~AudioStream()
{
    if (opened) {
        ov_clear(&decoder->file);
    }
}

bool AudioStream::open(const std::string& path, std::string& why)
{
    if (opened) {
        ov_clear(&decoder->file);
        opened = false;
    }
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        why = "file not found";
        return false;
    }
    if (std::filesystem::is_directory(path, error)) {
        why = "is a directory, not a sound file";
        return false;
    }
    decoder = std::make_unique<Decoder>();
    errno = 0;
    const int result = ov_fopen(path.c_str(), &decoder->file);
    if (result != 0) {
        // ov_fopen leaves nothing open when it fails.
        why = (result == OV_EREAD && errno != 0) ? std::string("cannot be read (") + std::strerror(errno) + ")"
                                                 : describeOpenError(result);
        decoder.reset();
        return false;
    }
    opened = true;
    const vorbis_info* info = ov_info(&decoder->file, -1);
    if (info == nullptr || info->channels < 1 || info->channels > 2) {
        why = info == nullptr ? "has no Vorbis stream" : "has " + std::to_string(info->channels) +
                                                             " channels; only mono and stereo are played";
        ov_clear(&decoder->file);
        opened = false;
        decoder.reset();
        return false;
    }
    channelCount = info->channels;
    rate = info->rate;
    const double total = ov_time_total(&decoder->file, -1);
    seconds = total > 0.0 ? total : 0.0;
    return true;
}

std::size_t AudioStream::read(char* buffer, std::size_t bytes, bool loop)
{
    if (!opened) {
        return 0;
    }
    std::size_t filled = 0;
    // Guards a looping stream that yields nothing at all from spinning for ever.
    bool rewoundWithoutData = false;
    while (filled < bytes) {
        int section = 0;
        const long got = ov_read(&decoder->file, buffer + filled, static_cast<int>(bytes - filled), 0, 2, 1, &section);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
            rewoundWithoutData = false;
        } else if (got == OV_HOLE) {
            // A gap in the data: decoding goes on after it.
            continue;
        } else if (got == 0 && loop && !rewoundWithoutData) {
            rewind();
            rewoundWithoutData = true;
        } else {
            break;
        }
    }
    return filled;
}

std::vector<char> AudioStream::readAll()
{
    std::vector<char> samples;
    if (!opened) {
        return samples;
    }
    rewind();
    const ogg_int64_t frames = ov_pcm_total(&decoder->file, -1);
    if (frames > 0) {
        samples.reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channelCount) * 2);
    }
    constexpr std::size_t chunk = 16384;
    std::size_t size = 0;
    for (;;) {
        samples.resize(size + chunk);
        const std::size_t got = read(samples.data() + size, chunk, false);
        size += got;
        if (got < chunk) {
            break;
        }
    }
    samples.resize(size);
    return samples;
}

void AudioStream::rewind()
{
    if (opened) {
        ov_pcm_seek(&decoder->file, 0);
    }
}

bool backendOpensAudioSoon()
{
    return false;
}
