// The choice of how a frame reaches the screen, case by case, and the frame record's comparison with the
// frame on the screen: plain facts in, a plan out, no GL.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

#include "platform/FramePlanner.h"
#include "platform/FrameRecord.h"

namespace {

struct PlanCase {
    const char* name;
    PictureHolds picture;
    FrameFacts facts;
    FramePlan plan;
};

// A frame like the one on the screen but for a few triangles; each case changes one fact.
FrameFacts small()
{
    FrameFacts f;
    f.sameBatches = true;
    f.changedPixels = 4000;
    return f;
}

template <typename Change>
FrameFacts with(Change change)
{
    FrameFacts f = small();
    change(f);
    return f;
}

}  // namespace

TEST(FramePlanner, EachCombinationOfFactsGetsItsPlan)
{
    constexpr PictureHolds shown = PictureHolds::ShownFrame;
    constexpr PictureHolds older = PictureHolds::OlderFrame;
    const PlanCase cases[] = {
        {"equal to the frame shown", shown, with([](FrameFacts& f) { f.sameAsShown = true; f.changedPixels = 0; }),
         FramePlan::Skip},
        {"equal, but a texture changed", shown,
         with([](FrameFacts& f) { f.sameAsShown = true; f.changedPixels = 0; f.texturesChanged = true; }),
         FramePlan::IntoPicture},
        {"equal, but a draw was asked for", shown,
         with([](FrameFacts& f) { f.sameAsShown = true; f.changedPixels = 0; f.forced = true; }),
         FramePlan::IntoPicture},
        {"equal, but the window changed size", shown,
         with([](FrameFacts& f) { f.sameAsShown = true; f.changedPixels = 0; f.sizeChanged = true; }),
         FramePlan::IntoPicture},
        {"resting", shown, with([](FrameFacts& f) { f.resting = true; }), FramePlan::Rest},
        {"resting, but partly sent already", shown,
         with([](FrameFacts& f) { f.resting = true; f.nothingSent = false; }), FramePlan::IntoPicture},
        {"resting, but a draw was asked for", shown, with([](FrameFacts& f) { f.resting = true; f.forced = true; }),
         FramePlan::IntoPicture},
        {"a small change over the frame shown", shown, small(), FramePlan::DrawAreas},
        {"a small change, exactly half the picture", shown,
         with([](FrameFacts& f) { f.changedPixels = FramePlanner::mostPartlyDrawnPixels; }), FramePlan::DrawAreas},
        {"a change over more than half the picture", shown,
         with([](FrameFacts& f) { f.changedPixels = FramePlanner::mostPartlyDrawnPixels + 1; }),
         FramePlan::IntoPicture},
        {"a small change, but nothing was shown yet", older, small(), FramePlan::IntoPicture},
        {"a small change, but a texture changed", shown, with([](FrameFacts& f) { f.texturesChanged = true; }),
         FramePlan::IntoPicture},
        {"a small change, but partly sent already", shown, with([](FrameFacts& f) { f.nothingSent = false; }),
         FramePlan::IntoPicture},
        {"new batches", shown, with([](FrameFacts& f) { f.sameBatches = false; f.changedPixels = 0; }),
         FramePlan::IntoPicture},
        {"new batches, a small change", shown, with([](FrameFacts& f) { f.sameBatches = false; }),
         FramePlan::DrawAreas},
        {"same batches, nothing visible changed", shown, with([](FrameFacts& f) { f.changedPixels = 0; }),
         FramePlan::IntoPicture},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FramePlanner(c.picture).plan(c.facts), c.plan);
    }
}

TEST(FramePlanner, NeverLeavesThePictureOlderThanTheWindow)
{
    // Every combination of facts, over either picture: a frame that reaches the window has gone through
    // the picture, which then holds it, and only a picture holding the frame on the screen is drawn over
    // in part.
    const long changes[] = {0, 4000, FramePlanner::mostPartlyDrawnPixels, FramePlanner::mostPartlyDrawnPixels + 1};
    int combinations = 0;
    for (const PictureHolds before : {PictureHolds::ShownFrame, PictureHolds::OlderFrame}) {
        for (unsigned bits = 0; bits < (1u << 7); ++bits) {
            for (const long changed : changes) {
                FrameFacts f;
                f.forced = (bits & 1u) != 0;
                f.texturesChanged = (bits & 2u) != 0;
                f.sizeChanged = (bits & 4u) != 0;
                f.sameAsShown = (bits & 8u) != 0;
                f.sameBatches = (bits & 16u) != 0;
                f.nothingSent = (bits & 32u) != 0;
                f.resting = (bits & 64u) != 0;
                f.changedPixels = changed;
                FramePlanner planner(before);
                const FramePlan plan = planner.plan(f);
                planner.carriedOut(plan);
                SCOPED_TRACE(::testing::Message() << "facts " << bits << ", " << changed << " pixels: " << plan);
                if (plan == FramePlan::Skip || plan == FramePlan::Rest) {
                    // The window keeps its frame, and the picture what it held.
                    EXPECT_EQ(planner.picture(), before);
                } else {
                    EXPECT_EQ(planner.picture(), PictureHolds::ShownFrame);
                }
                if (plan == FramePlan::DrawAreas) {
                    EXPECT_EQ(before, PictureHolds::ShownFrame);
                }
                ++combinations;
            }
        }
    }
    EXPECT_EQ(combinations, 2 * 128 * 4);
}

