// The busiest scene of the living world: a full-strength storm with its dust, ten shower rocks with full
// trails, eight real packages, a meteor and four pods with their exhaust, on level 10 where every hazard
// runs. Measures one frame update of the game screen, one whole drawn frame of it on this machine's
// renderer, and the resident memory a long storm-and-shower run leaves behind. With OVIX_SCENE_SHOT=FILE.png
// in the environment the drawn frame is also written as a picture, to look at; with OVIX_LAYER_PIXELS=1 the
// pixels each layer of it covers are listed on standard error.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "BenchGame.h"
#include "ShownLayers.h"
#include "app/MainLoop.h"
#include "base/objStation.h"
#include "core/objGame.h"
#include "flight/objMeteor.h"
#include "flight/objMeteorShower.h"
#include "flight/objParticle.h"
#include "flight/objPod.h"
#include "flight/objPowerup.h"
#include "platform/Display.h"
#include "platform/Renderer.h"
#include "supply/objMothership.h"
#include "ui/objUI.h"
#include "world/objDust.h"
#include "world/objWorld.h"

namespace {

// CPU milliseconds used so far by every thread of the process: the renderer's threads do most of the
// drawing, and on a busy machine this measures their work better than the wall clock.
double processCpuMillis()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// Puts every moving thing back where the scene wants it, so that every measured frame sees the same load.
void holdScene()
{
    air = 300.0f;
    water = 300.0f;
    food = 300.0f;
    power = 1.0e6f;
    int i = 0;
    powerupList.forEach([&](const std::shared_ptr<objGameElement>& element) {
        auto& package = dynamic_cast<objPowerup&>(*element);
        package.life = 0;
        package.shieldHitCount = 0;
        // Left of the pad and the station, apart from one another, drifting slowly.
        package.setPosition(20.0f + 45.0f * static_cast<float>(i % 4), 250.0f + 60.0f * static_cast<float>(i / 4));
        package.physics->speed = objVector(0.01, -0.01);
        ++i;
    });
    if (world->meteor) {
        world->meteor->life = 0;
        world->meteor->setPosition(120.0f, 420.0f);
        world->meteor->physics->speed = objVector(0.0, 0.0);
    }
    int p = 0;
    podList.forEach([&](const std::shared_ptr<objPod>& pod) {
        pod->setPosition(250.0f + 80.0f * static_cast<float>(p), 450.0f);
        pod->physics->speed = objVector(0.0, 0.0);
        pod->physics->setForce(0.0f, 0.0f);
        pod->fuel = 1.0e9f;
        pod->air = 1.0e9f;
        if (pod != activePod) {
            pod->retro->isOn = 1;
            pod->ACTEngineL->isOn = 1;
        }
        ++p;
    });
    // The storm stays at full strength.
    world->stormTime = static_cast<float>(world->stormBuildUp + 1);
    world->setStormSeverity(1.0f);
    // Rocks about to reach the ground go back up: ten in the air all the time.
    rockList.forEach([](const std::shared_ptr<objMRock>& rock) {
        if (rock->y > 400.0f) {
            rock->y = -100.0f;
            // They fall to the left: start again further right.
            if (rock->x < 100.0f) {
                rock->x += 600.0f;
            }
        }
        rock->life = 1000;
    });
    while (rockList.size() < 10) {
        meteorShower->launchrock();
    }
    // The game screen's drawing ages the exhaust; without drawing it only piles up.
    if (particles.size() > 600) {
        particles.clear();
    }
}

bool buildScene()
{
    static bool built = false;
    if (built) {
        return true;
    }
    if (!bootBenchGame()) {
        return false;
    }
    game->startGame();
    ui->switchScreen(ScreenId::Game);
    isPaused = 0;
    level = 10;
    world->relocatePlanets();
    world->reset();
    // Two of every kind.
    for (int i = 0; i < 8; ++i) {
        objPowerup::createOfType(i % 4);
    }
    world->meteor = objMeteor::createNew();
    world->meteorTimer = 1000000;
    objMothership::groupIsActive = 1;
    objMothership::maxPod = 4;
    for (int i = 0; i < 4; ++i) {
        mothership->luanchPod();
    }
    objMothership::groupCount = 4;
    world->startStorm();
    world->stormDuration = 100000000;
    // Warm up until the dust and the trails have reached their steady numbers.
    for (int frame = 0; frame < 1200; ++frame) {
        holdScene();
        updateGameFrame();
    }
    built = true;
    return true;
}

void countScene(benchmark::State& state)
{
    state.counters["packages"] = static_cast<double>(powerupList.size());
    state.counters["rocks"] = static_cast<double>(rockList.size());
    state.counters["puffs"] = static_cast<double>(rockParticleList.size());
    state.counters["dust"] = static_cast<double>(objDust::dustList.size());
    state.counters["pods"] = static_cast<double>(podList.size());
    if (isPaused != 0 || powerupList.size() != 8 || podList.size() != 4 || !world->meteor) {
        state.SkipWithError("the scene changed while it was measured");
    }
}

void BM_BusiestUpdate(benchmark::State& state)
{
    if (!buildScene()) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        holdScene();
        state.ResumeTiming();
        updateGameFrame();
    }
    countScene(state);
}
BENCHMARK(BM_BusiestUpdate)->Unit(benchmark::kMicrosecond);

