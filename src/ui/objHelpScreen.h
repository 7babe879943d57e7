// Screen 6, the help picture with Return; Return and Escape go back to the screen it was opened from.
// The picture leaves its column of controls empty: the screen writes the player's own keys into it (and
// the pad's buttons once a pad has been used), in the player's language.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Sprite.h"
#include "ui/objScreens.h"
#include "ui/objUIbase.h"

// The help picture, held only while the screen is shown.
extern Sprite helpImage;

class objHelpScreen : public objScreens {
public:
    static constexpr int returnId = 1;

    ElementList elementList;

    // The controls column: its rows from this top, one every rowStep pixels.
    static constexpr int columnLeft = 36;
    static constexpr int columnRight = 364;
    static constexpr int firstRowY = 128;
    static constexpr int rowStep = 32;

    // One row of the controls column: the caps of the keys (and pad buttons), and what they do.
    struct Row {
        std::vector<std::string> caps;
        std::string meaning;
    };
    // The rows for the keys in force, in the player's language.
    static std::vector<Row> rows();
    static void renderControls();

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
