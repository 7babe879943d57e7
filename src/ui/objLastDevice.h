// Which of the player's devices was used last: the keyboard (with the mouse), a gamepad, or the touch
// screen. Hints and the help screen name the player's own controls on it. It is read from the keys,
// buttons and fingers held in each frame, so it takes no press away from the game.
#pragma once

enum class InputDevice { Keyboard, Pad, Touch };

class objLastDevice {
public:
    // Once a frame, on every screen.
    static void observe();
    static InputDevice device();
    // A pad has been used in this run (the help screen then shows its buttons too).
    static bool padUsed();
    // Back to a run that has used nothing but the keyboard.
    static void forget();
};
