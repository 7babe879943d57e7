#include "app/MainLoop.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/Invariants.h"
#include "app/StateDump.h"
#include "app/WatchViewer.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/QuitRequest.h"
#include "core/objControls.h"
#include "core/objDailyMission.h"
#include "core/objGame.h"
#include "core/objGameRecorder.h"
#include "core/objLevelRecording.h"
#include "core/objWatch.h"
#include "core/objImage.h"
#include "flight/objGameElement.h"
#include "flight/objMeteorShower.h"
#include "flight/objParticle.h"
#include "flight/objPhysics.h"
#include "flight/objPod.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"
#include "supply/objMothership.h"
#include "ui/objLoadSaveScreen.h"
#include "ui/objPodStatus.h"
#include "ui/objTouchControls.h"
#include "ui/objWatchWindow.h"
#include "ui/objUI.h"
#include "world/objDust.h"
#include "world/objWorld.h"

namespace {

// The exit status of a run whose invariants broke (soak runs).
constexpr int brokenStatus = 3;
// The exit status of a recording checked with --verify that does not go as recorded.
constexpr int notReproducedStatus = 4;

// The viewer's controls while a watch runs; null otherwise.
WatchViewer* viewer = nullptr;

// Soak runs check the game once a simulated minute; true while everything holds.
bool invariantsHold(Invariants& invariants, long& nextCheck)
{
    invariants.observe();
    if (frameNumber() < nextCheck) {
        return true;
    }
    nextCheck += Invariants::checkInterval;
    const std::string broken = invariants.check();
    if (broken.empty()) {
        return true;
    }
    std::fprintf(stderr, "OVIX: broken at frame %ld: %s\n", frameNumber(), broken.c_str());
    std::fflush(stderr);
    return false;
}

// Slots 1 to 10 hold the start of levels 1 to 10, written as a player would save them. Games already in
// those slots are overwritten only when asked to. False after a line on standard error.
bool writeLevelSaves(bool force)
{
    const std::vector<int> taken = objLoadSaveScreen::levelSlotsHoldingGames();
    if (!taken.empty() && !force) {
        std::string list;
        for (const int slot : taken) {
            list += (list.empty() ? "" : ", ") + std::to_string(slot);
        }
        std::fprintf(stderr, "OVIX: save %s %s in %s %s; --force overwrites them\n",
                     taken.size() == 1 ? "slot" : "slots", list.c_str(), savePath.c_str(),
                     taken.size() == 1 ? "holds a game" : "hold games");
        return false;
    }
    const auto slots = std::dynamic_pointer_cast<objLoadSaveScreen>(screens[ScreenId::LoadSave]);
    if (!slots || !slots->fillWithLevelStarts()) {
        std::fprintf(stderr, "OVIX: cannot write the level saves to %s\n", savePath.c_str());
        return false;
    }
    return true;
}

// While the window is inactive: a black frame with the notice every 100 ms, nothing else runs.
void showSuspended()
{
    if (isSuspended == 0) {
        game->suspendGame();
    }
    clearFrame();
    setFont(fontLabel);
    drawString(_("Game Paused"), 300, 300);
    presentFrame();
    sleepMillis(100);
}

// Frames until the window is closed or the game asks to quit. Returns the exit status of a run that cannot
// go on (a font or a picture that does not load, broken invariants), else 0.
int runMainLoop(Invariants* invariants)
{
    long nextCheck = Invariants::checkInterval;
    while (!closeRequested() && !quitRequested()) {
        if (invariants && !invariantsHold(*invariants, nextCheck)) {
            return brokenStatus;
        }
        if (viewer != nullptr && objWatch::watching()) {
            viewer->runShownFrame();
        } else if (objWatchWindow::running()) {
            objWatchWindow::runFrame();
        } else if (isSuspended == 0) {
            runFrame();
        }
        // A picture that can no longer be read has been said; the run ends with the frame that met it.
        if (pictureBroken()) {
            return 1;
        }
        // A watch in a window of its own takes the focus: the game waits for it, not suspended.
        if (windowInactive() && !objWatchWindow::running()) {
            showSuspended();
        } else if (isSuspended != 0) {
            setFont(fontMain);
            game->restoreGame();
        }
        if (!loadNextFont()) {
            return 1;
        }
    }
    return 0;
}

// The way out of a run that ended well: the system pointer back, the settings file (unless the game
// discarded them), the soak run's findings, the state of the game.
void finishRun(const LaunchOptions& options, const Invariants* invariants)
{
    showPointer();
    // A watched level brings its own volumes: they are not the player's to keep.
    if (game && quitSavesSettings() && options.watchFile.empty()) {
        game->saveINIFile();
    }
    if (invariants) {
        std::printf("OVIX: %s\n", invariants->screenShares().c_str());
        std::printf("OVIX: %s\n", invariants->summary().c_str());
    }
    if (!options.dumpStateFile.empty() && !writeStateDump(options.dumpStateFile)) {
        std::fprintf(stderr, "OVIX: cannot write the state of the game to %s\n", options.dumpStateFile.c_str());
    }
}

// Names are typed on the load/save screen and keys chosen on the controls screen: there the game's own keys
// are letters like any other.
bool screenTakesKeys()
{
    const auto& screen = screens[static_cast<std::size_t>(currentScreen)];
    return screen && screen->takesKeys();
}

}  // namespace

