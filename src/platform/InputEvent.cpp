// The text form of input events: key names and the "FRAME EVENT ARGS" lines of recordings and replays.
#include "platform/InputEvent.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Input.h"

namespace {

// Pairs a virtual-key code with its spelling in recordings. keyName and keyFromName both work from
// this one table, so a new row is enough to make a key both writable and readable.
struct NamedKey {
    int code;
    std::string_view name;
};

// Keys with a name that is not simply their letter or digit.
constexpr std::array<NamedKey, 39> namedKeys{{
    {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},
    {Key::Return, "Return"},
    {16, "Shift"},
    {17, "Control"},
    {18, "Alt"},
    {19, "Pause"},
    {20, "CapsLock"},
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {33, "PageUp"},
    {34, "PageDown"},
    {35, "End"},
    {36, "Home"},
    {Key::Left, "Left"},
    {Key::Up, "Up"},
    {Key::Right, "Right"},
    {Key::Down, "Down"},
    {45, "Insert"},
    {46, "Delete"},
    {106, "Multiply"},
    {107, "Add"},
    {109, "Subtract"},
    {110, "Decimal"},
    {111, "Divide"},
    {144, "NumLock"},
    {145, "ScrollLock"},
    {186, "Semicolon"},
    {187, "Equals"},
    {188, "Comma"},
    {189, "Minus"},
    {190, "Period"},
    {191, "Slash"},
    {192, "Grave"},
    {219, "LeftBracket"},
    {220, "Backslash"},
    {221, "RightBracket"},
    {222, "Quote"},
    {12, "Clear"},
}};

// Pad buttons by number.
constexpr std::array<std::string_view, Pad::Count> padNames{
    "A",           "B",        "X",          "Y",         "Back",         "Guide",       "Start",
    "LeftStick",   "RightStick", "LeftShoulder", "RightShoulder", "DpadUp", "DpadDown",    "DpadLeft",
    "DpadRight",   "LeftTrigger", "RightTrigger", "StickLeft", "StickRight", "StickUp",   "StickDown",
};

// The keypad digits take ten codes in a row, 96 to 105, so keyName computes their names instead of
// listing them: 103 gives "Numpad7".
constexpr int numpadFirst = 96;
// F1 to F12, codes 112 to 123.
constexpr int functionKeyCount = 12;

// Folds only A to Z, so the result does not depend on the C locale. The sizes are compared first
// because the loop indexes both views with one counter.
bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The text branch of parseInputEvent skips this same pair of characters before the frame number,
// so a change here has to be made there too.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The words of a line, split at blanks.
std::vector<std::string_view> splitWords(std::string_view line)
{
    // The views point into the caller's characters, so the words may be used only as long as the
    // line itself lives.
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) {
            ++i;
        }
        // Trailing blanks bring the outer loop round once more with nothing left to read. Without
        // this test "5 close " would yield an empty third word and fail the argument count.
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// The word must be a number from end to end: "12x" stops early and is refused, as are "+5" and a
// value too large for the type. A minus sign is accepted for signed types, so callers check the
// range themselves. After a failure the value may already have been overwritten.
template <typename Number>
bool parseNumber(std::string_view word, Number& value)
{
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

struct EventWord {
    std::string_view word;
    InputEvent::Kind kind;
};

// FocusLost and FocusGained have no row, since both are written with the one word "focus" and
// differ in the argument after it.
constexpr std::array<EventWord, 14> eventWords{{
    {"keydown", InputEvent::Kind::KeyDown},
    {"keyup", InputEvent::Kind::KeyUp},
    {"repeat", InputEvent::Kind::Repeat},
    {"move", InputEvent::Kind::Move},
    {"buttondown", InputEvent::Kind::ButtonDown},
    {"buttonup", InputEvent::Kind::ButtonUp},
    {"text", InputEvent::Kind::Text},
    {"close", InputEvent::Kind::Close},
    {"paddown", InputEvent::Kind::PadDown},
    {"padup", InputEvent::Kind::PadUp},
    {"touchdown", InputEvent::Kind::TouchDown},
    {"touchmove", InputEvent::Kind::TouchMove},
    {"touchup", InputEvent::Kind::TouchUp},
    {"view", InputEvent::Kind::View},
}};

// Used by formatInputEvent where several kinds share one line layout and differ only in the word.
// A kind without a row falls through to "focus".
std::string_view wordOf(InputEvent::Kind kind)
{
    for (const EventWord& entry : eventWords) {
        if (entry.kind == kind) {
            return entry.word;
        }
    }
    return "focus";
}

}  // namespace

// The computed ranges come first and the table last. A code that fits none of them gives an empty
// string, which keyFromName relies on to skip codes that have no name.
std::string keyName(int key)
{
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        return std::string(1, static_cast<char>(key));
    }
    if (key >= Key::F1 && key < Key::F1 + functionKeyCount) {
        // Code 112 gives "F1" and 123 gives "F12".
        return "F" + std::to_string(key - Key::F1 + 1);
    }
    if (key >= numpadFirst && key <= numpadFirst + 9) {
        return "Numpad" + std::to_string(key - numpadFirst);
    }
    for (const NamedKey& entry : namedKeys) {
        if (entry.code == key) {
            return std::string(entry.name);
        }
    }
    return "";
}

