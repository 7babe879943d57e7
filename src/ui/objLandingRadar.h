// The landing radar: a green cross-hair that shows where the controlled pod is, relative to the landing
// pad's marker, at a fifth of the distance on screen. With no pod it rests in the top-left corner.
#pragma once

#include <memory>

#include "ui/objUIbase.h"

class objLandingRadar : public objUIbase {
public:
    // The radar's own size. These hide the element's width and height, which stay 0: the radar is never
    // a click target.
    int width = 55;
    float scaleX = 0.2f;
    float scaleY = 0.2f;
    // The screen column that maps to the radar's middle: the pod's centre over the pad.
    int center = 115;
    int ground = 500;
    // The row, relative to the radar's top, that stands for touchdown height.
    int vTouchDown = 60;
    int height = 45;
    int midX = 0;
    // Screen row of the horizontal line and screen column of the vertical line.
    int horizontal = 0;
    int vertical = 0;

    void render() override;
    void update() override;

    static std::shared_ptr<objLandingRadar> createNew(int x, int y);
};
