// A frame drawn in part and shown in part into a window that shows the picture scaled (full screen, or a
// window of any other size): read back, the window holds exactly what showing the whole frame leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "../platform/DrawTestSupport.h"
#include "platform/Backend.h"
#include "platform/PlatformInternal.h"
#include "platform/GlDevice.h"
#include "platform/Renderer.h"

namespace {

class ScaledPresent : public HeadlessDisplayTest {
protected:
    void SetUp() override
    {
        // The offscreen window keeps the size it was made with: made full screen, it is the offscreen
        // desktop's 1024 x 768, room for every window size below.
        ASSERT_EQ(Renderer::live(), nullptr)
            << "a display is already open: run each test of this program in its own process";
        PlatformOptions options;
        options.headless = true;
        ASSERT_TRUE(initPlatform(options));
        handle = openDisplay(800, 600, 32, 60);
        ASSERT_NE(handle, 0) << "no offscreen display (SDL_VIDEODRIVER=offscreen expected)";
        backendDrawableSize(screenWidth, screenHeight);
        resetState();
        clearFrame();
    }

    int screenWidth = 0;
    int screenHeight = 0;
};

long differingBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    if (a.size() != b.size()) {
        return -1;
    }
    long count = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        count += a[i] != b[i] ? 1 : 0;
    }
    return count;
}

}  // namespace

TEST_F(ScaledPresent, AFrameShownInPartEqualsTheWholeFrameAtEveryWindowSize)
{
    ASSERT_GE(screenWidth, 1024);
    ASSERT_GE(screenHeight, 768);
    Renderer* renderer = Renderer::live();
    ASSERT_NE(renderer, nullptr);
    const Sprite strip = loadFrameStrip(std::string(buildPaths::dataDir) + "radar.png", 55, 62, 0, 30);
    ASSERT_TRUE(strip) << lastLoadError();
    const Sprite sky = loadSprite(std::string(buildPaths::dataDir) + "space2.jpg");
    ASSERT_TRUE(sky) << lastLoadError();
    // Sharp edges where the filter blends most: a white dot on the dark sky, moved a few pixels, and an
    // animation frame at the picture's left edge; a glow over the animation.
    const Sprite dot = solidSprite(5, 5, 0xFFFFFFFFu);
    const auto scene = [&](int frame, float dotX) {
        drawSprite(sky, 0, 0, 0);
        drawSprite(strip, 0, 300, frame);
        drawSprite(dot, dotX, 123, 0);
        setBlendMode(4);
        setDrawAlpha(0.5f);
        fillEllipse(40, 320, 60, 50);
        setDrawAlpha(1.0f);
        setBlendMode(3);
    };
    struct Size {
        int width;
        int height;
    };
    // Scaled up without bars, up between bars beside and above, down, at the picture's own size with and
    // without bars, and squeezed.
    const Size sizes[] = {{1024, 768}, {1000, 700}, {900, 768}, {700, 500}, {800, 600}, {1024, 600}, {333, 250}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        FrameMoment moment{size.width, size.height};
        moment.keepsPicture = true;
        const auto present = [&](int frame, float dotX, bool whole) {
            if (whole) {
                renderer->presenter().forceDraw();
            }
            clearFrame();
            scene(frame, dotX);
            return renderer->presenter().present(moment);
        };
        std::vector<uint8_t> before;
        std::vector<uint8_t> inPart;
        std::vector<uint8_t> whole;
        present(2, 300.0f, true);
        renderer->device().readWindow(size.width, size.height, before);
        const PresentedFrame p = present(3, 303.5f, false);
        ASSERT_EQ(p.plan, FramePlan::DrawAreas);
        ASSERT_TRUE(p.inPart);
        EXPECT_EQ(p.windowAreas.size(), p.areas.size());
        renderer->device().readWindow(size.width, size.height, inPart);
        EXPECT_EQ(present(3, 303.5f, true).plan, FramePlan::IntoPicture);
        renderer->device().readWindow(size.width, size.height, whole);
        EXPECT_GT(differingBytes(inPart, before), 0);
        EXPECT_EQ(differingBytes(inPart, whole), 0);
    }
}

TEST_F(ScaledPresent, TheAreaShownHoldsEveryWindowPixelThatAChangedPixelReaches)
{
    ASSERT_GE(screenWidth, 1024);
    ASSERT_GE(screenHeight, 768);
    Renderer* renderer = Renderer::live();
    ASSERT_NE(renderer, nullptr);
    GlDevice& device = renderer->device();
    // One picture pixel made white on black, and shown through an area of exactly that pixel.
    const auto pixel = [](int x, int y) {
        FrameRecord record;
        record.use(TextureKey(), Blend::Solid, true);
        Vertex* v = record.reserve(6);
        const float l = static_cast<float>(x);
        const float t = static_cast<float>(y);
        const Vertex corners[4] = {{l, t}, {l + 1, t}, {l + 1, t + 1}, {l, t + 1}};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int i = 0; i < 6; ++i) {
            v[i] = corners[order[i]];
            v[i].colour = 0xFFFFFFFFu;
        }
        return record;
    };
    struct Case {
        int width;
        int height;
        int x;
        int y;
    };
    const Case cases[] = {{1024, 768, 400, 300}, {1024, 768, 0, 0},   {1000, 700, 799, 599},
                          {900, 768, 123, 457},  {700, 500, 555, 1}, {333, 250, 10, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " + std::to_string(c.x) + ", "
                     + std::to_string(c.y));
        device.clear(DrawTarget::Picture, FrameRecord::wholePicture);
        device.showPicture(c.width, c.height);
        std::vector<uint8_t> black;
        device.readWindow(c.width, c.height, black);
        device.send(pixel(c.x, c.y), DrawTarget::Picture, FrameRecord::wholePicture, false);
        const FrameArea area = FramePresenter::windowArea(FrameArea{c.x, c.y, c.x + 1, c.y + 1}, c.width, c.height);
        device.showAreas(c.width, c.height, {area});
        std::vector<uint8_t> inPart;
        device.readWindow(c.width, c.height, inPart);
        device.showPicture(c.width, c.height);
        std::vector<uint8_t> whole;
        device.readWindow(c.width, c.height, whole);
        EXPECT_GT(differingBytes(whole, black), 0);
        EXPECT_EQ(differingBytes(inPart, whole), 0);
    }
    // The next test's first frame is drawn whole.
    renderer->presenter().forceDraw();
}
