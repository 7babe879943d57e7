// "Watch again" at the end of a level: the completed panel and the lost and win screens offer the level that
// just ended, by a button in the game's style (the mouse, a finger, the focus of the keys and the pad) and by
// W, unless a game key is bound to W. The watch runs beside the game; the screen stays as it was, and what
// cannot be watched is said under its button.
#pragma once

#include <memory>
#include <string>

#include "ui/objScreens.h"
#include "ui/objUI_button.h"

class objWatchAgain {
public:
    // The button's report to its screen; no screen that offers it uses this id for anything else.
    static constexpr int buttonId = 7;
    static constexpr int key = 'W';
    // Who watches a file: objWatchWindow::start, or a test's stand-in.
    using Starter = bool (*)(const std::string& file, std::string& notice);

    // The button, hidden until there is a level to watch, at (x, y) reporting buttonId to `screen`.
    objWatchAgain(objScreens* screen, int x, int y);

    std::shared_ptr<objUI_button> button;
    // Why the last watch could not start; empty when it did.
    std::string notice;

    // The file of the level that ended last, empty for none.
    static std::string offered();
    // Whether W is the Watch again key now: no game action has it.
    static bool keyFree();

    // Once a frame of the screen: `here` says whether the screen offers the watch now (its panel shows).
    // The button shows while there is a file to watch; a press of W made while it shows watches it.
    void update(bool here);
    // Watches the offered file (the button's report).
    void watch();
    // The notice, in the small font on a dark strip centred on `centreX` above `bottom` (on more lines
    // where the window is too narrow for one).
    void renderNotice(int centreX, int bottom) const;

    static void setStarter(Starter starter);
};
