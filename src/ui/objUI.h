// The screen manager: owns the twelve screens, keeps one of them current, and passes the per-frame update
// and drawing to it. Every change of screen goes through switchScreen.
#pragma once

#include <array>
#include <memory>

#include "ui/objScreens.h"

class SaveGame;
class objPadNavigator;

class objUI;

extern std::shared_ptr<objUI> ui;

// The screens by their number in `screens` (the number switchScreen takes).
namespace ScreenId {
enum : int {
    Title = 0,
    Game = 1,
    Briefing = 2,
    Lost = 3,
    Settings = 4,
    LoadSave = 5,
    Help = 6,
    Win = 7,
    Splash = 8,
    Controls = 9,
    Options = 10,
    Records = 11,
};
}  // namespace ScreenId

constexpr int screenCount = 12;
extern std::array<std::shared_ptr<objScreens>, screenCount> screens;
extern int currentScreen;
extern int previousScreen;
// The pointer, read once per frame; every element tests against these, and the cursor is drawn there.
extern int cursorX;
extern int cursorY;

class objUI {
public:
    // Builds the manager and the eleven screens; no screen is switched in here.
    static std::shared_ptr<objUI> Create();
    // Lets go of the screens, their elements and every picture a screen still holds, so that nothing of
    // the interface outlives the display at exit.
    ~objUI();

    void switchScreen(int n);
    void update();
    void render();
    void reset();
    // The keyboard and pad focus of the menus.
    static const objPadNavigator& navigator();
    // The screens' part of a save game: the main screen's ticker, then the load/save screen's volumes.
    void saveData(SaveGame& save);
    void loadData(const SaveGame& save);
};
