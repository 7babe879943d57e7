// A TrueType font rasterised at one pixel size into a glyph atlas (ASCII and Latin-1).
#pragma once

#include <array>
#include <cstddef>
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
    int ascender() const { return ascender_; }
    int lineHeight() const { return lineHeight_; }
    SpriteData& atlas() const { return *atlas_; }

private:
    std::array<Glyph, 256> glyphs_{};
    int ascender_ = 0;
    int lineHeight_ = 0;
    std::shared_ptr<SpriteData> atlas_;
};
