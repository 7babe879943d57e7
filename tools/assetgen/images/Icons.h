// The application icon for desktop menus and the browser build's web app, drawn from the logo's emblem at each
// size of the hicolor theme.
#pragma once

#include <string>

// The name the icon is installed under, shared with the desktop entry and the metainfo file.
inline constexpr const char* iconName = "org.ovixgame.Ovix";

// Writes outDir/hicolor/NxN/apps/<iconName>.png for every size from 16 to 512 (outDir ends with '/'). False,
// with a message naming the file, when one cannot be written.
bool generateIcons(const std::string& outDir);
