#include "ui/objOptionsScreen.h"

#include <array>
#include <cctype>

#include "core/Assets.h"
#include "core/objOptions.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Translate.h"
#include "ui/objSettingsScreen.h"
#include "ui/objUI.h"
#include "ui/objUI_button.h"

namespace {

constexpr int tableLeft = 60;
constexpr int tableWidth = 680;
constexpr int valueColumn = 420;

// The texts are stored untranslated and looked up when drawn, so the page follows a change of
// language. The array below is sized by rowCount: a further option without an entry would still
// compile, with null texts.
struct RowText {
    const char* label;
    const char* about;
};

// In the order of the options, then the language.
constexpr std::array<RowText, objOptionsScreen::rowCount> rows{{
    {N_("Screen shake"), N_("How much meteor bursts shake the picture (reduced: a third).")},
    {N_("Reduce flashing"), N_("Blinking lights fade in and out; flashes stay faint.")},
    {N_("Retro engine"), N_("Toggle: one press starts the engine, the next stops it.")},
    {N_("Radio subtitles"), N_("The words of the radio calls, just above the bottom panel.")},
    {N_("Hints"), N_("Short tips in play when they help; they go off after level 1.")},
    {N_("Language"), N_("System: the language your computer or browser prefers.")},
}};

// Where a row's text above describes only one of its values, what the others say instead.
struct ValueText {
    int row;
    const char* value;
    const char* about;
};

// Rows 1 to 4: reduced flashing, the retro engine, the subtitles, the hints.
constexpr ValueText otherValues[] = {
    {1, "off", N_("Off: lights blink hard and the flashes are bright.")},
    {2, "hold", N_("Hold: the engine burns while its key is held down.")},
    {3, "off", N_("Off: the radio calls are heard, not shown.")},
    {4, "off", N_("Off: no tips in play; the help screen still shows your keys.")},
};

// The options' values as the page shows them, for the catalogs.
[[maybe_unused]] constexpr const char* shownValues[] = {N_("Full"), N_("Reduced"), N_("Off"), N_("On"), N_("Hold"),
                                                        N_("Toggle"), N_("System")};

// The language has no index among the options, so it takes the one just after them; shownValue()
// and change() must test for it before using the row as an option index.
constexpr int languageRow = objOptions::count;

int rowTop(int row)
{
    // Row 0 starts at 96, row 2 at 96 + 2 * 76 = 248.
    return objOptionsScreen::firstRowY + row * objOptionsScreen::rowHeight;
}

std::string shownValue(int row)
{
    if (row == languageRow) {
        // Each language by its own name, so a player who cannot read the page still finds theirs.
        const std::string& choice = gameOptions.language;
        return "< " + (choice == "system" ? std::string(_("System")) : languageName(choice)) + " >";
    }
    std::string text = gameOptions.value(row);
    // The capital has to be set before the lookup, because the catalogs hold the shown form:
    // "reduced" is looked up as "Reduced". The cast keeps toupper() defined for characters with a
    // negative value.
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return "< " + translate(text) + " >";
}

}  // namespace

const char* objOptionsScreen::about(int row)
{
    if (row == languageRow) {
        return gameOptions.language == "system" ? rows[static_cast<std::size_t>(row)].about
                                                : N_("The language of every word shown and spoken.");
    }
    for (const ValueText& text : otherValues) {
        if (text.row == row && gameOptions.value(row) == text.value) {
            return text.about;
        }
    }
    return rows[static_cast<std::size_t>(row)].about;
}

std::shared_ptr<objOptionsScreen> objOptionsScreen::newScreen()
{
    auto screen = std::make_shared<objOptionsScreen>();
    objScreens* const self = screen.get();
    screen->elementList.append(objUI_button::newButton(self, 350, 520, 0, 0, imgButton, okId, N_("     OK")));
    for (int row = 0; row < rowCount; ++row) {
        screen->elementList.append(
            objUI_button::newRowTarget(self, tableLeft, rowTop(row), tableWidth, rowHeight - 10, rowId + row));
    }
    return screen;
}

