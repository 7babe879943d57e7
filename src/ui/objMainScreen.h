// Screen 1, the game itself: the instruments on the two HUD panels, the click target that launches a
// group of pods, and the message panel that ends a level or the mission.
#pragma once

#include <memory>

#include "ui/objScreens.h"
#include "ui/objUIbase.h"

class objMainScreen : public objScreens {
public:
    ElementList elementList;

    static std::shared_ptr<objMainScreen> newScreen();
    // The main screen of the screen manager (screen 1), or none before it exists.
    static std::shared_ptr<objMainScreen> instance();
    // True unless the message panel of the main screen is shown.
    static bool messagePanelHidden();

    void render() override;
    void update() override;
    void event(int id) override;
    void event2(int id, uint8_t flag) override;
    void switchIn() override;
    void switchOut() override;
    void saveData(const TextFile& stream) override;
    void loadData(const TextFile& stream) override;
};
