// The desktop's window events: SDL's keyboard, mouse, text, window and pad events become the input layer's
// transitions.
#include <SDL.h>

#include <chrono>
#include <string_view>
#include <thread>

#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/PlatformInternal.h"
#include "platform/sdl/SdlEvents.h"

namespace {

// The desktop's virtual-key code of an SDL key; -1 for keys the game has no code for.
int virtualKey(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<int>(key - SDLK_a) + 'A';
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<int>(key - SDLK_0) + '0';
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<int>(key - SDLK_F1) + Key::F1;
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return static_cast<int>(key - SDLK_KP_1) + 97;
    }
    switch (key) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_CLEAR: return 12;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return Key::Left;
    case SDLK_UP: return Key::Up;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_DOWN: return Key::Down;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    case SDLK_KP_0: return 96;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_NUMLOCKCLEAR: return 144;
    case SDLK_SCROLLLOCK: return 145;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    default: return -1;
    }
}

// Our button numbers: 1 left, 2 right, 3 middle.
int gameButton(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
    }
}

void applyPointer(int windowX, int windowY, long frame)
{
    InputEvent move;
    move.kind = InputEvent::Kind::Move;
    windowToLogical(windowX, windowY, move.code, move.y);
    applyInput(move, frame);
}

// A finger on a touch screen: SDL gives its place as a fraction of the window's size.
// The size of the window, or of the game's own when none is named; false when there is none.
bool windowSize(SDL_Window* window, int& width, int& height)
{
    if (window == nullptr) {
        window = SDL_GL_GetCurrentWindow();
    }
    width = 0;
    height = 0;
    if (window != nullptr) {
        SDL_GetWindowSize(window, &width, &height);
    }
    return width > 0 && height > 0;
}

void applyFinger(const SDL_TouchFingerEvent& finger, long frame)
{
    int width = 0;
    int height = 0;
    if (!windowSize(SDL_GetWindowFromID(finger.windowID), width, height)) {
        return;
    }
    const InputEvent::Kind kind = finger.type == SDL_FINGERDOWN ? InputEvent::Kind::TouchDown
                                  : finger.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp
                                                                : InputEvent::Kind::TouchMove;
    int x = 0;
    int y = 0;
    letterboxToLogical(width, height, static_cast<int>(finger.x * width), static_cast<int>(finger.y * height), x, y);
    applyTouch(kind, static_cast<long long>(finger.fingerId), x, y, frame);
}

// The window's extent in the logical picture, as the game lays out what it draws beside the picture.
void applyView(long frame)
{
    int width = 0;
    int height = 0;
    if (windowSize(nullptr, width, height)) {
        setWindowViewOfSize(width, height, frame);
    }
}

void applyWindowEvent(const SDL_WindowEvent& window, long frame)
{
    if (window.event == SDL_WINDOWEVENT_CLOSE) {
        InputEvent event;
        event.kind = InputEvent::Kind::Close;
        applyInput(event, frame);
        return;
    }
    if (window.event == SDL_WINDOWEVENT_EXPOSED || window.event == SDL_WINDOWEVENT_SIZE_CHANGED
        || window.event == SDL_WINDOWEVENT_SHOWN || window.event == SDL_WINDOWEVENT_RESTORED) {
        redrawNextFrame();
    }
    // Headless and replayed runs take their window state from the script alone.
    if (inputReplaying() || platformOptions().headless) {
        return;
    }
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: setWindowFocus(false, frame); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setWindowFocus(true, frame); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: setWindowMinimised(true, frame); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setWindowMinimised(false, frame); break;
    default: break;
    }
}

