// The viewer's controls while a level recording is watched: pause and resume (P, Space, pad Start), faster
// (F or Tab: 1x, 2x, 4x, 1x again), leave (Escape, pad B or Back), and sharing the run: on the desktop the
// file's absolute path copied (C, pad X), in the browser its link copied (C, pad X) or the file saved. The
// same controls are drawn as buttons in the watch's bar over the game, for the mouse and for fingers. The
// viewer's keys, clicks and touches never reach the watched game, whose input comes from the recording
// alone. Faster runs two or four game frames for each frame shown; the watched game goes exactly as at 1x.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/objTouchControls.h"

class WatchViewer {
public:
    enum class Command { Pause, Faster, Leave, Share, Save };
    // A command, or a click or tap at (x, y) in the picture, at a shown frame.
    struct Scripted {
        long shownFrame = 0;
        Command command = Command::Pause;
        bool pointing = false;
        bool finger = false;
        int x = 0;
        int y = 0;
    };
    // The buttons of the bar, in their order.
    enum Button { PauseButton, SpeedButton, LeaveButton, ShareButton, SaveButton, buttonCount };
    struct Box {
        float x = 0.0f;
        float y = 0.0f;
        float w = 0.0f;
        float h = 0.0f;
    };
    // How far beside a button a finger still takes it, in the picture's pixels, as far as beside a menu's
    // button; where two are near, the nearer. The buttons are small on a phone's screen.
    static constexpr int fingerReach = objTouchControls::touchReach;

    // Commands given at shown frames instead of the viewer's devices (a run without a window):
    // "FRAME:pause", "FRAME:faster", "FRAME:leave", "FRAME:share", "FRAME:save", or a left click
    // "FRAME:click:X:Y" or a finger "FRAME:tap:X:Y" at that place in the picture, separated by commas. False
    // for a list that is not one. Without a window, a pause that no later command can end ends at once.
    static bool parseScript(const std::string& text, std::vector<Scripted>& script);
    // The command a key or pad press stands for; false for any other press.
    static bool commandOf(bool padButton, int code, Command& command);

    // `file` is the recording watched.
    WatchViewer(std::vector<Scripted> script, std::string file);
    // One frame of the watch as shown: the viewer's commands, then as many game frames as the speed asks
    // (the last one shown), or, paused, the picture kept and the window's events read.
    void runShownFrame();
    void apply(Command command);
    // A click (or a finger) at that place: the button there, if any, is pressed. False when none is.
    bool press(int x, int y, bool finger);
    int speed() const { return speed_; }
    bool paused() const { return paused_; }
    bool left() const { return left_; }
    // The bar over the watched game: "Watching", the speed and "Paused", the buttons, and for a moment the
    // confirmation of a copy.
    void draw();
    // Where the buttons lie as last drawn (laid out for the language's words); a button not there has no
    // width.
    const Box& box(Button button) const { return boxes_[button]; }
    // The confirmation or failure shown now; empty when none.
    const std::string& notice() const { return notice_; }

private:
    void layOut();
    int buttonAt(int x, int y, bool finger) const;
    void share();
    void save();
    void followCopy();
    void say(const std::string& text);
    // What the bar shows now, in one word: a paused watch draws it again when it changes.
    std::string look() const;

    std::vector<Scripted> script_;
    std::string file_;
    long shown_ = 0;
    int speed_ = 1;
    bool paused_ = false;
    // The frame with "Paused" on it has been shown: until resumed no game frame runs.
    bool pauseShown_ = false;
    bool left_ = false;
    std::array<Box, buttonCount> boxes_{};
    Box bar_;
    bool laidOut_ = false;
    // A copy asked of the clipboard, waiting for its answer: the link's, or the path's.
    enum class Copying { Nothing, Path, Link } copying_ = Copying::Nothing;
    std::string notice_;
    long noticeUntil_ = 0;
    std::string drawnLook_;
};
