// The pod's main engine, pushing it up. It has no picture of its own (the flame is drawn with particles)
// and never enters the draw list; the pod keeps it under its engine bell.
#pragma once

#include <cstdint>
#include <memory>

#include "core/objAnimation.h"

class objRetroEngine : public objAnimation {
public:
    float force = 0.0f;
    uint8_t isOn = 0;

    // Invisible, not running, outside the draw list.
    static std::shared_ptr<objRetroEngine> newEngine();

    // Starts the engine and its roar on channel 2; returns the upward force.
    float on();
    // Stops the engine and its sound; returns the force, 0.
    float off();
};
