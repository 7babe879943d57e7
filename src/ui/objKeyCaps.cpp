#include "ui/objKeyCaps.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Assets.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"

namespace {

// The key names the caps show in the player's language; every other key keeps its name.
[[maybe_unused]] constexpr const char* translatedCaps[] = {N_("UP"), N_("DOWN"), N_("SPACE"), N_("D-PAD")};

constexpr int capPadding = 12;

std::string upper(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

std::string objKeyCaps::keyCap(int key)
{
    // The side arrows as the handbook has always shown them.
    if (key == Key::Left) {
        return "<";
    }
    if (key == Key::Right) {
        return ">";
    }
    const std::string label = objControls::keyLabel(key);
    if (label == "-") {
        return label;
    }
    return translate(upper(label));
}

std::string objKeyCaps::padCap(Action action)
{
    const int button = objControls::info(action).pad[0];
    switch (button) {
    case objControls::noPad: return "";
    case Pad::LeftTrigger: return "LT";
    case Pad::RightTrigger: return "RT";
    case Pad::LeftShoulder: return "LB";
    case Pad::RightShoulder: return "RB";
    case Pad::DpadUp:
    case Pad::DpadDown:
    case Pad::DpadLeft:
    case Pad::DpadRight:
    case Pad::StickUp:
    case Pad::StickDown:
    case Pad::StickLeft:
    case Pad::StickRight: return _("D-PAD");
    default: return upper(padButtonName(button));
    }
}

std::string objKeyCaps::touchCap(Action action)
{
    // The words and arrows the touch controls carry.
    switch (action) {
    case Action::Retro: return "RETRO";
    case Action::PushLeft: return "<";
    case Action::PushRight: return ">";
    case Action::PushDown: return "v";
    case Action::NextPod: return "NEXT POD";
    case Action::Pause: return "PAUSE";
    case Action::LoadSave: return "LOAD/SAVE";
    default: return "";
    }
}

objKeyCaps::Binding objKeyCaps::binding(const std::vector<Action>& actions, InputDevice device)
{
    Binding result;
    for (const Action action : actions) {
        std::string cap;
        int code = -1;
        switch (device) {
        case InputDevice::Keyboard:
            cap = keyCap(controls.key(action));
            code = controls.key(action);
            break;
        case InputDevice::Pad:
            cap = padCap(action);
            code = objControls::info(action).pad[0];
            break;
        case InputDevice::Touch: cap = touchCap(action); break;
        }
        if (cap.empty() || std::find(result.caps.begin(), result.caps.end(), cap) != result.caps.end()) {
            continue;
        }
        if (result.caps.empty()) {
            result.code = code;
        }
        result.caps.push_back(cap);
    }
    return result;
}

int objKeyCaps::capWidth(const std::string& cap)
{
    const Font font = currentFont();
    setFont(fontLabel);
    int width = stringWidth(cap) + capPadding;
    if (width > widestCap) {
        setFont(fontTiny);
        width = std::min(widestCap, stringWidth(cap) + capPadding);
    }
    setFont(font);
    return std::max(width, capHeight + 2);
}

void objKeyCaps::drawCap(const std::string& cap, float x, float y, float alpha)
{
    const auto width = static_cast<float>(capWidth(cap));
    const auto height = static_cast<float>(capHeight);
    setDrawAlpha(alpha);
    // A rim with a lighter face, its corners cut by a pixel.
    setDrawColor(0x9a, 0xa6, 0xb4);
    fillRect(x + 1.0f, y, width - 2.0f, height);
    fillRect(x, y + 1.0f, width, height - 2.0f);
    setDrawColor(0xee, 0xf2, 0xf6);
    fillRect(x + 2.0f, y + 1.0f, width - 4.0f, height - 5.0f);
    setFont(fontLabel);
    if (stringWidth(cap) + capPadding > widestCap) {
        // A long name in smaller letters.
        setFont(fontTiny);
    }
    const int textWidth = stringWidth(cap);
    setDrawColor(0x1a, 0x20, 0x29);
    drawString(cap, std::round(x + (width - static_cast<float>(textWidth)) / 2.0f),
               std::round(y + (height - 3.0f - static_cast<float>(fontHeight())) / 2.0f));
    setDrawColor(255, 255, 255);
    setDrawAlpha(1.0f);
    setFont(fontMain);
}
