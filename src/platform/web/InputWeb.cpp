// The browser's events: keys (by their place on the keyboard, as the desktop's key codes), the mouse over
// the canvas, typed characters, focus and the page's visibility. The browser delivers them while the game
// waits between frames; they are queued and applied at the start of the next frame.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/PlatformInternal.h"
#include "platform/web/WebInternal.h"

namespace {

struct Pending {
    enum class What { Event, Pointer, Focus, Hidden, Touch } what = What::Event;
    InputEvent event;
    int x = 0;
    int y = 0;
    bool flag = false;
    // The browser's number of a finger (touches).
    long long finger = 0;
};

std::vector<Pending> pending;
bool listening = false;

struct CodeName {
    const char* code;
    int key;
};

// The keys named by the browser's KeyboardEvent.code that the game has a code for, beyond letters, digits,
// F keys and the keypad's digits.
constexpr CodeName namedKeys[] = {
    {"Backspace", Key::Backspace}, {"Tab", Key::Tab}, {"Enter", Key::Return}, {"NumpadEnter", Key::Return},
    {"ShiftLeft", 16}, {"ShiftRight", 16}, {"ControlLeft", 17}, {"ControlRight", 17}, {"AltLeft", 18},
    {"AltRight", 18}, {"Pause", 19}, {"CapsLock", 20}, {"Escape", Key::Escape}, {"Space", Key::Space},
    {"PageUp", 33}, {"PageDown", 34}, {"End", 35}, {"Home", 36}, {"ArrowLeft", Key::Left},
    {"ArrowUp", Key::Up}, {"ArrowRight", Key::Right}, {"ArrowDown", Key::Down}, {"Insert", 45},
    {"Delete", 46}, {"Numpad0", 96}, {"NumpadMultiply", 106}, {"NumpadAdd", 107}, {"NumpadSubtract", 109},
    {"NumpadDecimal", 110}, {"NumpadDivide", 111}, {"NumLock", 144}, {"ScrollLock", 145},
    {"Semicolon", 186}, {"Equal", 187}, {"Comma", 188}, {"Minus", 189}, {"Period", 190}, {"Slash", 191},
    {"Backquote", 192}, {"BracketLeft", 219}, {"Backslash", 220}, {"BracketRight", 221}, {"Quote", 222},
};

// The desktop's virtual-key code of a KeyboardEvent.code; -1 for keys the game has no code for.
int virtualKey(std::string_view code)
{
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
        return code[3];
    }
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9') {
        return code[5];
    }
    if (code.size() == 7 && code.substr(0, 6) == "Numpad" && code[6] >= '1' && code[6] <= '9') {
        return 97 + (code[6] - '1');
    }
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
        const int number = std::atoi(std::string(code.substr(1)).c_str());
        if (number >= 1 && number <= 12) {
            return Key::F1 + number - 1;
        }
    }
    for (const CodeName& named : namedKeys) {
        if (code == named.code) {
            return named.key;
        }
    }
    return -1;
}

void queueEvent(const InputEvent& event)
{
    Pending entry;
    entry.event = event;
    pending.push_back(entry);
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* key, void* /*data*/)
{
    const std::string_view code(key->code);
    // The browser keeps its own keys: reload, its developer tools, and shortcuts with Ctrl or Meta. A key
    // with no place on a keyboard is a phone's keyboard typing into the page's text field: the field's
    // text is what counts.
    if (code.empty() || code == "F5" || code == "F12" || key->ctrlKey || key->metaKey) {
        return EM_FALSE;
    }
    InputEvent event;
    event.code = virtualKey(code);
    if (event.code >= 0) {
        event.kind = type == EMSCRIPTEN_EVENT_KEYDOWN ? (key->repeat ? InputEvent::Kind::Repeat
                                                                      : InputEvent::Kind::KeyDown)
                                                      : InputEvent::Kind::KeyUp;
        queueEvent(event);
    }
    // A key that types one character types it, as the desktop's text input does.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
        const std::string_view typed(key->key);
        InputEvent text;
        text.kind = InputEvent::Kind::Text;
        if (typed == enDashUtf8) {
            text.text.push_back(enDashCode);
        } else if (typed.size() == 1 && typed[0] >= 32 && typed[0] <= 126) {
            text.text.push_back(typed[0]);
        }
        if (!text.text.empty()) {
            queueEvent(text);
        }
    }
    return EM_TRUE;
}

