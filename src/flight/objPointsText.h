// The green "+N" bonus number that rises from a caught or delivered package, growing and fading over 200
// frames. Screen coordinates.
#pragma once

#include <memory>
#include <string>

#include "core/objList.h"

class objPointsText;
using PointsTextList = objList<objPointsText>;

// Every live score text; the screen manager updates and draws them on every screen.
extern PointsTextList pointsTextList;

class objPointsText {
public:
    float x = 0.0f;
    float y = 0.0f;
    std::string value;
    float speedX = 0.0f;
    float speedY = -1.5f;
    float size = 1.0f;
    float alpha = 1.0f;
    int life = 200;
    float sizeRate = 1.0f / 200.0f * 5.0f;
    float alphaRate = 1.0f / 200.0f;
    PointsTextList::LinkPtr tLink;

    virtual ~objPointsText() = default;

    static std::shared_ptr<objPointsText> createNew(int x, int y, const std::string& value);

    virtual void update();
    // Draws in whatever font is current.
    virtual void render();
    virtual void remove();
};
