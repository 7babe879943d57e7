// The data and save directories and the asset catalogue: every font, sound, picture and frame strip that
// the game loads once at start-up and keeps until it ends.
#pragma once

#include <string>

#include "platform/Audio.h"
#include "platform/Sprite.h"

extern std::string dataPath;
extern std::string savePath;

// Prefix of every asset file name ("data/" or the directory chosen at start-up, with a trailing '/').
std::string getDataPath();
// Prefix of the settings and save files (the user's data directory, with a trailing '/'), created on demand.
std::string getSavePath();

extern Font fontMain;
extern Font fontSmall;
extern Font fontHuge;
extern Font fontTiny;
extern Font fontTitle;
extern Font fontLabel;

extern Sound sndCounter;
extern Sound sndElevator;
extern Sound sndMenuMusic;
extern Sound sndMusic;
extern Sound sndSectionWin;
extern Sound sndExplosion;
extern Sound sndExplosion2;
extern Sound sndExplosion3;
extern Sound sndRetroRocket;
extern Sound sndThrusters;
extern Sound sndBeep;
extern Sound sndCaptured;
extern Sound sndPackageLanding;
extern Sound sndShield;
extern Sound sndEngineWindingDown;
extern Sound sndWind;
extern Sound sndBuzz;
extern Sound sndSwoosh;
extern Sound sndFreePod;
// The short alarm of a supply running low.
extern Sound sndAlarm;
// The speech clip of the moment, loaded on demand.
extern Sound sndSpeech;

extern Sprite imgCursor;
extern Sprite imgSky;
extern Sprite imgUITop;
extern Sprite imgUIBottom;
extern Sprite imgSurface;
extern Sprite imgNeedle;
extern Sprite imgBeacon;
extern Sprite imgStation03;
extern Sprite imgStation04;
extern Sprite imgStation06;
extern Sprite imgPod;
extern Sprite imgStation08;
extern Sprite imgButton;
extern Sprite imgSliderBar;
extern Sprite imgTextBox;
extern Sprite imgListBox;
extern Sprite imgParticle;
extern Sprite imgDamage;
extern Sprite imgPlanet1;
extern Sprite imgPlanet2;
extern Sprite imgNebula;
extern Sprite imgBrightStar;
extern Sprite imgFloodLight;
extern Sprite imgAntenna;
extern Sprite imgDust;
extern Sprite imgSmallRock;
extern Sprite imgManIcon;
extern Sprite imgWomanIcon;
extern Sprite imgPanel;

extern Sprite stripExplosion;
extern Sprite stripPowerupO2;
extern Sprite stripPowerupFuel;
extern Sprite stripPowerupFood;
extern Sprite stripPowerupWater;
extern Sprite stripRadar;
extern Sprite stripMeteor;

// Loads the fonts of the catalogue not loaded yet; with mainOnly, only fontMain (the loading picture's
// font, needed before the others). False, after one line on standard error naming the file and the reason,
// when one is missing or cannot be decoded; once a font has failed, every later call is false at once.
bool loadFonts(bool mainOnly = false);
// Loads the first font of the catalogue not loaded yet (they come in the order fontMain, fontSmall, then
// the others); true when none was left. False as loadFonts.
bool loadNextFont();
// Loads the sounds, pictures and frame strips of the catalogue, in catalogue order, the handles of the
// beacon, dust and small rock pictures centred; false as loadFonts.
bool loadCatalogue();
// Starts decoding the catalogue's pictures in the background, so that none is decoded in the middle of a
// level when it is first drawn (the explosion strip, the packages, the meteor). Called on the way into play;
// pictures decoded already are skipped.
void prepareCataloguePictures();
// Drops every asset (at exit, before the platform closes).
void releaseAssets();

// Loaders for the files the screens and the radio load later; a missing file is reported once on standard
// error and gives null, so the game carries on without that picture or clip.
Sprite loadLaterSprite(const std::string& name);
// The path of a data file in the language in force: lang/CODE/name where the data generator made one
// (pictures with words, speech), else the file itself.
std::string localisedFile(const std::string& name);
// Loads the play's panels again in the language in force (their labels are words).
void reloadLocalisedPanels();
Sound loadLaterSound(const std::string& name, bool loop);
