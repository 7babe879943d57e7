// Screen 7, shown after the last level: the victory picture and its looping tune, with Play Again (back to
// the title menu) and Exit (the settings are saved and the program ends).
#pragma once

#include <memory>

#include "platform/Sprite.h"
#include "ui/objResultScreen.h"

// The victory picture, held only while the screen is shown.
extern Sprite winImage;

class objWinScreen : public objResultScreen {
public:
    static std::shared_ptr<objWinScreen> newScreen();

    void render() override;
    void event(int id) override;
    void switchIn() override;
    void switchOut() override;
};