// Our button numbers: 1 left, 2 right, 3 middle; the browser's 0 left, 1 middle, 2 right.
int gameButton(unsigned short button)
{
    switch (button) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 2;
    default: return 0;
    }
}

void queuePointer(const EmscriptenMouseEvent* mouse)
{
    Pending entry;
    entry.what = Pending::What::Pointer;
    entry.x = static_cast<int>(mouse->targetX);
    entry.y = static_cast<int>(mouse->targetY);
    pending.push_back(entry);
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* mouse, void* /*data*/)
{
    queuePointer(mouse);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        return EM_TRUE;
    }
    InputEvent event;
    event.kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp;
    event.code = gameButton(mouse->button);
    if (event.code != 0) {
        queueEvent(event);
    }
    return EM_TRUE;
}

// Fingers by the browser's touch events, each with its own number, so several work at once.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* touch, void* /*data*/)
{
    const InputEvent::Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART ? InputEvent::Kind::TouchDown
                                  : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? InputEvent::Kind::TouchMove
                                                                       : InputEvent::Kind::TouchUp;
    for (int i = 0; i < touch->numTouches; ++i) {
        const EmscriptenTouchPoint& point = touch->touches[i];
        if (!point.isChanged) {
            continue;
        }
        Pending entry;
        entry.what = Pending::What::Touch;
        entry.event.kind = kind;
        entry.finger = point.identifier;
        entry.x = static_cast<int>(point.targetX);
        entry.y = static_cast<int>(point.targetY);
        pending.push_back(entry);
    }
    // Taken by the game: no page scrolling or zooming, and no mouse clicks made of the touches.
    return EM_TRUE;
}

// What the device's own keyboard typed into the page's text field (a phone's keyboard sends no usable key
// events): printable characters, and one 8 for each erased character; as much as fits into the buffer
// (what does not is left for the next frame).
EM_JS(void, takeFieldText, (char* buffer, int size), {
    var typed = Module['typedText'] || "";
    var taken = typed.slice(0, (size - 1) >> 2);
    Module['typedText'] = typed.slice(taken.length);
    stringToUTF8(taken, buffer, size);
});

// The page's text field brings up the device's keyboard on the next tap while the game wants text typed.
EM_JS(void, setFieldWanted, (int wanted), {
    Module['textWanted'] = !!wanted;
    if (!wanted && Module['onTextUnwanted']) Module['onTextUnwanted']();
});

bool fieldWanted = false;

void queueFieldText()
{
    std::array<char, 257> typed{};
    takeFieldText(typed.data(), static_cast<int>(typed.size()));
    if (typed[0] == '\0') {
        return;
    }
    InputEvent text;
    text.kind = InputEvent::Kind::Text;
    const std::string_view all(typed.data());
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == '\b') {
            if (!text.text.empty()) {
                queueEvent(text);
                text.text.clear();
            }
            InputEvent erase;
            erase.code = Key::Backspace;
            erase.kind = InputEvent::Kind::KeyDown;
            queueEvent(erase);
            erase.kind = InputEvent::Kind::KeyUp;
            queueEvent(erase);
        } else if (all.substr(i, 3) == enDashUtf8) {
            text.text.push_back(enDashCode);
            i += 2;
        } else if (all[i] >= 32 && all[i] <= 126) {
            text.text.push_back(all[i]);
        }
    }
    if (!text.text.empty()) {
        queueEvent(text);
    }
}

EM_BOOL onFocus(int type, const EmscriptenFocusEvent* /*focus*/, void* /*data*/)
{
    Pending entry;
    entry.what = Pending::What::Focus;
    entry.flag = type == EMSCRIPTEN_EVENT_FOCUS;
    pending.push_back(entry);
    return EM_FALSE;
}

EM_BOOL onVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* visibility, void* /*data*/)
{
    Pending entry;
    entry.what = Pending::What::Hidden;
    entry.flag = visibility->hidden != 0;
    pending.push_back(entry);
    return EM_FALSE;
}

