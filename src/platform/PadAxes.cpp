/*
 * Turns analog readings into held buttons and whole-pixel steps. axisButtons keeps no state of its
 * own: the caller passes the same held array back each time, and what it holds picks the press or
 * the lower release threshold, so a reading near one limit does not flicker. PadPointer keeps its
 * fractions between steps.
 */
#include "platform/PadAxes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double stickPress = 0.30;
constexpr double stickRelease = 0.20;
constexpr double directionCosine = 0.5;
constexpr double triggerPress = 16384 / 32767.0;
constexpr double triggerRelease = 12000 / 32767.0;
constexpr double pointerDeadZone = 0.20;
// Pixels per frame with the right stick pushed all the way.
constexpr double pointerSpeed = 10.0;

}  // namespace

void axisButtons(const PadAxes& axes, std::array<bool, Pad::Count>& held)
{
    const double magnitude = std::hypot(axes.leftX, axes.leftY);
    const bool anyHeld = held[Pad::StickLeft] || held[Pad::StickRight] || held[Pad::StickUp] || held[Pad::StickDown];
    const bool pushed = magnitude >= (anyHeld ? stickRelease : stickPress);
    // A pushed stick has a magnitude of at least 0.20, so this never divides by zero.
    const double ux = pushed ? axes.leftX / magnitude : 0.0;
    const double uy = pushed ? axes.leftY / magnitude : 0.0;
    held[Pad::StickLeft] = pushed && ux <= -directionCosine;
    held[Pad::StickRight] = pushed && ux >= directionCosine;
    held[Pad::StickUp] = pushed && uy <= -directionCosine;
    held[Pad::StickDown] = pushed && uy >= directionCosine;
    held[Pad::LeftTrigger] = axes.leftTrigger >= (held[Pad::LeftTrigger] ? triggerRelease : triggerPress);
    held[Pad::RightTrigger] = axes.rightTrigger >= (held[Pad::RightTrigger] ? triggerRelease : triggerPress);
}

void PadPointer::step(double x, double y, int& dx, int& dy)
{
    const double best = std::hypot(x, y);
    dx = 0;
    dy = 0;
    if (best < pointerDeadZone) {
        reset();
        return;
    }
    // A push of 0.6 gives 0.5, so a speed of 2.5 pixels; min caps corners beyond length 1.
    const double push = std::min(1.0, (best - pointerDeadZone) / (1.0 - pointerDeadZone));
    const double speed = pointerSpeed * push * push;
    carryX_ += x / best * speed;
    carryY_ += y / best * speed;
    dx = static_cast<int>(carryX_);
    dy = static_cast<int>(carryY_);
    // The cast cuts toward zero, so the remainder keeps its sign.
    carryX_ -= dx;
    carryY_ -= dy;
}

void PadPointer::reset()
{
    carryX_ = 0.0;
    carryY_ = 0.0;
}
