// The browser's own smaller copies of the largest files of the data directory: the music at a lower Vorbis
// quality, the explosion strip and the big screen pictures as 256-colour palette PNGs. The desktop keeps its
// own files; the browser's build takes a copy of this directory over them.
#pragma once

#include <string>

// Writes the copies into outDir (ending with '/'), the pictures made from those in dataDir, and prints for
// each how it compares with the desktop's file. False, with a message naming the file, on failure.
bool generateWebCopies(const std::string& dataDir, const std::string& outDir);
