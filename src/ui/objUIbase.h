// Base of every element a screen owns: buttons, sliders, text and list boxes, the instruments.
#pragma once

#include <cstdint>
#include <memory>

#include "core/objList.h"

class objUIbase {
public:
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int id = 0;
    uint8_t visibility = 1;

    virtual ~objUIbase() = default;
    virtual void render() = 0;
    virtual void update() = 0;
};

using ElementList = objList<objUIbase>;

// Every element of a screen in list order; an element may leave the list during its turn.
inline void updateElements(const ElementList& elements)
{
    elements.forEach([](const std::shared_ptr<objUIbase>& element) { element->update(); });
}

inline void renderElements(const ElementList& elements)
{
    elements.forEach([](const std::shared_ptr<objUIbase>& element) { element->render(); });
}
