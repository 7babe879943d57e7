// Gamepads through SDL's game controller layer and the community mapping database it carries: pads are
// opened and closed as they come and go, their buttons, sticks and triggers become pad-button transitions,
// and the right stick drives the pointer.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/Input.h"
#include "platform/PadAxes.h"
#include "platform/PlatformInternal.h"
#include "platform/sdl/SdlEvents.h"

namespace {

struct OpenPad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    std::array<bool, Pad::Count> held{};
};

std::vector<OpenPad> pads;
bool subsystemOpen = false;
PadPointer pointer;

double axis(SDL_GameController* controller, SDL_GameControllerAxis which)
{
    return SDL_GameControllerGetAxis(controller, which) / 32767.0;
}

void setHeld(OpenPad& pad, int button, bool down, long frame)
{
    if (pad.held[button] == down) {
        return;
    }
    pad.held[button] = down;
    padTransition(button, down, frame);
}

// The stick directions and triggers as buttons, from the pad's axes now.
void updateAxes(OpenPad& pad, long frame)
{
    PadAxes axes;
    axes.leftX = axis(pad.controller, SDL_CONTROLLER_AXIS_LEFTX);
    axes.leftY = axis(pad.controller, SDL_CONTROLLER_AXIS_LEFTY);
    axes.leftTrigger = axis(pad.controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    axes.rightTrigger = axis(pad.controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    std::array<bool, Pad::Count> wanted = pad.held;
    axisButtons(axes, wanted);
    for (const int button : axisButtonList) {
        setHeld(pad, button, wanted[button], frame);
    }
}

OpenPad* findPad(SDL_JoystickID id)
{
    for (OpenPad& pad : pads) {
        if (pad.id == id) {
            return &pad;
        }
    }
    return nullptr;
}

void openPad(int deviceIndex, long frame)
{
    if (SDL_IsGameController(deviceIndex) == SDL_FALSE) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (findPad(id) != nullptr) {
        SDL_GameControllerClose(controller);
        return;
    }
    OpenPad pad;
    pad.controller = controller;
    pad.id = id;
    pads.push_back(pad);
    updateAxes(pads.back(), frame);
}

// A pad that goes away lets go of everything it held.
void closePad(SDL_JoystickID id, long frame)
{
    OpenPad* pad = findPad(id);
    if (pad == nullptr) {
        return;
    }
    for (int button = 0; button < Pad::Count; ++button) {
        setHeld(*pad, button, false, frame);
    }
    SDL_GameControllerClose(pad->controller);
    pads.erase(pads.begin() + (pad - pads.data()));
}

}  // namespace

void openGamepads()
{
    if (subsystemOpen) {
        return;
    }
    // SDL would drop pad events whenever its window lacks the keyboard focus, which an offscreen window
    // never has. The game suspends itself when its window loses the focus, so a pad cannot steer a pod
    // from behind another program either way.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    subsystemOpen = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void closeGamepads()
{
    for (OpenPad& pad : pads) {
        SDL_GameControllerClose(pad.controller);
    }
    pads.clear();
    pointer.reset();
    if (subsystemOpen) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        subsystemOpen = false;
    }
}

bool applyGamepadEvent(const SDL_Event& sdl, long frame)
{
    switch (sdl.type) {
    case SDL_CONTROLLERDEVICEADDED:
        openPad(sdl.cdevice.which, frame);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        closePad(sdl.cdevice.which, frame);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (OpenPad* pad = findPad(sdl.cbutton.which)) {
            // SDL's button numbers up to the d-pad are ours.
            if (sdl.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
                setHeld(*pad, sdl.cbutton.button, sdl.type == SDL_CONTROLLERBUTTONDOWN, frame);
            }
        }
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (OpenPad* pad = findPad(sdl.caxis.which)) {
            updateAxes(*pad, frame);
        }
        return true;
    default:
        return false;
    }
}

void gamepadPointerStep(int& dx, int& dy)
{
    double bestX = 0.0;
    double bestY = 0.0;
    double best = 0.0;
    for (const OpenPad& pad : pads) {
        const double x = axis(pad.controller, SDL_CONTROLLER_AXIS_RIGHTX);
        const double y = axis(pad.controller, SDL_CONTROLLER_AXIS_RIGHTY);
        const double magnitude = std::hypot(x, y);
        if (magnitude > best) {
            best = magnitude;
            bestX = x;
            bestY = y;
        }
    }
    pointer.step(bestX, bestY, dx, dy);
}

int connectedPads()
{
    return static_cast<int>(pads.size());
}

void rumbleGamepads(float strength, int millis)
{
    const float clamped = std::clamp(strength, 0.0f, 1.0f);
    const auto level = static_cast<Uint16>(clamped * 65535.0f);
    for (OpenPad& pad : pads) {
        // Pads without a motor say so and are left alone.
        SDL_GameControllerRumble(pad.controller, level, level, static_cast<Uint32>(std::max(0, millis)));
    }
}
