// The air and fuel bars that ride beside the controlled pod in flight, with its crew label. Drawn with the
// world (so the screen shake moves it too), not by the game screen.
#pragma once

#include <memory>

#include "ui/objUIbase.h"

class objPodStatus;

extern std::shared_ptr<objPodStatus> podStatus;

class objPodStatus : public objUIbase {
public:
    void render() override;
    // Follows the controlled pod; called only while there is one.
    void update() override;

    static std::shared_ptr<objPodStatus> createNew(int x, int y);
};
