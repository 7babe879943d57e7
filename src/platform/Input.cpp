// Polled keyboard, mouse and gamepads: the window system's events (or a replay file's events) become one snapshot of keys,
// buttons, pad buttons, pointer, typed characters and window state per frame; a recording writes every
// transition applied.
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/PlatformInternal.h"
#include "platform/Recorder.h"
#include "platform/LogicalSize.h"
#include "platform/Replay.h"

namespace {

constexpr int buttonSlots = 4;
constexpr std::size_t typedQueueSize = 256;

struct InputState {
    std::array<bool, Key::Count> keyHeld{};
    std::array<int, Key::Count> keyCount{};
    std::array<bool, buttonSlots> buttonHeld{};
    std::array<int, buttonSlots> buttonCount{};
    int anyCount = 0;
    // Pads holding each pad button now, and presses of it on any pad since its last query.
    std::array<int, Pad::Count> padHeld{};
    std::array<int, Pad::Count> padCount{};
    // A pad button and a finger standing in for the left mouse button.
    bool pointerButtonFromPad = false;
    bool pointerButtonFromTouch = false;
    int pointerX = 0;
    int pointerY = 0;
    // Nothing has put the pointer anywhere yet: (0, 0) is no place of its own.
    bool pointerPlaced = false;
    std::deque<char> typed;
    bool windowActive = true;
    bool closePending = false;
    bool frameLimitReached = false;
    // The last frame whose input was collected; -1 before the first.
    long lastPumped = -1;
    // The real window's own state, of which "active" is made.
    bool windowFocused = true;
    bool windowMinimised = false;
    // The pointer as last written to the recording.
    int recordedX = 0;
    int recordedY = 0;
    // Fingers on the screen, with their position as last written to the recording; fingers put down since
    // the game last asked.
    std::vector<TouchPoint> touches;
    std::vector<TouchPoint> recordedTouches;
    std::vector<TouchPoint> touchesBegun;
    bool touchUsed = false;
    ViewArea view;
    // The window system's finger of each touch number (the back end's own, not recorded); -1 for none.
    std::array<long long, InputEvent::mostTouches> fingers = filledFingers();

