#include "ui/objUI_TextBox.h"

#include "platform/Draw.h"
#include "platform/Input.h"
#include "ui/objPadNavigator.h"
#include "ui/TextUtils.h"

namespace {

constexpr int backspace = 8;

}  // namespace

std::shared_ptr<objUI_TextBox> objUI_TextBox::createNew(objScreens* screen, int x, int y, const Sprite& img)
{
    auto box = std::make_shared<objUI_TextBox>();
    box->screen = screen;
    box->x = x;
    box->y = y;
    box->img = img;
    box->width = spriteWidth(img);
    box->height = spriteHeight(img);
    objPadNavigator::enrol(box);
    return box;
}

void objUI_TextBox::update()
{
    // One character per frame: what is typed faster waits in the platform's queue.
    const int k = nextTypedChar();
    const std::string typed(1, static_cast<char>(k));
    // A placeholder goes at the first key that would change it; what that key types takes its place.
    if (placeholder && (k == backspace || (k != 0 && isAllowedChar(typed)))) {
        placeholder = false;
        value.clear();
    }
    if (value.size() >= maxLength && k != backspace) {
        // A full box still takes the character from the queue, and drops it.
        return;
    }
    if (k == backspace) {
        if (!value.empty()) {
            value.pop_back();
        }
        return;
    }
    if (k != 0 && isAllowedChar(typed)) {
        value += typed;
        changed = 1;
    }
}

void objUI_TextBox::render()
{
    if (visibility == 0) {
        return;
    }
    const char* const mark = blink != 0 ? "|" : "";
    if (blinkTimer == 0) {
        blink = blink != 0 ? 0 : 1;
        blinkTimer = 15;
    }
    blinkTimer -= 1;
    drawSprite(img, static_cast<float>(x), static_cast<float>(y), 0);
    if (placeholder) {
        // Marked as selected text is: a key types over it.
        const float textX = static_cast<float>(x + 15);
        const float textY = static_cast<float>(y + 8);
        setDrawColor(60, 90, 140);
        fillRect(textX - 2.0f, textY, static_cast<float>(stringWidth(placeholderShown) + 4), static_cast<float>(fontHeight()));
        setDrawColor(255, 255, 255);
        drawString(placeholderShown + mark, textX, textY);
        return;
    }
    drawString(value + mark, static_cast<float>(x + 15), static_cast<float>(y + 8));
}

void objUI_TextBox::press()
{
    screen->event(id);
}

void objUI_TextBox::setValue(const std::string& s)
{
    value = s;
    changed = 1;
    placeholder = false;
}

void objUI_TextBox::setPlaceholder(const std::string& s, const std::string& shown)
{
    setValue(s);
    placeholder = true;
    placeholderShown = shown;
}

std::string objUI_TextBox::getValue()
{
    // Reading lowers the flag, so test changed before calling this.
    changed = 0;
    return value;
}
