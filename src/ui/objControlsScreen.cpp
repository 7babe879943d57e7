#include "ui/objControlsScreen.h"

#include "core/Assets.h"
#include "core/objControls.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "ui/KeyNames.h"
#include "ui/objSettingsScreen.h"
#include "ui/objUI.h"
#include "ui/objUI_button.h"

namespace {

constexpr int tableLeft = 60;
constexpr int tableWidth = 680;
constexpr int keyColumn = 330;
constexpr int padColumn = 500;
constexpr int padRoom = tableLeft + tableWidth - padColumn;

// Both the click targets and the drawn rows take their position from here, which keeps them lined
// up.
int rowTop(int row)
{
    return objControlsScreen::firstRowY + row * objControlsScreen::rowHeight;
}

// The pad buttons of an action as the player reads them ("A / Right trigger"), "-" for none.
std::string padButtonsShown(Action action)
{
    std::string label;
    for (const int button : objControls::info(action).pad) {
        if (button != objControls::noPad) {
            label += (label.empty() ? "" : " / ") + keyNames::shownPad(button);
        }
    }
    return label.empty() ? "-" : label;
}

}  // namespace

std::shared_ptr<objControlsScreen> objControlsScreen::newScreen()
{
    auto screen = std::make_shared<objControlsScreen>();
    objScreens* const self = screen.get();
    screen->elementList.append(objUI_button::newButton(self, 450, 520, 0, 0, imgButton, okId, N_("     OK")));
    screen->elementList.append(objUI_button::newButton(self, 250, 520, 0, 0, imgButton, defaultsId, N_("  Defaults")));
    for (int row = 0; row < objControls::actionCount; ++row) {
        screen->elementList.append(objUI_button::newRowTarget(self, tableLeft, rowTop(row), tableWidth, rowHeight, rowId + row));
    }
    return screen;
}

std::shared_ptr<objControlsScreen> objControlsScreen::instance()
{
    // Gives null when the slot is empty or holds another kind of screen.
    return std::dynamic_pointer_cast<objControlsScreen>(screens[ScreenId::Controls]);
}

// Reads the rows and buttons, then either the key for a pending choice or Escape.
void objControlsScreen::update()
{
    if (isActive != 0) {
        updateElements(elementList);
    }
    // Escape has two meanings: it leaves the screen when no choice is pending, and otherwise only
    // cancels the choice.
    const bool escape = keyPresses(Key::Escape) > 0;
    if (waitingFor < 0) {
        if (escape) {
            ui->switchScreen(ScreenId::Settings);
        }
        return;
    }
    if (escape) {
        waitingFor = -1;
        notice = _("Nothing changed.");
        noticeIsError = false;
        return;
    }
    // The first key pressed that can be bound; every other press of this frame is dropped.
    int chosen = objControls::noKey;
    // The loop goes on after a match so that keyPresses is called for the remaining keys too. Of
    // two bindable keys pressed in one frame, the lower code wins.
    for (int key = 1; key < Key::Count; ++key) {
        if (keyPresses(key) > 0 && chosen == objControls::noKey && objControls::bindable(key)) {
            chosen = key;
        }
    }
    if (chosen != objControls::noKey) {
        takeKey(chosen);
    }
}

void objControlsScreen::takeKey(int key)
{
    const auto action = static_cast<Action>(waitingFor);
    waitingFor = -1;
    const int swapped = controls.bind(action, key);
    std::string what = std::string(_(objControls::info(action).label)) + ": " + keyNames::shown(key);
    if (swapped >= 0) {
        what += ", " + std::string(_(objControls::info(swapped).label)) + ": " +
                keyNames::shown(controls.keys[static_cast<std::size_t>(swapped)]);
    }
    keep(what + ".");
}

// Writes the bindings and says what changed, or that they hold only until the game ends.
void objControlsScreen::keep(const std::string& what)
{
    // A failed write does not undo the binding in memory; the warning then replaces the text in
    // `what`.
    noticeIsError = !controls.save();
    notice = noticeIsError ? _("controls.ini could not be written; the keys hold until you quit.") : what;
}

