// The framed message of the game screen with its Continue button: shown by the game when a level is won
// or the mission has failed, hidden again by the game screen when Continue is clicked. Beside Continue, Watch
// again watches the level that just ended.
#pragma once

#include <memory>
#include <string>

#include "ui/objScreens.h"
#include "ui/objUI_button.h"
#include "ui/objUIbase.h"
#include "ui/objWatchAgain.h"

class objMessagePanel : public objUIbase {
public:
    // The button tells the screen what Continue means: 5 after a won level, 6 after a failed mission.
    static std::shared_ptr<objUI_button> continueButton;

    std::string msgText;
    int xOffset = 45;
    // Right of Continue, inside the panel.
    std::unique_ptr<objWatchAgain> watchAgain;

    // A hidden panel at (x, y) with its Continue button reporting `buttonId` to `screen`.
    static std::shared_ptr<objMessagePanel> createNew(objScreens* screen, int x, int y, int width, int height,
                                                      int buttonId);

    void render() override;
    // The button takes clicks only while the panel is shown.
    void update() override;
};