TEST(FramePlanner, ThePictureHoldsTheShownFrameOnceAFrameIsDrawn)
{
    FramePlanner planner;
    // Nothing was ever drawn into the picture.
    EXPECT_EQ(planner.picture(), PictureHolds::OlderFrame);
    EXPECT_FALSE(planner.wantsChangedAreas(small()));
    EXPECT_EQ(planner.plan(small()), FramePlan::IntoPicture);
    planner.carriedOut(FramePlan::IntoPicture);
    EXPECT_EQ(planner.picture(), PictureHolds::ShownFrame);
    EXPECT_TRUE(planner.wantsChangedAreas(small()));
    for (const FramePlan unchanged : {FramePlan::Skip, FramePlan::Rest, FramePlan::DrawAreas, FramePlan::IntoPicture}) {
        planner.carriedOut(unchanged);
        EXPECT_EQ(planner.picture(), PictureHolds::ShownFrame) << unchanged;
        // The frame after any of them can be drawn in part.
        EXPECT_EQ(planner.plan(small()), FramePlan::DrawAreas) << unchanged;
    }
}

namespace {

// Records a quad of the white texture at (x, y), w x h.
void quad(FrameRecord& record, float x, float y, float w, float h, Blend blend = Blend::Alpha)
{
    record.use(1, blend, false);
    Vertex* v = record.reserve(6);
    const Vertex corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        v[i] = corners[order[i]];
    }
}

}  // namespace

TEST(FrameRecord, ChangedAreasCoverOldAndNewPlacesAndNothingElse)
{
    FrameRecord shown;
    quad(shown, 10, 10, 20, 20);
    quad(shown, 500, 400, 10, 10);
    std::vector<FrameArea> areas;

    FrameRecord same;
    quad(same, 10, 10, 20, 20);
    quad(same, 500, 400, 10, 10);
    EXPECT_TRUE(same.sameAs(shown));
    same.changedAreas(shown, areas);
    EXPECT_TRUE(areas.empty());

    // The first quad moved 5 to the right: one area around both places, one pixel more all round.
    FrameRecord moved;
    quad(moved, 15, 10, 20, 20);
    quad(moved, 500, 400, 10, 10);
    EXPECT_FALSE(moved.sameAs(shown));
    EXPECT_TRUE(moved.sameBatchesAs(shown));
    moved.changedAreas(shown, areas);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0], (FrameArea{9, 9, 36, 31}));

    // Another blend makes other batches, with none alike at either end: every triangle of both changed.
    FrameRecord reblended;
    quad(reblended, 10, 10, 20, 20, Blend::Light);
    quad(reblended, 500, 400, 10, 10);
    EXPECT_FALSE(reblended.sameBatchesAs(shown));
    reblended.changedAreas(shown, areas);
    EXPECT_EQ(areas, (std::vector<FrameArea>{{9, 9, 31, 31}, {499, 399, 511, 411}}));

    // A thing that appears between batches both frames have (a blinking light): only where it is, though
    // the batches after it start further on.
    FrameRecord lit;
    quad(lit, 10, 10, 20, 20);
    quad(lit, 200, 200, 4, 4, Blend::Light);
    quad(lit, 500, 400, 10, 10, Blend::Shade);
    FrameRecord dark;
    quad(dark, 10, 10, 20, 20);
    quad(dark, 500, 400, 10, 10, Blend::Shade);
    lit.changedAreas(dark, areas);
    EXPECT_EQ(areas, (std::vector<FrameArea>{{199, 199, 205, 205}}));
    // And where it went, when it goes; a batch after it that moved is found as well.
    FrameRecord darkMoved;
    quad(darkMoved, 10, 10, 20, 20);
    quad(darkMoved, 600, 400, 10, 10, Blend::Shade);
    darkMoved.changedAreas(lit, areas);
    EXPECT_EQ(areas, (std::vector<FrameArea>{{499, 399, 611, 411}, {199, 199, 205, 205}}));

    // A vertex that is not a number says nothing of where it lands: no areas, even beside a valid change.
    FrameRecord broken;
    quad(broken, 15, 10, 20, 20);
    quad(broken, 500, 400, 10, 10);
    const_cast<Vertex&>(broken.vertices()[7]).x = std::numeric_limits<float>::quiet_NaN();
    broken.changedAreas(shown, areas);
    EXPECT_TRUE(areas.empty());
}

