// Screen 5, the save slots: the slot list, the name box above it, and Save, Load, Help, Cancel and Quit.
// Picking a slot opens its name for editing; Return in the name box saves (in play) or loads (from the
// title); Cancel and Escape go back to the screen this one was opened from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Sprite.h"
#include "ui/objScreens.h"
#include "ui/objUIbase.h"

class objUI_TextBox;
class objUI_ListBox;

// The background, held only while the screen is shown.
extern Sprite loadSaveBackground;

class objLoadSaveScreen : public objScreens {
public:
    static constexpr int saveId = 1;
    static constexpr int loadId = 2;
    static constexpr int cancelId = 3;
    static constexpr int listId = 4;
    static constexpr int quitId = 5;
    static constexpr int helpId = 6;
    static constexpr int nameId = 7;

    ElementList elementList;
    // The name editor; visible once a slot has been picked since the screen was entered.
    std::shared_ptr<objUI_TextBox> textBox;
    std::shared_ptr<objUI_ListBox> listBox;
    // The slot names have been read during this run.
    uint8_t fileListLoaded = 0;
    // The list file is there but could not be read (no permission, an I/O error): it is left untouched,
    // and the names are not written over it, until a later visit reads it.
    bool listUnreadable = false;
    // Where Cancel and Escape lead: the screen this one was opened from (Help, opened from here, leads
    // back here and is not one).
    int returnScreen = 0;
    // A short word to the player when a slot could not be written or read, and the frames it stays.
    std::string message;
    int messageTimer = 0;

    static std::shared_ptr<objLoadSaveScreen> newScreen();

    void render() override;
    void update() override;
    void event(int id) override;
    void event2(int id, uint8_t flag) override;
    void switchIn() override;
    void switchOut() override;
    void saveData(SaveGame& save) override;
    void loadData(const SaveGame& save) override;
    // Save during play, the slot list from the title; Down from the name box and Up from the list's top
    // row lead to Save during play and to Load from the title, and Return in the name box presses it.
    int firstFocus() const override;
    int focusNeighbour(int id, int key) const override;
    // Tab goes round as the screen reads: the name box, Save, Load, the list, then Help, Cancel, Quit.
    std::vector<int> tabOrder() const override;
    // Return on a slot loads it from the title; during play it picks it and the name box takes the focus.
    int pressedByKey(int id) override;
    // Names are typed here.
    bool takesKeys() const override { return true; }

    // Twelve empty slots, shown and written to the list file.
    virtual void newListFile();
    // Writes the twelve names of the list box; false when the file could not be written, or when the list
    // could not be read and so is not written over.
    virtual bool saveListFile();
    // Shows the names of the list file; false when there is none or it cannot be read (`listUnreadable`).
    virtual bool loadListFile();
    // The slots the level starts go to, 1 to 10 as the player counts them (files 0 to 9).
    static constexpr int levelCount = 10;
    // Those of them that hold a game now, counted from 1.
    static std::vector<int> levelSlotsHoldingGames();
    // Slots 0 to 9 get a game at the start of levels 1 to 10, named after the level, as if the player had
    // saved each one on its first frame; false when a file could not be written.
    bool fillWithLevelStarts();
    // The save file of slot `index` (0 to 11).
    static std::string slotFile(int index);

private:
    void saveToSlot();
    void loadFromSlot();
    void tell(const std::string& text);
    // Blank names for a list that is there but cannot be read, said on screen and on standard error.
    void showUnreadableList();
};