    static std::array<long long, InputEvent::mostTouches> filledFingers()
    {
        std::array<long long, InputEvent::mostTouches> fingers{};
        fingers.fill(-1);
        return fingers;
    }
};

InputState state;
Replay replay;
bool replaying = false;
std::vector<InputEvent> viewerPresses;
std::vector<ViewerTap> viewerTaps;
bool viewerPointerPlaced = false;
int viewerX = 0;
int viewerY = 0;
Recorder recorder;
void (*inputListener)(const InputEvent&) = nullptr;

// A transition goes to the recording being made and to whoever listens.
void written(const InputEvent& event)
{
    recorder.record(event);
    if (inputListener != nullptr) {
        inputListener(event);
    }
}

bool validKey(int key)
{
    return key >= 0 && key < Key::Count;
}

bool validButton(int button)
{
    return button >= 1 && button < buttonSlots;
}

bool validPadButton(int button)
{
    return button >= 0 && button < Pad::Count;
}

bool validTouch(int touch)
{
    return touch >= 0 && touch < InputEvent::mostTouches;
}

std::vector<TouchPoint>::iterator findTouch(std::vector<TouchPoint>& touches, int touch)
{
    return std::find_if(touches.begin(), touches.end(), [touch](const TouchPoint& p) { return p.touch == touch; });
}

void pushTyped(char c)
{
    // A full queue drops what is typed until the game reads it.
    if (state.typed.size() < typedQueueSize) {
        state.typed.push_back(c);
    }
}

// Applies one transition to the snapshot and writes it to the recording. Pointer moves are recorded once
// per frame, by recordPointer, as only the last position of a frame can be seen by the game.
void apply(InputEvent event, long frame)
{
    event.frame = frame;
    switch (event.kind) {
    case InputEvent::Kind::KeyDown:
        if (!validKey(event.code)) {
            return;
        }
        state.keyHeld[event.code] = true;
        ++state.keyCount[event.code];
        ++state.anyCount;
        // A text box erases with the backspace character, so the key also types it.
        if (event.code == Key::Backspace) {
            pushTyped('\b');
        }
        break;
    case InputEvent::Kind::KeyUp:
        if (!validKey(event.code)) {
            return;
        }
        state.keyHeld[event.code] = false;
        break;
    case InputEvent::Kind::Repeat:
        // Held Backspace goes on erasing as a held letter goes on typing; other repeats change nothing.
        if (event.code != Key::Backspace) {
            return;
        }
        pushTyped('\b');
        break;
    case InputEvent::Kind::Move:
        state.pointerX = event.code;
        state.pointerY = event.y;
        state.pointerPlaced = true;
        return;
    case InputEvent::Kind::ButtonDown:
        if (!validButton(event.code)) {
            return;
        }
        state.buttonHeld[event.code] = true;
        ++state.buttonCount[event.code];
        ++state.anyCount;
        break;
    case InputEvent::Kind::ButtonUp:
        if (!validButton(event.code)) {
            return;
        }
        state.buttonHeld[event.code] = false;
        break;
    case InputEvent::Kind::Text:
        for (const char c : event.text) {
            pushTyped(c);
        }
        break;
    case InputEvent::Kind::FocusLost:
        state.windowActive = false;
        break;
    case InputEvent::Kind::FocusGained:
        state.windowActive = true;
        break;
    case InputEvent::Kind::Close:
        if (state.closePending) {
            return;
        }
        state.closePending = true;
        break;
    case InputEvent::Kind::PadDown:
        if (!validPadButton(event.code)) {
            return;
        }
        ++state.padHeld[event.code];
        ++state.padCount[event.code];
        ++state.anyCount;
        break;
    case InputEvent::Kind::PadUp:
        if (!validPadButton(event.code)) {
            return;
        }
        // A button held across clearInput comes up from zero.
        state.padHeld[event.code] = std::max(0, state.padHeld[event.code] - 1);
        break;
    case InputEvent::Kind::TouchDown: {
        if (!validTouch(event.touch)) {
            return;
        }
        const TouchPoint point{event.touch, event.code, event.y};
        // A finger whose lifting was never heard of is replaced.
        const auto old = findTouch(state.touches, event.touch);
        if (old != state.touches.end()) {
            *old = point;
        } else {
            state.touches.push_back(point);
        }
        const auto recorded = findTouch(state.recordedTouches, event.touch);
        if (recorded != state.recordedTouches.end()) {
            *recorded = point;
        } else {
            state.recordedTouches.push_back(point);
        }
        state.touchesBegun.push_back(point);
        state.touchUsed = true;
        ++state.anyCount;
        break;
    }
    case InputEvent::Kind::TouchMove: {
        // Moves are recorded once a frame, by recordTouches, with the finger's last position.
        const auto touch = findTouch(state.touches, event.touch);
        if (touch != state.touches.end()) {
            touch->x = event.code;
            touch->y = event.y;
        }
        return;
    }
    case InputEvent::Kind::TouchUp: {
        const auto touch = findTouch(state.touches, event.touch);
        if (touch == state.touches.end()) {
            return;
        }
        state.touches.erase(touch);
        const auto recorded = findTouch(state.recordedTouches, event.touch);
        if (recorded != state.recordedTouches.end()) {
            state.recordedTouches.erase(recorded);
        }
        break;
    }
    case InputEvent::Kind::View:
        if (event.code == state.view.left && event.y == state.view.top && event.right == state.view.right
            && event.bottom == state.view.bottom) {
            return;
        }
        state.view = ViewArea{event.code, event.y, event.right, event.bottom};
        break;
    }
    written(event);
}

// Each finger that moved during the frame is recorded once, at its last position.
void recordTouches(long frame)
{
    for (TouchPoint& recorded : state.recordedTouches) {
        const auto touch = findTouch(state.touches, recorded.touch);
        if (touch == state.touches.end() || (touch->x == recorded.x && touch->y == recorded.y)) {
            continue;
        }
        recorded = *touch;
        InputEvent move;
        move.frame = frame;
        move.kind = InputEvent::Kind::TouchMove;
        move.touch = touch->touch;
        move.code = touch->x;
        move.y = touch->y;
        written(move);
    }
}

void recordPointer(long frame)
{
    if (state.pointerX == state.recordedX && state.pointerY == state.recordedY) {
        return;
    }
    state.recordedX = state.pointerX;
    state.recordedY = state.pointerY;
    InputEvent move;
    move.frame = frame;
    move.kind = InputEvent::Kind::Move;
    move.code = state.pointerX;
    move.y = state.pointerY;
    written(move);
}

void applyWindowState(long frame)
{
    const bool active = state.windowFocused && !state.windowMinimised;
    if (active != state.windowActive) {
        InputEvent event;
        event.kind = active ? InputEvent::Kind::FocusGained : InputEvent::Kind::FocusLost;
        apply(event, frame);
    }
}

// The right stick moves the pointer, kept inside the picture.
void applyPadPointer(long frame)
{
    int dx = 0;
    int dy = 0;
    gamepadPointerStep(dx, dy);
    if (dx == 0 && dy == 0) {
        return;
    }
    InputEvent move;
    move.kind = InputEvent::Kind::Move;
    move.code = std::clamp(state.pointerX + dx, 0, logicalWidth - 1);
    move.y = std::clamp(state.pointerY + dy, 0, logicalHeight - 1);
    apply(move, frame);
}

}  // namespace

