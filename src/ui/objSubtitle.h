// Radio subtitles: while a clip plays on the voice channel, its words are shown just above the bottom
// panel, right of the landing pad and left of the COMMS display, when the player has asked for them: in the
// game's main font, readable from across a room, on two lines where one is too long.
#pragma once

#include <string>
#include <vector>

class objSubtitle {
public:
    // The bottom edge of the subtitle and the column it ends at.
    static constexpr int bottom = 535;
    static constexpr int right = 662;
    // The room between the landing pad and the COMMS display.
    static constexpr int widest = 430;

    // A clip was loaded for the voice channel (its file relative to the data directory).
    static void heard(const std::string& file);
    // The words shown now: empty while subtitles are off, nothing plays or the clip speaks no words.
    static std::string shown();
    static void render();
    // The lines the words are shown on, each at most `widest` wide, and the font they are set in (left
    // current): the main font, on one line or two, or only for words two lines of it cannot hold the small
    // one.
    static std::vector<std::string> layout(const std::string& words);
};
