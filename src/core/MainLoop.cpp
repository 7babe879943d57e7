#include "core/MainLoop.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "audio/objSoundMan.h"
#include "audio/objTrafficController.h"
#include "base/objLandingPad.h"
#include "base/objStation.h"
#include "base/objStructure.h"
#include "core/Assets.h"
#include "core/Invariants.h"
#include "core/StateDump.h"
#include "core/objControls.h"
#include "core/objGame.h"
#include "core/objImage.h"
#include "core/objOptions.h"
#include "flight/objGameElement.h"
#include "flight/objMeteorShower.h"
#include "flight/objParticle.h"
#include "flight/objPhysics.h"
#include "flight/objPod.h"
#include "flight/objPointsText.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"
#include "supply/objMothership.h"
#include "ui/objLoadSaveScreen.h"
#include "ui/objPodStatus.h"
#include "ui/objTextManager.h"
#include "ui/objTouchControls.h"
#include "ui/objUI.h"
#include "world/objDust.h"
#include "world/objWorld.h"

#ifndef OVIX_INSTALLED_LOCALE
#define OVIX_INSTALLED_LOCALE "../share/locale/"
#endif

const int screenWidth = 800;
const int screenHeight = 600;

namespace {

// The game's thirteen channels, and one more for the low-supply alarm that nothing else plays on.
constexpr int channelCount = 14;
// What the first frame shows while the game loads.
constexpr const char* loadingText = N_("Loading...");
constexpr int loadingX = 350;
constexpr int loadingY = 300;

DisplayHandle display = 0;
std::shared_ptr<objImage> surfaceImage;
bool released = false;
// Set once the stored volumes are in force: before that, writing the settings would replace them.
bool settingsApplied = false;
// Where the state of the game goes when the run ends, if anywhere.
std::string stateDumpFile;
// Soak runs check the game once a simulated minute.
std::unique_ptr<Invariants> invariants;
long nextInvariantCheck = Invariants::checkInterval;

void checkInvariants()
{
    if (!invariants) {
        return;
    }
    invariants->observe();
    if (frameNumber() < nextInvariantCheck) {
        return;
    }
    nextInvariantCheck += Invariants::checkInterval;
    const std::string broken = invariants->check();
    if (!broken.empty()) {
        std::fprintf(stderr, "OVIX: broken at frame %ld: %s\n", frameNumber(), broken.c_str());
        std::fflush(stderr);
        std::exit(3);
    }
}

// However the program ends (the loop, a quit button, or a library calling exit() in the middle of a frame),
// the game's objects go first, in order, while the display and the audio device still exist; only then are
// the statics that hold them destroyed.
void releaseAtExit()
{
    if (released) {
        return;
    }
    released = true;
    releaseGame();
    shutdownPlatform();
}

// A display lost under the game leaves no way to ask the player anything: keep what they chose.
void keepSettings()
{
    if (game && settingsApplied) {
        game->saveINIFile();
    }
}

DisplayHandle openGameDisplay()
{
    return openDisplay(screenWidth, screenHeight, isFullscreen != 0 ? 32 : 0, 60);
}

std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

// The data directory beside the executable (a build), else the installed data directory found from the
// executable's own (share/ovix/ beside bin/, wherever the prefix was moved), else data/ in the working directory.
std::string findDataPath(const LaunchOptions& options)
{
    if (!options.dataDir.empty()) {
        return withSlash(options.dataDir);
    }
    for (const char* relative : {"data/", OVIX_INSTALLED_DATA}) {
        const std::string candidate = executableDirectory() + relative;
        if (fileExists(candidate + "fonts/GenBasB.ttf")) {
            return candidate;
        }
    }
    return "data/";
}

// Slots 1 to 10 hold the start of levels 1 to 10, written as a player would save them; then the run ends.
// Games already in those slots are overwritten only when asked to.
void writeLevelSaves(bool force)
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
        releaseAtExit();
        std::exit(1);
    }
    const auto slots = std::dynamic_pointer_cast<objLoadSaveScreen>(screens[ScreenId::LoadSave]);
    if (!slots || !slots->fillWithLevelStarts()) {
        std::fprintf(stderr, "OVIX: cannot write the level saves to %s\n", savePath.c_str());
        releaseAtExit();
        std::exit(1);
    }
    exitGame();
}

// One frame of the running game.
void runFrame()
{
    touchControls.update();
    handleFullscreenKey();
    clearFrame();
    updateGameFrame();
    ui->update();
    drawGameFrame();
    ui->render();
    soundMan->update();
    touchControls.render();
    // A finger needs no pointer drawn under it.
    if (!touchControls.pointerIsFinger()) {
        drawSprite(imgCursor, static_cast<float>(cursorX), static_cast<float>(cursorY), 0);
    }
    // Paused, only twinkling stars, the radar and drifting sparks move: shown less often, it costs less.
    setRestfulShowing(isPaused != 0 && currentScreen == ScreenId::Game);
    presentFrame();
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

}  // namespace

// The translations' catalogs: beside the data (a build, the browser), else the installed ones.
static std::string findCatalogDirectory()
{
    for (const std::string& candidate : {dataPath + "locale/", executableDirectory() + OVIX_INSTALLED_LOCALE}) {
        if (fileExists(candidate + "de/LC_MESSAGES/ovix.mo")) {
            return candidate;
        }
    }
    return dataPath + "locale/";
}

