#include "ui/objWatchAgain.h"

#include <algorithm>
#include <vector>

#include "core/Assets.h"
#include "core/objControls.h"
#include "core/objGameRecorder.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"
#include "ui/objWatchWindow.h"

namespace {
objWatchAgain::Starter starter = &objWatchWindow::start;
constexpr int windowWidth = 800;
constexpr int margin = 6;
// The widest line of a notice.
constexpr int widest = windowWidth - 4 * margin;
}  // namespace

objWatchAgain::objWatchAgain(objScreens* screen, int x, int y)
{
    button = objUI_button::newButton(screen, x, y, 0, 0, imgButton, buttonId, N_("Watch again"));
    button->visibility = 0;
}

std::string objWatchAgain::offered()
{
    return objGameRecorder::instance().endedFile();
}

bool objWatchAgain::keyFree()
{
    return std::none_of(controls.keys.begin(), controls.keys.end(), [](int bound) { return bound == key; });
}

void objWatchAgain::update(bool here)
{
    const bool show = here && !offered().empty();
    if (!show) {
        button->visibility = 0;
        notice.clear();
        return;
    }
    // A watch started here that ended with an error says so under the button.
    if (std::string why; objWatchWindow::takeBadEnd(why)) {
        notice = why;
    }
    const bool free = keyFree();
    if (button->visibility == 0) {
        button->visibility = 1;
        // A W pressed before the offer showed (in flight, say) does not watch.
        if (free) {
            keyPresses(key);
        }
        return;
    }
    if (free && keyPresses(key) > 0) {
        watch();
    }
}

void objWatchAgain::watch()
{
    const std::string file = offered();
    notice.clear();
    if (file.empty()) {
        return;
    }
    std::string why;
    if (!starter(file, why)) {
        notice = why.empty() ? _("This recording could not be watched.") : why;
    }
}

void objWatchAgain::renderNotice(int centreX, int bottom) const
{
    if (notice.empty() || button->visibility == 0) {
        return;
    }
    setFont(fontSmall);
    // Broken at blanks into lines the window holds.
    std::vector<std::string> lines(1);
    std::size_t from = 0;
    while (from < notice.size()) {
        const std::size_t blank = notice.find(' ', from);
        const std::string word = notice.substr(from, blank == std::string::npos ? std::string::npos : blank - from);
        const std::string longer = lines.back().empty() ? word : lines.back() + " " + word;
        if (!lines.back().empty() && stringWidth(longer) > widest) {
            lines.push_back(word);
        } else {
            lines.back() = longer;
        }
        from = blank == std::string::npos ? notice.size() : blank + 1;
    }
    int width = 0;
    for (const std::string& line : lines) {
        width = std::max(width, stringWidth(line));
    }
    const int lineHeight = fontHeight() + 2;
    const int boxWidth = width + 2 * margin;
    const int boxHeight = static_cast<int>(lines.size()) * lineHeight + margin;
    const int left = std::clamp(centreX - boxWidth / 2, margin, windowWidth - margin - boxWidth);
    const int top = bottom - boxHeight;
    // On a dark strip, readable over the sky and the pictures.
    setDrawColor(0, 0, 0);
    setDrawAlpha(0.75f);
    fillRect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(boxWidth), static_cast<float>(boxHeight));
    setDrawAlpha(1.0f);
    setDrawColor(255, 110, 90);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        drawString(lines[i], static_cast<float>(left + margin),
                   static_cast<float>(top + margin / 2 + static_cast<int>(i) * lineHeight));
    }
    setDrawColor(255, 255, 255);
    setFont(fontMain);
}

void objWatchAgain::setStarter(Starter replacement)
{
    starter = replacement != nullptr ? replacement : &objWatchWindow::start;
}
