// Menus without a mouse: on every screen but the running game, the gamepad's d-pad moves a visible focus
// between the buttons of the current screen (the pointer jumps to the focused button), A works as the left
// mouse button there and B as Escape. The right stick moves the pointer itself (the platform does that),
// for sliders and lists. During play the pad flies the pod instead; the message panel that ends a level
// is a menu again.
#pragma once

#include <memory>

class objUI_button;

class objPadNavigator {
public:
    // Runs before the current screen's update: reads the pad and moves the focus.
    void update();
    // Draws the focus frame over the screen.
    void render() const;

    // The button with the focus, or none.
    std::shared_ptr<objUI_button> focused() const;

private:
    std::weak_ptr<objUI_button> focus;
    // A is still held from before the menu showed; it stands for the mouse button only once let go.
    bool aHeldFromBefore = false;
};
