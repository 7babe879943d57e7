// Pictures and frame strips of the data directory.
#pragma once

#include <string>

// Writes every picture and frame strip into outDir (which ends with '/'). False, with a message naming the
// file, when one cannot be written.
bool generateImages(const std::string& outDir);
// Writes the pictures with words (help, briefings, title, win and lost) in the language in use.
bool generateLocalisedImages(const std::string& outDir);