void applyInput(const InputEvent& event, long frame)
{
    apply(event, frame);
}

bool inputReplaying()
{
    return replaying;
}

void keepViewerPress(const InputEvent& event)
{
    if (replaying) {
        viewerPresses.push_back(event);
    }
}

void keepViewerPointer(int x, int y)
{
    if (replaying) {
        viewerPointerPlaced = true;
        viewerX = x;
        viewerY = y;
    }
}

void keepViewerTap(int x, int y, bool finger)
{
    if (replaying) {
        viewerTaps.push_back(ViewerTap{x, y, finger});
    }
}

void setWindowFocus(bool focused, long frame)
{
    state.windowFocused = focused;
    applyWindowState(frame);
}

void setWindowMinimised(bool minimised, long frame)
{
    state.windowMinimised = minimised;
    applyWindowState(frame);
}

void applyTouch(InputEvent::Kind kind, long long finger, int x, int y, long frame)
{
    auto slot = std::find(state.fingers.begin(), state.fingers.end(), finger);
    if (kind == InputEvent::Kind::TouchDown && slot == state.fingers.end()) {
        slot = std::find(state.fingers.begin(), state.fingers.end(), -1);
    }
    if (slot == state.fingers.end()) {
        return;
    }
    *slot = kind == InputEvent::Kind::TouchUp ? -1 : finger;
    InputEvent event;
    event.kind = kind;
    event.touch = static_cast<int>(slot - state.fingers.begin());
    event.code = x;
    event.y = y;
    apply(event, frame);
}

void setWindowView(int left, int top, int right, int bottom, long frame)
{
    InputEvent event;
    event.kind = InputEvent::Kind::View;
    event.code = std::min(left, 0);
    event.y = std::min(top, 0);
    event.right = std::max(right, logicalWidth);
    event.bottom = std::max(bottom, logicalHeight);
    apply(event, frame);
}

void setWindowViewOfSize(double width, double height, long frame)
{
    if (width < 1.0 || height < 1.0) {
        return;
    }
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    letterboxToLogical(width, height, 0, 0, left, top);
    letterboxToLogical(width, height, static_cast<int>(width), static_cast<int>(height), right, bottom);
    setWindowView(left, top, right, bottom, frame);
}

void padTransition(int button, bool down, long frame)
{
    InputEvent event;
    event.kind = down ? InputEvent::Kind::PadDown : InputEvent::Kind::PadUp;
    event.code = button;
    apply(event, frame);
}

void pumpEvents(long frame)
{
    // A display reopened in the middle of a frame pumps again: its events wait for the next frame, so a
    // recording sees every event at a frame boundary.
    if (frame <= state.lastPumped) {
        return;
    }
    state.lastPumped = frame;
    if (pollWindowEvents(frame) && !replaying) {
        applyPadPointer(frame);
    }
    if (replaying) {
        for (const InputEvent& event : replay.takeThrough(frame)) {
            apply(event, frame);
        }
    }
    recordPointer(frame);
    recordTouches(frame);
    // A run limited to a number of frames ends as a closed window does, once.
    const long limit = platformOptions().frames;
    if (limit > 0 && frame > limit && !state.frameLimitReached) {
        state.frameLimitReached = true;
        state.closePending = true;
    }
    recorder.flush();
}

bool inputWindowActive()
{
    return state.windowActive;
}

bool inputWindowMinimised()
{
    return state.windowMinimised;
}

bool inputCloseRequested()
{
    const bool requested = state.closePending;
    state.closePending = false;
    return requested;
}

void resetInput()
{
    state = InputState();
    replay = Replay();
    replaying = false;
    viewerPresses.clear();
    viewerTaps.clear();
    viewerPointerPlaced = false;
    recorder.close();
}

