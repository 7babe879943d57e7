#include "app/WatchViewer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/MainLoop.h"
#include "core/Assets.h"
#include "core/objWatch.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/Platform.h"
#include "platform/Share.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"

namespace {

constexpr int fastest = 4;
// How long a paused watch waits for the window's events between looks.
constexpr int pausedWaitMillis = 16;
// How long a copy's confirmation shows, in shown frames.
constexpr long noticeFrames = 150;

// The bar: below the pods' and bonus panel, over the sky.
constexpr float barLeft = 8.0f;
constexpr float barTop = 72.0f;
constexpr float padding = 8.0f;
constexpr float gap = 6.0f;
constexpr float rowHeight = 20.0f;
constexpr float buttonHeight = 26.0f;
constexpr float leastButtonWidth = 64.0f;

// A number given in a script, and nothing after it.
bool parseNumber(const std::string& text, int& number)
{
    if (text.empty() || text.size() > 6) {
        return false;
    }
    char* rest = nullptr;
    const long value = std::strtol(text.c_str(), &rest, 10);
    if (*rest != '\0') {
        return false;
    }
    number = static_cast<int>(value);
    return true;
}

// "click:X:Y" or "tap:X:Y".
bool parsePointing(const std::string& name, WatchViewer::Scripted& step)
{
    const std::size_t first = name.find(':');
    const std::size_t second = first == std::string::npos ? first : name.find(':', first + 1);
    if (second == std::string::npos) {
        return false;
    }
    const std::string how = name.substr(0, first);
    if (how != "click" && how != "tap") {
        return false;
    }
    step.pointing = true;
    step.finger = how == "tap";
    return parseNumber(name.substr(first + 1, second - first - 1), step.x) && parseNumber(name.substr(second + 1), step.y);
}

float textWidth(const std::string& text)
{
    return static_cast<float>(stringWidth(text));
}

bool inside(const WatchViewer::Box& box, float x, float y)
{
    return box.w > 0.0f && x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
}

// How far a place lies from a box; 0 inside.
float distanceTo(const WatchViewer::Box& box, float x, float y)
{
    const float dx = std::max({box.x - x, 0.0f, x - (box.x + box.w)});
    const float dy = std::max({box.y - y, 0.0f, y - (box.y + box.h)});
    return std::sqrt(dx * dx + dy * dy);
}

// The words of a button now.
std::string buttonText(WatchViewer::Button button, bool paused, int speed)
{
    switch (button) {
    // TRANSLATORS: the watch's buttons: pause the run watched, and go on watching it
    case WatchViewer::PauseButton: return paused ? _("Play") : _("Pause");
    case WatchViewer::SpeedButton: return std::to_string(speed) + "x";
    // TRANSLATORS: the watch's button that stops watching
    case WatchViewer::LeaveButton: return _("Leave");
    case WatchViewer::ShareButton:
        // TRANSLATORS: the watch's buttons: the browser copies a link that shows the run, the desktop the
        // recording file's place on the disk; the browser also downloads the file
        return sharesAsLinks() ? _("Copy link") : _("Copy file path");
    default: return _("Save file");
    }
}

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
        } else if (name == "share") {
            step.command = Command::Share;
        } else if (name == "save") {
            step.command = Command::Save;
        } else if (!parsePointing(name, step)) {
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
        case Pad::X: command = Command::Share; return true;
        default: return false;
        }
    }
    switch (code) {
    case 'P':
    case Key::Space: command = Command::Pause; return true;
    case 'F':
    case Key::Tab: command = Command::Faster; return true;
    case Key::Escape: command = Command::Leave; return true;
    case 'C': command = Command::Share; return true;
    default: return false;
    }
}

WatchViewer::WatchViewer(std::vector<Scripted> script, std::string file)
    : script_(std::move(script)), file_(std::move(file))
{
}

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
    case Command::Share: share(); break;
    case Command::Save: save(); break;
    }
}

