// A TrueType font rasterised at one pixel size into a glyph atlas (ASCII and Latin-1).
#pragma once

#include <array>
#include <memory>
#include <string>

class SpriteData;

struct Glyph {
    bool present = false;
    // Place in the atlas.
    int atlasX = 0;
    int atlasY = 0;
    int width = 0;
    int height = 0;
    // From the pen position on the baseline to the bitmap's top-left corner (y grows downward).
    int offsetX = 0;
    int offsetY = 0;
    int advance = 0;
};

class FontData {
public:
    // Rasterises the font; on failure returns null and puts the reason into error.
    static std::shared_ptr<FontData> load(const std::string& path, int pixelSize, std::string& error);

    const Glyph& glyph(unsigned int code) const;
    int ascender() const { return ascender_; }
    int lineHeight() const { return lineHeight_; }
    SpriteData& atlas() const { return *atlas_; }

private:
    std::array<Glyph, 256> glyphs_{};
    int ascender_ = 0;
    int lineHeight_ = 0;
    std::shared_ptr<SpriteData> atlas_;
};
