#include "ui/objLostScreen.h"

#include "core/Assets.h"
#include "core/QuitRequest.h"
#include "core/objGame.h"
#include "core/objLevelFigures.h"
#include "platform/Translate.h"
#include "ui/objFiguresView.h"

namespace {
// The figures stand on the left, under the picture's title and clear of the buttons.
constexpr int figuresX = 12;
constexpr int figuresY = 196;
}  // namespace

Sprite lostImage;

std::shared_ptr<objLostScreen> objLostScreen::newScreen()
{
    auto screen = std::make_shared<objLostScreen>();
    screen->addButtons(600, 500, 400, 500);
    screen->addWatchAgain(288, 500, 495, 492);
    // Stars in the smoky sky, clear of the figures and the buttons.
    screen->sparkle = std::make_unique<objResultSparkle>(std::vector<objResultSparkle::Star>{
        {70, 40, 0.4f, 0, 97}, {170, 120, 0.3f, 40, 71}, {650, 36, 0.45f, 13, 113}, {750, 150, 0.3f, 70, 83},
        {420, 230, 0.35f, 25, 89}, {700, 250, 0.3f, 55, 101}},
        false);
    return screen;
}

void objLostScreen::render()
{
    renderWith(lostImage);
    objFiguresView::render(_("The whole game"), levelFigures.gameFigures(), figuresX, figuresY);
}

void objLostScreen::event(int id)
{
    if (watchAgainEvent(id)) {
        return;
    }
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
