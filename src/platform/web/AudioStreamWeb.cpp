// The browser's Ogg Vorbis decoding: stb_vorbis (Debian's libstb-dev) in WebAssembly, from the file held in
// memory.
#include "platform/AudioStream.h"

#include <cstddef>
#include <fstream>

#include <stb_vorbis.h>

#include "platform/Backend.h"
#include "platform/web/WebInternal.h"

struct AudioStream::Decoder {
    std::vector<unsigned char> bytes;
    stb_vorbis* vorbis = nullptr;
    ~Decoder()
    {
        if (vorbis != nullptr) {
            stb_vorbis_close(vorbis);
        }
    }
};

AudioStream::AudioStream() = default;

AudioStream::~AudioStream() = default;

bool AudioStream::open(const std::string& path, std::string& why)
{
    decoder.reset();
    opened = false;
    awaiting = false;
    AwaitedFile awaited;
    if (awaitedFile(path, awaited) && !awaited.picture && awaited.rate > 0) {
        channelCount = awaited.channels;
        rate = awaited.rate;
        seconds = static_cast<double>(static_cast<unsigned int>(awaited.samples)) / static_cast<double>(rate);
        awaiting = true;
        return true;
    }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        why = "file not found";
        return false;
    }
    // One read of the whole file: a stream iterator, a byte at a time, takes milliseconds for a tune.
    auto fresh = std::make_unique<Decoder>();
    fresh->bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(fresh->bytes.data()), static_cast<std::streamsize>(size));
    if (static_cast<std::streamoff>(in.gcount()) != size) {
        why = "cannot be read";
        return false;
    }
    int error = 0;
    fresh->vorbis = stb_vorbis_open_memory(fresh->bytes.data(), static_cast<int>(fresh->bytes.size()), &error,
                                           nullptr);
    if (fresh->vorbis == nullptr) {
        why = "is not an Ogg Vorbis file (stb_vorbis error " + std::to_string(error) + ")";
        return false;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(fresh->vorbis);
    if (info.channels < 1 || info.channels > 2) {
        why = "has " + std::to_string(info.channels) + " channels; only mono and stereo are played";
        return false;
    }
    channelCount = info.channels;
    rate = static_cast<long>(info.sample_rate);
    const unsigned int frames = stb_vorbis_stream_length_in_samples(fresh->vorbis);
    seconds = rate > 0 ? static_cast<double>(frames) / static_cast<double>(rate) : 0.0;
    decoder = std::move(fresh);
    opened = true;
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
    const std::size_t frameBytes = static_cast<std::size_t>(channelCount) * 2;
    while (filled + frameBytes <= bytes) {
        const int shorts = static_cast<int>((bytes - filled) / 2);
        const int frames = stb_vorbis_get_samples_short_interleaved(
            decoder->vorbis, channelCount, reinterpret_cast<short*>(buffer + filled), shorts - shorts % channelCount);
        if (frames > 0) {
            filled += static_cast<std::size_t>(frames) * frameBytes;
            rewoundWithoutData = false;
        } else if (loop && !rewoundWithoutData) {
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
    const unsigned int frames = stb_vorbis_stream_length_in_samples(decoder->vorbis);
    samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channelCount) * 2);
    samples.resize(read(samples.data(), samples.size(), false));
    return samples;
}

void AudioStream::rewind()
{
    if (opened) {
        stb_vorbis_seek_start(decoder->vorbis);
    }
}

bool backendOpensAudioSoon()
{
    // Making the page's audio context takes a tenth of a second or more, and it stays silent until the
    // player's first key or click: the first frame comes first.
    return true;
}
