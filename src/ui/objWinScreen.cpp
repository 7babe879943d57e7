#include "ui/objWinScreen.h"

#include "core/Assets.h"
#include "core/QuitRequest.h"
#include "core/objGame.h"
#include "core/objLevelFigures.h"
#include "platform/Translate.h"
#include "ui/objFiguresView.h"

namespace {
// The figures stand on the right, under the picture's title and clear of the buttons.
constexpr int figuresX = 470;
constexpr int figuresY = 196;
}  // namespace

Sprite winImage;

std::shared_ptr<objWinScreen> objWinScreen::newScreen()
{
    auto screen = std::make_shared<objWinScreen>();
    screen->addButtons(3, 492, 3, 542);
    screen->addWatchAgain(116, 542, 167, 486);
    // Stars in the sky around the title, clear of the figures and the buttons.
    screen->sparkle = std::make_unique<objResultSparkle>(std::vector<objResultSparkle::Star>{
        {48, 36, 0.5f, 0, 97}, {160, 96, 0.35f, 40, 71}, {640, 34, 0.45f, 13, 113}, {744, 120, 0.3f, 70, 83},
        {382, 214, 0.4f, 25, 89}, {112, 250, 0.3f, 55, 101}, {276, 318, 0.35f, 5, 79}},
        true);
    return screen;
}

void objWinScreen::render()
{
    renderWith(winImage);
    objFiguresView::render(_("The whole game"), levelFigures.gameFigures(), figuresX, figuresY);
}

void objWinScreen::event(int id)
{
    if (watchAgainEvent(id)) {
        return;
    }
    if (id == playAgainId) {
        backToTitle();
    } else if (id == exitId) {
        game->endGame();
        game->stopAllSound();
        requestQuit(QuitSettings::Save);
    }
}

// The victory tune loops while the screen is shown.
void objWinScreen::switchIn()
{
    playTune("finalWin.ogg", true);
    winImage = loadLaterSprite("finalwin.png");
}

void objWinScreen::switchOut()
{
    restoreGameMusic();
    // switchIn loads it again next time.
    winImage.reset();
}
