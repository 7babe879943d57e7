// Every text of the menus, panels and radio fits the place it is drawn in, in every language, and every
// character of it is in the font that draws it. A pseudo-language (every text 40 % longer and accented)
// keeps the roomy places ready for the next translator. The pictures' words are checked by the data
// generator, which draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "core/AssetCatalogue.h"
#include "platform/FontData.h"
#include "core/objControls.h"
#include "platform/Input.h"
#include "platform/InputEvent.h"
#include "platform/MoCatalog.h"
#include "ui/KeyNames.h"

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

// Buttons: OCR-A 9 px on a 103 px button, every label centred with 8 px to spare on each side, so that
// none fills its button edge to edge.
constexpr int button = 87;
// The room of a subtitle between the landing pad and the COMMS display.
constexpr int subtitle = 430;
// A hint's two lines in its band above the bottom panel, less the room its caps and line breaks take.
constexpr int hintRoom = 2 * 584 - 120;
// The words on a key cap, and the help's column of controls beside the caps.
constexpr int hintCap = 108;
constexpr int helpColumn = 328;
constexpr int helpMeaning = 250;

const std::vector<Box>& boxes()
{
    static const std::vector<Box> all = {
        // Buttons.
        {"     OK", Tiny, button}, {"  Defaults", Tiny, button}, {"    Start", Tiny, button},
        {"   Return", Tiny, button}, {"    Help", Tiny, button}, {"    Return", Tiny, button},
        {"New Game", Tiny, button}, {"Load Game", Tiny, button}, {"Exit", Tiny, button},
        {"    Save", Tiny, button}, {"    Load", Tiny, button}, {"  Help", Tiny, button},
        {"  Cancel", Tiny, button}, {"     Quit", Tiny, button}, {"Continue", Tiny, button},
        {"Play Again", Tiny, button},
        // Fourteen letters fill a button: the translations are checked, the pseudo-language's sixteen not.
        {"Watch again", Tiny, button, true}, {"  Controls", Tiny, button}, {"   Options", Tiny, button},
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
        // The touch controls' words, centred on the narrowest control each can be (138 px in the bars
        // beside the picture, 123 over it for pause and the slots: a dozen letters).
        {"RETRO", Label, 132}, {"NEXT POD", Label, 132}, {"PAUSE", Label, 117, true}, {"PLAY", Label, 117, true},
        {"LOAD/SAVE", Label, 117, true},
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
        {"Off: lights blink hard and the flashes are bright.", Small, 660},
        {"Hold: the engine burns while its key is held down.", Small, 660},
        {"Off: the radio calls are heard, not shown.", Small, 660},
        {"Off: no tips in play; the help screen still shows your keys.", Small, 660},
        {"The language of every word shown and spoken.", Small, 660},
        // The station's supplies in front of their bars, and the crew of a pod in front of the counts.
        {"Air", Small, 40, true, false, true}, {"Water", Small, 40, true, false, true},
        {"Food", Small, 40, true, false, true}, {"Shield", Small, 40, true, false, true},
        {"M: ", Small, 24, true}, {"W: ", Small, 24, true}, {"C: ", Small, 24, true},
        // The hints option, the caps of the keys, and the help's column of controls.
        {"Hints", Label, 340}, {"Short tips in play when they help; they go off after level 1.", Small, 660},
        {"UP", Label, hintCap}, {"DOWN", Label, hintCap}, {"SPACE", Label, hintCap}, {"D-PAD", Label, hintCap},
        {"retro engine (slows the fall)", Small, helpMeaning, true},
        {"side thrusters", Small, helpMeaning, true},
        {"top thruster (pushes down)", Small, helpMeaning, true},
        {"switch to the next pod", Small, helpMeaning, true},
        {"launch the pods the ticker shows", Small, helpMeaning, true},
        {"pause", Small, helpMeaning, true},
        {"window / full screen", Small, helpMeaning, true},
        {"settings", Small, helpMeaning, true},
        {"this help", Small, helpMeaning, true},
        {"mission briefing", Small, helpMeaning, true},
        {"load / save (or Esc)", Small, helpMeaning, true},
        {"Click the big number on the ticker", Small, helpColumn}, {"to launch that many pods.", Small, helpColumn},
        // The hints: on two lines of the small font at most, caps and numbers included.
        {"air", Small, hintRoom},
        {"air, water, food and shield", Small, hintRoom},
        {"air, water and food", Small, hintRoom},
        {"air and water", Small, hintRoom},
        {"Level %d: bring the base's %s up to 400.", Small, hintRoom, false, true},
        {"Have %d men and %d women at the base.", Small, hintRoom, false, true},
        {"Each air package that lands on the pad brings 40.", Small, hintRoom},
        {"Launch pods: tap the big number on the ticker (%d) for that many.", Small, hintRoom, false, true},
        {"Launch pods: press %s for as many as the ticker's big number (%d).", Small, hintRoom, false, true},
        {"Launch pods: press %s or click the ticker's big number (%d) for that many.", Small, hintRoom, false, true},
        {"Press %s again to stop the retro engine: the pod is climbing.", Small, hintRoom},
        {"Let go of %s: the pod is climbing, and above the sky it is lost.", Small, hintRoom},
        {"Press %s to start the retro engine, again to stop it: it slows the fall.", Small, hintRoom},
        {"Hold %s to fire the retro engine: it slows the fall.", Small, hintRoom},
        {"Steer with the side thrusters %s: the landing pad is at the bottom left.", Small, hintRoom},
        {"To land: DESCENT green, the DRIFT needle in its band, and the pod right over the pad.", Small, hintRoom},
        {"More than one pod in flight: %s takes control of the next one.", Small, hintRoom},
        {"Air package: let it land on the pad for the base's air. Caught by a pod, it refills the pod's air.", Small, hintRoom},
        {"Water package: the base drinks it once it lands on the pad. Pods cannot catch it, but they can nudge it.", Small, hintRoom},
        {"Food package: the colonists eat it once it lands on the pad. Pods cannot catch it, but they can nudge it.", Small, hintRoom},
        {"Fuel package: catch it with a pod for a full tank and twice the thrust.", Small, hintRoom},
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
        // The label over a watched level, in the top right corner (its box grows with the text).
        {"Watching", Small, 240}, {"Paused", Small, 240},
        // The watch's buttons under it (each as wide as its words; two share a row) and its short notes.
        {"Play", Small, 200}, {"Leave", Small, 200}, {"Copy link", Small, 200}, {"Copy file path", Small, 240},
        {"Save file", Small, 200}, {"File saved", Small, 560}, {"The file could not be saved", Small, 560},
        {"Link copied", Small, 560}, {"The link could not be copied: it is in the address bar", Small, 560},
        {"Path copied", Small, 560}, {"The path could not be copied", Small, 560},
        // The Records screen: its title, the title's button, and the pieces a row is made of (scope, what,
        // value: 670 px in all), the mission of the day's row in the label font, the notices under the rows.
        {"Records", Title, 573}, {"Records", Label, 126}, {"Mission of the day", Label, 400},
        {"Mission of the day", Main, 250}, {"Whole game", Main, 250}, {"Level", Main, 150},
        {"Game of", Main, 150}, {"fastest", Main, 300}, {"most colonists", Main, 300},
        {"fewest pods lost", Main, 300}, {"furthest level", Main, 300},
        {"No records yet: every game you play is recorded here.", Small, 660},
        {"Watching from the list is for the desktop; in the page, open a #run= link.", Small, 660},
        {"This recording could not be watched.", Small, 660},
        {"checking...", Small, 150},
        {"The watch ended with an error: this recording could not be watched.", Small, 660},
        {"Watching in a window of its own...", Label, 760},
        {"Escape or the pad's B stops the watch.", Small, 760},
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
        // A button's label is centred: its leading spaces are dropped.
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
        const catalogue::FontFile faces[FontCount] = {catalogue::fontMain, catalogue::fontSmall, catalogue::fontTiny,
                                                      catalogue::fontTitle, catalogue::fontLabel};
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
            // The keys' and pad buttons' names have a test of their own, below.
            fromScreens = fromScreens || (place.rfind("src/", 0) == 0 && place != "src/audio/RadioLines.h" &&
                                          place != "src/ui/KeyNames.cpp");
            radio += place == "src/audio/RadioLines.h" ? 1 : 0;
        }
        if (fromScreens) {
            EXPECT_TRUE(placed.count(entry.english) == 1) << "\"" << entry.english << "\" has no place in the fit test";
        }
    }
    EXPECT_EQ(radio, 27u);
}

