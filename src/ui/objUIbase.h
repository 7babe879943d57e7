// Base of every element a screen owns: buttons, sliders, text and list boxes, the instruments.
#pragma once

#include <cstdint>
#include <memory>

#include "core/objList.h"

class objScreens;

class objUIbase {
public:
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int id = 0;
    uint8_t visibility = 1;

    // Where the keyboard and pad focus draws its frame, and where it puts the pointer (the middle).
    struct Box {
        int x;
        int y;
        int w;
        int h;
    };

    virtual ~objUIbase() = default;
    virtual void render() = 0;
    virtual void update() = 0;

    // The keyboard and pad focus (objPadNavigator): the screen the element belongs to, none for one the
    // focus never stops at; whether it may stop there now; its frame; what Return, Space or the pad's A
    // does on it; an arrow key it uses itself while focused (true when used); whether it takes typing.
    virtual objScreens* focusScreen() const { return nullptr; }
    virtual bool canFocus() const { return visibility != 0; }
    virtual Box focusBox() const { return {x, y, width, height}; }
    // Where a finger touches it: its frame, or more where a touch anywhere on it does something.
    virtual Box touchBox() const { return focusBox(); }
    virtual void press() {}
    virtual bool focusKey(int key)
    {
        (void)key;
        return false;
    }
    virtual bool takesTyping() const { return false; }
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