void WatchViewer::share()
{
    if (sharesAsLinks()) {
        copyRunLink(file_);
        copying_ = Copying::Link;
    } else {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::absolute(file_, error);
        copyText((error ? std::filesystem::path(file_) : path.lexically_normal()).string());
        copying_ = Copying::Path;
    }
    followCopy();
}

void WatchViewer::save()
{
    if (!sharesAsLinks()) {
        return;
    }
    // TRANSLATORS: the watch's recording file went to the browser's downloads, or could not
    if (saveFileToDevice(file_, std::filesystem::path(file_).filename().string())) {
        say(_("File saved"));
    } else {
        say(_("The file could not be saved"));
    }
}

// The clipboard's answer, once it has come.
void WatchViewer::followCopy()
{
    if (copying_ == Copying::Nothing) {
        return;
    }
    const CopyState state = copyState();
    if (state == CopyState::Waiting || state == CopyState::Idle) {
        return;
    }
    const bool copied = state == CopyState::Copied;
    if (copying_ == Copying::Link) {
        // TRANSLATORS: the browser would not let the game copy the run's link: the page's address is that link now
        say(copied ? _("Link copied") : _("The link could not be copied: it is in the address bar"));
    } else {
        say(copied ? _("Path copied") : _("The path could not be copied"));
    }
    copying_ = Copying::Nothing;
}

void WatchViewer::say(const std::string& text)
{
    notice_ = text;
    noticeUntil_ = shown_ + noticeFrames;
}

bool WatchViewer::press(int x, int y, bool finger)
{
    if (!laidOut_) {
        layOut();
    }
    switch (buttonAt(x, y, finger)) {
    case PauseButton: apply(Command::Pause); return true;
    case SpeedButton: apply(Command::Faster); return true;
    case LeaveButton: apply(Command::Leave); return true;
    case ShareButton: apply(Command::Share); return true;
    case SaveButton: apply(Command::Save); return true;
    default: return false;
    }
}

