// Animated frame strips: explosion, the four supply canisters, the radar dish and the meteor.
#pragma once

#include <string>

// Writes explosion.png, powerup_o2/fuel/food/water.png, radar.png and meteor.png.
bool writeFrameStrips(const std::string& outDir);
