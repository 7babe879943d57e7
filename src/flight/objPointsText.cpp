/*
 * Floats short texts up the screen: pointsTextList keeps each one alive until its own update()
 * takes it out through the link stored at creation.
 */
#include "flight/objPointsText.h"

#include "platform/Draw.h"
#include "platform/Sprite.h"

PointsTextList pointsTextList;

std::shared_ptr<objPointsText> objPointsText::createNew(int x, int y, const std::string& value)
{
    auto text = std::make_shared<objPointsText>();
    text->x = static_cast<float>(x);
    text->y = static_cast<float>(y);
    text->value = value;
    text->tLink = pointsTextList.append(text);
    return text;
}

void objPointsText::update()
{
    x += speedX;
    y += speedY;
    // Over 200 updates the size grows from 1 to about 6 while alpha falls to about 0, so the text
    // has faded out when it is removed.
    --life;
    size += sizeRate;
    alpha -= alphaRate;
    if (life <= 0) {
        remove();
    }
}

void objPointsText::render()
{
    setDrawColor(0, 255, 0);
    setDrawScale(size, size);
    setDrawAlpha(alpha);
    drawString(value, x, y);
    setDrawAlpha(1.0f);
    setDrawScale(1.0f, 1.0f);
    setDrawColor(255, 255, 255);
}

void objPointsText::remove()
{
    pointsTextList.remove(tLink);
}
