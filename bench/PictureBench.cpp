// A picture file checked (what start-up pays for each) against decoded (what its first drawing would pay on
// the main thread if nothing had decoded it ahead), for the largest pictures of the data directory.
#include <benchmark/benchmark.h>

#include <string>

#include "BuildPaths.h"
#include "platform/ImageLoader.h"

namespace {

const char* const pictureFiles[] = {"explosion.png", "space2.jpg", "cutscene1.png"};

void BM_CheckPicture(benchmark::State& state)
{
    const std::string path = std::string(buildPaths::dataDir) + pictureFiles[state.range(0)];
    for (auto _ : state) {
        ImageInfo info;
        std::string error;
        if (!ImageLoader::inspect(path, info, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(info.width);
    }
    state.SetLabel(pictureFiles[state.range(0)]);
}
BENCHMARK(BM_CheckPicture)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_DecodePicture(benchmark::State& state)
{
    const std::string path = std::string(buildPaths::dataDir) + pictureFiles[state.range(0)];
    for (auto _ : state) {
        DecodedImage image;
        std::string error;
        if (!ImageLoader::load(path, image, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(image.rgba.data());
    }
    state.SetLabel(pictureFiles[state.range(0)]);
}
BENCHMARK(BM_DecodePicture)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
