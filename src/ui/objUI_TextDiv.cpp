/*
 * Splits a text into lines when it is set and draws the stored lines one below another.
 */
#include "ui/objUI_TextDiv.h"

#include "core/Assets.h"
#include "platform/Sprite.h"

std::shared_ptr<objUI_TextDiv> objUI_TextDiv::createNew(const std::string& text, int x, int y)
{
    auto div = std::make_shared<objUI_TextDiv>();
    div->setText(text);
    div->setPosition(x, y);
    return div;
}

void objUI_TextDiv::setText(const std::string& text)
{
    textArray.clear();
    std::size_t start = 0;
    // For "ab\ncd" the feed at 2 stores "ab" and start becomes 3; the tail "cd" is stored after
    // the loop.
    for (std::size_t feed = text.find('\n'); feed != std::string::npos; feed = text.find('\n', start)) {
        textArray.push_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    // Runs for an empty text too, so there is at least one line.
    textArray.push_back(text.substr(start));
}

void objUI_TextDiv::setPosition(int newX, int newY)
{
    x = newX;
    y = newY;
}

void objUI_TextDiv::update()
{
}

void objUI_TextDiv::render()
{
    setFont(fontSmall);
    for (std::size_t i = 0; i < textArray.size(); ++i) {
        drawString(textArray[i], static_cast<float>(x), static_cast<float>(y + static_cast<int>(i) * lineHeight));
    }
    // The font is shared drawing state.
    setFont(fontMain);
}
