#include "ui/objLoadSaveScreen.h"

#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "ui/objUI.h"
#include "ui/objUI_ListBox.h"
#include "ui/objUI_TextBox.h"
#include "ui/objUI_button.h"

Sprite loadSaveBackground;

namespace {

constexpr int beepChannel = 9;

}  // namespace

std::shared_ptr<objLoadSaveScreen> objLoadSaveScreen::newScreen()
{
    auto screen = std::make_shared<objLoadSaveScreen>();
    objScreens* const self = screen.get();
    ElementList& list = screen->elementList;
    // The buttons come before the list box, which takes every click they leave.
    list.append(objUI_button::newButton(self, 242, 160, 0, 0, imgButton, saveId, "    Save"));
    list.append(objUI_button::newButton(self, 442, 160, 0, 0, imgButton, loadId, "    Load"));
    list.append(objUI_button::newButton(self, 42, 420, 0, 0, imgButton, helpId, "  Help"));
    list.append(objUI_button::newButton(self, 42, 470, 0, 0, imgButton, cancelId, "  Cancel"));
    list.append(objUI_button::newButton(self, 42, 520, 0, 0, imgButton, quitId, "     Quit"));
    screen->textBox = objUI_TextBox::createNew(self, 230, 105, imgTextBox);
    screen->textBox->visibility = 0;
    list.append(screen->textBox);
    screen->listBox = objUI_ListBox::createNew(self, 230, 221, imgListBox, listId);
    list.append(screen->listBox);
    return screen;
}

void objLoadSaveScreen::update()
{
    if (isActive != 0) {
        updateElements(elementList);
    }
    if (keyPresses(Key::Escape) > 0) {
        ui->switchScreen(previousScreen);
    }
}

void objLoadSaveScreen::render()
{
    setDrawAlpha(0.5f);
    drawSprite(loadSaveBackground, 0.0f, 0.0f, 0);
    setDrawAlpha(1.0f);
    setFont(fontTitle);
    setDrawColor(215, 215, 215);
    drawString("Load/Save", 227.0f, 39.0f);
    setFont(fontMain);
    setDrawColor(255, 255, 255);
    if (visibility != 0) {
        renderElements(elementList);
    }
}

void objLoadSaveScreen::event(int id)
{
    switch (id) {
    case listId:
        // A replaced list reports too, but only a picked row opens a name for editing.
        if (listBox->changed != 0) {
            textBox->visibility = 1;
            textBox->setValue(listBox->getValue());
        }
        break;
    case saveId:
    case loadId:
        soundMan->playAudio(beepChannel, sndBuzz);
        break;
    case cancelId:
        ui->switchScreen(previousScreen);
        break;
    case quitId:
        game->endGame();
        ui->switchScreen(0);
        break;
    case helpId:
        // Help from here returns to the game, not to this screen.
        ui->switchScreen(6);
        previousScreen = 1;
        break;
    default:
        break;
    }
}

void objLoadSaveScreen::event2(int id, uint8_t flag)
{
    (void)id;
    (void)flag;
}

void objLoadSaveScreen::switchIn()
{
    textBox->visibility = 0;
    loadSaveBackground = loadLaterSprite("space2.jpg");
}

void objLoadSaveScreen::switchOut()
{
    loadSaveBackground.reset();
}

void objLoadSaveScreen::saveData(const TextFile& stream)
{
    (void)stream;
}

void objLoadSaveScreen::loadData(const TextFile& stream)
{
    (void)stream;
}
