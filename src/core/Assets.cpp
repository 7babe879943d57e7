#include "core/Assets.h"

#include <cstdio>
#include <set>
#include <vector>

#include "audio/objSoundMan.h"
#include "platform/Files.h"
#include "platform/Translate.h"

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
    const char* file;
    int size;
};

struct SoundEntry {
    Sound* global;
    const char* file;
    bool loop;
};

struct ImageEntry {
    Sprite* global;
    const char* file;
};

struct StripEntry {
    Sprite* global;
    const char* file;
    int cellWidth;
    int cellHeight;
    int frames;
};

// In the order they are first needed: fontMain for the loading picture, fontSmall with it for the splash's
// subtitle; in the browser the others load behind the splash (see runGame).
const FontEntry fontTable[] = {
    {&fontMain, "fonts/GenBasB.ttf", 20},
    {&fontSmall, "fonts/GenBasB.ttf", 14},
    {&fontHuge, "fonts/GenBasB.ttf", 54},
    {&fontTiny, "fonts/DurizaZodo.ttf", 9},
    {&fontTitle, "fonts/DurizaZodo.ttf", 26},
    {&fontLabel, "fonts/DurizaZodo.ttf", 14},
};

const SoundEntry soundTable[] = {
    {&sndCounter, "counter.ogg", true},
    {&sndElevator, "elevator.ogg", false},
    {&sndMenuMusic, "menuMusic.ogg", true},
    {&sndMusic, "music.ogg", true},
    {&sndSectionWin, "sectionWin.ogg", true},
    {&sndExplosion, "explosion.ogg", false},
    {&sndExplosion2, "explosion2.ogg", false},
    {&sndExplosion3, "explosion3.ogg", false},
    {&sndRetroRocket, "retroRocket.ogg", true},
    {&sndThrusters, "thrusters.ogg", true},
    {&sndBeep, "beep.ogg", false},
    {&sndCaptured, "captured.ogg", false},
    {&sndPackageLanding, "packageLanding.ogg", false},
    {&sndShield, "shield.ogg", false},
    {&sndEngineWindingDown, "engine_widing_down.ogg", false},
    {&sndWind, "wind.ogg", true},
    {&sndBuzz, "buzz.ogg", false},
    {&sndSwoosh, "swoosh.ogg", false},
    {&sndFreePod, "freePod.ogg", false},
    {&sndAlarm, "alarm.ogg", false},
};

const ImageEntry imageTable[] = {
    {&imgCursor, "cursor.png"},
    {&imgSky, "space2.jpg"},
    {&imgUITop, "UI_top.png"},
    {&imgUIBottom, "UI_bottom.png"},
    {&imgSurface, "surface.png"},
    {&imgNeedle, "needle.png"},
    {&imgBeacon, "beacon.png"},
    {&imgStation03, "station_03.png"},
    {&imgStation04, "station_04.png"},
    {&imgStation06, "station_06.png"},
    {&imgPod, "pod.png"},
    {&imgStation08, "station_08.png"},
    {&imgButton, "button1.png"},
    {&imgSliderBar, "Slider_bar.png"},
    {&imgTextBox, "textbox.png"},
    {&imgListBox, "listbox.png"},
    {&imgParticle, "particle1.png"},
    {&imgDamage, "damage.png"},
    {&imgPlanet1, "planet_1.png"},
    {&imgPlanet2, "planet_2.png"},
    {&imgNebula, "nebula_1.png"},
    {&imgBrightStar, "brightstar.png"},
    {&imgFloodLight, "floodlight.png"},
    {&imgAntenna, "antenna.png"},
    {&imgDust, "dust.png"},
    {&imgSmallRock, "smallRock.png"},
    {&imgManIcon, "manIcon.png"},
    {&imgWomanIcon, "womenIcon.png"},
    {&imgPanel, "panel_1.png"},
};

const StripEntry stripTable[] = {
    {&stripExplosion, "explosion.png", 200, 200, 53},
    {&stripPowerupO2, "powerup_o2.png", 50, 38, 50},
    {&stripPowerupFuel, "powerup_fuel.png", 50, 38, 50},
    {&stripPowerupFood, "powerup_food.png", 50, 38, 50},
    {&stripPowerupWater, "powerup_water.png", 50, 38, 50},
    {&stripRadar, "radar.png", 55, 62, 30},
    {&stripMeteor, "meteor.png", 60, 46, 50},
};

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
    *entry.global = loadFont(getDataPath() + entry.file, entry.size);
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
        *entry.global = soundMan->newSound(getDataPath() + entry.file, entry.loop);
        if (!*entry.global) {
            return reportFailure();
        }
    }
    for (const ImageEntry& entry : imageTable) {
        *entry.global = loadSprite(localisedFile(entry.file));
        if (!*entry.global) {
            return reportFailure();
        }
    }
    for (const StripEntry& entry : stripTable) {
        *entry.global = loadFrameStrip(getDataPath() + entry.file, entry.cellWidth, entry.cellHeight, 0, entry.frames);
        if (!*entry.global) {
            return reportFailure();
        }
    }
    return true;
}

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
    static std::set<std::string> reported;
    if (reported.insert(name).second) {
        std::fprintf(stderr, "ovix: %s\n", lastLoadError().c_str());
    }
}

}  // namespace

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
    for (Sprite* panel : {&imgUITop, &imgUIBottom}) {
        const char* file = panel == &imgUITop ? "UI_top.png" : "UI_bottom.png";
        if (*panel) {
            if (Sprite sprite = loadSprite(localisedFile(file))) {
                *panel = sprite;
            }
        }
    }
}

Sprite loadLaterSprite(const std::string& name)
{
    Sprite sprite = loadSprite(localisedFile(name));
    if (!sprite) {
        reportOnce(name);
    }
    return sprite;
}

Sound loadLaterSound(const std::string& name, bool loop)
{
    Sound sound = soundMan->newSound(localisedFile(name), loop);
    if (!sound) {
        reportOnce(name);
    }
    return sound;
}
