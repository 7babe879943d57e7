// Every text of the menus, panels and radio fits the place it is drawn in, in every language, and every
// character of it is in the font that draws it. A pseudo-language (every text 40 % longer and accented)
// keeps the roomy places ready for the next translator. The pictures' words are checked by the data
// generator, which draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "platform/FontData.h"
#include "platform/MoCatalog.h"

namespace {

enum FontId { Main, Small, Tiny, Title, Label, FontCount };

struct Box {
    const char* english;
    FontId font;
    // The width the text may take, in pixels.
    int room;
    // Places without room to spare (a label in front of a bar, a letter in front of a count): translators
    // abbreviate there, and the pseudo-language is not asked to fit.
    bool tight = false;
    // The text shown with a number in place of its "%d".
    bool numbered = false;
    // A supply's label: where one of a language's four is too wide, the four are drawn in the tiny font.
    bool supply = false;
    // A translation is centred (leading spaces dropped), as on buttons and the message panel.
    bool centred = false;
    // Too wide for the font, the text is drawn in the small font (the load/save screen's messages).
    bool smaller = false;
};

// Buttons: OCR-A 9 px on a 103 px button, a translation centred with 3 px to spare on each side.
constexpr int button = 97;
// The room of a subtitle between the landing pad and the COMMS display.
constexpr int subtitle = 430;

const std::vector<Box>& boxes()
{
    static const std::vector<Box> all = {
        // Buttons.
        {"     OK", Tiny, button}, {"  Defaults", Tiny, button}, {"    Start", Tiny, button},
        {"   Return", Tiny, button}, {"    Help", Tiny, button}, {"    Return", Tiny, button},
        {"New Game", Tiny, button}, {"Load Game", Tiny, button}, {"Exit", Tiny, button},
        {"    Save", Tiny, button}, {"    Load", Tiny, button}, {"  Help", Tiny, button},
        {"  Cancel", Tiny, button}, {"     Quit", Tiny, button}, {"Continue", Tiny, button},
        {"Play Again", Tiny, button}, {"  Controls", Tiny, button}, {"   Options", Tiny, button},
        // "Settings" is a button on the title, the settings screen's title and an action.
        {"Settings", Tiny, button},
        // Screen titles at x 227.
        {"Controls", Title, 573}, {"Load/Save", Title, 573}, {"Options", Title, 573},
        // Headings and labels.
        {"Game Paused", Label, 500}, {"Action", Label, 255}, {"Key", Label, 165}, {"Gamepad", Label, 240},
        {"Music", Label, 185}, {"Effects", Label, 185}, {"Voice", Label, 185},
        {"Screen shake", Label, 340}, {"Reduce flashing", Label, 340}, {"Radio subtitles", Label, 340},
        {"Language", Label, 340},
        // Option values, drawn as "< value >" at x 420.
        {"< Full >", Label, 310}, {"< Hold >", Label, 310}, {"< Off >", Label, 310}, {"< On >", Label, 310},
        {"< Reduced >", Label, 310}, {"< System >", Label, 310}, {"< Toggle >", Label, 310},
        // The controls' table: actions, then the key column.
        {"Retro engine", Main, 255}, {"Thrust right", Main, 255}, {"Thrust left", Main, 255},
        {"Thrust down", Main, 255}, {"Next pod", Main, 255}, {"Launch pods", Main, 255}, {"Pause", Main, 255},
        {"Load / save", Main, 255}, {"Help", Main, 255}, {"Briefing", Main, 255}, {"Full screen", Main, 255},
        {"press a key", Main, 165},
        // The loading picture, the message panel (text from x + 45 of 300 px) and the slots' list.
        {"Loading...", Main, 450}, {"You're mission failed", Main, 280, false, false, false, true},
        {"     Level %d Completed!", Main, 280, false, true, false, true},
        {"Empty SaveGame Slot", Main, 420}, {"Empty Save Slot", Main, 420},
        // Notices under the tables and above the slots.
        {"Nothing changed.", Small, 660}, {"controls.ini could not be written; the keys hold until you quit.", Small, 660},
        {"Press the new key, or Escape to keep the old one.", Small, 660}, {"The original keys are back.", Small, 660},
        {"Click an action, then press its new key.", Small, 660},
        {"options.ini could not be written; the options hold until you quit.", Small, 660},
        {"Not saved: the save folder cannot be written", Main, 560, false, false, false, false, true},
        {"Saved, but the slot names cannot be written", Main, 560, false, false, false, false, true},
        {"This slot holds no game that can be loaded", Main, 560, false, false, false, false, true},
        {"The slot names cannot be read: left as they are", Main, 560, false, false, false, false, true},
        // The options' descriptions.
        {"How much meteor bursts shake the picture (reduced: a third).", Small, 660},
        {"Blinking lights fade in and out; flashes stay faint.", Small, 660},
        {"Toggle: one press starts the engine, the next stops it.", Small, 660},
        {"The words of the radio calls, just above the bottom panel.", Small, 660},
        {"System: the language your computer or browser prefers.", Small, 660},
        // The station's supplies in front of their bars, and the crew of a pod in front of the counts.
        {"Air", Small, 40, true, false, true}, {"Water", Small, 40, true, false, true},
        {"Food", Small, 40, true, false, true}, {"Shield", Small, 40, true, false, true},
        {"M: ", Small, 24, true}, {"W: ", Small, 24, true}, {"C: ", Small, 24, true},
        // Play's own words: the warning of a pod climbing too high, the notice of a pod lost (across the
        // picture), and what rises from a landing (the crew's three words share one line of the small font).
        {"Too high! Above 700 the pod is lost.", Small, 780}, {"Pod lost: it flew too high.", Main, 760},
        {"Pod lost: it flew out of range.", Main, 760}, {"Pod destroyed.", Main, 760},
        {"+%d colonists", Main, 400, false, true}, {"Men", Small, 110}, {"Women", Small, 110},
        {"Children", Small, 110}, {"Cargo: air", Small, 400}, {"Cargo: fuel", Small, 400},
        {"Cargo: food", Small, 400}, {"Cargo: water", Small, 400},
        // The figures' table: a heading across the box, labels before their numbers.
        {"This level", Main, 284}, {"The whole game", Main, 284}, {"Colonists rescued", Small, 190},
        {"Men, women, children", Small, 205}, {"Pods landed", Small, 190}, {"Pods lost", Small, 190},
        {"Packages caught", Small, 190}, {"Packages delivered", Small, 190}, {"Time", Small, 190},
    };
    return all;
}

// The texts shown as "< value >": the catalog holds the value alone.
std::string catalogKey(const std::string& english)
{
    if (english.size() > 4 && english.rfind("< ", 0) == 0) {
        return english.substr(2, english.size() - 4);
    }
    return english;
}

std::string shown(const Box& box, const std::string& text)
{
    std::string out = text;
    if (box.font == Tiny || box.centred) {
        // A translated button label is centred: its leading spaces are dropped.
        out = out.substr(std::min(out.find_first_not_of(' '), out.size()));
    }
    if (box.numbered && out.find("%d") != std::string::npos) {
        out.replace(out.find("%d"), 2, "10");
    }
    return out;
}

// The pseudo-language: every letter accented where Latin-1 has an accented form, 40 % longer.
std::string pseudo(const std::string& english)
{
    static const std::map<char, const char*> accented = {
        {'a', "\xC3\xA1"}, {'e', "\xC3\xA9"}, {'i', "\xC3\xAD"}, {'o', "\xC3\xB6"}, {'u', "\xC3\xBC"},
        {'n', "\xC3\xB1"}, {'c', "\xC3\xA7"}, {'y', "\xC3\xBD"}, {'A', "\xC3\x85"}, {'E', "\xC3\x89"},
        {'I', "\xC3\x8E"}, {'O', "\xC3\x96"}, {'U', "\xC3\x9C"}, {'N', "\xC3\x91"}, {'C', "\xC3\x87"}};
    const std::size_t lead = std::min(english.find_first_not_of(' '), english.size());
    const std::string body = english.substr(lead);
    std::string out = english.substr(0, lead);
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body.compare(i, 2, "%d") == 0) {
            out += "%d";
            ++i;
            continue;
        }
        const auto found = accented.find(body[i]);
        const std::string letter = found != accented.end() ? found->second : std::string(1, body[i]);
        out += letter;
        if (body[i] != ' ') {
            letters.push_back(letter);
        }
    }
    const auto extra = static_cast<std::size_t>(std::ceil(static_cast<double>(body.size()) * 0.4));
    for (std::size_t i = 0; i < extra && !letters.empty(); ++i) {
        out += letters[i % letters.size()];
    }
    return out;
}