// The viewer's mouse and fingers while replaying (SDL's mouse made of a finger is the finger itself).
void keepViewerPointing(const SDL_Event& sdl)
{
    int x = 0;
    int y = 0;
    if (sdl.type == SDL_MOUSEMOTION && sdl.motion.which != SDL_TOUCH_MOUSEID) {
        windowToLogical(sdl.motion.x, sdl.motion.y, x, y);
        keepViewerPointer(x, y);
    } else if (sdl.type == SDL_MOUSEBUTTONDOWN && sdl.button.which != SDL_TOUCH_MOUSEID
               && sdl.button.button == SDL_BUTTON_LEFT) {
        windowToLogical(sdl.button.x, sdl.button.y, x, y);
        keepViewerPointer(x, y);
        keepViewerTap(x, y, false);
    } else if (sdl.type == SDL_FINGERDOWN) {
        int width = 0;
        int height = 0;
        if (windowSize(SDL_GetWindowFromID(sdl.tfinger.windowID), width, height)) {
            letterboxToLogical(width, height, static_cast<int>(sdl.tfinger.x * width),
                               static_cast<int>(sdl.tfinger.y * height), x, y);
            keepViewerTap(x, y, true);
        }
    }
}

void applySdlEvent(const SDL_Event& sdl, long frame)
{
    if (sdl.type == SDL_QUIT) {
        InputEvent event;
        event.kind = InputEvent::Kind::Close;
        applyInput(event, frame);
        return;
    }
    if (sdl.type == SDL_WINDOWEVENT) {
        applyWindowEvent(sdl.window, frame);
        return;
    }
    // While replaying, the user's own keys, mouse and pads do not take part: their presses are the
    // viewer's.
    if (inputReplaying()) {
        InputEvent press;
        if (sdl.type == SDL_KEYDOWN && sdl.key.repeat == 0) {
            press.kind = InputEvent::Kind::KeyDown;
            press.code = virtualKey(sdl.key.keysym.sym);
        } else if (sdl.type == SDL_CONTROLLERBUTTONDOWN && sdl.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
            press.kind = InputEvent::Kind::PadDown;
            press.code = sdl.cbutton.button;
        } else {
            keepViewerPointing(sdl);
            return;
        }
        if (press.code >= 0) {
            keepViewerPress(press);
        }
        return;
    }
    if (applyGamepadEvent(sdl, frame)) {
        return;
    }
    InputEvent event;
    switch (sdl.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        event.kind = sdl.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        if (sdl.key.repeat != 0) {
            event.kind = InputEvent::Kind::Repeat;
        }
        event.code = virtualKey(sdl.key.keysym.sym);
        if (event.code < 0) {
            return;
        }
        applyInput(event, frame);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        applyFinger(sdl.tfinger, frame);
        break;
    case SDL_MOUSEMOTION:
        // The mouse SDL makes of a finger: the finger itself is what counts.
        if (sdl.motion.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        applyPointer(sdl.motion.x, sdl.motion.y, frame);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (sdl.button.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        applyPointer(sdl.button.x, sdl.button.y, frame);
        event.kind = sdl.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp;
        event.code = gameButton(sdl.button.button);
        if (event.code == 0) {
            return;
        }
        applyInput(event, frame);
        break;
    case SDL_TEXTINPUT:
        event.kind = InputEvent::Kind::Text;
        // Only printable ASCII and the en dash can be typed into the game's text boxes.
        for (const char* c = sdl.text.text; *c != '\0'; ++c) {
            if (std::string_view(c).substr(0, 3) == enDashUtf8) {
                event.text.push_back(enDashCode);
                c += 2;
            } else if (*c >= 32 && *c <= 126) {
                event.text.push_back(*c);
            }
        }
        if (!event.text.empty()) {
            applyInput(event, frame);
        }
        break;
    default:
        break;
    }
}

}  // namespace

bool pollWindowEvents(long frame)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return false;
    }
    openGamepads();
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl) != 0) {
        applySdlEvent(sdl, frame);
    }
    // Replays take the window's shape from the script alone.
    if (!inputReplaying()) {
        applyView(frame);
    }
    return true;
}

void wantTextInput(bool /*wanted*/)
{
    // The desktop's text input is always on, and its keyboards are real ones.
}

void waitForWindowEvent(int ms)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_WaitEventTimeout(nullptr, ms);
    } else {
        SDL_Delay(static_cast<Uint32>(ms));
    }
}

void pauseFor(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
