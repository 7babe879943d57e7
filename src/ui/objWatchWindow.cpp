#include "ui/objWatchWindow.h"

#include <vector>

#include "core/Assets.h"
#include "platform/Platform.h"
#include "platform/Translate.h"

bool objWatchWindow::start(const std::string& file, std::string& notice)
{
    const int status = runThisProgram({"--watch", file, "--save-dir", savePath, "--data-dir", dataPath});
    if (status < 0) {
        notice = _("Watching from the list is for the desktop; in the page, open a #run= link.");
        return false;
    }
    if (status != 0) {
        notice = _("This recording could not be watched.");
        return false;
    }
    return true;
}

bool objWatchWindow::running()
{
    return false;
}

void objWatchWindow::runFrame()
{
}
