#include "core/QuitRequest.h"

namespace {

bool requested = false;
bool discardSettings = false;

}  // namespace

void requestQuit(QuitSettings settings)
{
    requested = true;
    if (settings == QuitSettings::Discard) {
        discardSettings = true;
    }
}

bool quitRequested()
{
    return requested;
}

bool quitSavesSettings()
{
    return !discardSettings;
}

void forgetQuitRequest()
{
    requested = false;
    discardSettings = false;
}