int runGame(const LaunchOptions& options)
{
    // Parked off screen until a pod is under control.
    podStatus = objPodStatus::createNew(-100, -100);
    std::atexit(releaseAtExit);
    stateDumpFile = options.dumpStateFile;
    if (options.checkInvariants) {
        invariants = std::make_unique<Invariants>();
    }
    setDisplayLostHandler(keepSettings);
    if (!initPlatform(options.platform)) {
        return 1;
    }
    dataPath = findDataPath(options);
    savePath = options.saveDir.empty() ? userDataDirectory() : withSlash(options.saveDir);
    setWindowTitle("OVIX");
    controls.load();
    controls.takeFromReplay();
    controls.writeToRecording();
    gameOptions.load();
    setCatalogDirectory(findCatalogDirectory());
    gameOptions.applyLanguage();
    gameOptions.takeFromReplay();
    gameOptions.writeToRecording();

    game = std::make_shared<objGame>();
    game->loadINIFile(false);
    if (options.displayMode >= 0) {
        isFullscreen = static_cast<uint8_t>(options.displayMode);
    }

    // The loading picture is on the screen while the display opens, which takes a while: it needs only
    // its own font.
    if (!loadFonts(true)) {
        shutdownPlatform();
        return 1;
    }
    setFont(fontMain);
    showLoadingPicture(_(loadingText), loadingX, loadingY, isFullscreen != 0 ? 32 : 0);
    display = openGameDisplay();
    if (display == 0) {
        shutdownPlatform();
        return 1;
    }
    setWindowIcon();
    hidePointer();
    setBlendMode(Blend::Alpha);

    // The desktop has every file from the start and loads every font now. The browser's start is a
    // download, and the splash shows only the logo and its subtitle (in fontMain or fontSmall): fontSmall
    // loads now, the others behind the splash, one after each of its frames, or all at once as soon as
    // another screen comes (objUI::switchScreen).
    if (!(allDataArrived() ? loadFonts() : loadNextFont())) {
        shutdownPlatform();
        return 1;
    }
    setFont(fontMain);
    drawString(_(loadingText), loadingX, loadingY);
    presentFrame();

    openAudio();
    soundMan = objSoundMan::init();
    for (int i = 0; i < channelCount; ++i) {
        soundMan->newChannel();
    }
    textManager = objTextManager::init(16, 27);

    imageList.clear();
    if (!loadCatalogue()) {
        shutdownPlatform();
        return 1;
    }
    surfaceImage = objImage::newImage(imgSurface, 0, 420, nullptr);
    mothership = std::make_shared<objMothership>();
    trafficController = std::make_shared<objTrafficController>();
    buildBase();
    meteorShower = objMeteorShower::newShower();

    centreHandle(imgBeacon);
    centreHandle(imgDust);
    centreHandle(imgSmallRock);

    ui = objUI::Create();
    world = std::make_shared<objWorld>();

    game->setMusicVolume(0.5f);
    game->setSfxVolume(0.5f);
    game->setVoiceVolume(0.5f);
    game->loadINIFile(true);
    settingsApplied = true;

    ui->switchScreen(ScreenId::Splash);
    if (options.writeLevelSaves) {
        writeLevelSaves(options.force);
    }

    while (!closeRequested()) {
        checkInvariants();
        if (isSuspended == 0) {
            runFrame();
        }
        if (windowInactive()) {
            showSuspended();
        } else if (isSuspended != 0) {
            setFont(fontMain);
            game->restoreGame();
        }
        if (!loadNextFont()) {
            shutdownPlatform();
            return 1;
        }
    }
    exitGame();
}

namespace {

// Names are typed on the load/save screen and keys chosen on the controls screen: there the game's own keys
// are letters like any other.
bool screenTakesKeys()
{
    const auto& screen = screens[static_cast<std::size_t>(currentScreen)];
    return screen && screen->takesKeys();
}

}  // namespace

void buildBase()
{
    landingPad = objLandingPad::init(50, 40);
    landingPad->physics->isMovable = 0;
    // The plain building between pad and station: others hit it, it tests nothing itself.
    structureB = objStructure::newStructure(imgStation06, 339, 93);
    structureB->id = objGameElement::kindStructureB;
    structureB->physics->hasCollision = 0;
    structureB->physics->isMovable = 0;
    station = objStation::createNew(455, 180);
}

void handleFullscreenKey()
{
    if (screenTakesKeys() || controls.presses(Action::Fullscreen) == 0) {
        return;
    }
    closeDisplay(display);
    isFullscreen = isFullscreen != 0 ? 0 : 1;
    display = openGameDisplay();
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

void releaseGame()
{
    trafficController.reset();
    podStatus.reset();
    station.reset();
    landingPad.reset();
    structureB.reset();
    activePod.reset();
    activePodLink.reset();
    mothership.reset();
    podList.clear();
    powerupList.clear();
    world.reset();
    meteorShower.reset();
    rockList.clear();
    rockParticleList.clear();
    objDust::dustList.clear();
    gameElementList.clear();
    particles.clear();
    pointsTextList.clear();
    surfaceImage.reset();
    imageList.clear();
    // The screen manager takes its screens and their pictures with it.
    ui.reset();
    releaseAssets();
    soundMan.reset();
    objSoundMan::channels.clear();
}

void exitGame()
{
    showPointer();
    if (game) {
        game->saveINIFile();
    }
    if (invariants) {
        std::printf("OVIX: %s\n", invariants->screenShares().c_str());
        std::printf("OVIX: %s\n", invariants->summary().c_str());
    }
    if (!stateDumpFile.empty() && !writeStateDump(stateDumpFile)) {
        std::fprintf(stderr, "OVIX: cannot write the state of the game to %s\n", stateDumpFile.c_str());
    }
    releaseAtExit();
    std::fflush(stdout);
    std::exit(0);
}
