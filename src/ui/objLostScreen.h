// Screen 3, shown when a failed mission has been acknowledged: the picture and a tune played once, with
// Play Again (back to the title menu) and Exit (the program ends at once, without saving the settings).
#pragma once

#include <memory>

#include "platform/Sprite.h"
#include "ui/objResultScreen.h"

// The picture of the lost mission, held only while the screen is shown (a game reset drops it too).
extern Sprite lostImage;

class objLostScreen : public objResultScreen {
public:
    static std::shared_ptr<objLostScreen> newScreen();

    void render() override;
    void event(int id) override;
    void switchIn() override;
    void switchOut() override;
};
