// The presenter carries each plan out through a device: what it asks a fake device to do, frame by frame,
// for the ways a frame can go (whole into the window or the picture, in part, skipped, rested), with no GL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FramePresenter.h"

namespace {

std::string areaText(const FrameArea& a)
{
    return std::to_string(a.left) + "," + std::to_string(a.top) + "," + std::to_string(a.right) + ","
           + std::to_string(a.bottom);
}

// Writes down every call, as "clear window 0,0,800,600" and the like.
class FakeDevice final : public FrameDevice {
public:
    std::vector<std::string> calls;
    bool texturesChanged = false;
    int frames = 0;
    // The vertices of the last record drawn over the window.
    std::vector<Vertex> overVertices;

    bool prepareTextures() override
    {
        const bool changed = texturesChanged;
        texturesChanged = false;
        return changed;
    }
    void clear(DrawTarget target, const FrameArea& area) override
    {
        calls.push_back("clear " + name(target) + " " + areaText(area));
    }
    void send(const FrameRecord& record, DrawTarget target, const FrameArea& area, bool again) override
    {
        calls.push_back("send " + std::to_string(record.batches().size()) + " " + name(target) + " " + areaText(area)
                        + (again ? " again" : ""));
    }
    void showPicture(int width, int height) override
    {
        calls.push_back("show " + std::to_string(width) + "x" + std::to_string(height));
    }
    void showAreas(int width, int height, const std::vector<FrameArea>& areas) override
    {
        std::string text = "show " + std::to_string(width) + "x" + std::to_string(height);
        for (const FrameArea& area : areas) {
            text += " " + areaText(area);
        }
        calls.push_back(text);
    }
    void sendOverWindow(const FrameRecord& record, int width, int height) override
    {
        calls.push_back("over " + std::to_string(width) + "x" + std::to_string(height));
        overVertices = record.vertices();
    }
    void readBack(DrawTarget target, std::vector<uint8_t>& rgb) override
    {
        calls.push_back("read " + name(target));
        rgb.assign(3, 0);
    }
    void finish() override {}
    void endFrame() override { ++frames; }

private:
    static std::string name(DrawTarget target) { return target == DrawTarget::Window ? "window" : "picture"; }
};

// Records a quad of texture 1 at (x, y), w x h.
void quad(FrameRecord& record, float x, float y, float w, float h)
{
    record.use(1, Blend::Alpha, false);
    Vertex* v = record.reserve(6);
    const Vertex corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        v[i] = corners[order[i]];
    }
}

struct Fixture {
    FakeDevice device;
    FramePresenter presenter{device};
    long frame = 0;

    // Records a scene with the small quad at x and presents it in a window of that size.
    PresentedFrame show(float x, int width = 800, int height = 600, int pointerX = 0)
    {
        device.calls.clear();
        presenter.clear();
        quad(presenter.record(), 0, 0, 800, 600);
        quad(presenter.record(), x, 300, 10, 10);
        return presenter.present(FrameMoment{width, height, ++frame, pointerX, 0});
    }
};

}  // namespace

TEST(FramePresenter, CarriesEachPlanOutThroughTheDevice)
{
    Fixture f;
    const std::vector<std::string> whole = {"clear picture 0,0,800,600", "send 1 picture 0,0,800,600", "show 800x600"};
    // Nothing shown yet: drawn whole into the picture, then shown.
    PresentedFrame p = f.show(100);
    EXPECT_EQ(p.plan, FramePlan::IntoPicture);
    EXPECT_TRUE(p.needsSwap());
    EXPECT_EQ(f.device.calls, whole);
    // The same again: nothing drawn, nothing to swap.
    p = f.show(100);
    EXPECT_EQ(p.plan, FramePlan::Skip);
    EXPECT_FALSE(p.needsSwap());
    EXPECT_TRUE(f.device.calls.empty());
    // Moved: the picture holds the frame on the screen, so only the area around its old and new places is
    // drawn, with the areas handed back.
    p = f.show(120);
    ASSERT_EQ(p.plan, FramePlan::DrawAreas);
    ASSERT_EQ(p.areas.size(), 1u);
    EXPECT_EQ(p.areas[0], (FrameArea{99, 299, 131, 311}));
    EXPECT_EQ(f.device.calls, (std::vector<std::string>{"clear picture 99,299,131,311",
                                                         "send 1 picture 99,299,131,311", "show 800x600"}));
    // A changed texture may hide anywhere: drawn whole, into the picture.
    f.device.texturesChanged = true;
    p = f.show(130);
    EXPECT_EQ(p.plan, FramePlan::IntoPicture);
    EXPECT_TRUE(p.areas.empty());
    EXPECT_EQ(f.device.calls, whole);
    // A larger window: drawn whole once more, then scaled into the window.
    p = f.show(130, 1024, 768);
    EXPECT_EQ(p.plan, FramePlan::IntoPicture);
    EXPECT_EQ(f.device.calls.back(), "show 1024x768");
    // And the frame after it in part again, at that size too.
    p = f.show(140, 1024, 768);
    EXPECT_EQ(p.plan, FramePlan::DrawAreas);
    EXPECT_EQ(f.presenter.counts().shown, 5);
    EXPECT_EQ(f.presenter.counts().skipped, 1);
    EXPECT_EQ(f.presenter.counts().partlyDrawn, 2);
    // The device is told every frame's end, shown or not (textures let go then are deleted).
    EXPECT_EQ(f.device.frames, 6);
}