bool openReplay(const std::string& path, uint32_t& clockStart, std::string& error)
{
    replaying = replay.load(path, error);
    if (replaying) {
        clockStart = replay.clockStart();
    }
    return replaying;
}

bool openReplayLines(const std::vector<std::string>& lines, const std::string& name, uint32_t& clockStart,
                     std::string& error)
{
    replaying = replay.parse(lines, name, error);
    if (replaying) {
        clockStart = replay.clockStart();
    }
    return replaying;
}

bool openRecording(const std::string& path, uint32_t clockStart, std::string& error)
{
    return recorder.open(path, clockStart, error);
}

void finishRecording()
{
    recorder.close();
}

int keyPresses(int key)
{
    if (!validKey(key)) {
        return 0;
    }
    const int count = state.keyCount[key];
    state.keyCount[key] = 0;
    return count;
}

int buttonClicks(int button)
{
    if (!validButton(button)) {
        return 0;
    }
    const int count = state.buttonCount[button];
    state.buttonCount[button] = 0;
    return count;
}

int anyPresses()
{
    const int count = state.anyCount;
    state.anyCount = 0;
    return count;
}

bool isKeyDown(int key)
{
    return validKey(key) && state.keyHeld[key];
}

bool isButtonDown(int button)
{
    return validButton(button)
           && (state.buttonHeld[button]
               || (button == 1 && (state.pointerButtonFromPad || state.pointerButtonFromTouch)));
}

int padPresses(int button)
{
    if (!validPadButton(button)) {
        return 0;
    }
    const int count = state.padCount[button];
    state.padCount[button] = 0;
    return count;
}

bool isPadDown(int button)
{
    return validPadButton(button) && state.padHeld[button] > 0;
}

int padCount()
{
    return connectedPads();
}

void rumblePads(float strength, int millis)
{
    if (!replaying) {
        rumbleGamepads(strength, millis);
    }
}

void holdPointerButton(bool held)
{
    if (held && !state.pointerButtonFromPad) {
        ++state.buttonCount[1];
    }
    state.pointerButtonFromPad = held;
}

void touchPointerButton(bool held)
{
    if (held && !state.pointerButtonFromTouch) {
        ++state.buttonCount[1];
    }
    state.pointerButtonFromTouch = held;
}

void pressKeyFromPad(int key)
{
    if (validKey(key)) {
        ++state.keyCount[key];
    }
}

const std::vector<TouchPoint>& touchPoints()
{
    return state.touches;
}

std::vector<TouchPoint> touchesBegun()
{
    std::vector<TouchPoint> begun;
    begun.swap(state.touchesBegun);
    return begun;
}

bool touchUsed()
{
    return state.touchUsed;
}

ViewArea viewArea()
{
    return state.view;
}

bool replayRunning()
{
    return replaying;
}

bool replayOption(const std::string& name, std::string& value)
{
    return replaying && replay.option(name, value);
}

void recordOption(const std::string& name, const std::string& value)
{
    recorder.recordOption(name, value);
}

void movePointer(int x, int y)
{
    state.pointerX = x;
    state.pointerY = y;
    state.pointerPlaced = true;
}

bool pointerPlaced()
{
    return state.pointerPlaced;
}

int pointerX()
{
    return state.pointerX;
}

int pointerY()
{
    return state.pointerY;
}

int nextTypedChar()
{
    if (state.typed.empty()) {
        return 0;
    }
    const char c = state.typed.front();
    state.typed.pop_front();
    return static_cast<unsigned char>(c);
}

void clearInput()
{
    state.keyHeld.fill(false);
    state.keyCount.fill(0);
    state.buttonHeld.fill(false);
    state.buttonCount.fill(0);
    state.anyCount = 0;
    state.padHeld.fill(0);
    state.padCount.fill(0);
    state.pointerButtonFromPad = false;
    state.pointerButtonFromTouch = false;
    state.typed.clear();
    // Fingers stay on the screen; only what they began before is forgotten.
    state.touchesBegun.clear();
}

void setInputListener(void (*listener)(const InputEvent& event))
{
    inputListener = listener;
}

