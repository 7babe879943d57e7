// Save games and the other files a player may hand the game: a full save written and loaded, and the
// largest files anyone could offer (100 MB) refused or read. Every load must stay well under a second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "BenchGame.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "flight/objPod.h"
#include "supply/objMothership.h"
#include "ui/objLoadSaveScreen.h"
#include "ui/objUI.h"

namespace {

constexpr std::size_t hugeBytes = 100u * 1024u * 1024u;

// A game with a full group of four pods in flight.
bool bootSavedGame()
{
    if (!bootBenchGame()) {
        return false;
    }
    ui->switchScreen(ScreenId::Game);
    gameState = objGame::normal;
    game->reset();
    for (int i = 0; i < 4; ++i) {
        mothership->luanchPod();
    }
    // As a launched group of four leaves it (each benchmark boots the game again: launching alone would
    // count past the largest group, which no game can save).
    objMothership::maxPod = 4;
    objMothership::groupCount = 4;
    return true;
}

void writeHuge(const std::string& path, char fill)
{
    std::ofstream out(path, std::ios::binary);
    const std::string block(1024 * 1024, fill);
    for (std::size_t written = 0; written < hugeBytes; written += block.size()) {
        out << block;
    }
}

void BM_SaveFullGame(benchmark::State& state)
{
    if (!bootSavedGame()) {
        state.SkipWithError("the game cannot start headless");
        return;
    }
    const std::string file = getSavePath() + "bench.rgf";
    for (auto _ : state) {
        benchmark::DoNotOptimize(game->saveGame(file));
    }
}
BENCHMARK(BM_SaveFullGame)->Unit(benchmark::kMillisecond);

void BM_LoadFullGame(benchmark::State& state)
{
    if (!bootSavedGame()) {
        state.SkipWithError("the game cannot start headless");
        return;
    }
    const std::string file = getSavePath() + "bench.rgf";
    game->saveGame(file);
    for (auto _ : state) {
        if (!game->loadGame(file)) {
            state.SkipWithError("the saved game does not load");
            return;
        }
    }
}
BENCHMARK(BM_LoadFullGame)->Unit(benchmark::kMillisecond);

// 100 MB of digits where a save game should be: refused by its size.
void BM_LoadHugeSaveGame(benchmark::State& state)
{
    if (!bootSavedGame()) {
        state.SkipWithError("the game cannot start headless");
        return;
    }
    const std::string file = getSavePath() + "huge.rgf";
    writeHuge(file, '1');
    for (auto _ : state) {
        benchmark::DoNotOptimize(game->loadGame(file));
    }
    std::remove(file.c_str());
}
BENCHMARK(BM_LoadHugeSaveGame)->Unit(benchmark::kMillisecond);

// 100 MB of newlines as the slot list: only its beginning is read.
void BM_LoadHugeSlotList(benchmark::State& state)
{
    if (!bootSavedGame()) {
        state.SkipWithError("the game cannot start headless");
        return;
    }
    writeHuge(getSavePath() + "gamelist.txt", '\n');
    const auto screen = std::dynamic_pointer_cast<objLoadSaveScreen>(screens[ScreenId::LoadSave]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen->loadListFile());
    }
    std::remove((getSavePath() + "gamelist.txt").c_str());
}
BENCHMARK(BM_LoadHugeSlotList)->Unit(benchmark::kMillisecond);

// A settings file whose first line is 100 MB long.
void BM_LoadHugeSettings(benchmark::State& state)
{
    if (!bootSavedGame()) {
        state.SkipWithError("the game cannot start headless");
        return;
    }
    writeHuge(getSavePath() + "ovix.ini", '9');
    for (auto _ : state) {
        benchmark::DoNotOptimize(game->loadINIFile(true));
    }
    std::remove((getSavePath() + "ovix.ini").c_str());
}
BENCHMARK(BM_LoadHugeSettings)->Unit(benchmark::kMillisecond);

}  // namespace
