// The sticks and triggers of a pad read as buttons, and the right stick as pointer motion: the same on every
// back end, whatever reports the axes.
#pragma once

#include <array>

#include "platform/Input.h"

struct PadAxes {
    // The left stick, -1 to 1 each way (y grows downward), and the triggers, 0 to 1.
    double leftX = 0.0;
    double leftY = 0.0;
    double leftTrigger = 0.0;
    double rightTrigger = 0.0;
};

// The pad buttons that axes hold.
constexpr int axisButtonList[] = {Pad::StickLeft, Pad::StickRight, Pad::StickUp, Pad::StickDown,
                                  Pad::LeftTrigger, Pad::RightTrigger};

// Sets the held state of the axis buttons from the axes now and what they held before: a stick counts from
// 30% of its travel along its direction (a radial dead zone) and lets go below 20%; a direction holds
// within 60 degrees of it, so diagonals hold two; a trigger holds past half way and lets go below 37%.
void axisButtons(const PadAxes& axes, std::array<bool, Pad::Count>& held);

// The pointer's motion from the right stick pushed furthest of all pads: faster with the square of the push
// beyond the dead zone, so small pushes place it finely; the travel not yet whole pixels is carried.
class PadPointer {
public:
    void step(double x, double y, int& dx, int& dy);
    void reset();

private:
    double carryX_ = 0.0;
    double carryY_ = 0.0;
};
