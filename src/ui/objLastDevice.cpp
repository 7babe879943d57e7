#include "ui/objLastDevice.h"

#include "platform/Input.h"
#include "ui/objTouchControls.h"

namespace {

InputDevice lastDevice = InputDevice::Keyboard;
bool padWasUsed = false;

bool anyPadButtonDown()
{
    for (int button = 0; button < Pad::Count; ++button) {
        if (isPadDown(button)) {
            return true;
        }
    }
    return false;
}

bool anyKeyDown()
{
    for (int key = 1; key < Key::Count; ++key) {
        if (isKeyDown(key)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void objLastDevice::observe()
{
    if (!touchPoints().empty()) {
        lastDevice = InputDevice::Touch;
    } else if (anyPadButtonDown()) {
        lastDevice = InputDevice::Pad;
        padWasUsed = true;
    } else if (anyKeyDown()) {
        lastDevice = InputDevice::Keyboard;
    } else if (!touchControls.pointerIsFinger() && (isButtonDown(1) || isButtonDown(2) || isButtonDown(3))) {
        // The pad's A holds the left button on menus, but the pad was seen first above.
        lastDevice = InputDevice::Keyboard;
    }
}

InputDevice objLastDevice::device()
{
    return lastDevice;
}

bool objLastDevice::padUsed()
{
    return padWasUsed;
}

void objLastDevice::forget()
{
    lastDevice = InputDevice::Keyboard;
    padWasUsed = false;
}
