#include "ui/objMessagePanel.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/objLevelFigures.h"
#include "platform/Draw.h"
#include "platform/Sprite.h"
#include "platform/Translate.h"
#include "ui/objFiguresView.h"

namespace {
constexpr int figuresGap = 4;
}

std::shared_ptr<objUI_button> objMessagePanel::continueButton;

std::shared_ptr<objMessagePanel> objMessagePanel::createNew(objScreens* screen, int x, int y, int width,
                                                            int height, int buttonId)
{
    auto panel = std::make_shared<objMessagePanel>();
    panel->x = x;
    panel->y = y;
    panel->width = width;
    panel->height = height;
    panel->visibility = 0;
    continueButton = objUI_button::newButton(screen, x + 70, y + 50, 103, 40, imgButton, buttonId, "Button");
    continueButton->text = N_("Continue");
    panel->watchAgain = std::make_unique<objWatchAgain>(screen, x + 185, y + 50);
    return panel;
}

void objMessagePanel::update()
{
    if (watchAgain) {
        watchAgain->update(visibility != 0);
    }
    if (visibility == 0) {
        return;
    }
    continueButton->update();
    if (watchAgain) {
        watchAgain->button->update();
    }
}

void objMessagePanel::render()
{
    if (visibility == 0) {
        return;
    }
    drawSprite(imgPanel, static_cast<float>(x), static_cast<float>(y), 0);
    continueButton->render();
    if (watchAgain) {
        watchAgain->button->render();
        watchAgain->renderNotice(x + width / 2, y - 2);
    }
    if (currentLanguage() == "en") {
        drawString(msgText, static_cast<float>(x + xOffset), static_cast<float>(y + 10));
    } else {
        // A translated message is centred on the panel (the English ones are placed with leading spaces).
        const std::string text = msgText.substr(std::min(msgText.find_first_not_of(' '), msgText.size()));
        drawString(text, static_cast<float>(x + (spriteWidth(imgPanel) - stringWidth(text)) / 2),
                   static_cast<float>(y + 10));
    }
    // The level's figures beneath the message.
    objFiguresView::render(_("This level"), levelFigures.levelFigures(), x + (width - objFiguresView::width) / 2,
                           y + height + figuresGap);
}
