// The one typed character beyond printable ASCII: the en dash, code 150 as in the Windows code page. Files
// and the desktop's text input carry it as UTF-8.
constexpr char enDashCode = static_cast<char>(150);
constexpr const char* enDashUtf8 = "\xE2\x80\x93";

// One input transition as the input layer applies it, and its line in a recording or replay file:
// "FRAME EVENT ARGS", for example "120 keydown Left" or "7 move 400 300".
#pragma once

#include <string>

#include "platform/LogicalSize.h"

struct InputEvent {
    // Repeat: a held key repeats; only Backspace types anything when it does.
    enum class Kind {
        KeyDown, KeyUp, Repeat, Move, ButtonDown, ButtonUp, Text, FocusLost, FocusGained, Close, PadDown, PadUp,
        // A finger touched the screen, moved or was lifted (its number stays the same meanwhile).
        TouchDown, TouchMove, TouchUp,
        // The window's extent in the logical picture changed (bars beside or above the picture).
        View
    };

    // Fingers followed at once: the back ends number the fingers on the screen from 0 up.
    static constexpr int mostTouches = 10;

    // The frame whose input this is.
    long frame = 0;
    Kind kind = Kind::KeyDown;
    // Virtual-key code (keys), button number (buttons and pad buttons) or logical x (move, touches), the
    // window's left edge (view).
    int code = 0;
    // Logical y (move, touches), the window's top edge (view).
    int y = 0;
    // Printable ASCII characters and the en dash, code 150 (text).
    std::string text;
    // The finger's number (touches).
    int touch = 0;
    // The window's right and bottom edges (view).
    int right = 0;
    int bottom = 0;
};

// The event as one line of the file format, without the line end.
std::string formatInputEvent(const InputEvent& event);
// Reads one event line (not a comment or header line). On failure returns false and says why.
bool parseInputEvent(const std::string& line, InputEvent& event, std::string& why);

// File names of the virtual-key codes ("A", "7", "Left", "F1", ...); empty for a key without one.
std::string keyName(int key);
// The virtual-key code of a name, case ignored; -1 when unknown.
int keyFromName(const std::string& name);

// File names of the pad buttons ("A", "Start", "DpadLeft", "RightTrigger", ...); empty for a number without one.
std::string padButtonName(int button);
// The pad button of a name, case ignored; -1 when unknown.
int padButtonFromName(const std::string& name);
