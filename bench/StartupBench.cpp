// Start-up of the real binary, headless, to its first presented frame of the main loop.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BuildPaths.h"

namespace {

void BM_StartupToFirstFrame(benchmark::State& state)
{
    char pattern[] = "/tmp/ovix-bench-XXXXXX";
    const std::string saveDir = mkdtemp(pattern);
    for (auto _ : state) {
        const pid_t child = fork();
        if (child == 0) {
            // The final 0 keeps a value already in the environment, so the caller can choose other
            // drivers.
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            setenv("ALSOFT_DRIVERS", "null", 0);
            execl(buildPaths::game, buildPaths::game, "--headless", "--frames", "1", "--data-dir", buildPaths::dataDir,
                  "--save-dir", saveDir.c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit ends the forked copy without running the
            // benchmark's exit handlers, and the nonzero status makes the parent report an error.
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not start");
            break;
        }
    }
    std::error_code ignored;
    // The error_code overload reports failure without throwing, so a failed clean-up does not end
    // the benchmark program.
    std::filesystem::remove_all(saveDir, ignored);
}

}  // namespace

BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
