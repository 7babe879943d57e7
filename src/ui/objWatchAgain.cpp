#include "ui/objWatchAgain.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/objControls.h"
#include "core/objGameRecorder.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "ui/objWatchWindow.h"

namespace {
objWatchAgain::Starter starter = &objWatchWindow::start;
}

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

void objWatchAgain::renderNotice(int x, int y) const
{
    if (notice.empty() || button->visibility == 0) {
        return;
    }
    setFont(fontSmall);
    setDrawColor(255, 90, 70);
    drawString(notice, static_cast<float>(x), static_cast<float>(y));
    setDrawColor(255, 255, 255);
    setFont(fontMain);
}

void objWatchAgain::setStarter(Starter replacement)
{
    starter = replacement != nullptr ? replacement : &objWatchWindow::start;
}