int runGame(const LaunchOptions& options)
{
    std::unique_ptr<Invariants> invariants;
    if (options.checkInvariants) {
        invariants = std::make_unique<Invariants>();
    }
    LaunchOptions started = options;
    objLevelRecording watched;
    if (!options.watchFile.empty()) {
        std::string error;
        if (!watched.load(options.watchFile, error)) {
            std::fprintf(stderr, "OVIX: %s\n", error.c_str());
            return 1;
        }
        // The recorded options and keys count, and the clock is the recording's.
        started.platform.replayLines = objWatch::scriptHead(watched);
        started.platform.replayName = options.watchFile;
    }
    if (!bootGame(started)) {
        closeGame();
        return 1;
    }
    int status = 0;
    if (!options.watchFile.empty()) {
        std::string error;
        if (!objWatch::begin(watched, options.watchFile, true, error)) {
            std::fprintf(stderr, "OVIX: %s\n", error.c_str());
            closeGame();
            return 1;
        }
        // The frame a level begins in draws the world once after the game screen came (what moves only
        // while drawn moves then): so does the watch's.
        drawGameFrame();
    }
    std::unique_ptr<WatchViewer> watchViewer;
    if (!options.watchFile.empty() && !options.verify) {
        std::vector<WatchViewer::Scripted> script;
        WatchViewer::parseScript(options.watchControls, script);
        watchViewer = std::make_unique<WatchViewer>(std::move(script), options.watchFile);
        viewer = watchViewer.get();
        // The viewer points with the system's pointer; the game's own shows where the watched player pointed.
        showPointer();
    }
    if (!options.dailyDate.empty()) {
        objDailyMission::Date date;
        objDailyMission::parseDate(options.dailyDate, date);
        objDailyMission::start(date);
    }
    if (options.startLevel != 0) {
        // A new game as the title's New Game starts one, then its supplies taken to the level.
        game->startGame();
        if (options.startLevel != 1) {
            game->switchToLevel(options.startLevel);
        }
    }
    if (options.writeLevelSaves) {
        status = writeLevelSaves(options.force) ? 0 : 1;
    } else {
        status = runMainLoop(invariants.get());
        objWatchWindow::stop();
    }
    viewer = nullptr;
    // The level under way is kept as far as it was played.
    objGameRecorder::instance().finish();
    if (status == 0 && !options.watchFile.empty() && !objWatch::watching() && !objWatch::leftEarly()) {
        std::string why;
        if (!objWatch::reproduced(why)) {
            std::fprintf(stderr, "OVIX: recording \"%s\" does not go as recorded on this build (OVIX %s, recorded by %s): %s\n",
                         options.watchFile.c_str(), objLevelRecording::thisVersion().c_str(), watched.version.c_str(), why.c_str());
            status = options.verify ? notReproducedStatus : 0;
        }
    }
    if (status == 0) {
        finishRun(options, invariants.get());
    }
    closeGame();
    std::fflush(stdout);
    return status;
}

void runFrame(bool shown)
{
    touchControls.update();
    handleFullscreenKey();
    clearFrame();
    updateGameFrame();
    ui->update();
    drawGameFrame();
    ui->render();
    soundMan->update();
    // A watch has its own controls: the watched player's touch controls would only stand in their way.
    const bool watched = viewer != nullptr && objWatch::watching();
    if (!watched) {
        touchControls.render();
    }
    // A finger needs no pointer drawn under it, and a pointer nothing has placed is nowhere (a touch
    // screen, a run without a mouse): drawn at (0, 0), it would only cover the corner.
    if (pointerPlaced() && !touchControls.pointerIsFinger()) {
        drawSprite(imgCursor, static_cast<float>(cursorX), static_cast<float>(cursorY), 0);
    }
    if (watched) {
        keepFrameSoFar();
        viewer->draw();
    }
    // The frame's work is done; the input of the next comes as it is shown.
    objGameRecorder::instance().frameDone();
    objWatch::frameDone();
    objDailyMission::frameDone();
    // Paused, only twinkling stars, the radar and drifting sparks move: shown less often, it costs less.
    setRestfulShowing(isPaused != 0 && currentScreen == ScreenId::Game);
    if (shown) {
        presentFrame();
    } else {
        skipFrame();
    }
}

void handleFullscreenKey()
{
    if (screenTakesKeys() || controls.presses(Action::Fullscreen) == 0) {
        return;
    }
    switchDisplayMode();
}

void updateGameFrame()
{
    if (!screenTakesKeys() && controls.presses(Action::Pause) != 0) {
        isPaused = isPaused != 0 ? 0 : 1;
    }
    if (isMuted != 0 && isPaused == 0) {
        game->unMuteSound();
    }
    if (isPaused == 0 && currentScreen == ScreenId::Game) {
        world->update();
        mothership->update();
        game->update();
        // Elements may take themselves or others out of the list during their turn.
        gameElementList.forEach([](const std::shared_ptr<objGameElement>& element) { element->update(); });
        objPhysics::updateWorld();
        if (activePod && podStatus) {
            podStatus->update();
        }
    }
}

void drawGameFrame()
{
    if (currentScreen != ScreenId::Game) {
        return;
    }
    setDrawOrigin(static_cast<float>(jitterX), static_cast<float>(jitterY));
    world->render();
    imageList.forEach([](const std::shared_ptr<objImage>& image) {
        if (image->visibility != 0) {
            image->render();
        }
    });
    // Particles move only while they are drawn, so also while the game is paused.
    particles.forEach([](const std::shared_ptr<objParticle>& particle) {
        particle->update();
        setBlendMode(Blend::Light);
        particle->render();
        setBlendMode(Blend::Alpha);
    });
    objDust::renderAll();
    meteorShower->render();
    if (activePod && podStatus) {
        podStatus->render();
    }
}