// A word drawn straight from the code, without the catalogs, would stay English in every language: every
// text handed to drawString or to the touch controls' drawLabel is marked.
TEST_F(TextFit, NoWordIsDrawnPastTheCatalogs)
{
    const std::filesystem::path source = std::filesystem::path(buildPaths::sourceDir) / "src";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp" ||
            entry.path().string().find("/platform/") != std::string::npos) {
            continue;
        }
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            for (const char* call : {"drawString(", "drawLabel("}) {
                const std::size_t at = line.find(call);
                if (at == std::string::npos) {
                    continue;
                }
                // A literal of two letters or more among the call's arguments, not inside _() or N_().
                for (std::size_t quote = line.find('"', at); quote != std::string::npos;
                     quote = line.find('"', line.find('"', quote + 1) + 1)) {
                    const bool word = quote + 2 < line.size() && std::isalpha(static_cast<unsigned char>(line[quote + 1])) &&
                                      std::isalpha(static_cast<unsigned char>(line[quote + 2]));
                    const bool marked = quote >= 2 && line.compare(quote - 2, 2, "_(") == 0;
                    EXPECT_FALSE(word && !marked) << entry.path().filename().string() << ":" << number << ": " << line;
                    if (line.find('"', quote + 1) == std::string::npos) {
                        break;
                    }
                }
            }
        }
    }
    EXPECT_GT(files, 50);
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

