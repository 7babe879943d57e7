// What recording every game costs in play: a frame of level 1 under way with a key going down or up in
// every frame (far more input than a player gives), with the level recorder listening (1) and without (0);
// the recorder's own work in such a frame alone; and writing a long level's recording when the level ends.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "app/MainLoop.h"
#include "core/objGame.h"
#include "core/objGameRecorder.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/PlatformInternal.h"
#include "ui/objUI.h"

namespace {

void startLevelOne(bool recorded)
{
    game->startGame();
    ui->switchScreen(ScreenId::Game);
    isPaused = 0;
    objGameRecorder& recorder = objGameRecorder::instance();
    recorder.setEnabled(recorded);
    recorder.levelBegins(true);
    runFrame();
}

void pressOrRelease(long frame)
{
    InputEvent event;
    event.kind = frame % 2 == 0 ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    event.code = Key::Left;
    applyInput(event, frameNumber());
}

void BM_PlayFrameRecorded(benchmark::State& state)
{
    if (!bootBenchGame()) {
        state.SkipWithError("the data directory did not load");
        return;
    }
    startLevelOne(state.range(0) != 0);
    long frame = 0;
    for (auto _ : state) {
        pressOrRelease(frame++);
        // Level 1 must not end under the benchmark.
        air = 200.0f;
        runFrame();
    }
    state.SetItemsProcessed(state.iterations());
    objGameRecorder::instance().setEnabled(false);
    objGameRecorder::instance().setEnabled(true);
    game->endGame();
}

// Ten minutes of a level with an input transition every fifth frame, written when the level is left.
void BM_WriteLongLevel(benchmark::State& state)
{
    if (!bootBenchGame()) {
        state.SkipWithError("the data directory did not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        startLevelOne(true);
        for (long frame = 0; frame < 36000 / 5; ++frame) {
            pressOrRelease(frame);
            objGameRecorder::instance().frameDone();
        }
        state.ResumeTiming();
        objGameRecorder::instance().finish();
    }
    game->endGame();
}

// The recorder's own share of a frame: its end-of-frame look at the game and one input transition kept, with
// a level being recorded (restarted every ten minutes of frames so the recording stays a level's size).
void BM_RecorderFrameWithAnEvent(benchmark::State& state)
{
    if (!bootBenchGame()) {
        state.SkipWithError("the data directory did not load");
        return;
    }
    startLevelOne(true);
    long frame = 0;
    for (auto _ : state) {
        if (++frame % 36000 == 0) {
            state.PauseTiming();
            objGameRecorder::instance().setEnabled(false);
            objGameRecorder::instance().setEnabled(true);
            startLevelOne(true);
            state.ResumeTiming();
        }
        pressOrRelease(frame);
        objGameRecorder::instance().frameDone();
    }
    state.SetItemsProcessed(state.iterations());
    objGameRecorder::instance().setEnabled(false);
    objGameRecorder::instance().setEnabled(true);
    game->endGame();
}

}  // namespace

BENCHMARK(BM_RecorderFrameWithAnEvent)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_PlayFrameRecorded)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_WriteLongLevel)->Unit(benchmark::kMillisecond)->Iterations(5);
