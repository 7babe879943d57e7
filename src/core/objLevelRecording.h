// One level of one game as it was played, in a file of its own that can be watched alone: where the level
// began (the game as a save file holds it, the random generator, the clock and the input of that moment),
// every input transition and clock reading of its frames, how it ended, and a check sum over all of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Clock.h"

class objLevelRecording {
public:
    // First line of every level recording.
    static constexpr const char* header = "OVIX level recording 1";
    // The first line of the replay script inside.
    static constexpr const char* replayHeader = "OVIX replay 1";
    // The file ending of level recordings in the recordings folder.
    static constexpr const char* fileEnding = ".ovixrun";
    // A recording larger than this is no recording of ours (an hour of furious play is well below it).
    static constexpr std::size_t maxFileBytes = 8 * 1024 * 1024;

    enum class Outcome { Completed, Lost, Left };

    // The game's version that recorded it: another version may not play it the same.
    std::string version;
    // The game it belongs to (its levels share it) and the level.
    std::string game;
    int level = 1;
    // From the level's briefing (false: from a game loaded in the middle of a level).
    bool fromBriefing = true;
    // The mission of the day's date (YYYY-MM-DD), empty for a normal game.
    std::string daily;
    // The frame of the recorded game in which the level began, and its clock then.
    long startFrame = 0;
    VirtualClock clock;
    int32_t random = 1;
    // The number the next game element gets.
    int nextElement = 0;
    // The screen the game screen was reached from (the briefing, or the load/save screen).
    int previousScreen = 2;
    // The input layer's snapshot at the start.
    std::string input;
    // The game at the start, as the lines of a save file.
    std::vector<std::string> save;
    // The clock's readings by the game, frames counted from the start (the first frame played is 1).
    std::vector<ClockReading> readings;
    // The input: a replay script ("OVIX replay 1", options, events; frames counted from the start).
    std::vector<std::string> replay;

    // Frames the level lasted.
    long frames = 0;
    Outcome outcome = Outcome::Left;
    // Frames from the start until the level was completed; -1 when it was not.
    long completedAfter = -1;
    // Colonists landed in the level (men, women, children), pods lost in it.
    int landedMen = 0;
    int landedWomen = 0;
    int landedChildren = 0;
    int podsLost = 0;
    // The base's colonists when the level ended (the whole game's count).
    int totalColonists = 0;

    int landed() const { return landedMen + landedWomen + landedChildren; }

    // The file's lines, the check sum last.
    std::vector<std::string> lines() const;
    // Reads a whole file. A file that is not a level recording, is damaged (its check sum does not hold) or
    // does not follow the format is refused: false with one message naming `name`, the record left as it was.
    bool parse(const std::string& text, const std::string& name, std::string& error);
    // Reads the file at `path` (at most maxFileBytes), as parse.
    bool load(const std::string& path, std::string& error);

    static const char* outcomeName(Outcome outcome);
    // The version of this build, as a recording names it.
    static std::string thisVersion();
    // The check sum of the lines (64-bit FNV-1a over each line and its line end), in 16 hex digits.
    static std::string checkSum(const std::vector<std::string>& lines);
};