class TextFit : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const struct {
            const char* file;
            int size;
        } faces[FontCount] = {{"fonts/GenBasB.ttf", 20}, {"fonts/GenBasB.ttf", 14}, {"fonts/DurizaZodo.ttf", 9},
                              {"fonts/DurizaZodo.ttf", 26}, {"fonts/DurizaZodo.ttf", 14}};
        for (int i = 0; i < FontCount; ++i) {
            fonts[i] = std::make_unique<FontData>();
            std::vector<uint8_t> coverage;
            std::string error;
            ASSERT_TRUE(FontData::rasterise(std::string(buildPaths::dataDir) + faces[i].file, faces[i].size, *fonts[i],
                                            coverage, error))
                << error;
        }
    }

    // Checks one language's texts; `translate` gives the text shown for an English one.
    template <typename Translate>
    void checkEvery(const std::string& language, Translate translate)
    {
        for (const Box& box : boxes()) {
            const std::string text = shown(box, translate(box));
            const bool tooWide = fonts[box.font]->width(text) > box.room;
            const FontData& font = *fonts[box.supply && tooWide ? Tiny : box.smaller && tooWide ? Small : box.font];
            EXPECT_TRUE(font.drawsEvery(text)) << language << ": a character of \"" << text << "\" is not in its font";
            EXPECT_LE(font.width(text), box.room) << language << ": \"" << text << "\" is wider than its place";
        }
        for (const std::string& english : radioWords()) {
            const std::string text = translate(Box{english.c_str(), Small, subtitle});
            const FontData& small = *fonts[Small];
            const FontData& tiny = *fonts[Tiny];
            // A subtitle too wide in the small font is drawn in the tiny one.
            const FontData& used = small.width(text) > subtitle ? tiny : small;
            EXPECT_TRUE(used.drawsEvery(text)) << language << ": a character of \"" << text << "\" is not in its font";
            EXPECT_LE(used.width(text), subtitle) << language << ": the subtitle \"" << text << "\" is too wide";
        }
    }

    static std::vector<std::string> radioWords();

    static std::unique_ptr<FontData> fonts[FontCount];
};

