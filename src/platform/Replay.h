// A replay file read in full: the virtual clock start and the input events of every frame, handed out to
// the input layer frame by frame.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/InputEvent.h"

class Replay {
public:
    // First line of every recording and replay file.
    static constexpr const char* header = "OVIX replay 1";
    // The clock start of a script that gives none (the same as a headless run's).
    static constexpr uint32_t defaultClockStart = 1000000;

    // Reads a replay file. On failure returns false with one message naming the file and the line.
    bool load(const std::string& path, std::string& error);
    // Reads lines already split; `name` stands for the file in messages, lines count from 1.
    bool parse(const std::vector<std::string>& lines, const std::string& name, std::string& error);

    uint32_t clockStart() const { return start; }
    const std::vector<InputEvent>& events() const { return script; }
    // The value of an "option NAME VALUE" line; false when the file gives none for `name`.
    bool option(const std::string& name, std::string& value) const;
    // The events of every frame up to and including `frame` not handed out before, in file order.
    std::vector<InputEvent> takeThrough(long frame);
    // Moves every event `offset` frames on (a script played from the middle of a run).
    void shiftFrames(long offset);

private:
    uint32_t start = defaultClockStart;
    std::vector<InputEvent> script;
    std::vector<std::pair<std::string, std::string>> options;
    std::size_t next = 0;
};
