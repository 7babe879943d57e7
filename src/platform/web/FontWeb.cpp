// The browser's fonts: the glyph files baked at build time beside each font (fontbake), rasterised by the
// same FreeType code the desktop uses, so the text is the same pixels.
#include <fstream>
#include <sstream>

#include "platform/FontData.h"

std::shared_ptr<FontData> FontData::load(const std::string& path, int pixelSize, std::string& error)
{
    const std::string baked = bakedPath(path, pixelSize);
    std::ifstream in(baked, std::ios::binary);
    if (!in) {
        error = baked + ": missing (the glyphs of " + path + " at " + std::to_string(pixelSize) + " pixels)";
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto font = std::make_shared<FontData>();
    std::vector<uint8_t> coverage;
    if (!readBaked(bytes.str(), *font, coverage, error)) {
        error = baked + ": " + error;
        return nullptr;
    }
    font->makeAtlas(std::move(coverage));
    return font;
}
