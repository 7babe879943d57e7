/*
 * Rasterises a font with FreeType and draws and measures text with the result. Loading renders
 * each supported character code once into a shared coverage atlas and notes its place, offsets and
 * advance in a table. Drawing walks the string, looks up each code and emits textured triangles
 * tinted by the shared drawing state. Text calls use the font last given to setFont, so a font
 * must be loaded and set before they have any effect.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/DrawState.h"
#include "platform/FontData.h"
#include "platform/PlatformInternal.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/SpriteData.h"

namespace {

// Null until setFont is called; drawString then draws nothing, and stringWidth and fontHeight
// return 0.
Font current;

FT_Library freeType()
{
    // The library is started on first use and kept. A failed start is remembered too, so later
    // calls return null without trying again.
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

constexpr int atlasWidth = 512;
constexpr unsigned int enDashCode = 150;
constexpr unsigned int enDashCharacter = 0x2013;

}  // namespace

std::shared_ptr<FontData> FontData::load(const std::string& path, int pixelSize, std::string& error)
{
    FT_Library library = freeType();
    if (library == nullptr) {
        error = path + ": the font library cannot start";
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        error = path + ": missing or not a font file";
        return nullptr;
    }
    // The face is open from here on, so each way out has to release it with FT_Done_Face. Sizes
    // below 1 are raised to 1.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(pixelSize, 1))) != 0) {
        FT_Done_Face(face);
        error = path + ": cannot be rasterised at " + std::to_string(pixelSize) + " pixels";
        return nullptr;
    }
    auto font = std::make_shared<FontData>();
    // FreeType gives these metrics in 64ths of a pixel; adding 63 before the shift rounds up, so
    // 1000 (15.6 pixels) becomes 16.
    font->ascender_ = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    font->lineHeight_ = static_cast<int>((face->size->metrics.height + 63) >> 6);

    // Glyph bitmaps are packed in rows, a pixel apart so smoothing never picks up a neighbour.
    std::vector<uint8_t> coverage;
    // The pen starts at 1 to leave an empty border along the left and top edges of the atlas.
    int penX = 1;
    int penY = 1;
    int rowHeight = 0;
    int atlasHeight = 1;
    // The width is fixed, so adding rows at the end leaves the glyphs already copied where they
    // are. New rows start with zero coverage.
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
        // A code that fails to load keeps its default entry: not present, with an advance of 0.
        if (FT_Load_Char(face, character, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        Glyph& glyph = font->glyphs_[code];
        glyph.present = true;
        // Rounded to the nearest pixel, unlike the metrics above: 600 64ths (9.4 pixels) becomes
        // 9.
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        glyph.offsetX = slot->bitmap_left;
        // bitmap_top counts upward from the baseline while y grows downward here, so a top 12
        // pixels above the baseline is stored as -12.
        glyph.offsetY = -slot->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        // A space has no bitmap but must still move the pen, so the glyph stays present with its
        // advance and only its size is zeroed. A bitmap too wide for the atlas, or not in grey
        // levels, is treated the same way.
        if (glyph.width == 0 || glyph.height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY
            || glyph.width > atlasWidth - 2) {
            glyph.width = 0;
            glyph.height = 0;
            continue;
        }
        // From pen position 500 a glyph 11 wide just fits, as 500 + 11 + 1 is 512; one 12 wide
        // starts a new row below the tallest glyph of this one.
        if (penX + glyph.width + 1 > atlasWidth) {
            penX = 1;
            penY += rowHeight + 1;
            rowHeight = 0;
        }
        grow(penY + glyph.height + 1);
        for (int row = 0; row < glyph.height; ++row) {
            // Rows in the FreeType bitmap are pitch bytes apart, which may differ from the glyph's
            // width.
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
    grow(1);

    // White pixels whose alpha is the coverage, so the drawing colour tints the text.
    std::vector<uint8_t> rgba(coverage.size() * 4, 255);
    for (size_t i = 0; i < coverage.size(); ++i) {
        rgba[i * 4 + 3] = coverage[i];
    }
    font->atlas_ = std::make_shared<SpriteData>(atlasWidth, atlasHeight, std::move(rgba), atlasWidth, atlasHeight, 0, 1);
    font->atlas_->setWhiteUnderAlpha();
    return font;
}

const Glyph& FontData::glyph(unsigned int code) const
{
    // Codes beyond the table share entry 0, which load leaves empty because it starts at code 32,
    // so they draw nothing and take no width.
    return glyphs_[code < 256 ? code : 0];
}

Font loadFont(const std::string& path, int pixelSize)
{
    std::string error;
    Font font = FontData::load(path, pixelSize, error);
    if (!font) {
        setLastLoadError(error);
    }
    return font;
}

void setFont(const Font& font)
{
    current = font;
}

Font currentFont()
{
    return current;
}

void drawString(const std::string& text, float x, float y)
{
    Renderer* renderer = Renderer::drawing();
    const DrawState& state = drawState();
    if (renderer == nullptr || !current || text.empty() || state.drawsNothing()) {
        return;
    }
    SpriteData& atlas = current->atlas();
    const float baseX = x + state.originX;
    const float baseline = y + state.originY + static_cast<float>(current->ascender());
    // Glyphs sit at whole pixels from the pen: text at a whole-pixel place needs no filtering.
    renderer->use(renderer->spriteTexture(atlas), state.blend,
                  std::floor(baseX) == baseX && std::floor(baseline) == baseline);
    const uint32_t colour = state.vertexColour();
    const float inverseWidth = 1.0f / static_cast<float>(atlas.imageWidth());
    const float inverseHeight = 1.0f / static_cast<float>(atlas.imageHeight());
    current->forEachGlyph(text, [&](const Glyph& glyph, int pen) {
        // Glyphs without a bitmap emit no vertices; forEachGlyph has already counted their advance
        // for the next pen position.
        if (glyph.width > 0) {
            const float left = baseX + static_cast<float>(pen + glyph.offsetX);
            const float top = baseline + static_cast<float>(glyph.offsetY);
            const float right = left + static_cast<float>(glyph.width);
            const float bottom = top + static_cast<float>(glyph.height);
            // Texture coordinates are fractions of the atlas: pixel 128 of 512 becomes 0.25.
            const float u0 = static_cast<float>(glyph.atlasX) * inverseWidth;
            const float v0 = static_cast<float>(glyph.atlasY) * inverseHeight;
            const float u1 = static_cast<float>(glyph.atlasX + glyph.width) * inverseWidth;
            const float v1 = static_cast<float>(glyph.atlasY + glyph.height) * inverseHeight;
            // Two triangles per glyph, which share the diagonal from top left to bottom right.
            Vertex* v = renderer->reserve(6);
            v[0] = Vertex{left, top, u0, v0, colour};
            v[1] = Vertex{right, top, u1, v0, colour};
            v[2] = Vertex{right, bottom, u1, v1, colour};
            v[3] = v[0];
            v[4] = v[2];
            v[5] = Vertex{left, bottom, u0, v1, colour};
        }
    });
}

int stringWidth(const std::string& text)
{
    if (!current) {
        return 0;
    }
    int width = 0;
    // Codes without a glyph have an advance of 0, so the sum matches where drawString's pen ends
    // up.
    FontData::forEachCode(text, [&](unsigned int code) { width += current->glyph(code).advance; });
    return width;
}

int fontHeight()
{
    return current ? current->lineHeight() : 0;
}