// Everything the main loop draws and shows for one frame of the game screen, finished by the renderer.
void BM_BusiestDrawnFrame(benchmark::State& state)
{
    if (!buildScene()) {
        state.SkipWithError("the game did not start");
        return;
    }
    double drawingCpu = 0.0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        holdScene();
        updateGameFrame();
        finishDrawing();
        const double cpuBefore = processCpuMillis();
        state.ResumeTiming();
        clearFrame();
        drawGameFrame();
        ui->render();
        // Shown as the main loop shows a frame, then waited for.
        presentFrame();
        finishDrawing();
        state.PauseTiming();
        drawingCpu += processCpuMillis() - cpuBefore;
        ++frames;
        state.ResumeTiming();
    }
    state.counters["cpu_ms_all_threads"] = frames > 0 ? drawingCpu / static_cast<double>(frames) : 0.0;
    if (const char* shot = std::getenv("OVIX_SCENE_SHOT")) {
        saveScreenshot(shot);
    }
    if (Renderer* renderer = Renderer::live()) {
        double total = 0.0;
        const bool list = std::getenv("OVIX_LAYER_PIXELS") != nullptr;
        const std::vector<LayerPixels> layers = shownLayers(*renderer);
        // Runs of batches of one picture and blend are one layer.
        for (std::size_t i = 0; i < layers.size();) {
            std::size_t end = i;
            double pixels = 0.0;
            while (end < layers.size() && layers[end].name == layers[i].name && layers[end].blend == layers[i].blend) {
                pixels += layers[end++].pixels;
            }
            if (list) {
                std::fprintf(stderr, "%-32s blend %d  %9.0f pixels\n", layers[i].name.c_str(),
                             static_cast<int>(layers[i].blend), pixels);
            }
            total += pixels;
            i = end;
        }
        state.counters["shaded_kpx"] = total / 1000.0;
    }
    countScene(state);
}
BENCHMARK(BM_BusiestDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ten minutes of play (36,000 frames) in the storm and the shower, with rocks bursting and new ones
// launched, packages and meteors coming and going, as the game does, drawn: the resident memory after the
// warm-up must not grow.
void BM_LongStormRun(benchmark::State& state)
{
    if (!buildScene()) {
        state.SkipWithError("the game did not start");
        return;
    }
    const auto runFrames = [](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            air = 300.0f;
            water = 300.0f;
            food = 300.0f;
            // Pods and hull the meteors destroy must not end the mission.
            podRemaining = 3;
            station->health = 99;
            isPaused = 0;
            world->stormTime = static_cast<float>(world->stormBuildUp + 1);
            if (particles.size() > 600) {
                particles.clear();
            }
            updateGameFrame();
            // Explosions and other one-shot animations leave the draw list as they are drawn.
            clearFrame();
            drawGameFrame();
            finishDrawing();
        }
    };
    runFrames(3600);
    const long before = residentKilobytes();
    for (auto _ : state) {
        runFrames(36000);
    }
    state.counters["rss_growth_kB"] = static_cast<double>(residentKilobytes() - before);
    state.counters["puffs"] = static_cast<double>(rockParticleList.size());
}
BENCHMARK(BM_LongStormRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
