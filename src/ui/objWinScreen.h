// Screen 7, shown after the last level: the victory picture and its looping tune, with Play Again (back to
// the title menu) and Exit (the settings are saved and the program ends).
#pragma once

#include <memory>

#include "platform/Sprite.h"
#include "ui/objScreens.h"
#include "ui/objUIbase.h"

// The victory picture, held only while the screen is shown.
extern Sprite winImage;

class objWinScreen : public objScreens {
public:
    static constexpr int playAgainId = 1;
    static constexpr int exitId = 2;

    ElementList elementList;

    static std::shared_ptr<objWinScreen> newScreen();

    void render() override;
    void update() override;
    void event(int id) override;
    void event2(int id, uint8_t flag) override;
    void switchIn() override;
    void switchOut() override;
    void saveData(const TextFile& stream) override;
    void loadData(const TextFile& stream) override;
};
