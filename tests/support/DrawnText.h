// The picture the headless display draws for one string, for tests that look at pictures drawn elsewhere
// (another process, another window) and cannot include the drawing headers themselves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Opens the headless display in this process (once), draws the text in white on black with the font of
// the data directory at that pixel size, its top-left corner at (x, y), and reads the logical 800 x 600
// picture back: 0xRRGGBB values, rows top-down. Empty, with the reason in error, on failure.
std::vector<uint32_t> drawnText(const std::string& fontFile, int pixelSize, const std::string& text, int x, int y,
                                std::string& error);
