// The controls and options classes also read the keyboard, the pad, the touch controls, the replay and the
// save directory, and the options put a language in force; their readers never do. These stand in for those so the targets link
// without the platform layer (the languages offered come from the shared list, linked with the options).
#include <string>

#include "core/Assets.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "ui/objTouchControls.h"

std::string getSavePath() { return "./"; }
bool isKeyDown(int) { return false; }
int keyPresses(int) { return 0; }
bool isPadDown(int) { return false; }
int padPresses(int) { return 0; }
bool replayRunning() { return false; }
bool replayOption(const std::string&, std::string&) { return false; }
void recordOption(const std::string&, const std::string&) {}
std::string systemLanguage() { return "en"; }
void setLanguage(const std::string&) {}
void reloadLocalisedPanels() {}
objTouchControls touchControls;
bool objTouchControls::held(Action) const { return false; }
int objTouchControls::presses(Action) { return 0; }
