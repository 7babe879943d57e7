// Frames per second without video: the whole frame of the main loop (input, rules, every element, physics
// and collision, particles, interface, sound bookkeeping, presenting) with the display closed, so every
// drawing call finds no renderer and does nothing, as in a run with --video=null. The play is kept busy:
// storm, shower, packages, a meteor and four pods with every engine firing.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchGame.h"
#include "app/MainLoop.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "flight/objMeteor.h"
#include "flight/objMeteorShower.h"
#include "flight/objParticle.h"
#include "flight/objPhysics.h"
#include "flight/objPod.h"
#include "platform/Display.h"
#include "platform/Sprite.h"
#include "supply/objMothership.h"
#include "ui/objUI.h"
#include "world/objDust.h"
#include "world/objWorld.h"

namespace {

// Level 10 at its busiest: a storm at full strength blowing dust, ten shower rocks in the air, eight
// packages, a meteor and four pods with their engines firing. Each frame puts back what would end the
// scene (landed or lost pods and packages, rocks reaching the ground, supplies running out).
void keepBusy(long frame)
{
    air = 300.0f;
    water = 300.0f;
    food = 300.0f;
    power = 1.0e6f;
    podRemaining = 10;
    isPaused = 0;
    while (podList.size() < 4) {
        mothership->luanchPod();
    }
    while (powerupList.size() < 8) {
        mothership->newPowerup();
    }
    int i = 0;
    podList.forEach([&](const std::shared_ptr<objPod>& pod) {
        pod->fuel = 1.0e9f;
        pod->air = 1.0e9f;
        pod->retro->isOn = 1;
        pod->ACTEngineL->isOn = (frame / 60) % 2 == 0 ? 1 : 0;
        pod->ACTEngineR->isOn = (frame / 60) % 2 == 0 ? 0 : 1;
        if (pod->physics->posY < 300.0f || pod->physics->posY > 580.0f || pod->physics->posX < 20.0f
            || pod->physics->posX > 700.0f) {
            pod->setPosition(250.0f + 80.0f * static_cast<float>(i), 450.0f);
            pod->physics->speed = objVector(0.0, 0.0);
        }
        ++i;
    });
    if (!world->meteor) {
        world->meteor = objMeteor::createNew();
    }
    world->meteorTimer = 1000000;
    world->stormTime = static_cast<float>(world->stormBuildUp + 1);
    world->setStormSeverity(1.0f);
    while (rockList.size() < 10) {
        meteorShower->launchrock();
    }
}

void buildScene()
{
    game->startGame();
    ui->switchScreen(ScreenId::Game);
    level = 10;
    world->relocatePlanets();
    world->reset();
    objMothership::groupIsActive = 1;
    objMothership::maxPod = 4;
    objMothership::groupCount = 4;
    world->startStorm();
    world->stormDuration = 100000000;
}

void BM_NullVideoBusyFrame(benchmark::State& state)
{
    if (!bootBenchGame()) {
        state.SkipWithError("the data directory did not load");
        return;
    }
    buildScene();
    closeDisplay(1);
    long frame = 0;
    for (auto _ : state) {
        keepBusy(frame++);
        runFrame();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["pods"] = static_cast<double>(podList.size());
    state.counters["packages"] = static_cast<double>(powerupList.size());
    state.counters["rocks"] = static_cast<double>(rockList.size());
    state.counters["dust"] = static_cast<double>(objDust::dustList.size());
    state.counters["particles"] = static_cast<double>(particles.size());
    openDisplay(800, 600, 0, 60);
}

}  // namespace

BENCHMARK(BM_NullVideoBusyFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
