// The data generator's pictures with words, as a player sees them: the credits panel speaks the player's
// language and its CLOSE plate hides the title's CREDITS under it; the top panel's labels are whole, in
// every language, and keep clear of the readouts beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "platform/Sprite.h"

namespace {

const char* const languages[] = {"en", "de", "fr", "es"};

// A picture of a language: its own, else the English one the game falls back to.
std::string pictureOf(const std::string& language, const std::string& name)
{
    const std::string own = std::string(buildPaths::dataDir) + "lang/" + language + "/" + name;
    return language != "en" && std::filesystem::exists(own) ? own : std::string(buildPaths::dataDir) + name;
}

int channel(uint32_t argb, int shift)
{
    return static_cast<int>((argb >> shift) & 0xFF);
}

// How far a colour is from the line from `from` to `to` (the blends of a label over the panel), in channel
// units.
double offTheBlend(uint32_t colour, uint32_t from, uint32_t to)
{
    double along = 0.0;
    double length = 0.0;
    for (const int shift : {16, 8, 0}) {
        const double d = channel(to, shift) - channel(from, shift);
        along += (channel(colour, shift) - channel(from, shift)) * d;
        length += d * d;
    }
    const double t = std::clamp(along / length, 0.0, 1.0);
    double distance = 0.0;
    for (const int shift : {16, 8, 0}) {
        const double blend = channel(from, shift) + t * (channel(to, shift) - channel(from, shift));
        distance += (channel(colour, shift) - blend) * (channel(colour, shift) - blend);
    }
    return std::sqrt(distance);
}

}  // namespace

TEST(PicturesWithWords, TheCreditsSpeakThePlayersLanguageAndHideTheTitlesPlate)
{
    const Sprite english = loadSprite(pictureOf("en", "credits.png"));
    ASSERT_TRUE(english);
    for (const char* language : languages) {
        const Sprite credits = loadSprite(pictureOf(language, "credits.png"));
        ASSERT_TRUE(credits) << language;
        if (std::string(language) != "en") {
            EXPECT_TRUE(std::filesystem::exists(std::string(buildPaths::dataDir) + "lang/" + language + "/credits.png"))
                << language << ": the credits are shown in English";
        }
        // The CLOSE plate lies over the title's CREDITS plate (494, 487, 127 x 66, rounded corners): at full
        // opacity nothing of the word under it may show through.
        int seeThrough = 0;
        for (int y = 487 + 4; y < 487 + 66 - 4; ++y) {
            for (int x = 494 + 4; x < 494 + 127 - 4; ++x) {
                seeThrough += channel(readPixel(credits, 0, x, y), 24) < 255 ? 1 : 0;
            }
        }
        EXPECT_EQ(seeThrough, 0) << language << ": the title's plate shows through CLOSE";
    }
}

TEST(PicturesWithWords, TheTopPanelsLabelsAreWholeAndClearOfTheirReadouts)
{
    const uint32_t labelColour = 0xFF9FB4C8;
    // Each label's band of rows, from a column of bare panel left of it (the colour the label is blended
    // over in that row) to the frame of its readout; nothing but the label blended over the panel lies
    // between, and the columns just before the frame stay bare.
    const struct {
        const char* label;
        int bare;
        int frame;
        int top;
        int bottom;
    } bands[] = {
        {"PODS", 2, 46, 27, 42},
        {"HULL", 689, 741, 11, 26},
    };
    for (const char* language : languages) {
        const Sprite panel = loadSprite(pictureOf(language, "UI_top.png"));
        ASSERT_TRUE(panel) << language;
        for (const auto& band : bands) {
            int foreign = 0;
            int touching = 0;
            for (int y = band.top; y < band.bottom; ++y) {
                const uint32_t bare = readPixel(panel, 0, band.bare, y);
                for (int x = band.bare; x < band.frame; ++x) {
                    const uint32_t colour = readPixel(panel, 0, x, y);
                    // The brushed panel's faint streaks stay within a few units of the blend.
                    const bool inked = offTheBlend(colour, bare, labelColour) < 14.0 &&
                                       std::abs(channel(colour, 0) - channel(bare, 0)) > 30;
                    foreign += offTheBlend(colour, bare, labelColour) >= 14.0 ? 1 : 0;
                    touching += inked && x >= band.frame - 2 ? 1 : 0;
                }
            }
            EXPECT_EQ(foreign, 0) << language << ": something is drawn over the label " << band.label;
            EXPECT_EQ(touching, 0) << language << ": the label " << band.label << " touches its readout";
        }
    }
}