TEST(FramePresenter, ARestfulSceneShowsOneFrameInFourUnlessThePointerMoves)
{
    Fixture f;
    f.presenter.setRestful(true);
    std::string plans;
    for (int i = 0; i < 8; ++i) {
        // Every frame differs; the pointer moves once, at the sixth.
        const PresentedFrame p = f.show(static_cast<float>(100 + i * 50), 800, 600, i >= 5 ? 7 : 0);
        plans += p.needsSwap() ? 'S' : '-';
        if (!p.needsSwap()) {
            EXPECT_TRUE(f.device.calls.empty());
        }
    }
    // Frames 1 to 8: the first is forced, 4 and 8 are every fourth, 6 has the pointer moved.
    EXPECT_EQ(plans, "S--S-S-S");
}

TEST(FramePresenter, AScreenshotDrawsWhatThePictureLacks)
{
    Fixture f;
    std::vector<uint8_t> rgb;
    f.show(100);
    // The frame on the screen is in the picture: read as it is.
    f.device.calls.clear();
    f.presenter.readPicture(rgb);
    f.presenter.readPicture(rgb);
    EXPECT_EQ(f.device.calls, (std::vector<std::string>{"read picture", "read picture"}));
    // A frame read while it is recorded is drawn into the picture, and not drawn again when shown.
    f.device.calls.clear();
    f.presenter.clear();
    quad(f.presenter.record(), 0, 0, 800, 600);
    quad(f.presenter.record(), 200, 300, 10, 10);
    f.presenter.readPicture(rgb);
    const PresentedFrame p = f.presenter.present(FrameMoment{800, 600, 2, 0, 0});
    EXPECT_EQ(p.plan, FramePlan::IntoPicture);
    EXPECT_EQ(f.device.calls, (std::vector<std::string>{"clear picture 0,0,800,600", "send 1 picture 0,0,800,600",
                                                         "read picture", "show 800x600"}));
}

TEST(FramePresenter, WhatGoesOverTheWindowIsDrawnAfterThePictureAndLeftOutOfScreenshots)
{
    Fixture f;
    const auto showWithOver = [&f](float overX, int width, int height) {
        f.device.calls.clear();
        f.presenter.clear();
        quad(f.presenter.record(), 0, 0, 800, 600);
        f.presenter.drawOverWindow(true);
        // Reaches from the bar left of the picture to the one right of it, in the picture's coordinates.
        quad(f.presenter.record(), overX, 0, 1000, 600);
        f.presenter.drawOverWindow(false);
        return f.presenter.present(FrameMoment{width, height, ++f.frame, 0, 0});
    };
    // A window wider than the picture: 800 x 600 sits in the middle of 1000 x 600, 100 pixels each side.
    PresentedFrame p = showWithOver(-100, 1000, 600);
    EXPECT_EQ(p.plan, FramePlan::IntoPicture);
    EXPECT_EQ(f.device.calls, (std::vector<std::string>{"clear picture 0,0,800,600", "send 1 picture 0,0,800,600",
                                                         "show 1000x600", "over 1000x600"}));
    // The quad's corners land on the window's edges, in the device's 800 x 600 spread over the window.
    ASSERT_EQ(f.device.overVertices.size(), 6u);
    EXPECT_FLOAT_EQ(f.device.overVertices[0].x, 0.0f);
    EXPECT_FLOAT_EQ(f.device.overVertices[1].x, 800.0f);
    EXPECT_FLOAT_EQ(f.device.overVertices[2].y, 600.0f);
    // Only the controls over the window changed: the picture is the same, but the frame is shown again.
    p = showWithOver(-90, 1000, 600);
    EXPECT_TRUE(p.needsSwap());
    EXPECT_EQ(f.device.calls.back(), "over 1000x600");
    // Nothing changed at all: skipped.
    p = showWithOver(-90, 1000, 600);
    EXPECT_EQ(p.plan, FramePlan::Skip);
    // The picture read back is drawn from the picture's own record only, even when read mid-drawing.
    f.device.calls.clear();
    f.presenter.clear();
    quad(f.presenter.record(), 0, 0, 800, 600);
    f.presenter.drawOverWindow(true);
    quad(f.presenter.record(), -100, 0, 10, 10);
    std::vector<uint8_t> rgb;
    f.presenter.readPicture(rgb);
    // Drawing after the read goes into the picture again.
    quad(f.presenter.record(), 5, 5, 10, 10);
    EXPECT_EQ(f.device.calls, (std::vector<std::string>{"clear picture 0,0,800,600", "send 1 picture 0,0,800,600",
                                                         "read picture"}));
    p = f.presenter.present(FrameMoment{1000, 600, ++f.frame, 0, 0});
    EXPECT_EQ(f.device.overVertices.size(), 6u);
}

