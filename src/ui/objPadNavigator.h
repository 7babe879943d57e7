// Menus without a mouse: on every screen but the running game, a framed focus moves between the buttons,
// sliders, save-slot list and name box of the current screen, with the keyboard's arrow keys and Tab /
// Shift+Tab or the gamepad's d-pad; the pointer follows it. Return or Space (Space not where a name is
// typed) presses what has the focus, the pad's A works as the left mouse button there, and B as Escape.
// A focused slider moves with Left and Right, the list picks its rows with Up and Down. The right stick
// moves the pointer itself (the platform does that). During play the keys and the pad fly the pod
// instead; the message panel that ends a level is a menu again.
//
// Each screen starts with the focus on the element it names (New Game, Start, Continue, ...), except a
// screen the player comes back to from the one it opened (Settings from Options, the title from Load
// Game): there the focus is back on the element that opened it. The frame shows only once the keyboard or
// a pad has been used for the menus, and goes when the mouse moves; the first arrow press only shows it.
#pragma once

#include <array>
#include <memory>

#include "ui/objUI.h"
#include "ui/objUIbase.h"

class objPadNavigator {
public:
    // Every element the focus can stop at registers itself when made.
    static void enrol(const std::shared_ptr<objUIbase>& element);

    // Runs before the current screen's update: reads the keys and the pad and moves the focus.
    void update();
    // Draws the focus frame over the screen.
    void render() const;

    // The element with the shown focus, or none.
    std::shared_ptr<objUIbase> focused() const;

    // Where a finger put down at (x, y) on the current screen's menu lands when it touches none of the
    // elements the focus can stop at but lies within `reach` of one: the point of the nearest that is
    // nearest to the finger (false, and nothing changed, on an element or near none).
    static bool touchTarget(int x, int y, int reach, int& targetX, int& targetY);

private:
    std::weak_ptr<objUIbase> focus;
    // A is still held from before the menu showed; it stands for the mouse button only once let go.
    bool aHeldFromBefore = false;
    // The screen (and whether its message panel showed) the focus was chosen for; -1 for none.
    int chosenFor = -1;
    // The keys or a pad are in use for the menus: the focus is shown, the pointer on it.
    bool inUse = false;
    int placedX = 0;
    int placedY = 0;
    // Menus were shown in the previous frame (the game starts on one).
    bool wasMenus = true;
    // Where the focus was on each screen when the player left it, and the screen each was opened from
    // (-1 for none yet); a screen the player comes back to keeps the screen it was opened from.
    std::array<std::weak_ptr<objUIbase>, screenCount> leftAt{};
    std::array<int, screenCount> openedFrom = filled(-1);

    static constexpr std::array<int, screenCount> filled(int value)
    {
        std::array<int, screenCount> values{};
        values.fill(value);
        return values;
    }

    // `back`: the player came back from a screen this one opened.
    void startScreen(bool back);
    void show(const std::shared_ptr<objUIbase>& element);
    // An arrow key (or the d-pad's direction): the focused element's own use of it, else a move.
    void arrow(int key, int dx, int dy);
    void tab(bool backwards);
    std::shared_ptr<objUIbase> current() const;
};
