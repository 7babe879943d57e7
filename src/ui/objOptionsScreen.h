// Screen 10, reached from the settings screen: the comfort options (screen shake, reduced flashing, hold or
// toggle for the retro engine, radio subtitles, hints), one row each. Clicking a row (or pressing Return on it)
// steps to its next value, Left and Right step back and forth while it has the focus. Every change applies
// at once and is written to options.ini; OK or Escape goes back to the settings.
#pragma once

#include <memory>
#include <string>

#include "core/objOptions.h"
#include "ui/objScreens.h"
#include "ui/objUIbase.h"

class objOptionsScreen : public objScreens {
public:
    static constexpr int okId = 1;
    // Row i reports rowId + i.
    static constexpr int rowId = 10;
    static constexpr int firstRowY = 96;
    static constexpr int rowHeight = 64;
    // A row for each option, then the language's.
    static constexpr int rowCount = objOptions::count + 1;

    ElementList elementList;
    // The row under the pointer, or -1.
    int hoverRow = -1;
    // Set when options.ini could not be written.
    std::string notice;

    static std::shared_ptr<objOptionsScreen> newScreen();
    static std::shared_ptr<objOptionsScreen> instance();
    // The words under row `row` (untranslated): what its value now does.
    static const char* about(int row);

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
    // Steps option `row` and keeps the choice.
    void change(int row, int step);
};
