// Bakes the game's fonts at the sizes it uses into glyph files, with the same FreeType rasterisation the
// desktop does when it loads a font: the web build reads these, so its text is the same pixels.
// Usage: fontbake DATA_DIR OUT_DIR: OUT_DIR/fonts/NAME.ttf.SIZE.glyphs for each font of the data directory at
// each size of the game's font table; OUT_DIR is laid over the data directory in the browser's build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/FontData.h"

namespace {

struct Baked {
    const char* file;
    int size;
};

// The fonts and sizes the game loads.
const Baked fonts[] = {
    {"fonts/GenBasB.ttf", 14}, {"fonts/GenBasB.ttf", 20}, {"fonts/GenBasB.ttf", 54},
    {"fonts/DurizaZodo.ttf", 9}, {"fonts/DurizaZodo.ttf", 14}, {"fonts/DurizaZodo.ttf", 26},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fontbake DATA_DIR OUT_DIR\n");
        return 2;
    }
    const std::string data = std::string(argv[1]) + "/";
    const std::string out = std::string(argv[2]) + "/";
    std::error_code made;
    std::filesystem::create_directories(out + "fonts", made);
    for (const Baked& entry : fonts) {
        FontData font;
        std::vector<uint8_t> coverage;
        std::string error;
        if (!FontData::rasterise(data + entry.file, entry.size, font, coverage, error)) {
            std::fprintf(stderr, "fontbake: %s\n", error.c_str());
            return 1;
        }
        const std::string path = FontData::bakedPath(out + entry.file, entry.size);
        std::ofstream file(path, std::ios::binary);
        file << font.baked(coverage);
        if (!file.flush()) {
            std::fprintf(stderr, "fontbake: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