// The context menu of a right click would cover the game.
EM_JS(void, keepContextMenu, (), {
    var canvas = Module['canvas'];
    if (canvas) canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
});

void listen()
{
    if (listening) {
        return;
    }
    listening = true;
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, nullptr, EM_TRUE, onKey);
    emscripten_set_keyup_callback(window, nullptr, EM_TRUE, onKey);
    emscripten_set_mousedown_callback("#canvas", nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback("#canvas", nullptr, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback("#canvas", nullptr, EM_TRUE, onMouse);
    emscripten_set_blur_callback(window, nullptr, EM_TRUE, onFocus);
    emscripten_set_focus_callback(window, nullptr, EM_TRUE, onFocus);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
    emscripten_set_touchstart_callback("#canvas", nullptr, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback("#canvas", nullptr, EM_TRUE, onTouch);
    emscripten_set_touchend_callback("#canvas", nullptr, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback("#canvas", nullptr, EM_TRUE, onTouch);
    keepContextMenu();
}

// The canvas's extent in the logical picture.
void applyView(long frame)
{
    double width = 0.0;
    double height = 0.0;
    if (emscripten_get_element_css_size("#canvas", &width, &height) == EMSCRIPTEN_RESULT_SUCCESS) {
        setWindowViewOfSize(width, height, frame);
    }
}

}  // namespace

void wantTextInput(bool wanted)
{
    if (wanted != fieldWanted) {
        fieldWanted = wanted;
        setFieldWanted(wanted ? 1 : 0);
    }
}

namespace {

// While replaying, the page's keys and the left button are the viewer's (the button where the pointer
// last was, as the pointer's move comes before its click).
int viewerX = 0;
int viewerY = 0;

void keepForViewer(const InputEvent& event)
{
    if (event.kind == InputEvent::Kind::KeyDown) {
        keepViewerPress(event);
    } else if (event.kind == InputEvent::Kind::ButtonDown && event.code == 1) {
        keepViewerTap(viewerX, viewerY, false);
    }
}

}  // namespace

bool pollWindowEvents(long frame)
{
    listen();
    openGamepads();
    queueFieldText();
    const bool ownInput = !inputReplaying();
    // Headless and replayed runs take their window state from the script alone.
    const bool ownWindow = ownInput && !platformOptions().headless;
    for (const Pending& entry : pending) {
        switch (entry.what) {
        case Pending::What::Event:
            if (ownInput) {
                applyInput(entry.event, frame);
            } else {
                keepForViewer(entry.event);
            }
            break;
        case Pending::What::Touch:
            if (ownInput) {
                int x = 0;
                int y = 0;
                windowToLogical(entry.x, entry.y, x, y);
                applyTouch(entry.event.kind, entry.finger, x, y, frame);
            } else if (entry.event.kind == InputEvent::Kind::TouchDown) {
                int x = 0;
                int y = 0;
                windowToLogical(entry.x, entry.y, x, y);
                keepViewerTap(x, y, true);
            }
            break;
        case Pending::What::Pointer:
            if (ownInput) {
                InputEvent move;
                move.kind = InputEvent::Kind::Move;
                windowToLogical(entry.x, entry.y, move.code, move.y);
                applyInput(move, frame);
            } else {
                windowToLogical(entry.x, entry.y, viewerX, viewerY);
                keepViewerPointer(viewerX, viewerY);
            }
            break;
        case Pending::What::Focus:
            if (ownWindow) {
                setWindowFocus(entry.flag, frame);
            }
            break;
        case Pending::What::Hidden:
            if (!entry.flag) {
                redrawNextFrame();
            }
            if (ownWindow) {
                setWindowMinimised(entry.flag, frame);
            }
            break;
        }
    }
    pending.clear();
    // While replaying, the pads' presses are the viewer's.
    pollGamepads(frame);
    if (ownInput) {
        applyView(frame);
    }
    return true;
}

void waitForWindowEvent(int ms)
{
    emscripten_sleep(static_cast<unsigned int>(ms));
}

void pauseFor(int ms)
{
    emscripten_sleep(static_cast<unsigned int>(ms));
}