TEST(FrameRecord, QuadsOfOneTextureAndBlendShareABatchAndOpaqueBandsHideWhatIsUnder)
{
    FrameRecord record;
    quad(record, 0, 0, 800, 600);
    quad(record, 0, 0, 10, 10, Blend::Light);
    quad(record, 0, 0, 10, 10, Blend::Light);
    ASSERT_EQ(record.batches().size(), 2u);
    EXPECT_EQ(record.batches()[1].count, 12);
    quad(record, 0, 0, 800, 100, Blend::Solid);
    record.noteOpaqueRows(0, 100);
    // The band hides the top 100 rows from the batches before it, not from its own.
    EXPECT_EQ(record.visiblePart(0, FrameRecord::wholePicture), (FrameArea{0, 100, 800, 600}));
    EXPECT_EQ(record.visiblePart(2, FrameRecord::wholePicture), FrameRecord::wholePicture);
    EXPECT_EQ(record.visiblePart(1, FrameArea{0, 20, 50, 80}).pixels(), 0);
}

TEST(FrameRecord, OpaqueRectanglesAreCutOutOfTheBackdropsUnderThemOnly)
{
    FrameRecord record;
    // The sky, a busy batch of many small quads, then an opaque wall and a small opaque window.
    quad(record, 0, 0, 800, 600, Blend::Solid);
    for (int i = 0; i < 5; ++i) {
        quad(record, 100.0f + 50.0f * static_cast<float>(i), 100, 40, 40, Blend::Light);
    }
    quad(record, 200, 300, 100, 100, Blend::Solid);
    record.noteOpaqueArea(200, 300, 300, 400);
    quad(record, 600, 20, 10, 10, Blend::Mask);
    record.noteOpaqueArea(600, 20, 610, 30);
    // Half a pixel off the grid the wall covers the pixel centres from 201 to 299 across.
    quad(record, 400.5f, 300.5f, 100, 100, Blend::Alpha);
    record.noteOpaqueArea(400.5f, 300.5f, 500.5f, 400.5f);
    ASSERT_EQ(record.batches().size(), 5u);
    std::vector<FrameArea> parts;
    const auto pixels = [&] {
        long total = 0;
        for (const FrameArea& p : parts) {
            total += p.pixels();
        }
        return total;
    };
    struct Case {
        const char* name;
        std::size_t batch;
        FrameArea area;
        long pixels;
    };
    const Case cases[] = {
        // The backdrop loses both walls (the window is too small to count).
        {"sky, whole picture", 0, FrameRecord::wholePicture, 800L * 600 - 2 * 100 * 100},
        {"sky, an area across the first wall's edge", 0, {150, 350, 250, 450}, 100L * 100 - 50 * 50},
        {"sky, an area inside the first wall", 0, {210, 310, 290, 390}, 0},
        // Too many quads to be worth cutting: drawn whole.
        {"the busy batch", 1, FrameRecord::wholePicture, 800L * 600},
        // A wall hides only what is before it: the second wall still shows over the first's place.
        {"the first wall", 2, FrameRecord::wholePicture, 800L * 600 - 100 * 100},
        {"the last wall", 4, FrameRecord::wholePicture, 800L * 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record.visibleParts(c.batch, c.area, parts);
        EXPECT_EQ(pixels(), c.pixels);
        // The parts do not overlap and stay in the area.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_GE(parts[i].left, c.area.left);
            EXPECT_GE(parts[i].top, c.area.top);
            EXPECT_LE(parts[i].right, c.area.right);
            EXPECT_LE(parts[i].bottom, c.area.bottom);
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const FrameArea overlap{std::max(parts[i].left, parts[j].left), std::max(parts[i].top, parts[j].top),
                                        std::min(parts[i].right, parts[j].right),
                                        std::min(parts[i].bottom, parts[j].bottom)};
                EXPECT_EQ(overlap.pixels(), 0);
            }
        }
    }
    // Half a pixel off the grid, the second wall covers the pixel centres of columns 400 to 499, rows 300
    // to 399: the sky is left out there and nowhere beside.
    record.visibleParts(0, FrameRecord::wholePicture, parts);
    const auto shows = [&](int x, int y) {
        return std::any_of(parts.begin(), parts.end(),
                           [&](const FrameArea& p) { return x >= p.left && x < p.right && y >= p.top && y < p.bottom; });
    };
    for (const auto& [x, y, shown] : {std::tuple{400, 300, false}, std::tuple{499, 399, false}, std::tuple{399, 350, true},
                                      std::tuple{500, 350, true}, std::tuple{450, 299, true}, std::tuple{450, 400, true}}) {
        EXPECT_EQ(shows(x, y), shown) << x << ", " << y;
    }
    // A full-width opaque rectangle is a band: it hides its rows from every batch before it.
    FrameRecord banded;
    quad(banded, 0, 0, 10, 10, Blend::Light);
    for (int i = 0; i < 5; ++i) {
        quad(banded, 0, 0, 10, 10, Blend::Light);
    }
    quad(banded, 0, 500, 800, 100, Blend::Solid);
    banded.noteOpaqueArea(0, 500, 800, 600);
    banded.visibleParts(0, FrameRecord::wholePicture, parts);
    EXPECT_EQ(parts, (std::vector<FrameArea>{{0, 0, 800, 500}}));
}

