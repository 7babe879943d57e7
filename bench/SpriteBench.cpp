// Drawing and collision costs of the busiest frames, with sprites made in code (no data directory needed).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Platform.h"
#include "platform/Sprite.h"

namespace {

// Each channel must be 0 to 255, or its bits spill into the channel above. argb(255, 10, 12, 40)
// gives 0xFF0A0C28.
uint32_t argb(int a, int r, int g, int b)
{
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8)
           | static_cast<uint32_t>(b);
}

// Small deterministic noise so pictures are not flat.
uint32_t hash(uint32_t x)
{
    // Unsigned arithmetic wraps, so an input gives the same result on every run. Zero maps to
    // zero: the sky's first pixel is a star and the first glow sits at the top left.
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

Sprite makeSky()
{
    Sprite sky = createSprite(800, 600);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            // A star adds 200 to red and green and 100 to blue. Even in the bottom row green
            // reaches only 12 + 29 + 200 = 241, so no channel overflows.
            const int star = (hash(static_cast<uint32_t>(y * 800 + x)) % 500 == 0) ? 200 : 0;
            writePixel(sky, 0, x, y, argb(255, 10 + star, 12 + y / 20 + star, 40 + y / 8 + star / 2));
        }
    }
    return sky;
}

// A soft round glow: opaque in the middle, fading to nothing at the rim.
Sprite makeDisc(int w, int h, int r, int g, int b)
{
    Sprite disc = createSprite(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Measured from the pixel's centre and scaled by half the size, so the rim is at
            // distance 1 even when width and height differ.
            const double dx = (x + 0.5 - w / 2.0) / (w / 2.0);
            const double dy = (y + 0.5 - h / 2.0) / (h / 2.0);
            const double d = std::sqrt(dx * dx + dy * dy);
            // Opaque out to half the radius, then a linear fade: d = 0.75 gives 255 * 0.5, cut to
            // 127.
            const int alpha = d >= 1.0 ? 0 : static_cast<int>(255.0 * std::min(1.0, (1.0 - d) * 2.0));
            writePixel(disc, 0, x, y, argb(alpha, r, g, b));
        }
    }
    return disc;
}

// The station's outline: a wide low body with a tower, the rest see-through.
Sprite makeStation()
{
    Sprite station = createSprite(345, 180);
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 345; ++x) {
            const bool body = y >= 110;
            const bool tower = x >= 140 && x < 205 && y >= 20;
            // The circle's lower half falls inside the body, so only its upper half changes the
            // outline.
            const bool dome = std::hypot(x - 80.0, y - 110.0) < 60.0;
            if (body || tower || dome) {
                writePixel(station, 0, x, y, argb(255, 150, 150, 160));
            }
        }
    }
    return station;
}

struct Scene {
    Scene()
    {
        PlatformOptions options;
        options.headless = true;
        initPlatform(options);
        open = openDisplay(800, 600, 0, 60) != 0;
        sky = makeSky();
        glow = makeDisc(64, 64, 255, 200, 120);
        explosionA = makeDisc(200, 200, 255, 160, 40);
        explosionB = makeDisc(200, 200, 255, 120, 20);
        station = makeStation();
        pod = makeDisc(100, 73, 200, 200, 210);
        const std::string fonts[] = {std::string(buildPaths::dataDir) + "fonts/GenBasB.ttf",
                                     "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
        for (const std::string& path : fonts) {
            // The first font that exists and loads wins. If neither does, the font stays empty and
            // the frame is drawn without text.
            if (!font && std::filesystem::exists(path)) {
                font = loadFont(path, 20);
            }
        }
    }

    bool open = false;
    Sprite sky;
    Sprite glow;
    Sprite explosionA;
    Sprite explosionB;
    Sprite station;
    Sprite pod;
    Font font;
};

// Built on the first call, so the display opens only when a benchmark needs it; later benchmarks
// share the same sprites.
Scene& scene()
{
    static Scene instance;
    return instance;
}

void drawBusyFrame(const Scene& s, int sprites)
{
    clearFrame();
    setBlendMode(3);
    drawSprite(s.sky, 0, 0, 0);
    for (int i = 0; i < sprites; ++i) {
        // Positions come from the index alone, so every frame has the same layout. The shift gives
        // y other low bits than x, which keeps the two from moving together.
        const uint32_t h = hash(static_cast<uint32_t>(i));
        drawSprite(s.glow, static_cast<float>(h % 760), static_cast<float>((h >> 10) % 560), 0);
    }
    if (s.font) {
        setFont(s.font);
        for (int line = 0; line < 6; ++line) {
            drawString("AIR 87%  WATER 64%  FOOD 91%  POWER 1200", 20, 20.0f + line * 24.0f);
        }
    }
    // Waits for the renderer, so the measured time includes the drawing itself.
    finishDrawing();
}

void BM_BusyFrame(benchmark::State& state)
{
    Scene& s = scene();
    if (!s.open) {
        state.SkipWithError("no offscreen display");
        return;
    }
    const int sprites = static_cast<int>(state.range(0));
    for (auto _ : state) {
        drawBusyFrame(s, sprites);
    }
}
BENCHMARK(BM_BusyFrame)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

// Explosion-sized frames whose boxes overlap; args: offset along the diagonal, rotation in degrees.
void BM_OverlapExplosions(benchmark::State& state)
{
    Scene& s = scene();
    const float offset = static_cast<float>(state.range(0));
    setDrawRotation(static_cast<float>(state.range(1)));
    bool hit = false;
    for (auto _ : state) {
        hit = spritesOverlap(s.explosionA, 0, 0, 0, s.explosionB, offset, offset, 0);
        benchmark::DoNotOptimize(hit);
    }
    // The rotation is shared drawing state; left set, it would carry over into the station
    // benchmark, which sets none of its own.
    setDrawRotation(0.0f);
    state.SetLabel(hit ? "overlap" : "apart");
}
// Unrotated, an offset of 150 leaves the boxes a shared 50 by 50 corner, but the centres are 212
// apart and the radii add up to 200, so the discs miss. At 100 the centres are 141 apart and the
// discs overlap.
BENCHMARK(BM_OverlapExplosions)->Args({150, 0})->Args({100, 0})->Args({150, 30})->Args({100, 30})
    ->Unit(benchmark::kMicrosecond);

// The pod against the station: boxes overlapping above the body, then touching the tower.
void BM_OverlapStationPod(benchmark::State& state)
{
    Scene& s = scene();
    const float podX = static_cast<float>(state.range(0));
    bool hit = false;
    for (auto _ : state) {
        hit = spritesOverlap(s.station, 0, 0, 0, s.pod, podX, 40, 0);
        benchmark::DoNotOptimize(hit);
    }
    state.SetLabel(hit ? "overlap" : "apart");
}
// At 230 the pod starts right of the tower, whose last column is 204; at 120 its box spans columns
// 120 to 219 and crosses the whole tower.
BENCHMARK(BM_OverlapStationPod)->Arg(230)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
