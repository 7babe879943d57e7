// Free text helpers of the interface: the filter of the save-name box and reading a whole text file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// True when the first character is a letter A-Z or a-z, a digit, a space or the character with code 150;
// false for anything else, and for an empty string.
bool isAllowedChar(const std::string& s);

// Every line of the file, each followed by "\n". A file that cannot be read gives an empty text and one
// line on standard error naming it (once per file), so a missing text never stops the game.
std::string readTextFile(const std::string& path);

// The first `count` lines of a list of names, as a text box would hold them: letters, digits, spaces and
// code 150 only (an en dash written by another editor in UTF-8 also counts as 150), at most `maxLength`
// characters each; other characters are dropped and missing lines give empty names.
std::vector<std::string> parseNameList(std::string_view text, std::size_t count, std::size_t maxLength);
