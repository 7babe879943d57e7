// What fingers do on a touch screen, and the flight controls drawn for them. A finger put down on a flight
// control holds it while it stays on it, so a thruster and the retro engine work at once, one finger each;
// any other finger is the pointer: it moves the game's pointer and holds the left button, so menus,
// sliders, the slot list and the pod ticker work by touch as by mouse. The controls show in play from the
// first touch on, never for a player who has not touched: the thrusters under the left thumb, the retro
// engine (the largest) and the next pod under the right, pause and the load/save screen at the top. Where
// the screen is wider than 4:3 they sit in the bars beside the picture, elsewhere over its lower corners.
// Everything here follows from the recorded touches, so a game played by touch replays exactly.
#pragma once

#include <array>

#include "core/objControls.h"

class objTouchControls {
public:
    enum Control { ThrustLeft, ThrustDown, ThrustRight, Retro, NextPod, Pause, LoadSave, controlCount };

    // A control's place in the picture's coordinates (beyond it over the bars).
    struct Box {
        float x = 0.0f;
        float y = 0.0f;
        float w = 0.0f;
        float h = 0.0f;
        bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    };

    // Fingers followed at once (touch numbers 0 up to this).
    static constexpr int fingerCount = 10;
    // Bars at least this wide (in the picture's pixels) take the controls.
    static constexpr int leastBarWidth = 150;
    // How far beside a menu's button, knob or list a finger still takes it, in the picture's pixels; where
    // two are near, the nearer. On a phone's 0.65 (844 x 390) a title button is then about 98 x 32 CSS
    // pixels to a finger instead of 67 x 26: as tall as the 50 pixels between the buttons' tops allow.
    static constexpr int touchReach = 24;

    // Once a frame, before the game reads its input: lays the controls out, gives each new finger its job,
    // follows the pointer's finger.
    void update();
    // Draws the controls over the window while they show.
    void render() const;
    // The controls show: the screen has been touched and the game is in play (no message panel).
    bool shown() const;
    // A finger holds the action's control now; presses of it since the action was last asked (reset).
    bool held(Action action) const;
    int presses(Action action);
    // The pointer was last put somewhere by a finger: the game's own pointer is not drawn.
    bool pointerIsFinger() const { return pointerIsFinger_; }
    const Box& box(Control control) const { return boxes_[control]; }
    // Lays the controls out for a window of that extent in the picture's coordinates.
    void layOut(int left, int top, int right, int bottom);

private:
    int controlAt(int x, int y) const;

    std::array<Box, controlCount> boxes_{};
    std::array<bool, controlCount> held_{};
    std::array<int, controlCount> presses_{};
    // The control each finger was put down on; -1 for the pointer's finger and fingers doing nothing.
    std::array<int, fingerCount> fingerControl_ = noControls();
    int pointerFinger_ = -1;
    // A tap was over in the frame it began: its button comes up in the next frame.
    bool releasePointer_ = false;
    bool pointerIsFinger_ = false;
    int fingerX_ = 0;
    int fingerY_ = 0;
    // Where the pointer's finger put the pointer, from the finger: beside a menu's target, onto it.
    int offsetX_ = 0;
    int offsetY_ = 0;
    int screen_ = -1;

    static std::array<int, fingerCount> noControls()
    {
        std::array<int, fingerCount> controls{};
        controls.fill(-1);
        return controls;
    }
};

extern objTouchControls touchControls;
