// Writes a recording: the replay header with the virtual clock start, then every input transition as the
// input layer applies it. Written straight to its file (not through a temporary) so a run that crashes
// still leaves the recording of every frame before the crash.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/InputEvent.h"

class Recorder {
public:
    Recorder() = default;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder();

    // Creates the file and writes the header. On failure returns false with a message naming the file.
    bool open(const std::string& path, uint32_t clockStart, std::string& error);
    bool isOpen() const { return stream != nullptr; }
    void record(const InputEvent& event);
    // An "option NAME VALUE" line; written before the first event.
    void recordOption(const std::string& name, const std::string& value);
    // Pushes what was recorded to the file; called once per frame and at the end of the run.
    void flush();
    void close();

private:
    std::FILE* stream = nullptr;
    bool unflushed = false;
};
