// The busiest play field the game can hold: three structures, four pods, eight packages and a meteor
// (plain elements carrying the package and meteor strips), with rectangles overlapping so that the pixel
// test runs. Measures one physics step (move, place, collision tests), one whole frame update, and the
// pixel test alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "app/MainLoop.h"
#include "audio/objSoundMan.h"
#include "base/objLandingPad.h"
#include "base/objStation.h"
#include "base/objStructure.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "flight/objGameElement.h"
#include "flight/objParticle.h"
#include "flight/objPhysics.h"
#include "flight/objPod.h"
#include "platform/Platform.h"
#include "platform/Sprite.h"
#include "supply/objMothership.h"
#include "ui/objUI.h"

namespace {

// The game on its game screen, playing.
bool bootOnGameScreen()
{
    if (!bootBenchGame()) {
        return false;
    }
    ui->switchScreen(ScreenId::Game);
    isPaused = 0;
    return true;
}

std::shared_ptr<objGameElement> standIn(const Sprite& strip, int kind, float mass, float x, float y)
{
    auto element = std::make_shared<objGameElement>();
    element->id = kind;
    element->imgChasis = objImage::newImage(strip, 0, 0, nullptr);
    element->physics = std::make_shared<objPhysics>();
    element->physics->mass = mass;
    element->addToElements();
    element->setPosition(x, y);
    return element;
}

std::shared_ptr<objPod> pod(float x, float y)
{
    mothership->luanchPod();
    const std::shared_ptr<objPod> p = podList.last()->value;
    p->setPosition(x, y);
    p->physics->speed = objVector(0.0, 0.0);
    p->fuel = 1.0e9f;
    p->air = 1.0e9f;
    return p;
}

// Everything at rest, so that every step sees the same scene. Pods stand side by side with their clear
// margins overlapping (the pixel test scans the whole overlap and finds nothing); packages and the meteor
// overlap one another and the pods (their contacts change nothing).
void buildScene()
{
    if (!podList.empty()) {
        return;
    }
    objMothership::groupIsActive = 1;
    objMothership::maxPod = 4;
    for (int i = 0; i < 4; ++i) {
        pod(100.0f + 72.0f * static_cast<float>(i), 420.0f);
    }
    for (int i = 0; i < 8; ++i) {
        const Sprite& strip = i % 2 == 0 ? stripPowerupO2 : stripPowerupFuel;
        powerupList.append(standIn(strip, objGameElement::kindPackage, 5.0f, 110.0f + 42.0f * static_cast<float>(i),
                                   380.0f - 8.0f * static_cast<float>(i % 3)));
    }
    // Over the last package, clear of the pods (a meteor destroys a pod it touches).
    standIn(stripMeteor, objGameElement::kindMeteor, 10000.0f, 430.0f, 380.0f);
    objMothership::groupCount = 4;
    objMothership::podCount = 4;
}

// How many pairs pass the rectangle test in one step: the pixel tests of a step.
int pixelTestsPerStep()
{
    int tests = 0;
    gameElementList.forEach([&](const std::shared_ptr<objGameElement>& a) {
        if (a->physics->hasCollision == 0) {
            return;
        }
        const objImage& ia = *a->imgChasis;
        gameElementList.forEach([&](const std::shared_ptr<objGameElement>& b) {
            const objImage& ib = *b->imgChasis;
            if (a != b && ia.x + spriteWidth(ia.Image) > ib.x && ia.x < ib.x + spriteWidth(ib.Image)
                && ia.y + spriteHeight(ia.Image) > ib.y && ia.y < ib.y + spriteHeight(ib.Image)) {
                ++tests;
            }
        });
    });
    return tests;
}

void BM_PhysicsStep(benchmark::State& state)
{
    if (!bootOnGameScreen()) {
        state.SkipWithError("the data directory did not load");
        return;
    }
    buildScene();
    for (auto _ : state) {
        objPhysics::updateWorld();
    }
    state.counters["elements"] = static_cast<double>(gameElementList.size());
    state.counters["pixelTests"] = pixelTestsPerStep();
    if (gameElementList.size() != 16) {
        state.SkipWithError("the scene changed: an element was removed");
    }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// The whole frame update of the game screen: the mothership, every element's update (three pods spraying
// exhaust from two engines each), the physics step.
void BM_UpdateGameFrame(benchmark::State& state)
{
    if (!bootOnGameScreen()) {
        state.SkipWithError("the data directory did not load");
        return;
    }
    buildScene();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        podList.forEach([](const std::shared_ptr<objPod>& p) {
            if (p != activePod) {
                p->retro->isOn = 1;
                p->ACTEngineL->isOn = 1;
            }
            p->physics->setForce(0.0f, 0.0f);
            p->physics->speed = objVector(0.0, 0.0);
        });
        // A long run would use up the base's supplies and end the mission.
        air = 300.0f;
        water = 300.0f;
        food = 300.0f;
        // The drawing pass would age the exhaust; here it only piles up.
        if (++frames % 200 == 0) {
            particles.clear();
        }
        state.ResumeTiming();
        updateGameFrame();
    }
    particles.clear();
    if (isPaused != 0) {
        state.SkipWithError("the game paused itself: the scene ended the level or the mission");
    }
    if (gameElementList.size() != 16) {
        state.SkipWithError("the scene changed: an element was removed");
    }
}
BENCHMARK(BM_UpdateGameFrame)->Unit(benchmark::kMicrosecond);

// One pixel test: two pods whose clear margins overlap (30 x 73 pixels scanned, no contact), and two
// packages lying on each other (contact found at once).
void BM_PixelTest(benchmark::State& state)
{
    if (!bootOnGameScreen()) {
        state.SkipWithError("the data directory did not load");
        return;
    }
    const bool apart = state.range(0) == 0;
    const Sprite& a = apart ? imgPod : stripPowerupO2;
    const float bx = apart ? 70.0f : 10.0f;
    bool overlap = false;
    for (auto _ : state) {
        overlap = spritesOverlap(a, 100.0f, 100.0f, 0, a, 100.0f + bx, 100.0f, 0);
        benchmark::DoNotOptimize(overlap);
    }
    state.SetLabel(apart ? "pods side by side, no contact" : "packages overlapping, contact");
    if (overlap == apart) {
        state.SkipWithError("unexpected result of the pixel test");
    }
}
BENCHMARK(BM_PixelTest)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