void objControlsScreen::render()
{
    setDrawAlpha(0.5f);
    drawSprite(settingsBackground, 0.0f, 0.0f, 0);
    setDrawAlpha(1.0f);
    setDrawColor(215, 215, 215);
    setFont(fontTitle);
    drawString(_("Controls"), 227.0f, 39.0f);
    setFont(fontLabel);
    drawString(_("Action"), static_cast<float>(tableLeft + 10), 78.0f);
    drawString(_("Key"), static_cast<float>(keyColumn), 78.0f);
    drawString(_("Gamepad"), static_cast<float>(padColumn), 78.0f);
    setFont(fontMain);
    for (int row = 0; row < objControls::actionCount; ++row) {
        const float top = static_cast<float>(rowTop(row));
        if (row == waitingFor || row == hoverRow) {
            setDrawColor(60, 90, 140);
            setDrawAlpha(row == waitingFor ? 0.8f : 0.4f);
            fillRect(static_cast<float>(tableLeft), top, static_cast<float>(tableWidth), static_cast<float>(rowHeight));
            setDrawAlpha(1.0f);
        }
        setDrawColor(255, 255, 255);
        drawString(_(objControls::info(row).label), static_cast<float>(tableLeft + 10), top + 4.0f);
        if (row == waitingFor) {
            setDrawColor(255, 255, 0);
            drawString(_("press a key"), static_cast<float>(keyColumn), top + 4.0f);
        } else {
            drawString(keyNames::shown(controls.keys[static_cast<std::size_t>(row)]), static_cast<float>(keyColumn),
                       top + 4.0f);
        }
        setDrawColor(200, 200, 200);
        // A long pair of pad buttons is drawn in the small font.
        const std::string pad = padButtonsShown(static_cast<Action>(row));
        if (stringWidth(pad) > padRoom) {
            setFont(fontSmall);
        }
        drawString(pad, static_cast<float>(padColumn), top + 4.0f);
        setFont(fontMain);
    }
    setFont(fontSmall);
    if (noticeIsError) {
        setDrawColor(255, 90, 70);
    } else {
        setDrawColor(255, 255, 0);
    }
    const std::string hint = waitingFor >= 0 ? _("Press the new key, or Escape to keep the old one.") : notice;
    drawString(hint, static_cast<float>(tableLeft + 10), 492.0f);
    setFont(fontMain);
    setDrawColor(255, 255, 255);
    if (visibility != 0) {
        renderElements(elementList);
    }
}

void objControlsScreen::event(int id)
{
    if (id == okId) {
        ui->switchScreen(ScreenId::Settings);
    } else if (id == defaultsId) {
        // Drops a pending choice first, so that the next key press does not change the restored
        // bindings.
        waitingFor = -1;
        controls.restoreDefaults();
        keep(_("The original keys are back."));
    } else if (id >= rowId && id < rowId + objControls::actionCount) {
        // A click on another row during a pending choice moves the choice there: with id equal to
        // rowId + 3, row 3 waits.
        waitingFor = id - rowId;
    }
}

void objControlsScreen::event2(int id, uint8_t flag)
{
    followHoveredRow(id, flag, rowId, objControls::actionCount, hoverRow);
}

void objControlsScreen::switchIn()
{
    // The background is held only while the screen is shown; switchOut() releases it.
    settingsBackground = loadLaterSprite("space2.jpg");
    waitingFor = -1;
    hoverRow = -1;
    notice = _("Click an action, then press its new key.");
    noticeIsError = false;
}

void objControlsScreen::switchOut()
{
    settingsBackground.reset();
    waitingFor = -1;
}

// Nothing goes into the saved game, as keep() stores the bindings through controls.save().
void objControlsScreen::saveData(SaveGame& save)
{
    (void)save;
}

void objControlsScreen::loadData(const SaveGame& save)
{
    (void)save;
}
