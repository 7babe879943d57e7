// Fonts as the game uses them: loading, the current font, drawn and measured text.
#include <cmath>

#include "platform/DrawState.h"
#include "platform/FontData.h"
#include "platform/PlatformInternal.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/SpriteData.h"

namespace {

// Shared by the text functions below; it keeps the font alive even if the caller drops its own
// pointer.
Font current;

}  // namespace

// Expects whole rows of atlasWidth bytes, since the height comes from the division: 32768 bytes
// make 64 rows. Has to run before atlas() is used, which dereferences the sprite made here.
void FontData::makeAtlas(std::vector<uint8_t> coverage)
{
    // White pixels whose alpha is the coverage, so the drawing colour tints the text.
    const int atlasHeight = static_cast<int>(coverage.size() / atlasWidth);
    std::vector<uint8_t> rgba(coverage.size() * 4, 255);
    for (size_t i = 0; i < coverage.size(); ++i) {
        // Only the fourth byte of each pixel changes; the three colour bytes keep the 255 they
        // were filled with.
        rgba[i * 4 + 3] = coverage[i];
    }
    atlas_ = std::make_shared<SpriteData>(atlasWidth, atlasHeight, std::move(rgba), atlasWidth, atlasHeight, 0, 1);
    atlas_->setWhiteUnderAlpha();
}

const Glyph& FontData::glyph(unsigned int code) const
{
    // Keeps the lookup inside the table for any number. forEachCode itself yields at most 255,
    // from the bytes C3 BF.
    return glyphs_[code < 256 ? code : 0];
}

int FontData::width(const std::string& text) const
{
    // Advances of 8, 3 and 8 give 19. The last character counts with its full advance, not with
    // the edge of its bitmap.
    int total = 0;
    forEachCode(text, [&](unsigned int code) { total += glyph(code).advance; });
    return total;
}

bool FontData::drawsEvery(const std::string& text) const
{
    // One failing character turns this false for good, though the walk still goes to the end. An
    // empty string gives true.
    bool every = true;
    forEachCode(text, [&](unsigned int code) {
        const Glyph& placed = glyph(code);
        every = every && code < 256 && placed.present && !placed.missing;
    });
    return every;
}

Font loadFont(const std::string& path, int pixelSize)
{
    std::string error;
    Font font = FontData::load(path, pixelSize, error);
    if (!font) {
        // The caller gets only null; the reason is left with setLastLoadError.
        setLastLoadError(error);
    }
    return font;
}

void setFont(const Font& font)
{
    // A null font is accepted and turns text off: nothing is drawn and measurements are 0.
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
    const std::shared_ptr<SpriteData>& atlas = current->atlas();
    const float baseX = x + state.originX;
    const float baseline = y + state.originY + static_cast<float>(current->ascender());
    // Glyphs sit at whole pixels from the pen: text at a whole-pixel place needs no filtering.
    renderer->use(atlas, state.blend,
                  std::floor(baseX) == baseX && std::floor(baseline) == baseline);
    const uint32_t colour = state.vertexColour();
    const float inverseWidth = 1.0f / static_cast<float>(atlas->imageWidth());
    const float inverseHeight = 1.0f / static_cast<float>(atlas->imageHeight());
    current->forEachGlyph(text, [&](const Glyph& glyph, int pen) {
        if (glyph.width > 0) {
            const float left = baseX + static_cast<float>(pen + glyph.offsetX);
            const float top = baseline + static_cast<float>(glyph.offsetY);
            const float right = left + static_cast<float>(glyph.width);
            const float bottom = top + static_cast<float>(glyph.height);
            const float u0 = static_cast<float>(glyph.atlasX) * inverseWidth;
            const float v0 = static_cast<float>(glyph.atlasY) * inverseHeight;
            const float u1 = static_cast<float>(glyph.atlasX + glyph.width) * inverseWidth;
            const float v1 = static_cast<float>(glyph.atlasY + glyph.height) * inverseHeight;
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
    // Adds up the same advances that move the pen in drawString, so text can be aligned by this
    // width.
    FontData::forEachCode(text, [&](unsigned int code) { width += current->glyph(code).advance; });
    return width;
}

int fontHeight()
{
    return current ? current->lineHeight() : 0;
}
