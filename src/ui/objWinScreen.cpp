#include "ui/objWinScreen.h"

#include "core/Assets.h"
#include "core/QuitRequest.h"
#include "core/objGame.h"
#include "core/objLevelFigures.h"
#include "platform/Translate.h"
#include "ui/objFiguresView.h"

namespace {
// The figures stand in the picture's upper right, clear of the buttons.
constexpr int figuresX = 470;
constexpr int figuresY = 12;
}  // namespace

Sprite winImage;

std::shared_ptr<objWinScreen> objWinScreen::newScreen()
{
    auto screen = std::make_shared<objWinScreen>();
    screen->addButtons(3, 492, 3, 542);
    return screen;
}

void objWinScreen::render()
{
    renderWith(winImage);
    objFiguresView::render(_("The whole game"), levelFigures.gameFigures(), figuresX, figuresY);
}

void objWinScreen::event(int id)
{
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
    winImage.reset();
}