int keyFromName(const std::string& name)
{
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'a' && c <= 'z') {
            return c - 'a' + 'A';
        }
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            return c;
        }
        return -1;
    }
    // Every named key once, in key order: a controls file or a replay names keys on every line, and asking
    // keyName for each of the Key::Count codes per word made the lookup the slowest part of reading them.
    static const std::vector<std::pair<std::string, int>> named = [] {
        std::vector<std::pair<std::string, int>> list;
        for (int key = 0; key < Key::Count; ++key) {
            std::string keyText = keyName(key);
            if (!keyText.empty()) {
                list.emplace_back(std::move(keyText), key);
            }
        }
        return list;
    }();
    for (const auto& [keyText, key] : named) {
        if (sameIgnoringCase(keyText, name)) {
            return key;
        }
    }
    return -1;
}

std::string padButtonName(int button)
{
    if (button < 0 || button >= Pad::Count) {
        return "";
    }
    // The names stand in the order of the Pad constants, so the button number is the index: 11
    // gives "DpadUp". A button inserted in one list must go to the same place in the other.
    return std::string(padNames[static_cast<std::size_t>(button)]);
}

// Returns the index of the matching name, so "dpadleft" gives 13.
int padButtonFromName(const std::string& name)
{
    for (int button = 0; button < Pad::Count; ++button) {
        if (sameIgnoringCase(padNames[static_cast<std::size_t>(button)], name)) {
            return button;
        }
    }
    return -1;
}

// The counterpart of parseInputEvent: the order of fields written for each kind must match the
// order in which that function reads them.
std::string formatInputEvent(const InputEvent& event)
{
    std::string line = std::to_string(event.frame) + " ";
    switch (event.kind) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
    case InputEvent::Kind::Repeat:
        line += std::string(wordOf(event.kind)) + " " + keyName(event.code);
        break;
    case InputEvent::Kind::Move:
        line += "move " + std::to_string(event.code) + " " + std::to_string(event.y);
        break;
    case InputEvent::Kind::ButtonDown:
    case InputEvent::Kind::ButtonUp:
        line += std::string(wordOf(event.kind)) + " " + std::to_string(event.code);
        break;
    case InputEvent::Kind::Text:
        line += "text ";
        for (const char c : event.text) {
            // The en dash is a single char in memory but three UTF-8 bytes in the file. The parser
            // turns them back into one.
            line += c == enDashCode ? std::string(enDashUtf8) : std::string(1, c);
        }
        break;
    case InputEvent::Kind::FocusLost:
        line += "focus lost";
        break;
    case InputEvent::Kind::FocusGained:
        line += "focus gained";
        break;
    case InputEvent::Kind::Close:
        line += "close";
        break;
    case InputEvent::Kind::PadDown:
    case InputEvent::Kind::PadUp:
        line += std::string(wordOf(event.kind)) + " " + padButtonName(event.code);
        break;
    case InputEvent::Kind::TouchDown:
    case InputEvent::Kind::TouchMove:
    case InputEvent::Kind::TouchUp:
        // The finger's number comes first, then x and y: finger 2 at (400, 300) in frame 7 gives
        // "7 touchdown 2 400 300".
        line += std::string(wordOf(event.kind)) + " " + std::to_string(event.touch) + " " + std::to_string(event.code)
                + " " + std::to_string(event.y);
        break;
    case InputEvent::Kind::View:
        // The left and top edges travel in code and y, so the line reads left, top, right, bottom.
        line += "view " + std::to_string(event.code) + " " + std::to_string(event.y) + " " + std::to_string(event.right)
                + " " + std::to_string(event.bottom);
        break;
    }
    return line;
}

