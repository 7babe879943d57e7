#include "app/Boot.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "audio/objTrafficController.h"
#include "base/objLandingPad.h"
#include "base/objStation.h"
#include "base/objStructure.h"
#include "core/Assets.h"
#include "core/QuitRequest.h"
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
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"
#include "supply/objMothership.h"
#include "ui/objPodStatus.h"
#include "ui/objTextManager.h"
#include "ui/objUI.h"
#include "world/objDust.h"
#include "world/objWorld.h"

#ifndef OVIX_INSTALLED_LOCALE
#define OVIX_INSTALLED_LOCALE "../share/locale/"
#endif

namespace {

// What the first frame shows while the game loads.
constexpr const char* loadingText = N_("Loading...");
constexpr int loadingX = 350;
constexpr int loadingY = 300;

DisplayHandle display = 0;
std::shared_ptr<objImage> surfaceImage;
bool released = true;
// Set once the stored volumes are in force: before that, writing the settings would replace them.
bool settingsApplied = false;

// However the program ends (the loop, or a library calling exit() in the middle of a frame), the game's
// objects go first, in order, while the display and the audio device still exist; only then are the
// statics that hold them destroyed.
void closeAtExit()
{
    closeGame();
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
    return openDisplay(logicalWidth, logicalHeight, isFullscreen != 0 ? 32 : 0, 60);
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

// The translations' catalogs: beside the data (a build, the browser), else the installed ones.
std::string findCatalogDirectory()
{
    for (const std::string& candidate : {dataPath + "locale/", executableDirectory() + OVIX_INSTALLED_LOCALE}) {
        if (fileExists(candidate + "de/LC_MESSAGES/ovix.mo")) {
            return candidate;
        }
    }
    return dataPath + "locale/";
}

}  // namespace

bool bootGame(const LaunchOptions& options)
{
    static const bool closesAtExit = std::atexit(closeAtExit) == 0;
    (void)closesAtExit;
    released = false;
    settingsApplied = false;
    forgetQuitRequest();
    // A run numbers its elements from 1, also when it is not the first of the process (tests).
    nextElementId = 0;
    // Parked off screen until a pod is under control.
    podStatus = objPodStatus::createNew(-100, -100);
    setDisplayLostHandler(keepSettings);
    if (!initPlatform(options.platform)) {
        return false;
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
        return false;
    }
    setFont(fontMain);
    showLoadingPicture(_(loadingText), loadingX, loadingY, isFullscreen != 0 ? 32 : 0);
    display = openGameDisplay();
    if (display == 0) {
        return false;
    }
    setWindowIcon();
    hidePointer();
    setBlendMode(Blend::Alpha);

    // The desktop has every file from the start and loads every font now. The browser's start is a
    // download, and the splash shows only the logo and its subtitle (in fontMain or fontSmall): fontSmall
    // loads now, the others behind the splash, one after each of its frames, or all at once as soon as
    // another screen comes (objUI::switchScreen).
    if (!(allDataArrived() ? loadFonts() : loadNextFont())) {
        return false;
    }
    setFont(fontMain);
    drawString(_(loadingText), loadingX, loadingY);
    presentFrame();

    openAudio();
    startSoundManager();
    textManager = objTextManager::init(16, 27);

    imageList.clear();
    if (!loadCatalogue()) {
        return false;
    }
    buildManagers();
    buildScreensAndWorld();

    game->setMusicVolume(0.5f);
    game->setSfxVolume(0.5f);
    game->setVoiceVolume(0.5f);
    game->loadINIFile(true);
    settingsApplied = true;

    ui->switchScreen(ScreenId::Splash);
    return true;
}

void startSoundManager()
{
    soundMan = objSoundMan::init();
    for (int i = 0; i < soundChannel::count; ++i) {
        soundMan->newChannel();
    }
}

void buildManagers()
{
    surfaceImage = objImage::newImage(imgSurface, 0, 420, nullptr);
    mothership = std::make_shared<objMothership>();
    trafficController = std::make_shared<objTrafficController>();
    buildBase();
    meteorShower = objMeteorShower::newShower();
}

void buildScreensAndWorld()
{
    ui = objUI::Create();
    world = std::make_shared<objWorld>();
}

void switchDisplayMode()
{
    closeDisplay(display);
    isFullscreen = isFullscreen != 0 ? 0 : 1;
    display = openGameDisplay();
}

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

void closeGame()
{
    if (released) {
        return;
    }
    released = true;
    settingsApplied = false;
    releaseGame();
    shutdownPlatform();
    display = 0;
}
