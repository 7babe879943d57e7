#include "BenchGame.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "BuildPaths.h"
#include "app/Boot.h"

bool bootBenchGame()
{
    static const bool booted = [] {
        char pattern[] = "/tmp/ovix-bench-XXXXXX";
        LaunchOptions options;
        options.platform.headless = true;
        options.dataDir = buildPaths::dataDir;
        options.saveDir = std::string(mkdtemp(pattern)) + "/";
        return bootGame(options);
    }();
    return booted;
}

long residentKilobytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
