// The screen manager: which of the nine screens is shown, and the pointer position the screens read.
#pragma once

#include <memory>

class objUI;

extern std::shared_ptr<objUI> ui;

// Screen numbers: 0 intro, 1 game, 2 briefing, 3 lost, 4 settings, 5 load/save, 6 help, 7 win, 8 splash.
extern int currentScreen;
extern int previousScreen;
extern int cursorX;
extern int cursorY;

class objUI {
public:
    static std::shared_ptr<objUI> Create();

    // Reads the pointer and updates the current screen.
    void update();
    // Draws the current screen over the world.
    void render();
    void switchScreen(int screen);
};
