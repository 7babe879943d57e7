// Gamepads through SDL's game controller layer and the community mapping database it carries: pads are
// opened and closed as they come and go, their buttons, sticks and triggers become pad-button transitions,
// and the right stick drives the pointer.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/Input.h"
#include "platform/PlatformInternal.h"

namespace {

// A stick counts from 30% of its travel, measured along the stick's direction (a radial dead zone, so
// diagonals are as easy as straight pushes), and lets go below 20%.
constexpr double stickPress = 0.30;
constexpr double stickRelease = 0.20;
// A stick direction holds while the stick points within 60 degrees of it, so diagonals hold two.
constexpr double directionCosine = 0.5;
constexpr int triggerPress = 16384;
constexpr int triggerRelease = 12000;
constexpr double pointerDeadZone = 0.20;
// Pixels per frame with the right stick pushed all the way.
constexpr double pointerSpeed = 10.0;

struct OpenPad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    std::array<bool, Pad::Count> held{};
};

std::vector<OpenPad> pads;
bool subsystemOpen = false;
// The pointer's travel not yet taken as whole pixels.
double pointerCarryX = 0.0;
double pointerCarryY = 0.0;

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
    const double x = axis(pad.controller, SDL_CONTROLLER_AXIS_LEFTX);
    const double y = axis(pad.controller, SDL_CONTROLLER_AXIS_LEFTY);
    const double magnitude = std::hypot(x, y);
    const bool anyHeld = pad.held[Pad::StickLeft] || pad.held[Pad::StickRight] || pad.held[Pad::StickUp] ||
                         pad.held[Pad::StickDown];
    const bool pushed = magnitude >= (anyHeld ? stickRelease : stickPress);
    const double ux = pushed ? x / magnitude : 0.0;
    const double uy = pushed ? y / magnitude : 0.0;
    setHeld(pad, Pad::StickLeft, pushed && ux <= -directionCosine, frame);
    setHeld(pad, Pad::StickRight, pushed && ux >= directionCosine, frame);
    setHeld(pad, Pad::StickUp, pushed && uy <= -directionCosine, frame);
    setHeld(pad, Pad::StickDown, pushed && uy >= directionCosine, frame);

    const auto trigger = [&](int button, SDL_GameControllerAxis which) {
        const int value = SDL_GameControllerGetAxis(pad.controller, which);
        setHeld(pad, button, value >= (pad.held[button] ? triggerRelease : triggerPress), frame);
    };
    trigger(Pad::LeftTrigger, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    trigger(Pad::RightTrigger, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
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
    pointerCarryX = 0.0;
    pointerCarryY = 0.0;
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
    // The pad pushed furthest moves the pointer; the speed grows with the square of the push beyond the
    // dead zone, so small pushes place it finely.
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
    dx = 0;
    dy = 0;
    if (best < pointerDeadZone) {
        pointerCarryX = 0.0;
        pointerCarryY = 0.0;
        return;
    }
    const double push = std::min(1.0, (best - pointerDeadZone) / (1.0 - pointerDeadZone));
    const double speed = pointerSpeed * push * push;
    pointerCarryX += bestX / best * speed;
    pointerCarryY += bestY / best * speed;
    dx = static_cast<int>(pointerCarryX);
    dy = static_cast<int>(pointerCarryY);
    pointerCarryX -= dx;
    pointerCarryY -= dy;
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
