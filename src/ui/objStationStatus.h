// The station's supplies: air, water, food and shield power as four bars with their numbers, and the cargo
// icon of the controlled pod. The game sets the bars every frame; the landing pad makes the shield bar
// count up when it turns points into power.
#pragma once

#include <memory>

#include "ui/objBarGraph.h"
#include "ui/objUIbase.h"

class objStationStatus : public objUIbase {
public:
    std::shared_ptr<objBarGraph> air;
    std::shared_ptr<objBarGraph> water;
    std::shared_ptr<objBarGraph> food;
    std::shared_ptr<objBarGraph> power;

    void render() override;
    void update() override;

    static std::shared_ptr<objStationStatus> createNew(int x, int y);
};
