#include "core/Assets.h"

#include <cstdio>
#include <set>
#include <vector>

#include "audio/objSoundMan.h"
#include "core/AssetCatalogue.h"
#include "platform/Files.h"
#include "platform/Translate.h"

// File names are appended directly, so the path has to end in a slash.
std::string dataPath = "data/";
std::string savePath;

std::string getDataPath()
{
    return dataPath;
}

std::string getSavePath()
{
    if (!savePath.empty()) {
        makeDirectories(savePath);
    }
    return savePath;
}
Font fontMain;
Font fontSmall;
Font fontHuge;
Font fontTiny;
Font fontTitle;
Font fontLabel;
Sound sndCounter;
Sound sndElevator;
Sound sndMenuMusic;
Sound sndMusic;
Sound sndSectionWin;
Sound sndExplosion;
Sound sndExplosion2;
Sound sndExplosion3;
Sound sndRetroRocket;
Sound sndThrusters;
Sound sndBeep;
Sound sndCaptured;
Sound sndPackageLanding;
Sound sndShield;
Sound sndEngineWindingDown;
Sound sndWind;
Sound sndBuzz;
Sound sndSwoosh;
Sound sndFreePod;
Sound sndAlarm;
Sound sndSpeech;
Sprite imgCursor;
Sprite imgSky;
Sprite imgUITop;
Sprite imgUIBottom;
Sprite imgSurface;
Sprite imgNeedle;
Sprite imgBeacon;
Sprite imgStation03;
Sprite imgStation04;
Sprite imgStation06;
Sprite imgPod;
Sprite imgStation08;
Sprite imgButton;
Sprite imgSliderBar;
Sprite imgTextBox;
Sprite imgListBox;
Sprite imgParticle;
Sprite imgDamage;
Sprite imgPlanet1;
Sprite imgPlanet2;
Sprite imgNebula;
Sprite imgBrightStar;
Sprite imgFloodLight;
Sprite imgAntenna;
Sprite imgDust;
Sprite imgSmallRock;
Sprite imgManIcon;
Sprite imgWomanIcon;
Sprite imgPanel;
Sprite stripExplosion;
Sprite stripPowerupO2;
Sprite stripPowerupFuel;
Sprite stripPowerupFood;
Sprite stripPowerupWater;
Sprite stripRadar;
Sprite stripMeteor;

