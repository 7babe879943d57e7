/*
 * Checks spritesOverlap on small sprites painted pixel by pixel, so that the expected answers can
 * be worked out by counting columns and rows. The helpers make solid or hollow frames, a test
 * places two of them by position, handle or draw state, and the answer is compared with a value
 * worked by hand. Scale, rotation and origin are global drawing settings that reach spritesOverlap
 * without being passed to it, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Draw.h"
#include "platform/Sprite.h"

namespace {

Sprite filled(int w, int h)
{
    Sprite sprite = createSprite(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            writePixel(sprite, 0, x, y, 0xFFFFFFFFu);
        }
    }
    return sprite;
}

// A 10 x 10 frame whose only opaque pixels are its outline.
Sprite ring()
{
    Sprite sprite = createSprite(10, 10);
    // The corners are written twice with the same colour. Columns and rows 1 to 8 stay as
    // createSprite left them, and the tests count on those being transparent.
    for (int i = 0; i < 10; ++i) {
        writePixel(sprite, 0, i, 0, 0xFF00FF00u);
        writePixel(sprite, 0, i, 9, 0xFF00FF00u);
        writePixel(sprite, 0, 0, i, 0xFF00FF00u);
        writePixel(sprite, 0, 9, i, 0xFF00FF00u);
    }
    return sprite;
}

class SpriteOverlap : public ::testing::Test {
protected:
    // Runs after a failed test too, so a scale or rotation set in one test can't shift the
    // placements of the next.
    void TearDown() override
    {
        setDrawScale(1.0f, 1.0f);
        setDrawRotation(0.0f);
        setDrawOrigin(0.0f, 0.0f);
    }
};

struct Case {
    std::string name;
    float bx;
    float by;
    bool overlap;
};

}  // namespace

TEST_F(SpriteOverlap, SharedPixelCountsTouchingEdgesDoNot)
{
    const Sprite a = filled(10, 10);
    const Sprite b = filled(10, 10);
    // a covers columns 0 to 9. With b at 9 both have column 9; with b at 10 it covers 10 to 19 and
    // they share nothing. Fractions go to the nearest pixel, so 9.4 acts as 9 and 9.6 as 10.
    const std::vector<Case> cases = {
        {"one column shared", 9, 0, true},     {"edges touch", 10, 0, false},
        {"one pixel apart", 11, 0, false},     {"one row shared", 0, 9, true},
        {"edges touch below", 0, 10, false},   {"corner pixel shared", 9, 9, true},
        {"corners touch", 10, 10, false},      {"left, one column", -9, 0, true},
        {"left, edges touch", -10, 0, false},  {"fraction under half a pixel", 9.4f, 0, true},
        {"fraction past half a pixel", 9.6f, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spritesOverlap(a, 0, 0, 0, b, c.bx, c.by, 0), c.overlap) << c.name;
        // The answer must not depend on which sprite is passed first.
        EXPECT_EQ(spritesOverlap(b, c.bx, c.by, 0, a, 0, 0, 0), c.overlap) << c.name << " (swapped)";
    }
}

TEST_F(SpriteOverlap, TransparentPixelsNeverCollide)
{
    const Sprite hollow = ring();
    const Sprite dot = filled(2, 2);
    // The dot covers two pixels each way. At (1, 1) it fills 1 to 2, inside the hole although the
    // two frames overlap as rectangles; at (8, 4) it fills columns 8 to 9 and reaches the outline
    // at 9.
    const std::vector<Case> cases = {
        {"inside the hole", 4, 4, false},
        {"on the outline", 0, 4, true},
        {"just inside the outline", 1, 1, false},
        {"straddling the outline", 8, 4, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spritesOverlap(hollow, 0, 0, 0, dot, c.bx, c.by, 0), c.overlap) << c.name;
    }
    // A pixel only half see-through still counts.
    const Sprite faint = createSprite(1, 1);
    // Alpha is the top byte, here 1 of 255, so the least opacity above zero must already collide.
    // The dot at (4, 4) reaches to (5, 5), where this pixel lies.
    writePixel(faint, 0, 0, 0, 0x01000000u);
    EXPECT_TRUE(spritesOverlap(faint, 5, 5, 0, dot, 4, 4, 0));
}

TEST_F(SpriteOverlap, HandlesPlaceTheFrames)
{
    const Sprite a = filled(10, 10);
    const Sprite b = filled(10, 10);
    centreHandle(b);
    // b now spans 5..14 when placed at 10.
    EXPECT_TRUE(spritesOverlap(a, 0, 0, 0, b, 14, 14, 0));
    // Rows still overlap here, so the columns alone decide: b spans 10 to 19, just past a's last
    // column 9.
    EXPECT_FALSE(spritesOverlap(a, 0, 0, 0, b, 15, 0, 0));
}

TEST_F(SpriteOverlap, ScaleGrowsBothAboutTheirHandles)
{
    const Sprite a = filled(10, 10);
    const Sprite b = filled(10, 10);
    setDrawScale(2.0f, 2.0f);
    // Doubled, a covers 0 to 19, so b still meets it at 15 or 19 and is clear of it at 20.
    const std::vector<Case> cases = {
        {"inside the doubled size", 15, 0, true},
        {"doubled edges touch", 20, 0, false},
        {"below, doubled", 0, 19, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spritesOverlap(a, 0, 0, 0, b, c.bx, c.by, 0), c.overlap) << c.name;
    }
    // This replaces the doubled scale rather than multiplying it. At half size a covers 0 to 4, so
    // b at 5 is clear and b at 4 shares a column.
    setDrawScale(0.5f, 0.5f);
    EXPECT_FALSE(spritesOverlap(a, 0, 0, 0, b, 5, 0, 0));
    EXPECT_TRUE(spritesOverlap(a, 0, 0, 0, b, 4, 0, 0));
}

TEST_F(SpriteOverlap, RotationTurnsFramesClockwise)
{
    // A bar ten pixels long to the right of its handle, and a single dot.
    const Sprite bar = filled(10, 1);
    const Sprite dot = filled(1, 1);
    EXPECT_TRUE(spritesOverlap(bar, 0, 0, 0, dot, 5, 0, 0));
    EXPECT_FALSE(spritesOverlap(bar, 0, 0, 0, dot, 0, 5, 0));
    // Turned a quarter clockwise (y grows downward) the bar hangs down; the dot turns with it.
    setDrawRotation(90.0f);
    EXPECT_FALSE(spritesOverlap(bar, 0, 0, 0, dot, 5, 0, 0));
    EXPECT_TRUE(spritesOverlap(bar, 0, 0, 0, dot, 0, 5, 0));
    EXPECT_FALSE(spritesOverlap(bar, 0, 0, 0, dot, 0, 10, 0));
    // A counter-clockwise turn would put the bar above its handle and hit this dot, so this line
    // pins the direction.
    EXPECT_FALSE(spritesOverlap(bar, 0, 0, 0, dot, 0, -1, 0));
}

TEST_F(SpriteOverlap, OriginMovesBothAlike)
{
    const Sprite a = filled(10, 10);
    const Sprite b = ring();
    const Sprite dot = filled(2, 2);
    // The last origin is fractional: both sprites must be rounded alike, or the one-column overlap
    // at 9 and the gap at 10 would change.
    const float origins[][2] = {{0, 0}, {37, -12}, {0.25f, 0.75f}};
    for (const auto& origin : origins) {
        setDrawOrigin(origin[0], origin[1]);
        EXPECT_TRUE(spritesOverlap(a, 0, 0, 0, b, 9, 0, 0));
        EXPECT_FALSE(spritesOverlap(a, 0, 0, 0, b, 10, 0, 0));
        EXPECT_FALSE(spritesOverlap(b, 100, 100, 0, dot, 104, 104, 0));
    }
}

TEST_F(SpriteOverlap, TransformedTestAgreesWithThePlainOne)
{
    // A hair of rotation takes the general path; on whole-pixel placements it must give the same answers.
    const Sprite hollow = ring();
    Sprite blob = createSprite(6, 5);
    for (int y = 0; y < 5; ++y) {
        // A checkerboard: even rows have columns 0, 2 and 4, odd rows 1, 3 and 5. With such gaps,
        // an error of one pixel can change the answer.
        for (int x = (y % 2); x < 6; x += 2) {
            writePixel(blob, 0, x, y, 0xFFFFFFFFu);
        }
    }
    centreHandle(blob);
    // The sweep begins and ends with the blob clear of the ring, whose columns are 0 to 9, and
    // passes through every whole-pixel placement between.
    for (int by = -6; by <= 16; ++by) {
        for (int bx = -6; bx <= 16; ++bx) {
            setDrawRotation(0.0f);
            const bool plain = spritesOverlap(hollow, 0, 0, 0, blob, static_cast<float>(bx), static_cast<float>(by), 0);
            // Over ten pixels this angle moves a point by less than 0.00002 of a pixel, far too
            // little to change which pixels meet. Both rotations are set in every pass because the
            // setting outlasts the call.
            setDrawRotation(0.0001f);
            const bool general = spritesOverlap(hollow, 0, 0, 0, blob, static_cast<float>(bx), static_cast<float>(by), 0);
            EXPECT_EQ(plain, general) << bx << "," << by;
        }
    }
}
