// The viewer's controls while a level recording is watched in a window: pause and resume (P, Space, pad
// Start), faster (F or Tab: 1x, 2x, 4x, 1x again) and leave (Escape, pad B or Back). The viewer's keys never
// reach the watched game, whose input comes from the recording alone. Faster runs two or four game frames
// for each frame shown; the watched game goes exactly as at 1x.
#pragma once

#include <string>
#include <vector>

class WatchViewer {
public:
    enum class Command { Pause, Faster, Leave };
    struct Scripted {
        long shownFrame = 0;
        Command command = Command::Pause;
    };
    // Commands given at shown frames instead of keys (a run without a window): "FRAME:pause", "FRAME:faster"
    // or "FRAME:leave", separated by commas. False for a list that is not one. Without a window, a pause
    // that no later command can end ends at once.
    static bool parseScript(const std::string& text, std::vector<Scripted>& script);
    // The command a key or pad press stands for; false for any other press.
    static bool commandOf(bool padButton, int code, Command& command);

    explicit WatchViewer(std::vector<Scripted> script);
    // One frame of the watch as shown: the viewer's commands, then as many game frames as the speed asks
    // (the last one shown), or, paused, the picture kept and the window's events read.
    void runShownFrame();
    void apply(Command command);
    int speed() const { return speed_; }
    bool paused() const { return paused_; }
    bool left() const { return left_; }
    // The small label over the watched game: "Watching", the speed, and "Paused".
    void drawLabel() const;

private:
    std::vector<Scripted> script_;
    long shown_ = 0;
    int speed_ = 1;
    bool paused_ = false;
    // The frame with "Paused" on it has been shown: until resumed no game frame runs.
    bool pauseShown_ = false;
    bool left_ = false;
};
