/*
 * Shows one picture with a single button over it: switchIn loads the picture, switchOut releases
 * it, and the button (through event) and Escape (through update) both leave for previousScreen.
 */
#include "ui/objHelpScreen.h"

#include "core/Assets.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "ui/objUI.h"
#include "ui/objUI_button.h"

Sprite helpImage;

std::shared_ptr<objHelpScreen> objHelpScreen::newScreen()
{
    auto screen = std::make_shared<objHelpScreen>();
    screen->elementList.append(
        objUI_button::newButton(screen.get(), 550, 553, 0, 0, imgButton, returnId, N_("    Return")));
    return screen;
}

void objHelpScreen::update()
{
    if (isActive != 0) {
        updateElements(elementList);
    }
    // Checked outside the isActive test, so Escape still leaves while the button is not being
    // updated.
    if (keyPresses(Key::Escape) > 0) {
        ui->switchScreen(previousScreen);
    }
}

void objHelpScreen::render()
{
    clearFrame();
    drawSprite(helpImage, 0.0f, 0.0f, 0);
    // Drawn after the picture so the button stays on top; visibility 0 hides the button but not
    // the picture.
    if (visibility != 0) {
        renderElements(elementList);
    }
}

void objHelpScreen::event(int id)
{
    if (id == returnId) {
        ui->switchScreen(previousScreen);
    }
}

void objHelpScreen::event2(int id, uint8_t flag)
{
    (void)id;
    (void)flag;
}

void objHelpScreen::switchIn()
{
    helpImage = loadLaterSprite("help.png");
}

void objHelpScreen::switchOut()
{
    helpImage.reset();
}

void objHelpScreen::saveData(SaveGame& save)
{
    (void)save;
}

void objHelpScreen::loadData(const SaveGame& save)
{
    (void)save;
}
