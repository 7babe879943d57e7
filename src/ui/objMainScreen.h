// Screen 1, the game itself: the instruments on the two HUD panels, the click target that launches a
// group of pods, and the message panel that ends a level or the mission.
#pragma once

#include <memory>

#include "ui/objMessagePanel.h"
#include "ui/objPodCountTicker.h"
#include "ui/objScreens.h"
#include "ui/objStationStatus.h"
#include "ui/objUIbase.h"

class objMainScreen : public objScreens {
public:
    // Events of the screen's elements.
    static constexpr int launchId = 1;
    static constexpr int levelWonId = 5;
    static constexpr int missionFailedId = 6;

    ElementList elementList;
    std::shared_ptr<objPodCountTicker> countTicker;
    std::shared_ptr<objMessagePanel> messagePanel;
    std::shared_ptr<objStationStatus> stationStat;

    static std::shared_ptr<objMainScreen> newScreen();
    // The main screen of the screen manager (screen 1), or none before it exists.
    static std::shared_ptr<objMainScreen> instance();
    // True unless the message panel of the main screen is shown.
    static bool messagePanelHidden();

    void render() override;
    void update() override;
    // 1 launches the ticker's group; 5 and 6 answer the message panel, 7 is its Watch again.
    void event(int id) override;
    void event2(int id, uint8_t flag) override;
    void switchIn() override;
    void switchOut() override;
    void saveData(SaveGame& save) override;
    void loadData(const SaveGame& save) override;

private:
    // Continue after a won level.
    void advance();
};