bool parseInputEvent(const std::string& line, InputEvent& event, std::string& why)
{
    const std::vector<std::string_view> words = splitWords(line);
    if (words.size() < 2) {
        why = "expected FRAME EVENT ARGUMENTS";
        return false;
    }
    event = InputEvent();
    if (!parseNumber(words[0], event.frame) || event.frame < 0) {
        why = "the frame \"" + std::string(words[0]) + "\" is not a whole number of 0 or more";
        return false;
    }
    const std::string_view word = words[1];
    const std::size_t argumentCount = words.size() - 2;
    const auto expectArguments = [&](std::size_t count, const char* usage) {
        if (argumentCount != count) {
            why = std::string("expected \"") + usage + "\"";
            return false;
        }
        return true;
    };

    if (word == "keydown" || word == "keyup" || word == "repeat") {
        event.kind = word == "keydown" ? InputEvent::Kind::KeyDown
                     : word == "keyup" ? InputEvent::Kind::KeyUp
                                       : InputEvent::Kind::Repeat;
        if (!expectArguments(1, word == "repeat" ? "repeat KEYNAME" : "keydown|keyup KEYNAME")) {
            return false;
        }
        event.code = keyFromName(std::string(words[2]));
        if (event.code < 0) {
            why = "unknown key name \"" + std::string(words[2]) + "\"";
            return false;
        }
        return true;
    }
    if (word == "paddown" || word == "padup") {
        event.kind = word == "paddown" ? InputEvent::Kind::PadDown : InputEvent::Kind::PadUp;
        if (!expectArguments(1, "paddown|padup BUTTON")) {
            return false;
        }
        event.code = padButtonFromName(std::string(words[2]));
        if (event.code < 0) {
            why = "unknown pad button \"" + std::string(words[2]) + "\"";
            return false;
        }
        return true;
    }
    if (word == "move") {
        event.kind = InputEvent::Kind::Move;
        if (!expectArguments(2, "move X Y")) {
            return false;
        }
        if (!parseNumber(words[2], event.code) || !parseNumber(words[3], event.y)) {
            why = "move needs two whole numbers X Y";
            return false;
        }
        return true;
    }
    if (word == "buttondown" || word == "buttonup") {
        event.kind = word == "buttondown" ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp;
        if (!expectArguments(1, "buttondown|buttonup N")) {
            return false;
        }
        if (!parseNumber(words[2], event.code) || event.code < 1 || event.code > 3) {
            why = "the button \"" + std::string(words[2]) + "\" is not 1 (left), 2 (right) or 3 (middle)";
            return false;
        }
        return true;
    }
    if (word == "text") {
        event.kind = InputEvent::Kind::Text;
        // The characters are the rest of the line after the single blank that follows "text".
        const std::size_t at = line.find("text", line.find_first_not_of(" \t") + words[0].size());
        const std::string written = at + 5 <= line.size() ? line.substr(at + 5) : std::string();
        if (written.empty()) {
            why = "text needs the typed characters after it";
            return false;
        }
        const std::string_view dash(enDashUtf8);
        for (std::size_t i = 0; i < written.size(); ++i) {
            if (std::string_view(written).substr(i, dash.size()) == dash) {
                event.text.push_back(enDashCode);
                i += dash.size() - 1;
            } else if (written[i] >= 32 && written[i] <= 126) {
                event.text.push_back(written[i]);
            } else {
                why = "text may hold printable ASCII characters and the en dash only";
                return false;
            }
        }
        return true;
    }
    if (word == "focus") {
        if (!expectArguments(1, "focus lost|gained")) {
            return false;
        }
        if (words[2] == "lost") {
            event.kind = InputEvent::Kind::FocusLost;
        } else if (words[2] == "gained") {
            event.kind = InputEvent::Kind::FocusGained;
        } else {
            why = "focus is followed by \"lost\" or \"gained\"";
            return false;
        }
        return true;
    }
    if (word == "close") {
        event.kind = InputEvent::Kind::Close;
        return expectArguments(0, "close");
    }
    if (word == "touchdown" || word == "touchmove" || word == "touchup") {
        event.kind = word == "touchdown"   ? InputEvent::Kind::TouchDown
                     : word == "touchmove" ? InputEvent::Kind::TouchMove
                                           : InputEvent::Kind::TouchUp;
        if (!expectArguments(3, "touchdown|touchmove|touchup N X Y")) {
            return false;
        }
        if (!parseNumber(words[2], event.touch) || event.touch < 0 || event.touch >= InputEvent::mostTouches) {
            why = "the touch \"" + std::string(words[2]) + "\" is not a whole number from 0 to "
                  + std::to_string(InputEvent::mostTouches - 1);
            return false;
        }
        if (!parseNumber(words[3], event.code) || !parseNumber(words[4], event.y)) {
            why = std::string(word) + " needs two whole numbers X Y after the touch";
            return false;
        }
        return true;
    }
    if (word == "view") {
        event.kind = InputEvent::Kind::View;
        if (!expectArguments(4, "view LEFT TOP RIGHT BOTTOM")) {
            return false;
        }
        if (!parseNumber(words[2], event.code) || !parseNumber(words[3], event.y) || !parseNumber(words[4], event.right)
            || !parseNumber(words[5], event.bottom) || event.code > 0 || event.y > 0
            || event.right < logicalWidth || event.bottom < logicalHeight) {
            why = "view needs four whole numbers LEFT TOP RIGHT BOTTOM around the picture (0 0 800 600 or more)";
            return false;
        }
        return true;
    }
    why = "unknown event \"" + std::string(word) + "\"";
    return false;
}
