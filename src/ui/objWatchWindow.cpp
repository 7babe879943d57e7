#include "ui/objWatchWindow.h"

#include <cstddef>
#include <vector>

#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/objChildPrograms.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"
#include "ui/objUI.h"

namespace {

// The watch under way (0: none), what the last one's bad end leaves to say, and the channels it paused.
int handle = 0;
std::string badEnd;
std::vector<std::size_t> paused;

void pauseSounds()
{
    paused.clear();
    for (std::size_t i = 0; i < objSoundMan::channels.size(); ++i) {
        if (channelPlaying(objSoundMan::channels[i])) {
            pauseChannel(objSoundMan::channels[i], true);
            paused.push_back(i);
        }
    }
}

void resumeSounds()
{
    for (const std::size_t i : paused) {
        if (i < objSoundMan::channels.size()) {
            pauseChannel(objSoundMan::channels[i], false);
        }
    }
    paused.clear();
}

void ended(int status)
{
    handle = 0;
    resumeSounds();
    if (status != 0) {
        badEnd = _("The watch ended with an error: this recording could not be watched.");
    }
}

// The screen the watch was picked on, still, under a veil and the note.
void drawWaiting()
{
    clearFrame();
    if (ui) {
        ui->render();
    }
    setDrawColor(0, 0, 0);
    setDrawAlpha(0.7f);
    fillRect(0.0f, 0.0f, 800.0f, 600.0f);
    setDrawAlpha(1.0f);
    setFont(fontLabel);
    setDrawColor(255, 255, 255);
    const std::string note = _("Watching in a window of its own...");
    drawString(note, static_cast<float>(400 - stringWidth(note) / 2), 270.0f);
    setFont(fontSmall);
    setDrawColor(200, 200, 200);
    const std::string how = _("Escape or the pad's B stops the watch.");
    drawString(how, static_cast<float>(400 - stringWidth(how) / 2), 310.0f);
    setFont(fontMain);
    setDrawColor(255, 255, 255);
    presentFrame();
}

}  // namespace

bool objWatchWindow::start(const std::string& file, std::string& notice)
{
    if (handle != 0) {
        return false;
    }
    handle = objChildPrograms::current().start(
        {"--watch", file, "--save-dir", savePath, "--data-dir", dataPath}, true);
    if (handle == 0) {
        notice = _("This recording could not be watched.");
        return false;
    }
    badEnd.clear();
    pauseSounds();
    return true;
}

bool objWatchWindow::running()
{
    return handle != 0;
}

void objWatchWindow::runFrame()
{
    if (handle == 0) {
        return;
    }
    const int status = objChildPrograms::current().status(handle);
    if (status >= 0) {
        ended(status);
        return;
    }
    if (keyPresses(Key::Escape) > 0 || padPresses(Pad::B) > 0) {
        objChildPrograms::current().stop(handle);
        ended(0);
        return;
    }
    drawWaiting();
}

void objWatchWindow::stop()
{
    if (handle != 0) {
        objChildPrograms::current().stop(handle);
        ended(0);
    }
}

bool objWatchWindow::takeBadEnd(std::string& notice)
{
    if (badEnd.empty()) {
        return false;
    }
    notice = badEnd;
    badEnd.clear();
    return true;
}
