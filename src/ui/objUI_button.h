// A push button: a picture with a label that reports a click to its screen, and every frame whether the
// pointer is over it. A button without a picture is an invisible click target.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Sprite.h"
#include "ui/objScreens.h"
#include "ui/objUIbase.h"

class objUI_button : public objUIbase {
public:
    // The screen the button reports to; screens outlive their elements.
    objScreens* screen = nullptr;
    Sprite image;
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    std::string text;
    // Whether the gamepad's focus stops here; buttons with a picture do, invisible click targets do not
    // unless their screen says so.
    bool focusable = false;

    // With a picture, the button takes the picture's size instead of `width` and `height`.
    static std::shared_ptr<objUI_button> newButton(objScreens* screen, int x, int y, int width, int height,
                                                   const Sprite& image, int id, const std::string& text);
    // A row of a screen's table: a click target the focus can stop at, without a picture or a label, as the
    // screen draws its rows itself.
    static std::shared_ptr<objUI_button> newRowTarget(objScreens* screen, int x, int y, int width, int height, int id);

    void render() override;
    void update() override;
    objScreens* focusScreen() const override { return focusable ? screen : nullptr; }
    // As a click on it.
    void press() override;
    // Arrows are the screen's to use (an option row steps its value).
    bool focusKey(int key) override;
};
