// The controls and options classes also read the keyboard, the pad, the replay and the save directory;
// their readers never do. These stand in for those so the targets link without the platform layer.
#include <string>

#include "core/Assets.h"
#include "platform/Input.h"

std::string getSavePath() { return "./"; }
bool isKeyDown(int) { return false; }
int keyPresses(int) { return 0; }
bool isPadDown(int) { return false; }
int padPresses(int) { return 0; }
bool replayRunning() { return false; }
bool replayOption(const std::string&, std::string&) { return false; }
void recordOption(const std::string&, const std::string&) {}
