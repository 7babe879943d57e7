// Screen 0, the title menu: the title picture with the version, New Game, Load Game, Settings, Exit, a
// hidden hot spot that fades the credits picture in and out, and a small Records button (or R) beside them.
#pragma once

#include <memory>

#include "platform/Sprite.h"
#include "ui/objScreens.h"
#include "ui/objUIbase.h"

// The title picture and the credits overlay, held only while the title menu is shown.
extern Sprite introImage;
extern Sprite creditsImage;

class objIntroScreen : public objScreens {
public:
    static constexpr int newGameId = 1;
    static constexpr int loadGameId = 2;
    static constexpr int settingsId = 3;
    static constexpr int exitId = 4;
    static constexpr int creditsId = 6;
    static constexpr int recordsId = 7;
    // The Records button, drawn beside the menu (R does the same).
    static constexpr int recordsX = 20;
    static constexpr int recordsY = 548;
    static constexpr int recordsWidth = 150;
    static constexpr int recordsHeight = 34;

    // Whether the pointer is over New Game and Load Game.
    uint8_t mouseOver1 = 0;
    uint8_t mouseOver2 = 0;
    // Whether the pointer is over the Records button.
    uint8_t mouseOver3 = 0;
    ElementList elementList;
    // The credits picture's opacity; a full fade ends just past 0 or 1 and is drawn unclamped.
    float creditAlpha = 0.0f;
    uint8_t creditFadeIn = 0;
    uint8_t creditFadeOut = 0;

    static std::shared_ptr<objIntroScreen> newScreen();

    void render() override;
    void update() override;
    void event(int id) override;
    void event2(int id, uint8_t flag) override;
    void switchIn() override;
    void switchOut() override;
    void saveData(SaveGame& save) override;
    void loadData(const SaveGame& save) override;

    void showCredits();
    void hideCredits();

    // Loads the title's pictures ahead of the title and has them decoded in the frames before it (behind
    // the splash), so that the title's first frame draws them at once; the title takes them when it comes.
    static void preparePictures();
    // Lets go of pictures prepared for a title that did not come.
    static void dropPreparedPictures();
};
