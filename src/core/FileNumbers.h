// Numbers as the game's files store them: the save games and the settings file write every decimal
// number through these, so a value is written one way wherever it goes.
#pragma once

#include <string>

// A float with 9 significant digits, always with a point: 0.5 -> "0.500000000", 100 -> "100.000000".
std::string formatFloat(float value);
// A double with 17 significant digits: -0.5 -> "-0.50000000000000000".
std::string formatDouble(double value);