// The Controls page's key column (165 px in the main font) takes every key's name, and its pad column
// (240 px) every action's pair of pad buttons, in the small font where the main one is too wide.
TEST_F(TextFit, TheKeysAndPadButtonsNamesFitTheControlsPage)
{
    const std::string locale = std::string(buildPaths::dataDir) + "locale/";
    for (const char* language : {"en", "de", "fr", "es"}) {
        MoCatalog catalog;
        std::string error;
        const bool english = std::string(language) == "en";
        ASSERT_TRUE(english || catalog.load(locale + language + "/LC_MESSAGES/ovix.mo", error)) << error;
        const auto translated = [&](const char* words) {
            const char* found = english ? words : catalog.find(words);
            EXPECT_NE(found, nullptr) << language << ": \"" << words << "\" is not translated";
            return std::string(found != nullptr ? found : words);
        };
        int named = 0;
        for (int key = 1; key < Key::Count; ++key) {
            const std::string words = keyNames::words(key);
            if (words.empty()) {
                continue;
            }
            ++named;
            std::string text = translated(words.c_str());
            if (const std::size_t at = text.find("%s"); at != std::string::npos) {
                text.replace(at, 2, "0");
            }
            EXPECT_TRUE(fonts[Main]->drawsEvery(text)) << language << ": a character of \"" << text << "\" is not in its font";
            EXPECT_LE(fonts[Main]->width(text), 165) << language << ": the key \"" << text << "\" is wider than its place";
        }
        EXPECT_GE(named, 30);
        for (int action = 0; action < objControls::actionCount; ++action) {
            std::string pair;
            for (const int button : objControls::info(action).pad) {
                if (button != objControls::noPad) {
                    const std::string words = keyNames::padWords(button);
                    pair += (pair.empty() ? "" : " / ") + (words.empty() ? padButtonName(button) : translated(words.c_str()));
                }
            }
            const FontData& font = *fonts[fonts[Main]->width(pair) > 240 ? Small : Main];
            EXPECT_TRUE(font.drawsEvery(pair)) << language << ": a character of \"" << pair << "\" is not in its font";
            EXPECT_LE(font.width(pair), 240) << language << ": the pad buttons \"" << pair << "\" are wider than their place";
        }
        for (int button = 0; button < Pad::Count; ++button) {
            if (const char* words = keyNames::padWords(button); *words != 0) {
                EXPECT_LE(fonts[Small]->width(translated(words)), 240) << language << ": " << words;
            }
        }
    }
}
