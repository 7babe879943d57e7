// The player's own controls as key caps: the words on the cap of an action's key, its pad button or its
// touch control, and the cap drawn in the game's style (a light cap with dark letters, like the caps of
// the help picture). Hints in play and the help screen show the controls with them.
#pragma once

#include <string>
#include <vector>

#include "core/objControls.h"
#include "ui/objLastDevice.h"

class objKeyCaps {
public:
    static constexpr int capHeight = 22;
    // A cap wider than this shows its words smaller.
    static constexpr int widestCap = 120;

    // What the caps of some actions say on a device, and which key or pad button the first of them is
    // (-1 for a touch control): one cap an action, two actions sharing a pad or touch cap show it once.
    struct Binding {
        std::vector<std::string> caps;
        int code = -1;
    };
    static Binding binding(const std::vector<Action>& actions, InputDevice device);

    // "UP", "W", "SPACE" (the arrows and Space in the player's language); "-" for no key.
    static std::string keyCap(int key);
    // The first pad button of the action: "A", "RT", "D-PAD"; empty for none.
    static std::string padCap(Action action);
    // The touch control of the action as it is labelled on the screen; empty for none.
    static std::string touchCap(Action action);

    // The cap's width for its words, and the cap drawn with its top-left corner at (x, y). Leaves the
    // drawing state as it found it, with fontMain selected.
    static int capWidth(const std::string& cap);
    static void drawCap(const std::string& cap, float x, float y, float alpha = 1.0f);
};
