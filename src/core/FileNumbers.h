// Numbers and words as the game's files store them: the save games, the settings file and the small
// "name=value" files of the save directory write every decimal number through these and read every value
// with them, so a value is written one way and read one way wherever it goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A float with 9 significant digits, always with a point: 0.5 -> "0.500000000", 100 -> "100.000000".
std::string formatFloat(float value);
// A double with 17 significant digits: -0.5 -> "-0.50000000000000000".
std::string formatDouble(double value);

// The words of a line, split at single spaces; runs of spaces make no empty words.
std::vector<std::string> splitWords(const std::string& line);
// The text without the blanks (spaces and tabs) at either end.
std::string_view trimBlanks(std::string_view text);
// A whole decimal number, blanks around it and a "+" allowed, nothing else: "12", " -3 ", "+7"; false
// for "", "1.5", "12abc" or a number out of range, leaving `value` as it was.
bool readWholeNumber(std::string_view text, long long& value);
// A finite decimal number in the same way: "0.5", "-1e3", " +2 "; false for "", "nan", "inf", "0x1p3",
// "0.5abc", leaving `value` as it was.
bool readFiniteNumber(std::string_view text, double& value);
