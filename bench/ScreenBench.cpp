// Switching between the menu screens, which load their pictures on entry and let go of them on leaving:
// the time of a switch and the resident memory a thousand switches leave behind.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchGame.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "platform/Display.h"
#include "platform/Platform.h"
#include "platform/Sprite.h"
#include "ui/objUI.h"

namespace {

// The game on its title menu; the offscreen display lets the pictures reach the renderer.
bool bootOnTitle()
{
    if (!bootBenchGame()) {
        return false;
    }
    ui->switchScreen(ScreenId::Title);
    return true;
}

// One round of every screen that loads pictures (title, settings, load/save, help, briefing, win, lost,
// splash), ending on the game screen, which holds none of them.
constexpr int order[] = {0, 4, 0, 5, 6, 2, 6, 7, 0, 3, 8, 2, 1};
constexpr int roundLength = static_cast<int>(std::size(order));

void switchAround(int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        for (const int screen : order) {
            ui->switchScreen(screen);
            ui->render();
            presentFrame();
        }
    }
}

void BM_ScreenSwitch(benchmark::State& state)
{
    if (!bootOnTitle()) {
        state.SkipWithError("the game did not start");
        return;
    }
    // A first thousand switches fill the allocator's caches and the renderer's texture slots; both
    // measurements are then taken in the same state, on the game screen.
    switchAround(1000 / roundLength);
    const long before = residentKilobytes();
    long switches = 0;
    for (auto _ : state) {
        switchAround(1);
        switches += roundLength;
    }
    const long after = residentKilobytes();
    state.counters["rss_growth_kB"] = static_cast<double>(after - before);
    state.counters["switches"] = static_cast<double>(switches);
}

}  // namespace

// 77 rounds of 13: a thousand and one switches.
BENCHMARK(BM_ScreenSwitch)->Unit(benchmark::kMillisecond)->Iterations(77);
