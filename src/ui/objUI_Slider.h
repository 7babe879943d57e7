// A horizontal slider: a bar and a knob dragged along it with the left button. The value is a linear
// function of the knob's pixel column, from bottomLimit at the left end to topLimit at the right end.
#pragma once

#include <memory>

#include "platform/Sprite.h"
#include "ui/objScreens.h"
#include "ui/objUIbase.h"

class objUI_Slider : public objUIbase {
public:
    objScreens* screen = nullptr;
    Sprite imgBar;
    Sprite imgSlider;
    float value = 0.0f;
    float topLimit = 100.0f;
    float bottomLimit = 0.0f;
    // Where the knob is drawn.
    int headerX = 150;
    int headerY = 150;
    int sliderW = 0;
    int sliderH = 0;
    // Where inside the knob it was grabbed.
    int sliderOffset = 0;
    uint8_t drag = 0;
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    // The knob's right-most and left-most column.
    int moveMax = 0;
    int moveMin = 0;

    // The knob rides 30 pixels above the bar's top edge.
    static std::shared_ptr<objUI_Slider> newSlider(objScreens* screen, int x, int y, const Sprite& imgBar,
                                                   const Sprite& imgSlider, int id);

    void render() override;
    void update() override;
    // Shows `v` without reporting to the screen; the knob's column is truncated.
    void set(float v);

    objScreens* focusScreen() const override { return screen; }
    // The bar and the knob above it.
    Box focusBox() const override;
    // Left and Right move the knob a twentieth of the way and report it as a drag would; at its end the
    // key is left to move the focus on.
    bool focusKey(int key) override;
};
