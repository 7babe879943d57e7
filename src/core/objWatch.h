// Watching a level recording: the game is put where the level began and plays on by the recorded input,
// frame by frame, until the recording's last frame.
#pragma once

#include <string>
#include <vector>

#include "core/objLevelRecording.h"

class objWatch {
public:
    // The lines of the recording's replay script that come before its first event (header, clock and
    // options): a run that watches starts its platform with them, so the recorded options and keys count.
    static std::vector<std::string> scriptHead(const objLevelRecording& recording);
    // Puts the started game where the recorded level began and plays its input from the next frame on.
    // With `endsRun` the run ends after the recording's last frame. False with one message (nothing is
    // watched then, but the game may have been reset).
    static bool begin(const objLevelRecording& recording, const std::string& name, bool endsRun, std::string& error);
    // At the end of each frame's work: ends the watch after the recording's last frame.
    static void frameDone();
    static bool watching();
    // The viewer leaves before the last frame: the watch ends as after its last frame (the run too, when
    // it ends with the watch), and whether it went as recorded is not asked.
    static void leave();
    static bool leftEarly();
    // After the watch's last frame: whether the level went as its recording says (completion, colonists,
    // pods lost, outcome); false with what differed.
    static bool reproduced(std::string& why);
    // The frames watched so far and the recording's length.
    static long framesWatched();
    static long framesInAll();
};