TEST(FramePresenter, AWindowThatKeepsItsPictureIsGivenOnlyTheAreasThatChanged)
{
    Fixture f;
    const auto show = [&f](float x, int width, int height, bool keeps, bool over) {
        f.device.calls.clear();
        f.presenter.clear();
        quad(f.presenter.record(), 0, 0, 800, 600);
        quad(f.presenter.record(), x, 300, 10, 10);
        if (over) {
            f.presenter.drawOverWindow(true);
            quad(f.presenter.record(), 700, 500, 50, 50);
        }
        FrameMoment moment{width, height, ++f.frame, 0, 0};
        moment.keepsPicture = keeps;
        return f.presenter.present(moment);
    };
    struct Case {
        const char* name;
        int width;
        int height;
        bool keeps;
        bool over;
        std::vector<std::string> shown;
    };
    // The area drawn again is 109,299,131,311 each time.
    const Case cases[] = {
        {"a window at the picture's size: the area, to the same place", 800, 600, true, false,
         {"show 800x600 109,299,131,311"}},
        {"a wider window: the picture unscaled between bars, the area moved with it", 1000, 600, true, false,
         {"show 1000x600 209,299,231,311"}},
        {"twice the size: twice the area, and a picture pixel and a window pixel more all round", 1600, 1200, true,
         false, {"show 1600x1200 215,595,265,625"}},
        {"full HD: scaled 1.8 between bars 240 wide", 1920, 1080, true, false, {"show 1920x1080 433,535,479,563"}},
        {"a window that does not keep its picture", 800, 600, false, false, {"show 800x600"}},
        {"scaled, in a window that does not keep its picture", 1920, 1080, false, false, {"show 1920x1080"}},
        {"something drawn over the window (drawn again over itself, it would build up)", 800, 600, true, true,
         {"show 800x600", "over 800x600"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A frame drawn whole first (the window's size may have changed), then one in part.
        show(100, c.width, c.height, c.keeps, c.over);
        show(110, c.width, c.height, c.keeps, c.over);
        const PresentedFrame p = show(120, c.width, c.height, c.keeps, c.over);
        ASSERT_EQ(p.plan, FramePlan::DrawAreas);
        EXPECT_EQ(p.inPart, c.keeps && !c.over);
        EXPECT_EQ(p.windowAreas.size(), p.inPart ? 1u : 0u);
        EXPECT_TRUE(p.needsSwap());
        const std::vector<std::string> last(f.device.calls.end() - static_cast<long>(c.shown.size()), f.device.calls.end());
        EXPECT_EQ(last, c.shown);
    }
}

TEST(FramePresenter, AnAreaIsShownWhereverTheScaledPictureCanChangeAndNowhereElse)
{
    struct Case {
        const char* name;
        FrameArea area;
        int width;
        int height;
        FrameArea shown;
    };
    const Case cases[] = {
        {"the picture's size", {10, 20, 30, 40}, 800, 600, {10, 20, 30, 40}},
        {"the whole picture, scaled", FrameRecord::wholePicture, 1920, 1080, {240, 0, 1680, 1080}},
        {"at the picture's left edge: kept off the bar", {0, 100, 5, 110}, 1920, 1080, {240, 177, 252, 201}},
        {"at its bottom right corner", {795, 595, 800, 600}, 1920, 1080, {1668, 1068, 1680, 1080}},
        {"smaller than the picture", {100, 100, 110, 110}, 400, 300, {48, 48, 57, 57}},
        {"outside the picture", {900, 100, 950, 200}, 1920, 1080, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FramePresenter::windowArea(c.area, c.width, c.height), c.shown);
    }
}

// A paused watch draws its controls again over the picture it stands on: a frame begun with what was kept
// of the last one (before its controls were drawn) differs from the frame on the screen only where the
// controls changed, and not at all when they did not.
TEST(FramePresenter, AFrameBegunWithTheKeptDrawingChangesOnlyWhatIsDrawnAfterIt)
{
    Fixture f;
    f.presenter.clear();
    quad(f.presenter.record(), 0, 0, 800, 600);
    quad(f.presenter.record(), 100, 300, 10, 10);
    f.presenter.keepDrawing();
    quad(f.presenter.record(), 20, 80, 50, 20);
    EXPECT_EQ(f.presenter.present(FrameMoment{800, 600, ++f.frame, 0, 0}).plan, FramePlan::IntoPicture);

    f.presenter.beginWithKept();
    quad(f.presenter.record(), 20, 80, 60, 20);
    const PresentedFrame wider = f.presenter.present(FrameMoment{800, 600, f.frame, 0, 0});
    ASSERT_EQ(wider.plan, FramePlan::DrawAreas);
    ASSERT_EQ(wider.areas.size(), 1u);
    EXPECT_EQ(wider.areas[0], (FrameArea{19, 79, 81, 101}));

    f.presenter.beginWithKept();
    quad(f.presenter.record(), 20, 80, 60, 20);
    EXPECT_EQ(f.presenter.present(FrameMoment{800, 600, f.frame, 0, 0}).plan, FramePlan::Skip);
}
