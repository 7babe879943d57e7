#include "ui/objUI_ListBox.h"

#include <algorithm>

#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "ui/objPadNavigator.h"
#include "ui/objUI.h"

namespace {

// The first row starts this far below the list's top edge.
constexpr int topMargin = 18;
constexpr float rowSpacing = 1.1f;

}  // namespace

// The empty slots' names are the game's own words and shown in the player's language; the names players
// typed are shown as they are. The files keep the English names.
bool objUI_ListBox::isEmptySlotName(const std::string& name)
{
    return name == "Empty SaveGame Slot" || name == "Empty Save Slot";
}

std::string objUI_ListBox::shownName(const std::string& name)
{
    if (name == "Empty SaveGame Slot") {
        return _("Empty SaveGame Slot");
    }
    if (name == "Empty Save Slot") {
        return _("Empty Save Slot");
    }
    return name;
}

std::shared_ptr<objUI_ListBox> objUI_ListBox::createNew(objScreens* screen, int x, int y, const Sprite& img, int id)
{
    auto list = std::make_shared<objUI_ListBox>();
    list->screen = screen;
    list->x = x;
    list->y = y;
    list->img = img;
    list->id = id;
    list->width = spriteWidth(img);
    list->height = spriteHeight(img);
    list->fontHeight = ::fontHeight();
    std::fill(list->dataArray.begin(), list->dataArray.end(), "Empty Save Slot");
    objPadNavigator::enrol(list);
    return list;
}

void objUI_ListBox::update()
{
    // The list is the last taker of a click on its screen: it takes the click wherever it was made.
    const int clicks = buttonClicks(1);
    const bool onList = x < cursorX && cursorX < x + spriteWidth(img) && y < cursorY &&
                        cursorY < y + spriteHeight(img);
    if (clicks == 0 || !onList || dataArray.empty()) {
        return;
    }
    const float rowHeight = static_cast<float>(fontHeight) * rowSpacing;
    // A click in the top margin picks the first row, one below the last row the last row.
    pick(rowHeight > 0.0f ? static_cast<int>(static_cast<float>(cursorY - y - topMargin) / rowHeight) : 0);
}

void objUI_ListBox::pick(int row)
{
    if (dataArray.empty()) {
        return;
    }
    index = std::clamp(row, 0, static_cast<int>(dataArray.size()) - 1);
    focusRow = index;
    value = dataArray[index];
    changed = 1;
    screen->event(id);
}

objUIbase::Box objUI_ListBox::focusBox() const
{
    const float rowHeight = static_cast<float>(fontHeight) * rowSpacing;
    const int top = y + topMargin + static_cast<int>(static_cast<float>(focusRow) * rowHeight);
    return {x + 12, top - 2, width - 24, static_cast<int>(rowHeight) + 2};
}

void objUI_ListBox::press()
{
    pick(focusRow);
}

bool objUI_ListBox::focusKey(int key)
{
    const int row = focusRow + (key == Key::Down ? 1 : 0) - (key == Key::Up ? 1 : 0);
    if (row == focusRow || row < 0 || row >= static_cast<int>(dataArray.size())) {
        return false;
    }
    focusRow = row;
    return true;
}

void objUI_ListBox::render()
{
    if (visibility == 0) {
        return;
    }
    drawSprite(img, static_cast<float>(x), static_cast<float>(y), 0);
    for (std::size_t i = 0; i < dataArray.size(); ++i) {
        const int rowOffset = static_cast<int>(i) * fontHeight;
        const float rowY = static_cast<float>(y + topMargin) + static_cast<float>(rowOffset) * rowSpacing;
        drawString(std::to_string(i + 1) + ") " + shownName(dataArray[i]), static_cast<float>(x + 20), rowY);
    }
}

std::string objUI_ListBox::getValue()
{
    changed = 0;
    return value;
}

void objUI_ListBox::setList(const std::vector<std::string>& array)
{
    dataArray = array;
    fontHeight = ::fontHeight();
    screen->event(id);
}
