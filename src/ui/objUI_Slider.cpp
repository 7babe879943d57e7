#include "ui/objUI_Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/Draw.h"
#include "platform/Input.h"
#include "ui/objPadNavigator.h"
#include "ui/objUI.h"

std::shared_ptr<objUI_Slider> objUI_Slider::newSlider(objScreens* screen, int x, int y, const Sprite& imgBar,
                                                      const Sprite& imgSlider, int id)
{
    auto slider = std::make_shared<objUI_Slider>();
    slider->screen = screen;
    slider->x = x;
    slider->y = y;
    slider->id = id;
    slider->imgBar = imgBar;
    slider->imgSlider = imgSlider;
    slider->width = spriteWidth(imgBar);
    slider->height = spriteHeight(imgBar);
    slider->sliderW = spriteWidth(imgSlider);
    slider->sliderH = spriteHeight(imgSlider);
    slider->sliderOffset = 0;
    slider->moveMin = x;
    slider->moveMax = x + slider->width - slider->sliderW;
    slider->headerX = x + 150;
    slider->headerY = y - 30;
    objPadNavigator::enrol(slider);
    return slider;
}

void objUI_Slider::set(float v)
{
    value = v;
    // A knob as wide as the bar has nowhere to go.
    if (moveMax == moveMin || topLimit == bottomLimit) {
        headerX = moveMin;
        return;
    }
    const float column = static_cast<float>(moveMax - moveMin) * (v - bottomLimit) / (topLimit - bottomLimit);
    headerX = moveMin + static_cast<int>(column);
}

objUIbase::Box objUI_Slider::focusBox() const
{
    const int top = std::min(y, headerY);
    return {x, top, width, std::max(y + height, headerY + sliderH) - top};
}

bool objUI_Slider::focusKey(int key)
{
    if (key != Key::Left && key != Key::Right) {
        return false;
    }
    constexpr float steps = 20.0f;
    const float range = topLimit - bottomLimit;
    if (range == 0.0f) {
        return true;
    }
    // Whole steps from the bottom, so a knob placed by the mouse lands on the step grid.
    const float at = std::round((value - bottomLimit) / range * steps) + (key == Key::Right ? 1.0f : -1.0f);
    // At its end the knob stays and the focus moves on.
    if (at < 0.0f || at > steps) {
        return false;
    }
    set(bottomLimit + range * at / steps);
    screen->event2(id, 1);
    return true;
}

void objUI_Slider::update()
{
    // The grab test uses the knob where it stands before it moves, so the drag lasts only while the
    // pointer stays over the knob.
    const bool grabbed = headerX < cursorX && cursorX < headerX + sliderW && headerY < cursorY &&
                         cursorY < headerY + sliderH && isButtonDown(1);
    if (!grabbed) {
        drag = 0;
        screen->event2(id, 0);
        return;
    }
    if (drag == 0) {
        drag = 1;
        sliderOffset = cursorX - headerX;
    }
    headerX = std::min(std::max(cursorX - sliderOffset, moveMin), moveMax);
    if (moveMax == moveMin) {
        value = bottomLimit;
    } else {
        value = (topLimit - bottomLimit) * static_cast<float>(headerX - moveMin) /
                    static_cast<float>(moveMax - moveMin) +
                bottomLimit;
    }
    screen->event2(id, 1);
}

void objUI_Slider::render()
{
    if (visibility == 0) {
        return;
    }
    setDrawColor(r, g, b);
    drawSprite(imgBar, static_cast<float>(x), static_cast<float>(y), 0);
    drawSprite(imgSlider, static_cast<float>(headerX), static_cast<float>(headerY), 0);
    setDrawColor(255, 255, 255);
}
