// Polled keyboard, mouse, gamepads and touch screen. Key codes are the desktop's virtual-key codes.
#pragma once

#include <string>
#include <vector>

#include "platform/LogicalSize.h"

namespace Key {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
// Digits are '0'..'9' (48..57), letters 'A'..'Z' (65..90).
constexpr int F1 = 112;
constexpr int Count = 256;
}  // namespace Key

// Gamepad buttons, the same on every pad (the layout of an Xbox pad: A at the bottom, B right, X left, Y
// top). The sticks and triggers are read as buttons too: a stick pushed past its dead zone holds its
// direction, a trigger pressed past half way holds it. The right stick is not a button: it moves the pointer.
namespace Pad {
constexpr int A = 0;
constexpr int B = 1;
constexpr int X = 2;
constexpr int Y = 3;
constexpr int Back = 4;
constexpr int Guide = 5;
constexpr int Start = 6;
constexpr int LeftStickClick = 7;
constexpr int RightStickClick = 8;
constexpr int LeftShoulder = 9;
constexpr int RightShoulder = 10;
constexpr int DpadUp = 11;
constexpr int DpadDown = 12;
constexpr int DpadLeft = 13;
constexpr int DpadRight = 14;
constexpr int LeftTrigger = 15;
constexpr int RightTrigger = 16;
constexpr int StickLeft = 17;
constexpr int StickRight = 18;
constexpr int StickUp = 19;
constexpr int StickDown = 20;
constexpr int Count = 21;
}  // namespace Pad

// Presses since the previous query of that key or button; the query resets the count to 0.
int keyPresses(int key);
int buttonClicks(int button);
// Presses of any key, mouse button or gamepad button since the previous query; the query resets it to 0.
int anyPresses();
bool isKeyDown(int key);
bool isButtonDown(int button);
// Pointer position in the logical 800 x 600 picture.
int pointerX();
int pointerY();
// Something has put the pointer somewhere (a mouse, the pad's stick, the menus' focus, a finger): until
// then it stands at (0, 0) only because it must stand somewhere, as on a touch screen no mouse ever moved.
bool pointerPlaced();
// Next character typed, from a queue of 256; 0 when empty.
int nextTypedChar();
// Resets every key and button state, press count and the typed-character queue.
void clearInput();

// Gamepads: any pad counts, several may be connected and they come and go while the game runs. Presses
// since the previous query of that button (the query resets the count to 0), and held on any pad now.
int padPresses(int button);
bool isPadDown(int button);
// Pads connected now.
int padCount();
// A short rumble on every pad that has one; strength 0..1. Does nothing while replaying.
void rumblePads(float strength, int millis);
// The pad's stand-in for the left mouse button on menu screens: holding it holds button 1, and each new
// hold counts as a click. Derived by the game from recorded pad input, so it is not recorded itself.
void holdPointerButton(bool held);
// A finger standing in for the left mouse button: the same as holdPointerButton, kept apart from the pad's.
// Derived by the game from recorded touches, so it is not recorded itself.
void touchPointerButton(bool held);
// Counts one press of a key without holding it (a pad button standing in for a key on menu screens).
// Not recorded, for the same reason.
void pressKeyFromPad(int key);
// Puts the pointer at (x, y) in the logical picture, as a mouse move would.
void movePointer(int x, int y);

// Touch: fingers on the screen, numbered from 0 while they touch, in the logical picture's coordinates
// (beyond 0..799 and 0..599 where they touch the bars beside or above the picture). A touch is not a click:
// the game decides what each finger does.
struct TouchPoint {
    int touch = 0;
    int x = 0;
    int y = 0;
};
// The fingers on the screen now.
const std::vector<TouchPoint>& touchPoints();
// Fingers put down since the previous query, where they first touched (a quick tap may be over already);
// the query empties the list.
std::vector<TouchPoint> touchesBegun();
// The screen has been touched in this run.
bool touchUsed();
// The window's extent in the logical picture's coordinates: 0, 0, 800, 600 when the picture fills it,
// wider or taller where bars lie beside or above it. Recorded, so a replay lays out as the run it replays.
struct ViewArea {
    int left = 0;
    int top = 0;
    int right = logicalWidth;
    int bottom = logicalHeight;
};
ViewArea viewArea();
// The game wants text typed (a text box has the focus): where the device has a keyboard of its own on the
// screen (a phone), the next tap brings it up; false lets it go.
void wantTextInput(bool wanted);

// Game settings a recording carries, as "option NAME VALUE" lines after its header: written into the
// recording being made (before its first event), read back from the replay being played.
bool replayRunning();
// False when no replay runs or the replay does not give `name`.
bool replayOption(const std::string& name, std::string& value);
void recordOption(const std::string& name, const std::string& value);

struct InputEvent;
// Called with every input transition as it is written to a recording (also when none is being made); null
// stops it. A level recording keeps them.
void setInputListener(void (*listener)(const InputEvent& event));
// Everything the input layer holds between two frames (held keys and buttons, presses not yet asked for,
// the pointer, fingers, typed characters, the window's state and view) as one line of words, and back: a
// watched level starts with the input its recorded game had at that moment. False for a line that is not
// one (nothing is changed then).
std::string inputSnapshot();
bool restoreInputSnapshot(const std::string& line);
// Plays the input of a replay script from now on (a watched level), its frame numbers moved on by `offset`;
// the events due by the frame under way are applied at once. The real keyboard, mouse and pads are ignored
// meanwhile, as in a replay. False with one message when the lines are not a replay script.
bool replayFrom(const std::vector<std::string>& lines, const std::string& name, long offset, std::string& error);
// The real devices count again.
void stopReplay();
// While a replay plays, the real keyboard's and pads' presses reach the game never: they are kept for
// whoever watches (keys as KeyDown events, pad buttons as PadDown ones), taken here.
std::vector<InputEvent> takeViewerPresses();
// While a replay plays, the real mouse and fingers are the viewer's too: where the mouse points (false while
// it has not moved over the window), and the places clicked with the left button or touched since the
// previous query (the query empties the list), in the logical picture's coordinates.
struct ViewerTap {
    int x = 0;
    int y = 0;
    bool finger = false;
};
bool viewerPointer(int& x, int& y);
std::vector<ViewerTap> takeViewerTaps();
// Reads the window's events without a new frame beginning (a paused watch), then waits up to `ms`.
void pollViewer(int ms);
// Whether the lines are a replay script, as replayFrom reads them; false with its message.
bool checkReplayLines(const std::vector<std::string>& lines, const std::string& name, std::string& error);
