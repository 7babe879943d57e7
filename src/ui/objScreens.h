// Base of the full-window screens. The screen manager calls switchIn when a screen becomes current,
// switchOut when it stops being current, and update and render once per frame while it is current.
#pragma once

#include <cstdint>
#include <vector>

class SaveGame;

class objScreens {
public:
    // The screen draws its content only while set.
    uint8_t visibility = 0;
    // The screen processes its elements and input only while set.
    uint8_t isActive = 1;

    virtual ~objScreens() = default;
    virtual void render() = 0;
    virtual void update() = 0;
    // A discrete action of one of the screen's elements (a button clicked, a list entry picked).
    virtual void event(int id) = 0;
    // A state reported every frame by buttons (pointer over) and sliders (knob dragged).
    virtual void event2(int id, uint8_t flag) = 0;
    virtual void switchIn() = 0;
    virtual void switchOut() = 0;
    // The screen's part of a save game.
    virtual void saveData(SaveGame& save) = 0;
    virtual void loadData(const SaveGame& save) = 0;

    // The keyboard and pad focus: the id of the element it starts on when the screen is shown (0: the
    // first one it can stop at), and an arrow key for the focused element `id` that the screen uses itself
    // (true when used).
    virtual int firstFocus() const { return 0; }
    virtual bool focusKey(int id, int key)
    {
        (void)id;
        (void)key;
        return false;
    }
    // The id of the element an arrow key leads to from the focused element `id`; 0 for the nearest one in
    // the arrow's direction.
    virtual int focusNeighbour(int id, int key) const
    {
        (void)id;
        (void)key;
        return 0;
    }
    // The ids of the elements in the order Tab goes round them, where it is not the order they were made
    // in (elements left out follow in that order).
    virtual std::vector<int> tabOrder() const { return {}; }
    // The focused element `id` has just been pressed with Return or Space: the screen may act on that
    // further, and names the element the focus goes on to (0: it stays).
    virtual int pressedByKey(int id)
    {
        (void)id;
        return 0;
    }
    // The screen takes the keyboard's keys for itself (a name is typed, a key is chosen): the game's own
    // keys (pause, full screen) do nothing while it is current.
    virtual bool takesKeys() const { return false; }

protected:
    // A table's rows (ids firstRowId on, `rows` of them) report the pointer over them through event2:
    // `hoverRow` is the row under it, -1 once it has left them.
    static void followHoveredRow(int id, uint8_t flag, int firstRowId, int rows, int& hoverRow)
    {
        if (id < firstRowId || id >= firstRowId + rows) {
            return;
        }
        if (flag != 0) {
            hoverRow = id - firstRowId;
        } else if (hoverRow == id - firstRowId) {
            hoverRow = -1;
        }
    }
};
