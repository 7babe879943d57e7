// Music, effects, radio speech and fonts of the data directory.
#pragma once

#include <string>

// Writes every music, effect and speech file into outDir (which ends with '/'; speech/ exists). False, with
// a message naming the file, when one cannot be made.
bool generateSounds(const std::string& outDir);
// Writes the radio speech (speech/) in the language in use with espeak-ng's voice `voice`.
bool generateSpeech(const std::string& outDir, const std::string& voice);
// Copies the two TrueType fonts (and their licence texts) into outDir + "fonts/".
bool copyFonts(const std::string& outDir);
// The browser's copies of the music, at a lower Vorbis quality, into outDir; prints each one's bitrate beside
// that of the desktop's file in dataDir.
bool generateWebMusic(const std::string& dataDir, const std::string& outDir);
