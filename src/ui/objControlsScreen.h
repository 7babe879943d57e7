// Screen 9, reached from the settings screen: every action with its key and its gamepad buttons. Click an
// action (or move the pad's focus to it and press A), then press a key: a key that another action had is
// swapped, never lost. Escape cancels a pending choice, else goes back to the settings. "Defaults" restores
// the original keys. Every change is written to controls.ini at once.
#pragma once

#include <memory>
#include <string>

#include "ui/objScreens.h"
#include "ui/objUIbase.h"

class objUI_button;

class objControlsScreen : public objScreens {
public:
    static constexpr int okId = 1;
    static constexpr int defaultsId = 2;
    // Row i of the table reports rowId + i.
    static constexpr int rowId = 10;
    static constexpr int firstRowY = 100;
    static constexpr int rowHeight = 32;

    ElementList elementList;
    // The action waiting for its new key, or -1.
    int waitingFor = -1;
    // The row under the pointer, or -1.
    int hoverRow = -1;
    // One line about the last change, or why it could not be kept.
    std::string notice;
    bool noticeIsError = false;

    static std::shared_ptr<objControlsScreen> newScreen();
    static std::shared_ptr<objControlsScreen> instance();

    void render() override;
    void update() override;
    void event(int id) override;
    void event2(int id, uint8_t flag) override;
    void switchIn() override;
    void switchOut() override;
    void saveData(SaveGame& save) override;
    void loadData(const SaveGame& save) override;
    // Every key may be the one chosen for an action.
    bool takesKeys() const override { return true; }

private:
    void takeKey(int key);
    void keep(const std::string& what);
};
