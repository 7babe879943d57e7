// The asset catalogue: every file the game loads at start-up and keeps until it ends, with what the game and
// the data generator must agree on (file names, font sizes, loops, cell sizes and frame counts). The game
// loads them into the asset globals of Assets.h, tools/assetgen writes them, and the tests read them: each
// fact is stated here once. Plain data only, so the data generator can include it without the game.
#pragma once

namespace catalogue {

struct FontFile {
    const char* file;
    int size;
};

struct SoundFile {
    const char* file;
    bool loop;
};

struct ImageFile {
    const char* file;
    // The handle at the picture's centre rather than its top-left corner.
    bool centred = false;
};

// A picture of equal cells, left to right and then down, used from its first cell.
struct StripFile {
    const char* file;
    int cellWidth;
    int cellHeight;
    int frames;
};

inline constexpr const char* gentiumFont = "fonts/GenBasB.ttf";
inline constexpr const char* labelFont = "fonts/DurizaZodo.ttf";

inline constexpr FontFile fontMain{gentiumFont, 20};
inline constexpr FontFile fontSmall{gentiumFont, 14};
inline constexpr FontFile fontHuge{gentiumFont, 54};
inline constexpr FontFile fontTiny{labelFont, 9};
inline constexpr FontFile fontTitle{labelFont, 26};
inline constexpr FontFile fontLabel{labelFont, 14};

inline constexpr SoundFile sndCounter{"counter.ogg", true};
inline constexpr SoundFile sndElevator{"elevator.ogg", false};
inline constexpr SoundFile sndMenuMusic{"menuMusic.ogg", true};
inline constexpr SoundFile sndMusic{"music.ogg", true};
inline constexpr SoundFile sndSectionWin{"sectionWin.ogg", true};
inline constexpr SoundFile sndExplosion{"explosion.ogg", false};
inline constexpr SoundFile sndExplosion2{"explosion2.ogg", false};
inline constexpr SoundFile sndExplosion3{"explosion3.ogg", false};
inline constexpr SoundFile sndRetroRocket{"retroRocket.ogg", true};
inline constexpr SoundFile sndThrusters{"thrusters.ogg", true};
inline constexpr SoundFile sndBeep{"beep.ogg", false};
inline constexpr SoundFile sndCaptured{"captured.ogg", false};
inline constexpr SoundFile sndPackageLanding{"packageLanding.ogg", false};
inline constexpr SoundFile sndShield{"shield.ogg", false};
inline constexpr SoundFile sndEngineWindingDown{"engine_widing_down.ogg", false};
inline constexpr SoundFile sndWind{"wind.ogg", true};
inline constexpr SoundFile sndBuzz{"buzz.ogg", false};
inline constexpr SoundFile sndSwoosh{"swoosh.ogg", false};
inline constexpr SoundFile sndFreePod{"freePod.ogg", false};
inline constexpr SoundFile sndAlarm{"alarm.ogg", false};

inline constexpr ImageFile imgCursor{"cursor.png"};
inline constexpr ImageFile imgSky{"space2.jpg"};
inline constexpr ImageFile imgUITop{"UI_top.png"};
inline constexpr ImageFile imgUIBottom{"UI_bottom.png"};
inline constexpr ImageFile imgSurface{"surface.png"};
inline constexpr ImageFile imgNeedle{"needle.png"};
inline constexpr ImageFile imgBeacon{"beacon.png", true};
inline constexpr ImageFile imgStation03{"station_03.png"};
inline constexpr ImageFile imgStation04{"station_04.png"};
inline constexpr ImageFile imgStation06{"station_06.png"};
inline constexpr ImageFile imgPod{"pod.png"};
inline constexpr ImageFile imgStation08{"station_08.png"};
inline constexpr ImageFile imgButton{"button1.png"};
inline constexpr ImageFile imgSliderBar{"Slider_bar.png"};
inline constexpr ImageFile imgTextBox{"textbox.png"};
inline constexpr ImageFile imgListBox{"listbox.png"};
inline constexpr ImageFile imgParticle{"particle1.png"};
inline constexpr ImageFile imgDamage{"damage.png"};
inline constexpr ImageFile imgPlanet1{"planet_1.png"};
inline constexpr ImageFile imgPlanet2{"planet_2.png"};
inline constexpr ImageFile imgNebula{"nebula_1.png"};
inline constexpr ImageFile imgBrightStar{"brightstar.png"};
inline constexpr ImageFile imgFloodLight{"floodlight.png"};
inline constexpr ImageFile imgAntenna{"antenna.png"};
inline constexpr ImageFile imgDust{"dust.png", true};
inline constexpr ImageFile imgSmallRock{"smallRock.png", true};
inline constexpr ImageFile imgManIcon{"manIcon.png"};
inline constexpr ImageFile imgWomanIcon{"womenIcon.png"};
inline constexpr ImageFile imgPanel{"panel_1.png"};

inline constexpr StripFile stripExplosion{"explosion.png", 200, 200, 53};
inline constexpr StripFile stripPowerupO2{"powerup_o2.png", 50, 38, 50};
inline constexpr StripFile stripPowerupFuel{"powerup_fuel.png", 50, 38, 50};
inline constexpr StripFile stripPowerupFood{"powerup_food.png", 50, 38, 50};
inline constexpr StripFile stripPowerupWater{"powerup_water.png", 50, 38, 50};
inline constexpr StripFile stripRadar{"radar.png", 55, 62, 30};
inline constexpr StripFile stripMeteor{"meteor.png", 60, 46, 50};

}  // namespace catalogue