std::shared_ptr<objOptionsScreen> objOptionsScreen::instance()
{
    return std::dynamic_pointer_cast<objOptionsScreen>(screens[ScreenId::Options]);
}

void objOptionsScreen::update()
{
    if (isActive != 0) {
        updateElements(elementList);
    }
    // Outside the isActive test, so Escape leaves the page even while its elements take no clicks.
    if (keyPresses(Key::Escape) > 0) {
        ui->switchScreen(ScreenId::Settings);
    }
}

void objOptionsScreen::render()
{
    setDrawAlpha(0.5f);
    drawSprite(settingsBackground, 0.0f, 0.0f, 0);
    setDrawAlpha(1.0f);
    setDrawColor(215, 215, 215);
    setFont(fontTitle);
    drawString(_("Options"), 227.0f, 39.0f);
    for (int row = 0; row < rowCount; ++row) {
        const auto top = static_cast<float>(rowTop(row));
        if (row == hoverRow) {
            setDrawColor(60, 90, 140);
            setDrawAlpha(0.4f);
            fillRect(static_cast<float>(tableLeft), top, static_cast<float>(tableWidth),
                     static_cast<float>(rowHeight - 10));
            setDrawAlpha(1.0f);
        }
        const RowText& text = rows[static_cast<std::size_t>(row)];
        setFont(fontLabel);
        setDrawColor(255, 255, 255);
        drawString(_(text.label), static_cast<float>(tableLeft + 10), top + 8.0f);
        setDrawColor(255, 255, 0);
        drawString(shownValue(row), static_cast<float>(valueColumn), top + 8.0f);
        setFont(fontSmall);
        setDrawColor(200, 200, 200);
        drawString(_(about(row)), static_cast<float>(tableLeft + 10), top + 38.0f);
    }
    setFont(fontSmall);
    setDrawColor(255, 90, 70);
    drawString(notice, static_cast<float>(tableLeft + 10), 492.0f);
    setFont(fontMain);
    setDrawColor(255, 255, 255);
    if (visibility != 0) {
        renderElements(elementList);
    }
}

void objOptionsScreen::change(int row, int step)
{
    if (row == languageRow) {
        gameOptions.cycleLanguage(step);
    } else {
        gameOptions.cycle(row, step);
    }
    // A successful save also clears the notice of an earlier failure. When saving fails the new
    // value stays in force.
    notice = gameOptions.save() ? "" : _("options.ini could not be written; the options hold until you quit.");
}

void objOptionsScreen::event(int id)
{
    if (id == okId) {
        ui->switchScreen(ScreenId::Settings);
    } else if (id >= rowId && id < rowId + rowCount) {
        // A click can only step forward: id 12 is row 2, moved by +1.
        change(id - rowId, 1);
    }
}

bool objOptionsScreen::focusKey(int id, int key)
{
    // False hands the key back to the navigator, which then moves the focus; so Up and Down leave
    // a row, while Left and Right are used up by it.
    if (id < rowId || id >= rowId + rowCount || (key != Key::Left && key != Key::Right)) {
        return false;
    }
    change(id - rowId, key == Key::Right ? 1 : -1);
    return true;
}

void objOptionsScreen::event2(int id, uint8_t flag)
{
    followHoveredRow(id, flag, rowId, rowCount, hoverRow);
}

void objOptionsScreen::switchIn()
{
    settingsBackground = loadLaterSprite("space2.jpg");
    // The highlight and notice of an earlier visit must not show again, as the screen object
    // outlives a visit.
    hoverRow = -1;
    notice.clear();
}

void objOptionsScreen::switchOut()
{
    settingsBackground.reset();
}

// Nothing goes into a saved game, since change() already writes the options to their own file.
void objOptionsScreen::saveData(SaveGame& save)
{
    (void)save;
}

void objOptionsScreen::loadData(const SaveGame& save)
{
    (void)save;
}