namespace {

struct FontEntry {
    Font* global;
    const catalogue::FontFile& asset;
};

struct SoundEntry {
    Sound* global;
    const catalogue::SoundFile& asset;
};

struct ImageEntry {
    Sprite* global;
    const catalogue::ImageFile& asset;
};

struct StripEntry {
    Sprite* global;
    const catalogue::StripFile& asset;
};

// In the order they are first needed: fontMain for the loading picture, fontSmall with it for the splash's
// subtitle; in the browser the others load behind the splash (see bootGame).
const FontEntry fontTable[] = {
    {&fontMain, catalogue::fontMain},
    {&fontSmall, catalogue::fontSmall},
    {&fontHuge, catalogue::fontHuge},
    {&fontTiny, catalogue::fontTiny},
    {&fontTitle, catalogue::fontTitle},
    {&fontLabel, catalogue::fontLabel},
};

const SoundEntry soundTable[] = {
    {&sndCounter, catalogue::sndCounter},
    {&sndElevator, catalogue::sndElevator},
    {&sndMenuMusic, catalogue::sndMenuMusic},
    {&sndMusic, catalogue::sndMusic},
    {&sndSectionWin, catalogue::sndSectionWin},
    {&sndExplosion, catalogue::sndExplosion},
    {&sndExplosion2, catalogue::sndExplosion2},
    {&sndExplosion3, catalogue::sndExplosion3},
    {&sndRetroRocket, catalogue::sndRetroRocket},
    {&sndThrusters, catalogue::sndThrusters},
    {&sndBeep, catalogue::sndBeep},
    {&sndCaptured, catalogue::sndCaptured},
    {&sndPackageLanding, catalogue::sndPackageLanding},
    {&sndShield, catalogue::sndShield},
    {&sndEngineWindingDown, catalogue::sndEngineWindingDown},
    {&sndWind, catalogue::sndWind},
    {&sndBuzz, catalogue::sndBuzz},
    {&sndSwoosh, catalogue::sndSwoosh},
    {&sndFreePod, catalogue::sndFreePod},
    {&sndAlarm, catalogue::sndAlarm},
};

const ImageEntry imageTable[] = {
    {&imgCursor, catalogue::imgCursor},
    {&imgSky, catalogue::imgSky},
    {&imgUITop, catalogue::imgUITop},
    {&imgUIBottom, catalogue::imgUIBottom},
    {&imgSurface, catalogue::imgSurface},
    {&imgNeedle, catalogue::imgNeedle},
    {&imgBeacon, catalogue::imgBeacon},
    {&imgStation03, catalogue::imgStation03},
    {&imgStation04, catalogue::imgStation04},
    {&imgStation06, catalogue::imgStation06},
    {&imgPod, catalogue::imgPod},
    {&imgStation08, catalogue::imgStation08},
    {&imgButton, catalogue::imgButton},
    {&imgSliderBar, catalogue::imgSliderBar},
    {&imgTextBox, catalogue::imgTextBox},
    {&imgListBox, catalogue::imgListBox},
    {&imgParticle, catalogue::imgParticle},
    {&imgDamage, catalogue::imgDamage},
    {&imgPlanet1, catalogue::imgPlanet1},
    {&imgPlanet2, catalogue::imgPlanet2},
    {&imgNebula, catalogue::imgNebula},
    {&imgBrightStar, catalogue::imgBrightStar},
    {&imgFloodLight, catalogue::imgFloodLight},
    {&imgAntenna, catalogue::imgAntenna},
    {&imgDust, catalogue::imgDust},
    {&imgSmallRock, catalogue::imgSmallRock},
    {&imgManIcon, catalogue::imgManIcon},
    {&imgWomanIcon, catalogue::imgWomanIcon},
    {&imgPanel, catalogue::imgPanel},
};

const StripEntry stripTable[] = {
    {&stripExplosion, catalogue::stripExplosion},
    {&stripPowerupO2, catalogue::stripPowerupO2},
    {&stripPowerupFuel, catalogue::stripPowerupFuel},
    {&stripPowerupFood, catalogue::stripPowerupFood},
    {&stripPowerupWater, catalogue::stripPowerupWater},
    {&stripRadar, catalogue::stripRadar},
    {&stripMeteor, catalogue::stripMeteor},
};

// Returns false so that a loader can print the reason and fail in one statement. Call it before
// any further load, since it prints the last error.
bool reportFailure()
{
    std::fprintf(stderr, "ovix: %s\n", lastLoadError().c_str());
    return false;
}

// A font that could not be loaded is said once: every later call fails at once.
bool fontFailed = false;

bool loadFontEntry(const FontEntry& entry)
{
    if (fontFailed) {
        return false;
    }
    if (*entry.global) {
        return true;
    }
    *entry.global = loadFont(getDataPath() + entry.asset.file, entry.asset.size);
    if (!*entry.global) {
        fontFailed = true;
        return reportFailure();
    }
    return true;
}

}  // namespace

bool loadFonts(bool mainOnly)
{
    for (const FontEntry& entry : fontTable) {
        if (mainOnly && entry.global != &fontMain) {
            continue;
        }
        if (!loadFontEntry(entry)) {
            return false;
        }
    }
    return true;
}

// Loads at most one font per call, the first empty one in table order. After loadFonts(true) five
// successful calls bring in the rest, and a sixth finds nothing to do. True means that nothing
// failed, not that all fonts are present.
bool loadNextFont()
{
    for (const FontEntry& entry : fontTable) {
        if (!*entry.global) {
            return loadFontEntry(entry);
        }
    }
    // A font that failed stays unloaded, so none failed when every font is here.
    return true;
}

