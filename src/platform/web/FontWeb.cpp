// The browser's fonts: the glyph files baked at build time beside each font (fontbake), rasterised by the
// same FreeType code the desktop uses, so the text is the same pixels.
#include <cstddef>

#include "platform/FontData.h"
#include "platform/Files.h"

namespace {

// A baked atlas has at most 4096 rows of 512 pixels, 2 MB, and a line per glyph: no baked font is larger.
constexpr std::size_t largestBakedFile = 4u << 20;

}  // namespace

std::shared_ptr<FontData> FontData::load(const std::string& path, int pixelSize, std::string& error)
{
    const std::string baked = bakedPath(path, pixelSize);
    // Read in one go: through a stream buffer, the largest font took 50 ms of the page's start.
    std::string bytes;
    bool whole = false;
    if (!readFileStart(baked, largestBakedFile, bytes, whole)) {
        error = baked + ": missing (the glyphs of " + path + " at " + std::to_string(pixelSize) + " pixels)";
        return nullptr;
    }
    if (!whole) {
        error = baked + ": too large for a baked font";
        return nullptr;
    }
    auto font = std::make_shared<FontData>();
    std::vector<uint8_t> coverage;
    if (!readBaked(bytes, *font, coverage, error)) {
        error = baked + ": " + error;
        return nullptr;
    }
    font->makeAtlas(std::move(coverage));
    return font;
}
