// Screen 6, the help picture with Return; Return and Escape go back to the screen it was opened from.
#pragma once

#include <memory>

#include "platform/Sprite.h"
#include "ui/objScreens.h"
#include "ui/objUIbase.h"

// The help picture, held only while the screen is shown.
extern Sprite helpImage;

class objHelpScreen : public objScreens {
public:
    static constexpr int returnId = 1;

    ElementList elementList;

    static std::shared_ptr<objHelpScreen> newScreen();

    void render() override;
    void update() override;
    void event(int id) override;
    void event2(int id, uint8_t flag) override;
    void switchIn() override;
    void switchOut() override;
    void saveData(SaveGame& save) override;
    void loadData(const SaveGame& save) override;
};
