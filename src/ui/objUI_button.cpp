#include "ui/objUI_button.h"

#include <algorithm>

#include "core/Assets.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "ui/objPadNavigator.h"
#include "ui/objUI.h"

std::shared_ptr<objUI_button> objUI_button::newButton(objScreens* screen, int x, int y, int width, int height,
                                                      const Sprite& image, int id, const std::string& text)
{
    auto button = std::make_shared<objUI_button>();
    button->screen = screen;
    button->x = x;
    button->y = y;
    button->width = width;
    button->height = height;
    button->image = image;
    if (image) {
        button->width = spriteWidth(image);
        button->height = spriteHeight(image);
    }
    button->id = id;
    button->text = text;
    button->focusable = static_cast<bool>(image);
    objPadNavigator::enrol(button);
    return button;
}

std::shared_ptr<objUI_button> objUI_button::newRowTarget(objScreens* screen, int x, int y, int width, int height, int id)
{
    auto target = newButton(screen, x, y, width, height, Sprite(), id, "");
    target->focusable = true;
    return target;
}

void objUI_button::update()
{
    // Edges are outside, and a hidden button is never under the pointer.
    const bool inside = visibility != 0 && x < cursorX && cursorX < x + width && y < cursorY && cursorY < y + height;
    if (!inside) {
        screen->event2(id, 0);
        return;
    }
    // The click is queried only over the button, so a click elsewhere stays for later elements.
    if (buttonClicks(1) > 0) {
        screen->event(id);
    }
    screen->event2(id, 1);
}

void objUI_button::render()
{
    setFont(fontTiny);
    if (visibility != 0 && image) {
        setDrawColor(r, g, b);
        drawSprite(image, static_cast<float>(x), static_cast<float>(y), 0);
        setDrawColor(255, 255, 255);
        // Every label is centred on its button, in every language: the leading spaces the English labels
        // carry only came near that by hand, and the title's labels had none.
        const std::string label = translate(text);
        const std::string trimmed = label.substr(std::min(label.find_first_not_of(' '), label.size()));
        drawString(trimmed, static_cast<float>(x + (width - stringWidth(trimmed)) / 2), static_cast<float>(y + 14));
    }
    setFont(fontMain);
}

void objUI_button::press()
{
    screen->event(id);
}

bool objUI_button::focusKey(int key)
{
    return screen->focusKey(id, key);
}
