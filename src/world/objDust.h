// The dust a storm blows across the lower screen from the left: big soft puffs whose opacity follows the
// storm's strength, some with a small rock tumbling along the ground beneath them. Screen coordinates.
#pragma once

#include <cstdint>
#include <memory>

#include "core/objList.h"

class objDust;
using DustList = objList<objDust>;

class objDust {
public:
    int life = 1100;
    float x = 0.0f;
    float y = 0.0f;
    float speedX = 1.0f;
    float speedY = 0.0f;
    float growBy = 1.0f;
    float scale = 5.0f;
    int angle = 0;
    int r_life = 900;
    float r_x = 0.0f;
    float r_y = 0.0f;
    float r_speedX = 1.0f;
    float r_speedY = 0.0f;
    float r_angle = 0.0f;
    float r_scale = 1.0f;
    int baseLine = 525;
    // 0 when the puff carries a rock.
    uint8_t noRock = 1;
    float gravity = -0.01f;
    DustList::LinkPtr link;

    // The live puffs, frames until the next one, and the opacity of all of them.
    static DustList dustList;
    static int dustTimer;
    static float dustThickness;

    virtual ~objDust() = default;

    static std::shared_ptr<objDust> createNew(int x, int y, float speedX);
    static void updateAll();
    // Every frame of a storm: a new puff every 20 frames, with rocks only at full strength.
    static void launchDust();
    static void renderAll();
    static void setThickness(float t);
    static void removeAll();

    virtual void remove();
    virtual void update();
    virtual void render();
    // The rock under the puff, and the puff.
    void renderRock();
    void renderPuff();
};