TEST(FrameRecord, DrawingAPartSendsOnlyTheTrianglesThatMayReachIt)
{
    FrameRecord record;
    // A backdrop larger than any part, then one batch of three small quads (vertices 6 to 11, 12 to 17 and
    // 18 to 23).
    quad(record, 0, 0, 800, 600, Blend::Solid);
    quad(record, 10, 10, 20, 20);
    quad(record, 300, 300, 10, 10);
    quad(record, 600, 500, 20, 20);
    ASSERT_EQ(record.batches().size(), 2u);
    struct Case {
        const char* name;
        FrameArea area;
        FrameRecord::Span backdrop;
        FrameRecord::Span quads;
    };
    const Case cases[] = {
        {"around the middle quad only", {295, 295, 315, 315}, {0, 6}, {12, 6}},
        {"over the first and the last: the one between is sent too", {0, 0, 800, 600}, {0, 6}, {6, 18}},
        {"inside the first quad, no corner of it within", {15, 15, 20, 20}, {0, 6}, {6, 6}},
        {"over nothing but the backdrop", {100, 400, 120, 420}, {0, 6}, {6, 0}},
        {"a pixel's gap past the last quad's corner", {621, 521, 640, 540}, {0, 6}, {18, 6}},
        {"two pixels' gap past it", {622, 522, 640, 540}, {0, 6}, {6, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(record.partWithin(0, c.area), c.backdrop);
        EXPECT_EQ(record.partWithin(1, c.area), c.quads);
    }
    // A corner that is not a number says nothing of where the triangle lands: it is sent wherever the part.
    const_cast<Vertex&>(record.vertices()[13]).y = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(record.partWithin(1, FrameArea{100, 400, 120, 420}), (FrameRecord::Span{12, 3}));
}

TEST(FrameRecord, ManyChangesFarApartStayAFewSmallAreas)
{
    // Ten small things far apart (twinkling stars), each a pixel brighter than in the frame shown.
    FrameRecord shown;
    FrameRecord now;
    std::vector<FrameArea> places;
    for (int i = 0; i < 10; ++i) {
        const float x = 20.0f + 75.0f * static_cast<float>(i);
        const float y = i % 2 == 0 ? 40.0f : 500.0f;
        quad(shown, x, y, 6, 6);
        quad(now, x, y, 6, 6);
        Vertex* v = const_cast<Vertex*>(now.vertices().data()) + 6 * i;
        for (int k = 0; k < 6; ++k) {
            v[k].colour = 0xFFFEFEFEu;
        }
        places.push_back(FrameArea{static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + 6,
                                   static_cast<int>(y) + 6});
    }
    std::vector<FrameArea> areas;
    now.changedAreas(shown, areas);
    ASSERT_FALSE(areas.empty());
    EXPECT_LE(areas.size(), 8u);
    long pixels = 0;
    for (const FrameArea& a : areas) {
        pixels += a.pixels();
    }
    // Ten areas of 8 x 8 with the pixel around each; the two pairs joined add a little. Their bounding box
    // would be most of the picture.
    EXPECT_LT(pixels, 4000);
    for (const FrameArea& place : places) {
        SCOPED_TRACE(place.left);
        EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [&](const FrameArea& a) {
            return a.left <= place.left && a.top <= place.top && a.right >= place.right && a.bottom >= place.bottom;
        }));
    }
}
