// The list of the twelve save slots: a picture with numbered rows. A click on the list picks the row under
// the pointer; the list takes every click that reaches it, on the list or not.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Sprite.h"
#include "ui/objScreens.h"
#include "ui/objUIbase.h"

class objUI_ListBox : public objUIbase {
public:
    static constexpr int entryCount = 12;

    objScreens* screen = nullptr;
    std::vector<std::string> dataArray = std::vector<std::string>(entryCount);
    // The last picked line and its row.
    std::string value;
    int index = 0;
    // The row the keyboard and pad focus is on; it is picked with Return, Space or A.
    int focusRow = 0;
    // Height of the font the rows are drawn in; rows are 1.1 of it apart.
    int fontHeight = 0;
    // A line was picked since getValue was last called.
    uint8_t changed = 0;
    Sprite img;

    // Every row reads "Empty Save Slot" until setList; the row height follows the current font.
    static std::shared_ptr<objUI_ListBox> createNew(objScreens* screen, int x, int y, const Sprite& img, int id);
    // The names the game gives an empty slot (never one a player typed), and a name as the list shows it:
    // those in the player's language, the players' own as they are.
    static bool isEmptySlotName(const std::string& name);
    static std::string shownName(const std::string& name);

    void render() override;
    void update() override;
    std::string getValue();
    // Replaces the rows and reports the list's id to the screen, although no line was picked.
    void setList(const std::vector<std::string>& array);
    // Picks row `row` (limited to the rows there are) as a click on it does.
    void pick(int row);

    objScreens* focusScreen() const override { return screen; }
    // The focus row.
    Box focusBox() const override;
    // A finger picks any row, as a click does: the whole list.
    Box touchBox() const override { return {x, y, width, height}; }
    // Return, Space or A picks the focus row; Up and Down move the focus to the row above or below without
    // picking it (the name being edited stays), and leave the list at its ends.
    void press() override;
    bool focusKey(int key) override;
};