int WatchViewer::buttonAt(int x, int y, bool finger) const
{
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    int nearest = -1;
    float nearestDistance = finger ? static_cast<float>(fingerReach) : 0.0f;
    for (int button = 0; button < buttonCount; ++button) {
        const Box& box = boxes_[button];
        if (box.w <= 0.0f) {
            continue;
        }
        if (inside(box, px, py)) {
            return button;
        }
        const float distance = distanceTo(box, px, py);
        if (finger && distance <= nearestDistance) {
            nearest = button;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void WatchViewer::layOut()
{
    const Font font = currentFont();
    setFont(fontSmall);
    const auto widthOf = [](const std::string& a, const std::string& b) {
        return std::max(leastButtonWidth, std::max(textWidth(a), textWidth(b)) + 2.0f * padding);
    };
    float x = barLeft + padding;
    float y = barTop + padding / 2.0f + rowHeight + gap / 2.0f;
    boxes_[PauseButton] = Box{x, y, widthOf(_("Pause"), _("Play")), buttonHeight};
    x += boxes_[PauseButton].w + gap;
    boxes_[SpeedButton] = Box{x, y, widthOf("1x", "4x"), buttonHeight};
    x += boxes_[SpeedButton].w + gap;
    boxes_[LeaveButton] = Box{x, y, widthOf(_("Leave"), ""), buttonHeight};
    float right = x + boxes_[LeaveButton].w;
    x = barLeft + padding;
    y += buttonHeight + gap;
    const std::string shareText = buttonText(ShareButton, false, 1);
    boxes_[ShareButton] = Box{x, y, widthOf(shareText, ""), buttonHeight};
    x += boxes_[ShareButton].w + gap;
    if (sharesAsLinks()) {
        boxes_[SaveButton] = Box{x, y, widthOf(_("Save file"), ""), buttonHeight};
        x += boxes_[SaveButton].w + gap;
    } else {
        boxes_[SaveButton] = Box{};
    }
    right = std::max(right, x - gap);
    std::string title = _("Watching");
    title += "  4x  ";
    title += _("Paused");
    right = std::max(right, barLeft + padding + textWidth(title));
    y += buttonHeight + padding / 2.0f;
    bar_ = Box{barLeft, barTop, right + padding - barLeft, y - barTop};
    setFont(font);
    // Fonts load one a frame after start-up: measured without the small font, the bar is measured again.
    laidOut_ = static_cast<bool>(fontSmall);
}

void WatchViewer::runShownFrame()
{
    ++shown_;
    for (const Scripted& step : script_) {
        if (step.shownFrame != shown_) {
            continue;
        }
        if (step.pointing) {
            press(step.x, step.y, step.finger);
        } else {
            apply(step.command);
        }
    }
    for (const InputEvent& key : takeViewerPresses()) {
        Command command = Command::Pause;
        if (commandOf(key.kind == InputEvent::Kind::PadDown, key.code, command)) {
            apply(command);
        }
    }
    for (const ViewerTap& tap : takeViewerTaps()) {
        press(tap.x, tap.y, tap.finger);
    }
    followCopy();
    if (!notice_.empty() && shown_ >= noticeUntil_) {
        notice_.clear();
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
            if (look() != drawnLook_) {
                // The game stands still: its last picture again, with the bar as it is now.
                beginFrameAsKept();
                draw();
                showFrameAgain();
            }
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

std::string WatchViewer::look() const
{
    int x = -1;
    int y = -1;
    const int over = viewerPointer(x, y) ? buttonAt(x, y, false) : -1;
    return std::to_string(paused_) + " " + std::to_string(speed_) + " " + std::to_string(over) + " " + notice_;
}

void WatchViewer::draw()
{
    drawnLook_ = look();
    const Font font = currentFont();
    int r = 0;
    int g = 0;
    int b = 0;
    getDrawColor(r, g, b);
    // The buttons' words stay the same for the whole watch: they are measured once their font is here.
    if (!laidOut_) {
        layOut();
    }
    setFont(fontSmall);
    setDrawOrigin(0, 0);
    setDrawColor(0, 0, 0);
    setDrawAlpha(0.6f);
    fillRect(bar_.x, bar_.y, bar_.w, bar_.h);
    std::string text = _("Watching");
    if (speed_ > 1) {
        text += "  " + std::to_string(speed_) + "x";
    }
    setDrawAlpha(1.0f);
    setDrawColor(255, 255, 255);
    const float textTop = barTop + padding / 2.0f;
    drawString(text, barLeft + padding, textTop);
    if (paused_) {
        setDrawColor(255, 220, 120);
        drawString(_("Paused"), barLeft + padding + textWidth(text + "  "), textTop);
    }
    int overX = -1;
    int overY = -1;
    const bool pointed = viewerPointer(overX, overY);
    for (int button = 0; button < buttonCount; ++button) {
        const Box& box = boxes_[button];
        if (box.w <= 0.0f) {
            continue;
        }
        const bool over = pointed && inside(box, static_cast<float>(overX), static_cast<float>(overY));
        setDrawColor(20, 30, 50);
        setDrawAlpha(0.85f);
        fillRect(box.x, box.y, box.w, box.h);
        setDrawColor(120, 190, 255);
        setDrawAlpha(over ? 0.9f : 0.55f);
        drawRectEdges(box.x, box.y, box.w, box.h);
        setDrawAlpha(1.0f);
        if (over) {
            setDrawColor(255, 255, 0);
        } else {
            setDrawColor(215, 215, 215);
        }
        const std::string words = buttonText(static_cast<Button>(button), paused_, speed_);
        drawString(words, box.x + (box.w - textWidth(words)) / 2.0f, box.y + 4.0f);
    }
    if (!notice_.empty()) {
        const float top = bar_.y + bar_.h + 4.0f;
        setDrawColor(0, 0, 0);
        setDrawAlpha(0.6f);
        fillRect(bar_.x, top, textWidth(notice_) + 2.0f * padding, rowHeight + padding / 2.0f);
        setDrawAlpha(1.0f);
        setDrawColor(255, 220, 120);
        drawString(notice_, bar_.x + padding, top + 2.0f);
    }
    setDrawColor(r, g, b);
    setFont(font);
}
