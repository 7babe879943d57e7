// Frames per second without video: the whole frame of the main loop (input, rules, every element, physics
// and collision, particles, interface, sound bookkeeping, presenting) with the display closed, so every
// drawing call finds no renderer and does nothing, as in a run with --video=null. The play is kept busy:
// four pods in flight with every engine firing, so that exhaust particles and collision tests keep coming.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchGame.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/MainLoop.h"
#include "core/objGame.h"
#include "flight/objParticle.h"
#include "flight/objPhysics.h"
#include "flight/objPod.h"
#include "platform/Display.h"
#include "platform/Sprite.h"
#include "supply/objMothership.h"
#include "ui/objUI.h"

namespace {

// Four pods in the air, engines on, never allowed to land or leave; the base never runs short.
void keepBusy(long frame)
{
    while (podList.size() < 4) {
        mothership->luanchPod();
    }
    podList.forEach([frame](const std::shared_ptr<objPod>& pod) {
        pod->fuel = 1.0e9f;
        pod->air = 1.0e9f;
        pod->retro->isOn = 1;
        pod->ACTEngineL->isOn = (frame / 60) % 2 == 0 ? 1 : 0;
        pod->ACTEngineR->isOn = (frame / 60) % 2 == 0 ? 0 : 1;
        if (pod->physics->posY < 250.0f || pod->physics->posY > 580.0f || pod->physics->posX < 20.0f
            || pod->physics->posX > 700.0f) {
            pod->setPosition(100.0f + static_cast<float>(pod->objID % 5) * 120.0f, 500.0f);
            pod->physics->speed = objVector(0.0, 0.0);
        }
    });
    air = 300.0f;
    water = 300.0f;
    food = 300.0f;
    podRemaining = 10;
    isPaused = 0;
}

// One frame as the main loop runs it.
void mainLoopFrame()
{
    handleFullscreenKey();
    clearFrame();
    updateGameFrame();
    ui->update();
    drawGameFrame();
    ui->render();
    soundMan->update();
    drawSprite(imgCursor, static_cast<float>(cursorX), static_cast<float>(cursorY), 0);
    presentFrame();
}

void BM_NullVideoBusyFrame(benchmark::State& state)
{
    if (!bootBenchGame()) {
        state.SkipWithError("the data directory did not load");
        return;
    }
    ui->switchScreen(1);
    objMothership::groupIsActive = 1;
    objMothership::maxPod = 4;
    closeDisplay(1);
    long frame = 0;
    for (auto _ : state) {
        keepBusy(frame++);
        mainLoopFrame();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["pods"] = static_cast<double>(podList.size());
    state.counters["particles"] = static_cast<double>(particles.size());
    openDisplay(800, 600, 0, 60);
}

}  // namespace

BENCHMARK(BM_NullVideoBusyFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
