#include "app/WatchViewer.h"

#include <algorithm>
#include <cstdlib>

#include "app/MainLoop.h"
#include "core/Assets.h"
#include "core/objWatch.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/Platform.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"

namespace {

constexpr int fastest = 4;
// How long a paused watch waits for the window's events between looks.
constexpr int pausedWaitMillis = 16;

}  // namespace

bool WatchViewer::parseScript(const std::string& text, std::vector<Scripted>& script)
{
    script.clear();
    if (!text.empty() && text.back() == ',') {
        return false;
    }
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(',', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string item = text.substr(at, end - at);
        at = end + 1;
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos || colon == 0) {
            return false;
        }
        char* rest = nullptr;
        const long frame = std::strtol(item.c_str(), &rest, 10);
        if (rest != item.c_str() + colon || frame < 1) {
            return false;
        }
        const std::string name = item.substr(colon + 1);
        Scripted step;
        step.shownFrame = frame;
        if (name == "pause") {
            step.command = Command::Pause;
        } else if (name == "faster") {
            step.command = Command::Faster;
        } else if (name == "leave") {
            step.command = Command::Leave;
        } else {
            return false;
        }
        script.push_back(step);
    }
    return !script.empty();
}

bool WatchViewer::commandOf(bool padButton, int code, Command& command)
{
    if (padButton) {
        switch (code) {
        case Pad::Start: command = Command::Pause; return true;
        case Pad::B:
        case Pad::Back: command = Command::Leave; return true;
        case Pad::Y:
        case Pad::RightShoulder: command = Command::Faster; return true;
        default: return false;
        }
    }
    switch (code) {
    case 'P':
    case Key::Space: command = Command::Pause; return true;
    case 'F':
    case Key::Tab: command = Command::Faster; return true;
    case Key::Escape: command = Command::Leave; return true;
    default: return false;
    }
}

WatchViewer::WatchViewer(std::vector<Scripted> script) : script_(std::move(script)) {}

void WatchViewer::apply(Command command)
{
    switch (command) {
    case Command::Pause:
        paused_ = !paused_;
        pauseShown_ = false;
        break;
    case Command::Faster: speed_ = speed_ >= fastest ? 1 : speed_ * 2; break;
    case Command::Leave:
        if (!left_) {
            left_ = true;
            objWatch::leave();
        }
        break;
    }
}

void WatchViewer::runShownFrame()
{
    ++shown_;
    for (const Scripted& step : script_) {
        if (step.shownFrame == shown_) {
            apply(step.command);
        }
    }
    for (const InputEvent& press : takeViewerPresses()) {
        Command command = Command::Pause;
        if (commandOf(press.kind == InputEvent::Kind::PadDown, press.code, command)) {
            apply(command);
        }
    }
    if (left_ || !objWatch::watching()) {
        return;
    }
    if (paused_ && pauseShown_) {
        // Without a window no key can resume: a pause no later command ends ends at once.
        const bool resumable = std::any_of(script_.begin(), script_.end(),
                                           [this](const Scripted& step) { return step.shownFrame > shown_; });
        if (platformOptions().headless && !resumable) {
            paused_ = false;
        } else {
            pollViewer(pausedWaitMillis);
            return;
        }
    }
    // The frame built next shows "Paused" when paused: the game stops after it.
    pauseShown_ = paused_;
    const int frames = paused_ ? 1 : speed_;
    for (int i = 1; i <= frames && objWatch::watching(); ++i) {
        runFrame(i == frames);
    }
}

void WatchViewer::drawLabel() const
{
    std::string text = _("Watching");
    if (speed_ > 1) {
        text += "  " + std::to_string(speed_) + "x";
    }
    const Font font = currentFont();
    int r = 0;
    int g = 0;
    int b = 0;
    getDrawColor(r, g, b);
    setFont(fontSmall);
    const int width = stringWidth(text);
    const int pausedWidth = paused_ ? stringWidth(_("Paused")) : 0;
    const int boxWidth = (width > pausedWidth ? width : pausedWidth) + 16;
    const int boxHeight = paused_ ? 44 : 24;
    // Below the pods' and bonus panel, over the sky.
    const float left = 8;
    const float top = 72;
    setDrawOrigin(0, 0);
    setDrawColor(0, 0, 0);
    setDrawAlpha(0.6f);
    fillRect(left, top, static_cast<float>(boxWidth), static_cast<float>(boxHeight));
    setDrawAlpha(1.0f);
    setDrawColor(255, 255, 255);
    drawString(text, left + 8, top + 4);
    if (paused_) {
        setDrawColor(255, 220, 120);
        drawString(_("Paused"), left + 8, top + 24);
    }
    setDrawColor(r, g, b);
    setFont(font);
}
