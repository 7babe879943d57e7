// The fonts' glyph files baked for the browser build: read back, they give exactly the font the desktop
// rasterises (so text is the same pixels in both builds), and a damaged one is refused with a reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "platform/FontData.h"

namespace {

// The font and its atlas coverage are kept together because baked() needs both to write the glyph
// file.
struct Rasterised {
    FontData font;
    std::vector<uint8_t> coverage;
};

// The result goes out through a parameter because ASSERT_TRUE can only be used in a function
// returning void.
void rasterise(Rasterised& out, const std::string& file, int size)
{
    std::string error;
    ASSERT_TRUE(FontData::rasterise(std::string(buildPaths::dataDir) + file, size, out.font, out.coverage, error)) << error;
}

}  // namespace

TEST(FontBaked, ReadBackItIsTheRasterisedFont)
{
    for (const auto& [file, size] : {std::pair{"fonts/GenBasB.ttf", 20}, std::pair{"fonts/DurizaZodo.ttf", 9}}) {
        Rasterised raster;
        rasterise(raster, file, size);
        FontData baked;
        std::vector<uint8_t> coverage;
        std::string error;
        // The round trip stays in memory: the bytes from baked() go straight into readBaked, with
        // no file between.
        ASSERT_TRUE(FontData::readBaked(raster.font.baked(raster.coverage), baked, coverage, error)) << error;
        EXPECT_EQ(coverage, raster.coverage) << file;
        EXPECT_EQ(baked.ascender(), raster.font.ascender());
        EXPECT_EQ(baked.lineHeight(), raster.font.lineHeight());
        // Codes without a glyph are compared too, so a glyph missing on one side only is caught by
        // its present flag.
        for (unsigned int code = 0; code < 256; ++code) {
            const Glyph& a = raster.font.glyph(code);
            const Glyph& b = baked.glyph(code);
            EXPECT_TRUE(a.present == b.present && a.atlasX == b.atlasX && a.atlasY == b.atlasY && a.width == b.width
                        && a.height == b.height && a.offsetX == b.offsetX && a.offsetY == b.offsetY
                        && a.advance == b.advance)
                << file << " glyph " << code;
        }
    }
}

TEST(FontBaked, DamagedFilesAreRefused)
{
    Rasterised raster;
    rasterise(raster, "fonts/GenBasB.ttf", 14);
    const std::string good = raster.font.baked(raster.coverage);
    // The inner find gives the first line feed and the outer one the second, so this is the start
    // of the third line. In "a\nb\nc" they are at 1 and 3, which gives 4.
    const std::size_t firstGlyph = good.find('\n', good.find('\n') + 1) + 1;
    // Each case but the empty one damages good in a single place, so the refusal comes from that
    // damage. The bad glyph lines are inserted before the intact ones, and the atlas loses just
    // its last byte.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"another format", "OVIX glyphs 2" + good.substr(good.find('\n'))},
        {"a glyph outside the atlas", good.substr(0, firstGlyph) + "65 600 0 10 10 0 0 10\n" + good.substr(firstGlyph)},
        {"a glyph line cut short", good.substr(0, firstGlyph) + "65 1 1\n" + good.substr(firstGlyph)},
        {"the atlas cut short", good.substr(0, good.size() - 1)},
    };
    for (const auto& c : cases) {
        FontData font;
        std::vector<uint8_t> coverage;
        std::string error;
        EXPECT_FALSE(FontData::readBaked(c.bytes, font, coverage, error)) << c.what;
        // Returning false is not enough: the reason must be filled in as well.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}
