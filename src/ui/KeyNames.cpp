#include "ui/KeyNames.h"

#include <array>
#include <string_view>

#include "core/objControls.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/Translate.h"

namespace {

struct KeyWords {
    int key;
    const char* words;
};

constexpr int numpadFirst = 96;

// TRANSLATORS: the names of keys, as the keyboard's own caps say them in your language where they are
// words ("Entf", "Suppr"); %s is the sign or digit of a key of the number pad.
constexpr std::array<KeyWords, 28> keyWords{{
    {Key::Backspace, N_("Backspace")},
    {Key::Tab, N_("Tab")},
    {Key::Return, N_("Return")},
    {16, N_("Shift")},
    {17, N_("Ctrl")},
    {18, N_("Alt")},
    {19, N_("Pause")},
    {20, N_("Caps Lock")},
    {Key::Escape, N_("Escape")},
    {Key::Space, N_("Space")},
    {33, N_("Page Up")},
    {34, N_("Page Down")},
    {35, N_("End")},
    {36, N_("Home")},
    {Key::Left, N_("Left")},
    {Key::Up, N_("Up")},
    {Key::Right, N_("Right")},
    {Key::Down, N_("Down")},
    {45, N_("Insert")},
    {46, N_("Delete")},
    {144, N_("Num Lock")},
    {145, N_("Scroll Lock")},
    {12, N_("Clear")},
    {106, N_("Numpad %s")},
    {107, N_("Numpad %s")},
    {109, N_("Numpad %s")},
    {110, N_("Numpad %s")},
    {111, N_("Numpad %s")},
}};

// The signs of the keys named after them in the files ("Semicolon" is ";"), and of the number pad's.
constexpr std::array<std::pair<int, std::string_view>, 16> signs{{
    {186, ";"}, {187, "="}, {188, ","}, {189, "-"}, {190, "."}, {191, "/"}, {192, "`"}, {219, "["},
    {220, "\\"}, {221, "]"}, {222, "'"}, {106, "*"}, {107, "+"}, {109, "-"}, {110, "."}, {111, "/"},
}};

// The pad's buttons by number; "" where the fixed name is what the pad says (A, B, X, Y).
constexpr std::array<const char*, Pad::Count> padButtonWords{
    "", "", "", "",
    N_("Back"), N_("Guide"), N_("Start"), N_("Left stick press"), N_("Right stick press"),
    N_("Left shoulder"), N_("Right shoulder"), N_("D-pad up"), N_("D-pad down"), N_("D-pad left"),
    N_("D-pad right"), N_("Left trigger"), N_("Right trigger"), N_("Stick left"), N_("Stick right"),
    N_("Stick up"), N_("Stick down"),
};

std::string_view signOf(int key)
{
    for (const auto& [code, sign] : signs) {
        if (code == key) {
            return sign;
        }
    }
    return {};
}

}  // namespace

namespace keyNames {

const char* words(int key)
{
    if (key >= numpadFirst && key <= numpadFirst + 9) {
        return N_("Numpad %s");
    }
    for (const KeyWords& entry : keyWords) {
        if (entry.key == key) {
            return entry.words;
        }
    }
    return "";
}

const char* padWords(int button)
{
    if (button < 0 || button >= Pad::Count) {
        return "";
    }
    return padButtonWords[static_cast<std::size_t>(button)];
}

std::string shown(int key)
{
    if (key == objControls::noKey || keyName(key).empty()) {
        return "-";
    }
    const std::string text = words(key);
    if (text.empty()) {
        const std::string_view sign = signOf(key);
        return sign.empty() ? keyName(key) : std::string(sign);
    }
    std::string translated = translate(text);
    if (const std::size_t at = translated.find("%s"); at != std::string::npos) {
        const std::string_view sign = signOf(key);
        translated.replace(at, 2, sign.empty() ? std::to_string(key - numpadFirst) : std::string(sign));
    }
    return translated;
}

std::string shownPad(int button)
{
    const std::string text = padWords(button);
    return text.empty() ? padButtonName(button) : translate(text);
}

}  // namespace keyNames
