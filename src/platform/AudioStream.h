// An Ogg Vorbis file being decoded to 16-bit PCM: in full for a short sound, a piece at a time for music.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class AudioStream {
public:
    AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    ~AudioStream();

    // Opens the file and reads its headers. On failure returns false and says why (without the path).
    bool open(const std::string& path, std::string& why);
    bool isOpen() const { return opened; }
    // The file is still on its way (the browser's data behind the title): its length, rate and channels
    // are known, it cannot be read yet.
    bool awaitingData() const { return awaiting; }
    int channels() const { return channelCount; }
    long sampleRate() const { return rate; }
    // Length in seconds.
    double length() const { return seconds; }

    // Fills up to `bytes` bytes of interleaved signed 16-bit little-endian samples. At the end of the
    // file a looping stream starts again from the beginning; a stream that is not looping returns fewer
    // bytes, then 0.
    std::size_t read(char* buffer, std::size_t bytes, bool loop);
    // Decodes the whole file from the beginning.
    std::vector<char> readAll();
    void rewind();

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder;
    bool opened = false;
    bool awaiting = false;
    int channelCount = 0;
    long rate = 0;
    double seconds = 0.0;
};
