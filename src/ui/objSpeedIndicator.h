// The descent readout: ten times the controlled pod's fall speed, yellow when it falls too fast to land.
#pragma once

#include <memory>

#include "ui/objUIbase.h"

class objSpeedIndicator : public objUIbase {
public:
    void render() override;
    void update() override;

    // The third number is accepted for the screen's layout table and has no use.
    static std::shared_ptr<objSpeedIndicator> createNew(int x, int y, int n);
};
