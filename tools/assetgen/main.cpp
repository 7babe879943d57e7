// Generates the game's data directory: fonts, pictures, frame strips, music, effects and radio speech.
// Deterministic: two runs write identical files.
#include <cstdio>
#include <filesystem>
#include <string>

#include "images/Images.h"
#include "sounds/Sounds.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen OUTPUT_DIR\n");
        return 2;
    }
    std::string outDir = argv[1];
    if (!outDir.empty() && outDir.back() != '/') {
        outDir += '/';
    }
    std::error_code error;
    std::filesystem::create_directories(outDir + "fonts", error);
    std::filesystem::create_directories(outDir + "speech", error);
    if (error) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", outDir.c_str(), error.message().c_str());
        return 1;
    }
    if (!copyFonts(outDir) || !generateImages(outDir) || !generateSounds(outDir)) {
        return 1;
    }
    return 0;
}
