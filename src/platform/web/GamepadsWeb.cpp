// Gamepads through the browser's Gamepad API. Pads with the standard mapping (every common pad in current
// browsers) give the desktop's layout: their buttons, sticks and triggers become pad-button transitions
// and the right stick drives the pointer.
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/Input.h"
#include "platform/PadAxes.h"
#include "platform/PlatformInternal.h"
#include "platform/web/WebInternal.h"

namespace {

// The standard mapping's buttons in its order, as the game's pad buttons; -1 for the triggers, which are
// read as axes below.
constexpr int standardButtons[] = {
    Pad::A, Pad::B, Pad::X, Pad::Y, Pad::LeftShoulder, Pad::RightShoulder, -1, -1, Pad::Back, Pad::Start,
    Pad::LeftStickClick, Pad::RightStickClick, Pad::DpadUp, Pad::DpadDown, Pad::DpadLeft, Pad::DpadRight,
    Pad::Guide,
};
constexpr int leftTriggerButton = 6;
constexpr int rightTriggerButton = 7;

struct OpenPad {
    long index = -1;
    std::array<bool, Pad::Count> held{};
    // What the viewer holds while a replay plays (the game's pad stays as it was meanwhile).
    std::array<bool, Pad::Count> viewerHeld{};
    double rightX = 0.0;
    double rightY = 0.0;
};

std::vector<OpenPad> pads;
bool sampling = false;
PadPointer pointer;

void setHeld(OpenPad& pad, int button, bool down, long frame)
{
    if (inputReplaying()) {
        if (pad.viewerHeld[button] != down) {
            pad.viewerHeld[button] = down;
            if (down) {
                InputEvent press;
                press.kind = InputEvent::Kind::PadDown;
                press.code = button;
                keepViewerPress(press);
            }
        }
        return;
    }
    if (pad.held[button] == down) {
        return;
    }
    pad.held[button] = down;
    padTransition(button, down, frame);
}

void update(OpenPad& pad, const EmscriptenGamepadEvent& state, long frame)
{
    for (int i = 0; i < state.numButtons && i < static_cast<int>(std::size(standardButtons)); ++i) {
        if (standardButtons[i] >= 0) {
            setHeld(pad, standardButtons[i], state.digitalButton[i] != 0, frame);
        }
    }
    PadAxes axes;
    if (state.numAxes >= 4) {
        axes.leftX = state.axis[0];
        axes.leftY = state.axis[1];
        pad.rightX = state.axis[2];
        pad.rightY = state.axis[3];
    }
    if (state.numButtons > rightTriggerButton) {
        axes.leftTrigger = state.analogButton[leftTriggerButton];
        axes.rightTrigger = state.analogButton[rightTriggerButton];
    }
    std::array<bool, Pad::Count> wanted = pad.held;
    axisButtons(axes, wanted);
    for (const int button : axisButtonList) {
        setHeld(pad, button, wanted[button], frame);
    }
}

}  // namespace

void openGamepads()
{
    if (!sampling) {
        sampling = emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS;
    }
}

void closeGamepads()
{
    pads.clear();
    sampling = false;
}

void pollGamepads(long frame)
{
    if (!sampling || emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
        return;
    }
    const int count = emscripten_get_num_gamepads();
    std::vector<OpenPad> still;
    for (int index = 0; index < count; ++index) {
        EmscriptenGamepadEvent state;
        if (emscripten_get_gamepad_status(index, &state) != EMSCRIPTEN_RESULT_SUCCESS || !state.connected
            || std::string_view(state.mapping) != "standard") {
            continue;
        }
        auto known = std::find_if(pads.begin(), pads.end(), [&](const OpenPad& pad) { return pad.index == index; });
        OpenPad pad = known != pads.end() ? *known : OpenPad{index, {}, {}, 0.0, 0.0};
        update(pad, state, frame);
        still.push_back(pad);
    }
    // A pad that went away lets go of what it held.
    for (OpenPad& gone : pads) {
        if (std::none_of(still.begin(), still.end(), [&](const OpenPad& pad) { return pad.index == gone.index; })) {
            for (int button = 0; button < Pad::Count; ++button) {
                setHeld(gone, button, false, frame);
            }
        }
    }
    pads = std::move(still);
}

void gamepadPointerStep(int& dx, int& dy)
{
    double bestX = 0.0;
    double bestY = 0.0;
    for (const OpenPad& pad : pads) {
        if (std::hypot(pad.rightX, pad.rightY) > std::hypot(bestX, bestY)) {
            bestX = pad.rightX;
            bestY = pad.rightY;
        }
    }
    pointer.step(bestX, bestY, dx, dy);
}

int connectedPads()
{
    return static_cast<int>(pads.size());
}

void rumbleGamepads(float /*strength*/, int /*millis*/)
{
    // Rumble is not part of the standard Gamepad API.
}
