// What the win and lost screens share: a full-window picture, a result tune in the music slot while the
// screen is shown, and two buttons, Play Again (back to the title menu) and Exit; and Watch again, for the
// level that ended the game.
#pragma once

#include <memory>
#include <string>

#include "platform/Sprite.h"
#include "ui/objResultSparkle.h"
#include "ui/objScreens.h"
#include "ui/objUIbase.h"
#include "ui/objWatchAgain.h"

class objResultScreen : public objScreens {
public:
    static constexpr int playAgainId = 1;
    static constexpr int exitId = 2;

    ElementList elementList;
    // The picture's twinkling stars and blinking beacon, if the screen has them.
    std::unique_ptr<objResultSparkle> sparkle;
    std::unique_ptr<objWatchAgain> watchAgain;

    void update() override;
    void event2(int id, uint8_t flag) override;
    void saveData(SaveGame& save) override;
    void loadData(const SaveGame& save) override;

protected:
    // Builds the two buttons at their places.
    void addButtons(int playAgainX, int playAgainY, int exitX, int exitY);
    // Builds Watch again at its place, its notice centred on noticeX above noticeBottom.
    void addWatchAgain(int x, int y, int noticeX, int noticeBottom);
    // Watch again's report; true when `id` was it.
    bool watchAgainEvent(int id);
    // The picture, whether or not the screen is visible; the buttons only while it is.
    void renderWith(const Sprite& picture);
    // Play Again: the game music restarts and the title menu is shown.
    void backToTitle();
    // The result tune takes the music slot and starts.
    void playTune(const std::string& name, bool loop);
    // The game music goes back into the music slot, loaded but not started.
    void restoreGameMusic();

private:
    int noticeX = 0;
    int noticeY = 0;
};
