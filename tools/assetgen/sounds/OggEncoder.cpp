/*
 * Encodes interleaved float frames into a single-stream Ogg Vorbis file. writeOgg sets up the
 * encoder, writes the three header packets, then feeds the samples in chunks and calls drain after
 * each one, so encoded data leaves memory as it goes. In drain, a block passes through analysis
 * and the bitrate manager to become packets, then pages, then bytes on disk. A failed write stops
 * the loops and the partial file is removed.
 */
#include "sounds/OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace synth {

namespace {

// Owns the libogg/libvorbis state of one encode so every exit path frees it.
class VorbisStream {
public:
    VorbisStream()
    {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
        // Serial 0 only gives the destructor a valid stream to clear; writeOgg restarts the stream
        // with the caller's number.
        ogg_stream_init(&stream, 0);
    }
    ~VorbisStream()
    {
        ogg_stream_clear(&stream);
        // The dsp state and block exist only once encoder setup has succeeded. They go before
        // info, which the dsp state points to.
        if (started) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool started = false;
};

bool writePage(std::FILE* file, const ogg_page& page)
{
    return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) ==
               static_cast<std::size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) ==
               static_cast<std::size_t>(page.body_len);
}

// Hands finished blocks to the packetiser and writes every page that is full (or all of them when flushing).
bool drain(VorbisStream& vs, std::FILE* file)
{
    ogg_packet packet{};
    ogg_page page{};
    while (vorbis_analysis_blockout(&vs.dsp, &vs.block) == 1) {
        // No packet is requested here because the bitrate manager hands the packets out below.
        vorbis_analysis(&vs.block, nullptr);
        vorbis_bitrate_addblock(&vs.block);
        while (vorbis_bitrate_flushpacket(&vs.dsp, &packet) == 1) {
            ogg_stream_packetin(&vs.stream, &packet);
            // A packet rarely fills a page, so pageout often returns 0 and the data waits in the
            // stream for later packets.
            while (ogg_stream_pageout(&vs.stream, &page) != 0) {
                if (!writePage(file, page)) {
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace

bool writeOgg(const std::string& path, const std::vector<float>& interleaved, int channels, int rate,
              float quality, int serial)
{
    VorbisStream vs;
    if (vorbis_encode_init_vbr(&vs.info, channels, rate, quality) != 0) {
        std::fprintf(stderr, "assetgen: cannot set up the Vorbis encoder for %s\n", path.c_str());
        return false;
    }
    ogg_stream_clear(&vs.stream);
    ogg_stream_init(&vs.stream, serial);
    // Without a slash, npos + 1 wraps to 0 and the whole path becomes the title; "out/a.ogg" gives
    // "a.ogg".
    vorbis_comment_add_tag(&vs.comment, "TITLE", path.substr(path.find_last_of('/') + 1).c_str());
    vorbis_analysis_init(&vs.dsp, &vs.info);
    vorbis_block_init(&vs.dsp, &vs.block);
    vs.started = true;

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = true;
    ogg_packet header{};
    ogg_packet commentPacket{};
    ogg_packet codebooks{};
    vorbis_analysis_headerout(&vs.dsp, &vs.comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&vs.stream, &header);
    ogg_stream_packetin(&vs.stream, &commentPacket);
    ogg_stream_packetin(&vs.stream, &codebooks);
    // The audio must start on a fresh page, as the Vorbis format requires.
    ogg_page page{};
    while (ok && ogg_stream_flush(&vs.stream, &page) != 0) {
        ok = writePage(file, page);
    }

    // Samples left over after the last whole frame are dropped.
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    constexpr std::size_t kChunk = 4096;
    for (std::size_t start = 0; ok && start < frames; start += kChunk) {
        // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
        const std::size_t count = std::min(kChunk, frames - start);
        // The library owns this buffer and keeps one array per channel, so the interleaved samples
        // are split up below.
        float** buffer = vorbis_analysis_buffer(&vs.dsp, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i) {
            for (int c = 0; c < channels; ++c) {
                const float s = interleaved[(start + i) * static_cast<std::size_t>(channels) +
                                            static_cast<std::size_t>(c)];
                buffer[c][i] = std::clamp(s, -1.0f, 1.0f);
            }
        }
        vorbis_analysis_wrote(&vs.dsp, static_cast<int>(count));
        ok = drain(vs, file);
    }
    if (ok) {
        // Zero samples marks the end of the input; the encoder then releases the blocks it was
        // still holding back.
        vorbis_analysis_wrote(&vs.dsp, 0);
        ok = drain(vs, file);
    }
    while (ok && ogg_stream_flush(&vs.stream, &page) != 0) {
        ok = writePage(file, page);
    }
    // Buffered bytes may reach the disk only on closing, so a failure here counts as a failed
    // write.
    if (std::fclose(file) != 0) {
        ok = false;
    }
    if (!ok) {
        std::fprintf(stderr, "assetgen: error while writing %s\n", path.c_str());
        std::remove(path.c_str());
    }
    return ok;
}

}  // namespace synth
