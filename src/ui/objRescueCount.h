// The men, children and women rescued so far, with a man and a woman icon that turn from orange to green
// when the level's goal for them is met. Children are counted but have no goal.
#pragma once

#include <memory>

#include "ui/objUIbase.h"

class objRescueCount : public objUIbase {
public:
    void render() override;
    void update() override;

    static std::shared_ptr<objRescueCount> createNew(int x, int y);
};
