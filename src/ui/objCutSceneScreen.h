// Screen 2, the picture of the level about to be played. As a briefing (entered when a level starts) Start
// begins play; as a review (M during play) the same button reads Return and Help is hidden.
#pragma once

#include <memory>

#include "platform/Sprite.h"
#include "ui/objScreens.h"
#include "ui/objUIbase.h"

class objUI_button;

// The level's picture, held only while the screen is shown.
extern Sprite cutSceneImage;
// The screen's two buttons, kept so that the review can relabel Start and hide Help.
extern std::shared_ptr<objUI_button> startButton;
extern std::shared_ptr<objUI_button> helpButton;

class objCutSceneScreen : public objScreens {
public:
    static constexpr int briefing = 0;
    static constexpr int review = 1;
    static constexpr int startId = 1;
    static constexpr int helpId = 2;

    ElementList elementList;
    int mode = briefing;

    static std::shared_ptr<objCutSceneScreen> newScreen();
    // Shows the level's picture again during play, with Return instead of Start and without Help.
    static void showReview();

    void render() override;
    void update() override;
    void event(int id) override;
    void event2(int id, uint8_t flag) override;
    void switchIn() override;
    void switchOut() override;
    void saveData(SaveGame& save) override;
    void loadData(const SaveGame& save) override;
};
