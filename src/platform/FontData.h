// A TrueType font rasterised at one pixel size into a glyph atlas (ASCII and Latin-1).
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

class SpriteData;

struct Glyph {
    bool present = false;
    // Neither the font nor its fallback has the character: what is drawn is the font's "missing" glyph.
    bool missing = false;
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
    // The atlas's width in pixels.
    static constexpr int atlasWidth = 512;

    // Loads the font at that size (rasterised on the desktop, baked at build time for the web); on failure
    // returns null and puts the reason into error.
    static std::shared_ptr<FontData> load(const std::string& path, int pixelSize, std::string& error);
    // Rasterises the font with FreeType (FontRaster.cpp): its glyphs and metrics, and the coverage of its
    // atlas, one byte a pixel, atlasWidth pixels a row.
    static bool rasterise(const std::string& path, int pixelSize, FontData& font, std::vector<uint8_t>& coverage,
                          std::string& error);
    // The font and its coverage as a file baked at build time (FontBaked.cpp), and back: text is the same
    // pixels wherever the font was rasterised.
    std::string baked(const std::vector<uint8_t>& coverage) const;
    static bool readBaked(const std::string& bytes, FontData& font, std::vector<uint8_t>& coverage,
                          std::string& error);
    // The name of the baked file of a font file at a size.
    static std::string bakedPath(const std::string& path, int pixelSize);
    // Makes the atlas sprite of white pixels whose alpha is the coverage (FontText.cpp).
    void makeAtlas(std::vector<uint8_t> coverage);

    // The characters of a string: UTF-8 sequences of Latin-1 letters are decoded, any other byte stands for
    // itself.
    template <typename Visit>
    static void forEachCode(const std::string& text, Visit visit)
    {
        for (size_t i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if ((byte == 0xC2 || byte == 0xC3) && i + 1 < text.size()) {
                const auto next = static_cast<unsigned char>(text[i + 1]);
                if ((next & 0xC0) == 0x80) {
                    visit(((byte & 0x1Fu) << 6) | (next & 0x3Fu));
                    ++i;
                    continue;
                }
            }
            visit(byte);
        }
    }

    // The glyphs of a string that the font has, each with the pen's distance from the string's left edge
    // when it is placed.
    template <typename Visit>
    void forEachGlyph(const std::string& text, Visit visit) const
    {
        int pen = 0;
        forEachCode(text, [&](unsigned int code) {
            const Glyph& placed = glyph(code);
            if (!placed.present) {
                return;
            }
            visit(placed, pen);
            pen += placed.advance;
        });
    }

    const Glyph& glyph(unsigned int code) const;
    // The width of a string in pixels (the sum of its characters' advances), and whether the font draws each
    // of its characters (not a "missing" glyph, not a code it has no glyph for).
    int width(const std::string& text) const;
    bool drawsEvery(const std::string& text) const;
    int ascender() const { return ascender_; }
    int lineHeight() const { return lineHeight_; }
    const std::shared_ptr<SpriteData>& atlas() const { return atlas_; }

private:
    std::array<Glyph, 256> glyphs_{};
    int ascender_ = 0;
    int lineHeight_ = 0;
    std::shared_ptr<SpriteData> atlas_;
};
