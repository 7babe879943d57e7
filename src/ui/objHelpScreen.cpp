#include "ui/objHelpScreen.h"

#include <algorithm>
#include <array>

#include "core/Assets.h"
#include "core/objControls.h"
#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "ui/objKeyCaps.h"
#include "ui/objLastDevice.h"
#include "ui/objUI.h"
#include "ui/objUI_button.h"

Sprite helpImage;

namespace {

struct ControlRow {
    std::vector<Action> actions;
    const char* meaning;
};

// The controls in the order the handbook lists them.
const std::array<ControlRow, 11>& controlRows()
{
    static const std::array<ControlRow, 11> table{{
        {{Action::Retro}, N_("retro engine (slows the fall)")},
        {{Action::PushLeft, Action::PushRight}, N_("side thrusters")},
        {{Action::PushDown}, N_("top thruster (pushes down)")},
        {{Action::NextPod}, N_("switch to the next pod")},
        {{Action::Launch}, N_("launch the pods the ticker shows")},
        {{Action::Pause}, N_("pause")},
        {{Action::Fullscreen}, N_("window / full screen")},
        {{Action::Settings}, N_("settings")},
        {{Action::Help}, N_("this help")},
        {{Action::Briefing}, N_("mission briefing")},
        {{Action::LoadSave}, N_("load / save (or Esc)")},
    }};
    return table;
}

// Under the rows, in the green of the ticker's number.
constexpr const char* clickLines[] = {N_("Click the big number on the ticker"), N_("to launch that many pods.")};
constexpr int capGap = 4;

int capsWidth(const std::vector<std::string>& caps)
{
    int width = 0;
    for (const std::string& cap : caps) {
        width += (width == 0 ? 0 : capGap) + objKeyCaps::capWidth(cap);
    }
    return width;
}

}  // namespace

std::vector<objHelpScreen::Row> objHelpScreen::rows()
{
    std::vector<Row> result;
    for (const ControlRow& row : controlRows()) {
        Row shown;
        shown.caps = objKeyCaps::binding(row.actions, InputDevice::Keyboard).caps;
        if (objLastDevice::padUsed()) {
            for (const std::string& cap : objKeyCaps::binding(row.actions, InputDevice::Pad).caps) {
                shown.caps.push_back(cap);
            }
        }
        shown.meaning = translate(row.meaning);
        result.push_back(shown);
    }
    return result;
}

void objHelpScreen::renderControls()
{
    const std::vector<Row> shown = rows();
    int capsColumn = 0;
    for (const Row& row : shown) {
        capsColumn = std::max(capsColumn, capsWidth(row.caps));
    }
    const int meaningLeft = columnLeft + capsColumn + 12;
    // The meanings in the main font where every one fits beside the caps, else all in the small one.
    const Font* font = &fontMain;
    setFont(fontMain);
    for (const Row& row : shown) {
        if (stringWidth(row.meaning) > columnRight - meaningLeft) {
            font = &fontSmall;
        }
    }
    setFont(*font);
    const int meaningDown = (objKeyCaps::capHeight - fontHeight()) / 2;
    float y = static_cast<float>(firstRowY);
    for (const Row& row : shown) {
        float x = static_cast<float>(columnLeft);
        for (const std::string& cap : row.caps) {
            objKeyCaps::drawCap(cap, x, y);
            x += static_cast<float>(objKeyCaps::capWidth(cap) + capGap);
        }
        setFont(*font);
        setDrawColor(0xdc, 0xe6, 0xf0);
        drawString(row.meaning, static_cast<float>(meaningLeft), y + static_cast<float>(meaningDown));
        y += static_cast<float>(rowStep);
    }
    setFont(fontSmall);
    setDrawColor(0xa8, 0xff, 0xa0);
    y += 4.0f;
    for (const char* line : clickLines) {
        drawString(_(line), static_cast<float>(columnLeft), y);
        y += 18.0f;
    }
    setDrawColor(255, 255, 255);
    setFont(fontMain);
}

std::shared_ptr<objHelpScreen> objHelpScreen::newScreen()
{
    auto screen = std::make_shared<objHelpScreen>();
    screen->elementList.append(
        objUI_button::newButton(screen.get(), 550, 553, 0, 0, imgButton, returnId, N_("    Return")));
    return screen;
}

void objHelpScreen::update()
{
    if (isActive != 0) {
        updateElements(elementList);
    }
    // Checked outside the isActive test, so Escape still leaves while the button is not being
    // updated.
    if (keyPresses(Key::Escape) > 0) {
        ui->switchScreen(previousScreen);
    }
}

void objHelpScreen::render()
{
    clearFrame();
    drawSprite(helpImage, 0.0f, 0.0f, 0);
    renderControls();
    if (visibility != 0) {
        renderElements(elementList);
    }
}

void objHelpScreen::event(int id)
{
    if (id == returnId) {
        ui->switchScreen(previousScreen);
    }
}

void objHelpScreen::event2(int id, uint8_t flag)
{
    (void)id;
    (void)flag;
}

void objHelpScreen::switchIn()
{
    helpImage = loadLaterSprite("help.png");
}

void objHelpScreen::switchOut()
{
    helpImage.reset();
}

void objHelpScreen::saveData(SaveGame& save)
{
    (void)save;
}

void objHelpScreen::loadData(const SaveGame& save)
{
    (void)save;
}
