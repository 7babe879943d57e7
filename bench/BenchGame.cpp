#include "BenchGame.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "app/Boot.h"

namespace {

// The booted game's save folder, removed when the benchmarks end.
std::string benchSaveDir;

void removeBenchSaveDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(benchSaveDir, ignored);
}

}  // namespace

bool bootBenchGame()
{
    static const bool booted = [] {
        char pattern[] = "/tmp/ovix-bench-XXXXXX";
        LaunchOptions options;
        options.platform.headless = true;
        // OVIX_BENCH_SIZE=WxH: the window opens at that size, the picture scaled into it.
        if (const char* size = std::getenv("OVIX_BENCH_SIZE"); size != nullptr && *size != '\0') {
            if (std::sscanf(size, "%dx%d", &options.platform.windowWidth, &options.platform.windowHeight) != 2) {
                std::fprintf(stderr, "OVIX_BENCH_SIZE=%s is not WIDTHxHEIGHT\n", size);
                return false;
            }
        }
        options.dataDir = buildPaths::dataDir;
        benchSaveDir = mkdtemp(pattern);
        std::atexit(removeBenchSaveDir);
        options.saveDir = benchSaveDir + "/";
        return bootGame(options);
    }();
    return booted;
}

long residentKilobytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        // The second field counts resident pages; a missing file or a short read leaves 0.
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    // With 4096-byte pages, 500 resident pages give 500 * 4 = 2000 kB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