bool loadCatalogue()
{
    for (const SoundEntry& entry : soundTable) {
        *entry.global = soundMan->newSound(getDataPath() + entry.asset.file, entry.asset.loop);
        if (!*entry.global) {
            return reportFailure();
        }
    }
    for (const ImageEntry& entry : imageTable) {
        *entry.global = loadSprite(localisedFile(entry.asset.file));
        if (!*entry.global) {
            return reportFailure();
        }
        if (entry.asset.centred) {
            centreHandle(*entry.global);
        }
    }
    for (const StripEntry& entry : stripTable) {
        const catalogue::StripFile& strip = entry.asset;
        *entry.global = loadFrameStrip(getDataPath() + strip.file, strip.cellWidth, strip.cellHeight, 0, strip.frames);
        if (!*entry.global) {
            return reportFailure();
        }
    }
    return true;
}

// Collects both tables into one list, so that prepareSprites is called once for the whole set. It
// takes the globals as they stand, so loadCatalogue has to run first.
void prepareCataloguePictures()
{
    std::vector<Sprite> pictures;
    for (const ImageEntry& entry : imageTable) {
        pictures.push_back(*entry.global);
    }
    for (const StripEntry& entry : stripTable) {
        pictures.push_back(*entry.global);
    }
    prepareSprites(pictures);
}

void releaseAssets()
{
    for (const FontEntry& entry : fontTable) {
        entry.global->reset();
    }
    // Without this, one font failure would make later font loads fail at once, even after a
    // release.
    fontFailed = false;
    for (const SoundEntry& entry : soundTable) {
        entry.global->reset();
    }
    for (const ImageEntry& entry : imageTable) {
        entry.global->reset();
    }
    for (const StripEntry& entry : stripTable) {
        entry.global->reset();
    }
    sndSpeech.reset();
}

namespace {

// Each missing file is named once, not every time a screen asks for it.
void reportOnce(const std::string& name)
{
    // Lasts for the whole run and is shared by sprites and sounds; releaseAssets does not empty
    // it.
    static std::set<std::string> reported;
    if (reported.insert(name).second) {
        std::fprintf(stderr, "ovix: %s\n", lastLoadError().c_str());
    }
}

}  // namespace

// With language de and dataPath data/, button1.png gives data/lang/de/button1.png if that file
// exists, otherwise data/button1.png. English goes straight to the common path. The fallback is
// not checked, so the load itself has to detect a missing file.
std::string localisedFile(const std::string& name)
{
    const std::string& language = currentLanguage();
    if (language != "en") {
        const std::string translated = getDataPath() + "lang/" + language + "/" + name;
        if (fileExists(translated)) {
            return translated;
        }
    }
    return getDataPath() + name;
}

void reloadLocalisedPanels()
{
    const ImageEntry panels[] = {{&imgUITop, catalogue::imgUITop}, {&imgUIBottom, catalogue::imgUIBottom}};
    for (const ImageEntry& panel : panels) {
        if (*panel.global) {
            if (Sprite sprite = loadSprite(localisedFile(panel.asset.file))) {
                *panel.global = sprite;
            }
        }
    }
}

// Gives an empty sprite on failure, so the caller has to test it; objStation::reset, for instance,
// then keeps its marked picture.
Sprite loadLaterSprite(const std::string& name)
{
    Sprite sprite = loadSprite(localisedFile(name));
    if (!sprite) {
        reportOnce(name);
    }
    return sprite;
}

// Follows the current language, unlike the sounds of loadCatalogue, and gives an empty sound on
// failure.
Sound loadLaterSound(const std::string& name, bool loop)
{
    Sound sound = soundMan->newSound(localisedFile(name), loop);
    if (!sound) {
        reportOnce(name);
    }
    return sound;
}
