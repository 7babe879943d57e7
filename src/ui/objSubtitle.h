// Radio subtitles: while a clip plays on the voice channel, its words are shown just above the bottom
// panel, right of the landing pad and left of the COMMS display, when the player has asked for them.
#pragma once

#include <string>

class objSubtitle {
public:
    // The bottom edge of the subtitle and the column it ends at.
    static constexpr int bottom = 535;
    static constexpr int right = 662;

    // A clip was loaded for the voice channel (its file relative to the data directory).
    static void heard(const std::string& file);
    // The words shown now: empty while subtitles are off, nothing plays or the clip speaks no words.
    static std::string shown();
    static void render();
};