std::unique_ptr<FontData> TextFit::fonts[FontCount];

struct PotEntry {
    std::string english;
    std::vector<std::string> places;
};

// The entries of po/ovix.pot with the files they come from.
std::vector<PotEntry> potEntries()
{
    std::ifstream in(std::string(buildPaths::sourceDir) + "/po/ovix.pot");
    std::vector<PotEntry> entries;
    PotEntry entry;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("#: ", 0) == 0) {
            std::istringstream places(line.substr(3));
            std::string place;
            while (places >> place) {
                entry.places.push_back(place.substr(0, place.find(':')));
            }
        } else if (line.rfind("msgid \"", 0) == 0) {
            std::string text = line.substr(7, line.size() - 8);
            std::string unescaped;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] == '\\' && i + 1 < text.size()) {
                    ++i;
                }
                unescaped += text[i];
            }
            entry.english = unescaped;
        } else if (line.empty()) {
            if (!entry.english.empty()) {
                entries.push_back(entry);
            }
            entry = PotEntry();
        }
    }
    if (!entry.english.empty()) {
        entries.push_back(entry);
    }
    return entries;
}

std::vector<std::string> TextFit::radioWords()
{
    std::vector<std::string> words;
    for (const PotEntry& entry : potEntries()) {
        for (const std::string& place : entry.places) {
            if (place == "src/audio/RadioLines.h") {
                words.push_back(entry.english);
                break;
            }
        }
    }
    return words;
}

}  // namespace

// A new text of the game's own screens needs its place in the table above, or it would go unchecked.
TEST_F(TextFit, EveryTextOfTheScreensHasAPlaceToFit)
{
    std::set<std::string> placed;
    for (const Box& box : boxes()) {
        placed.insert(catalogKey(box.english));
    }
    std::size_t radio = 0;
    for (const PotEntry& entry : potEntries()) {
        bool fromScreens = false;
        for (const std::string& place : entry.places) {
            fromScreens = fromScreens || (place.rfind("src/", 0) == 0 && place != "src/audio/RadioLines.h");
            radio += place == "src/audio/RadioLines.h" ? 1 : 0;
        }
        if (fromScreens) {
            EXPECT_TRUE(placed.count(entry.english) == 1) << "\"" << entry.english << "\" has no place in the fit test";
        }
    }
    EXPECT_EQ(radio, 27u);
}

TEST_F(TextFit, EveryLanguageFitsAndHasItsGlyphs)
{
    checkEvery("en", [](const Box& box) { return std::string(box.english); });
    const std::string locale = std::string(buildPaths::dataDir) + "locale/";
    int languages = 0;
    for (const char* language : {"de", "fr", "es"}) {
        MoCatalog catalog;
        std::string error;
        ASSERT_TRUE(catalog.load(locale + language + "/LC_MESSAGES/ovix.mo", error)) << error;
        ++languages;
        checkEvery(language, [&](const Box& box) {
            const std::string key = catalogKey(box.english);
            const char* found = catalog.find(key.c_str());
            EXPECT_NE(found, nullptr) << language << ": \"" << key << "\" is not translated";
            const std::string text = found != nullptr ? found : key;
            return key == box.english ? text : "< " + text + " >";
        });
    }
    EXPECT_EQ(languages, 3);
}

// Each language names itself on the Options page: the widest name fits the value column.
TEST_F(TextFit, TheLanguagesNamesFit)
{
    for (const char* name : {"English", "Deutsch", "Fran\xC3\xA7" "ais", "Espa\xC3\xB1" "ol"}) {
        const std::string text = std::string("< ") + name + " >";
        EXPECT_TRUE(fonts[Label]->drawsEvery(text)) << text;
        EXPECT_LE(fonts[Label]->width(text), 310) << text;
    }
}

TEST_F(TextFit, APseudoLanguageFortyPercentLongerStillFits)
{
    EXPECT_EQ(pseudo("Exit"), "\xC3\x89xít\xC3\x89x");
    checkEvery("pseudo", [](const Box& box) {
        const std::string key = catalogKey(box.english);
        const std::string text = box.tight ? key : pseudo(key);
        return key == box.english ? text : "< " + text + " >";
    });
}
