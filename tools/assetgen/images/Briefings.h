// The mission briefing of each level and the help picture.
#pragma once

#include <string>

// Writes cutscene1.png … cutscene10.png and help.png.
bool writeBriefings(const std::string& outDir);
