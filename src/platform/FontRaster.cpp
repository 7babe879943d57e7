// A TrueType font rasterised with FreeType: its glyphs and the coverage of its atlas.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/FontData.h"

namespace {

FT_Library freeType()
{
    static FT_Library library = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
        }
    }
    return library;
}

// The face beside a font file that supplies the characters the font lacks: "X.fallback.ttf" for "X.ttf".
std::string fallbackPath(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? path + ".fallback" : path.substr(0, dot) + ".fallback" + path.substr(dot);
}

constexpr unsigned int enDashCode = 150;
constexpr unsigned int enDashCharacter = 0x2013;

}  // namespace

bool FontData::rasterise(const std::string& path, int pixelSize, FontData& font, std::vector<uint8_t>& coverage,
                         std::string& error)
{
    FT_Library library = freeType();
    if (library == nullptr) {
        error = path + ": the font library cannot start";
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        error = path + ": missing or not a font file";
        return false;
    }
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(pixelSize, 1))) != 0) {
        FT_Done_Face(face);
        error = path + ": cannot be rasterised at " + std::to_string(pixelSize) + " pixels";
        return false;
    }
    // A face for the accented letters the font lacks (OCR-A has few), when one is beside it. In a monospaced
    // font its letters keep the font's own advance, centred in it.
    FT_Face fallback = nullptr;
    if (FT_New_Face(library, fallbackPath(path).c_str(), 0, &fallback) == 0 &&
        FT_Set_Pixel_Sizes(fallback, 0, static_cast<FT_UInt>(std::max(pixelSize, 1))) != 0) {
        FT_Done_Face(fallback);
        fallback = nullptr;
    }
    int fixedAdvance = 0;
    if (FT_IS_FIXED_WIDTH(face) && FT_Load_Char(face, 'o', FT_LOAD_DEFAULT) == 0) {
        fixedAdvance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    }
    font.ascender_ = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    font.lineHeight_ = static_cast<int>((face->size->metrics.height + 63) >> 6);

    // Glyph bitmaps are packed in rows, a pixel apart so smoothing never picks up a neighbour.
    coverage.clear();
    int penX = 1;
    int penY = 1;
    int rowHeight = 0;
    int atlasHeight = 1;
    auto grow = [&](int height) {
        if (height > atlasHeight) {
            coverage.resize(static_cast<size_t>(atlasWidth) * static_cast<size_t>(height), 0);
            atlasHeight = height;
        }
    };
    for (unsigned int code = 32; code < 256; ++code) {
        // Code 150 is the en dash a save name may hold, as in the Windows code page; the other codes
        // from 127 to 159 are control characters.
        if (code >= 127 && code < 160 && code != enDashCode) {
            continue;
        }
        const unsigned int character = code == enDashCode ? enDashCharacter : code;
        const bool borrowed = fallback != nullptr && FT_Get_Char_Index(face, character) == 0 &&
                              FT_Get_Char_Index(fallback, character) != 0;
        const FT_Face source = borrowed ? fallback : face;
        if (FT_Load_Char(source, character, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot slot = source->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        Glyph& glyph = font.glyphs_[code];
        glyph.present = true;
        glyph.missing = FT_Get_Char_Index(source, character) == 0;
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        glyph.offsetX = slot->bitmap_left;
        glyph.offsetY = -slot->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        if (borrowed && fixedAdvance > 0) {
            glyph.offsetX += (fixedAdvance - glyph.advance) / 2;
            glyph.advance = fixedAdvance;
        }
        if (glyph.width == 0 || glyph.height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY
            || glyph.width > atlasWidth - 2) {
            glyph.width = 0;
            glyph.height = 0;
            continue;
        }
        if (penX + glyph.width + 1 > atlasWidth) {
            penX = 1;
            penY += rowHeight + 1;
            rowHeight = 0;
        }
        grow(penY + glyph.height + 1);
        for (int row = 0; row < glyph.height; ++row) {
            const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            std::copy(source, source + glyph.width,
                      coverage.begin() + static_cast<ptrdiff_t>((penY + row) * atlasWidth + penX));
        }
        glyph.atlasX = penX;
        glyph.atlasY = penY;
        penX += glyph.width + 1;
        rowHeight = std::max(rowHeight, glyph.height);
    }
    FT_Done_Face(face);
    if (fallback != nullptr) {
        FT_Done_Face(fallback);
    }
    grow(1);
    return true;
}
