// Screen 4: the music, effects and voice volumes on three sliders whose knobs are the pod. Dragging a knob
// applies its volume at once and plays a sample of the effects or the voice; Controls beside the sliders
// opens the key bindings and Options below it the comfort options; OK or Escape goes back.
#pragma once

#include <memory>

#include "platform/Sprite.h"
#include "ui/objScreens.h"
#include "ui/objUI.h"
#include "ui/objUIbase.h"

class objUI_Slider;

// The background, held only while the screen is shown.
extern Sprite settingsBackground;

class objSettingsScreen : public objScreens {
public:
    static constexpr int okId = 1;
    static constexpr int controlsId = 2;
    static constexpr int musicId = 3;
    static constexpr int sfxId = 4;
    static constexpr int voiceId = 5;
    static constexpr int optionsId = 6;

    ElementList elementList;
    std::shared_ptr<objUI_Slider> musicVol;
    std::shared_ptr<objUI_Slider> sfxVol;
    std::shared_ptr<objUI_Slider> voiceVol;
    // Where OK and Escape go back to: the screen that opened the settings (a visit to the Controls screen
    // or the Options screen in between does not count).
    int returnScreen = ScreenId::Title;

    static std::shared_ptr<objSettingsScreen> newScreen();
    // The settings screen of the screen manager (screen 4), or none before it exists.
    static std::shared_ptr<objSettingsScreen> instance();

    void render() override;
    void update() override;
    void event(int id) override;
    void event2(int id, uint8_t flag) override;
    void switchIn() override;
    void switchOut() override;
    void saveData(SaveGame& save) override;
    void loadData(const SaveGame& save) override;
};