namespace {

// The snapshot's words: "name=value", a value of numbers parted by commas (or ':' inside one entry).
void addWord(std::string& line, const char* name, const std::string& value)
{
    if (!line.empty()) {
        line += ' ';
    }
    line += name;
    line += '=';
    line += value;
}

std::vector<long> numbersOf(const std::string& value, bool& good)
{
    std::vector<long> numbers;
    std::size_t at = 0;
    while (at < value.size()) {
        std::size_t end = value.find_first_of(",:", at);
        if (end == std::string::npos) {
            end = value.size();
        }
        const std::string piece = value.substr(at, end - at);
        char* stop = nullptr;
        const long number = std::strtol(piece.c_str(), &stop, 10);
        if (piece.empty() || stop == nullptr || *stop != '\0') {
            good = false;
            return numbers;
        }
        numbers.push_back(number);
        at = end + 1;
    }
    return numbers;
}

}  // namespace

std::string inputSnapshot()
{
    std::string line;
    std::string keys;
    for (int k = 0; k < Key::Count; ++k) {
        if (state.keyHeld[k] || state.keyCount[k] != 0) {
            keys += (keys.empty() ? "" : ",") + std::to_string(k) + ":" + (state.keyHeld[k] ? "1" : "0") + ":" +
                    std::to_string(state.keyCount[k]);
        }
    }
    std::string buttons;
    for (int b = 0; b < buttonSlots; ++b) {
        buttons += (b == 0 ? "" : ",") + std::to_string(state.buttonHeld[b] ? 1 : 0) + ":" +
                   std::to_string(state.buttonCount[b]);
    }
    std::string pads;
    for (int p = 0; p < Pad::Count; ++p) {
        if (state.padHeld[p] != 0 || state.padCount[p] != 0) {
            pads += (pads.empty() ? "" : ",") + std::to_string(p) + ":" + std::to_string(state.padHeld[p]) + ":" +
                    std::to_string(state.padCount[p]);
        }
    }
    const auto touchList = [](const std::vector<TouchPoint>& touches) {
        std::string text;
        for (const TouchPoint& t : touches) {
            text += (text.empty() ? "" : ",") + std::to_string(t.touch) + ":" + std::to_string(t.x) + ":" +
                    std::to_string(t.y);
        }
        return text;
    };
    std::string typed;
    for (const char c : state.typed) {
        typed += (typed.empty() ? "" : ",") + std::to_string(static_cast<unsigned char>(c));
    }
    addWord(line, "keys", keys);
    addWord(line, "buttons", buttons);
    addWord(line, "any", std::to_string(state.anyCount));
    addWord(line, "pads", pads);
    addWord(line, "standIns", std::to_string(state.pointerButtonFromPad ? 1 : 0) + "," +
                                  std::to_string(state.pointerButtonFromTouch ? 1 : 0));
    addWord(line, "pointer", std::to_string(state.pointerX) + "," + std::to_string(state.pointerY));
    addWord(line, "typed", typed);
    addWord(line, "window", std::to_string(state.windowActive ? 1 : 0) + "," + std::to_string(state.windowFocused ? 1 : 0) +
                                "," + std::to_string(state.windowMinimised ? 1 : 0));
    addWord(line, "touches", touchList(state.touches));
    addWord(line, "begun", touchList(state.touchesBegun));
    addWord(line, "touched", std::to_string(state.touchUsed ? 1 : 0));
    addWord(line, "view", std::to_string(state.view.left) + "," + std::to_string(state.view.top) + "," +
                              std::to_string(state.view.right) + "," + std::to_string(state.view.bottom));
    return line;
}

