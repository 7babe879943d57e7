#include "BenchGame.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <string>

#include "BuildPaths.h"
#include "audio/objSoundMan.h"
#include "base/objLandingPad.h"
#include "base/objStation.h"
#include "base/objStructure.h"
#include "core/Assets.h"
#include "core/MainLoop.h"
#include "core/objGame.h"
#include "flight/objGameElement.h"
#include "flight/objMeteorShower.h"
#include "flight/objPhysics.h"
#include "platform/Display.h"
#include "platform/Platform.h"
#include "platform/Sprite.h"
#include "supply/objMothership.h"
#include "ui/objUI.h"
#include "world/objWorld.h"

bool bootBenchGame()
{
    static const bool booted = [] {
        char pattern[] = "/tmp/ovix-bench-XXXXXX";
        savePath = std::string(mkdtemp(pattern)) + "/";
        dataPath = buildPaths::dataDir;
        // Game objects go before the statics they live in, as they do when the game exits.
        std::atexit([] {
            releaseGame();
            shutdownPlatform();
        });
        PlatformOptions options;
        options.headless = true;
        // OVIX_BENCH_SIZE=WxH: the window opens at that size, the picture scaled into it.
        if (const char* size = std::getenv("OVIX_BENCH_SIZE"); size != nullptr && *size != '\0') {
            if (std::sscanf(size, "%dx%d", &options.windowWidth, &options.windowHeight) != 2) {
                std::fprintf(stderr, "OVIX_BENCH_SIZE=%s is not WIDTHxHEIGHT\n", size);
                return false;
            }
        }
        initPlatform(options);
        if (openDisplay(800, 600, 0, 60) == 0) {
            return false;
        }
        openAudio();
        soundMan = objSoundMan::init();
        for (int i = 0; i < 13; ++i) {
            soundMan->newChannel();
        }
        game = std::make_shared<objGame>();
        if (!loadFonts() || !loadCatalogue()) {
            return false;
        }
        setFont(fontMain);
        centreHandle(imgBeacon);
        centreHandle(imgDust);
        centreHandle(imgSmallRock);
        mothership = std::make_shared<objMothership>();
        buildBase();
        meteorShower = objMeteorShower::newShower();
        ui = objUI::Create();
        world = std::make_shared<objWorld>();
        return true;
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
