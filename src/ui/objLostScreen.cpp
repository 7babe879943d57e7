#include "ui/objLostScreen.h"

#include "core/Assets.h"
#include "core/QuitRequest.h"
#include "core/objGame.h"
#include "core/objLevelFigures.h"
#include "platform/Translate.h"
#include "ui/objFiguresView.h"

namespace {
// The figures stand in the picture's upper left, clear of the buttons.
constexpr int figuresX = 12;
constexpr int figuresY = 12;
}  // namespace

Sprite lostImage;

std::shared_ptr<objLostScreen> objLostScreen::newScreen()
{
    auto screen = std::make_shared<objLostScreen>();
    screen->addButtons(600, 500, 400, 500);
    return screen;
}

void objLostScreen::render()
{
    renderWith(lostImage);
    objFiguresView::render(_("The whole game"), levelFigures.gameFigures(), figuresX, figuresY);
}

void objLostScreen::event(int id)
{
    if (id == playAgainId) {
        backToTitle();
    } else if (id == exitId) {
        game->endGame();
        game->stopAllSound();
        // A lost game ends the program without saving the settings changed during the run.
        requestQuit(QuitSettings::Discard);
    }
}

// The lost tune plays once.
void objLostScreen::switchIn()
{
    playTune("loserMusic.ogg", false);
    lostImage = loadLaterSprite("lost.png");
}

void objLostScreen::switchOut()
{
    restoreGameMusic();
    lostImage.reset();
}
