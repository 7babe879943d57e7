// Screen 11, reached from the title (R, or the Records button beside the menu): the mission of the day, the
// player's records from records.txt and the most recent games' level recordings, one row each. A record is
// listed only while its recording, watched again without video beside the game, goes as recorded (dim
// while that is being checked). Picking a
// record or a recording watches it (on the desktop in a window of its own; the screen comes back when it
// ends), picking the mission of the day starts today's; Back or Escape goes back to the title.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/objScreens.h"
#include "ui/objUIbase.h"

class objRecordsScreen : public objScreens {
public:
    static constexpr int backId = 1;
    // Row i reports rowId + i.
    static constexpr int rowId = 10;
    static constexpr int rowCount = 11;
    static constexpr int firstRowY = 96;
    static constexpr int rowHeight = 34;
    // The newest level recordings listed after the records.
    static constexpr std::size_t recentShown = 12;

    struct Entry {
        // As shown, translated.
        std::string text;
        // The recording's file name in the recordings folder; empty for the mission of the day.
        std::string file;
        // A record (its recording is checked before it is trusted), not a recent game.
        bool record = false;
        // A record whose recording is still being checked: shown dim.
        bool checking = false;
    };

    ElementList elementList;
    // The mission of the day first, then the records whose recordings hold or are being checked, then the
    // recent recordings.
    std::vector<Entry> entries;
    // Everything listed before the checks: `entries` is this without the records that do not hold.
    std::vector<Entry> listed;
    // The entry shown in the first row.
    int scroll = 0;
    int hoverRow = -1;
    // What the last pick could not do.
    std::string notice;

    static std::shared_ptr<objRecordsScreen> newScreen();
    static std::shared_ptr<objRecordsScreen> instance();

    // Reads records.txt and the recordings folder into `entries`.
    void refresh();

    void render() override;
    void update() override;
    void event(int id) override;
    void event2(int id, uint8_t flag) override;
    void switchIn() override;
    void switchOut() override;
    void saveData(SaveGame& save) override;
    void loadData(const SaveGame& save) override;
    int firstFocus() const override { return rowId; }
    bool focusKey(int id, int key) override;

private:
    void pick(int entry);
    // `entries` from `listed` and what the checks know so far; the rows' targets follow.
    void showChecked();
    // Said once per showing, when the last check has ended.
    bool checksSaid = false;
};