bool restoreInputSnapshot(const std::string& line)
{
    InputState next = state;
    next.keyHeld.fill(false);
    next.keyCount.fill(0);
    next.padHeld.fill(0);
    next.padCount.fill(0);
    next.typed.clear();
    next.touches.clear();
    next.touchesBegun.clear();
    bool good = true;
    std::size_t seen = 0;
    std::size_t at = 0;
    const auto touchesOf = [&](const std::vector<long>& n, std::vector<TouchPoint>& out) {
        if (n.size() % 3 != 0) {
            good = false;
            return;
        }
        for (std::size_t i = 0; i < n.size(); i += 3) {
            if (!validTouch(static_cast<int>(n[i]))) {
                good = false;
                return;
            }
            out.push_back(TouchPoint{static_cast<int>(n[i]), static_cast<int>(n[i + 1]), static_cast<int>(n[i + 2])});
        }
    };
    while (good && at < line.size()) {
        std::size_t end = line.find(' ', at);
        if (end == std::string::npos) {
            end = line.size();
        }
        const std::string word = line.substr(at, end - at);
        at = end + 1;
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            good = false;
            break;
        }
        const std::string name = word.substr(0, equals);
        const std::vector<long> n = numbersOf(word.substr(equals + 1), good);
        ++seen;
        if (name == "keys") {
            good = good && n.size() % 3 == 0;
            for (std::size_t i = 0; good && i < n.size(); i += 3) {
                good = validKey(static_cast<int>(n[i]));
                if (good) {
                    next.keyHeld[n[i]] = n[i + 1] != 0;
                    next.keyCount[n[i]] = static_cast<int>(n[i + 2]);
                }
            }
        } else if (name == "buttons") {
            good = good && n.size() == 2 * buttonSlots;
            for (int b = 0; good && b < buttonSlots; ++b) {
                next.buttonHeld[b] = n[2 * b] != 0;
                next.buttonCount[b] = static_cast<int>(n[2 * b + 1]);
            }
        } else if (name == "any") {
            good = good && n.size() == 1;
            next.anyCount = good ? static_cast<int>(n[0]) : 0;
        } else if (name == "pads") {
            good = good && n.size() % 3 == 0;
            for (std::size_t i = 0; good && i < n.size(); i += 3) {
                good = validPadButton(static_cast<int>(n[i]));
                if (good) {
                    next.padHeld[n[i]] = static_cast<int>(n[i + 1]);
                    next.padCount[n[i]] = static_cast<int>(n[i + 2]);
                }
            }
        } else if (name == "standIns") {
            good = good && n.size() == 2;
            next.pointerButtonFromPad = good && n[0] != 0;
            next.pointerButtonFromTouch = good && n[1] != 0;
        } else if (name == "pointer") {
            good = good && n.size() == 2;
            if (good) {
                next.pointerX = static_cast<int>(n[0]);
                next.pointerY = static_cast<int>(n[1]);
            }
        } else if (name == "typed") {
            for (const long c : n) {
                next.typed.push_back(static_cast<char>(c));
            }
        } else if (name == "window") {
            good = good && n.size() == 3;
            if (good) {
                next.windowActive = n[0] != 0;
                next.windowFocused = n[1] != 0;
                next.windowMinimised = n[2] != 0;
            }
        } else if (name == "touches") {
            touchesOf(n, next.touches);
        } else if (name == "begun") {
            touchesOf(n, next.touchesBegun);
        } else if (name == "touched") {
            good = good && n.size() == 1;
            next.touchUsed = good && n[0] != 0;
        } else if (name == "view") {
            good = good && n.size() == 4;
            if (good) {
                next.view = ViewArea{static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]),
                                     static_cast<int>(n[3])};
            }
        } else {
            good = false;
        }
    }
    if (!good || seen != 12) {
        return false;
    }
    // What the snapshot holds counts as written already.
    next.recordedX = next.pointerX;
    next.recordedY = next.pointerY;
    next.recordedTouches = next.touches;
    state = next;
    return true;
}

bool replayFrom(const std::vector<std::string>& lines, const std::string& name, long offset, std::string& error)
{
    Replay next;
    if (!next.parse(lines, name, error)) {
        return false;
    }
    next.shiftFrames(offset);
    replay = std::move(next);
    replaying = true;
    if (state.lastPumped >= 0) {
        for (const InputEvent& event : replay.takeThrough(state.lastPumped)) {
            apply(event, state.lastPumped);
        }
    }
    return true;
}

std::vector<InputEvent> takeViewerPresses()
{
    std::vector<InputEvent> taken;
    taken.swap(viewerPresses);
    return taken;
}

bool viewerPointer(int& x, int& y)
{
    x = viewerX;
    y = viewerY;
    return viewerPointerPlaced;
}

std::vector<ViewerTap> takeViewerTaps()
{
    std::vector<ViewerTap> taken;
    taken.swap(viewerTaps);
    return taken;
}

void pollViewer(int ms)
{
    pollWindowEvents(state.lastPumped);
    if (ms > 0 && !platformOptions().headless) {
        waitForWindowEvent(ms);
    }
}

void stopReplay()
{
    viewerPresses.clear();
    viewerTaps.clear();
    viewerPointerPlaced = false;
    replay = Replay();
    replaying = false;
}

bool checkReplayLines(const std::vector<std::string>& lines, const std::string& name, std::string& error)
{
    Replay script;
    return script.parse(lines, name, error);
}
