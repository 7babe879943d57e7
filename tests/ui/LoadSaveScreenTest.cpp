// The load/save screen with a game running: picking a slot, naming it, saving and loading through the
// buttons, and every way a save or a load is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ReplayScript.h"
#include "../core/SavedWorld.h"
#include "audio/objSoundMan.h"
#include "BuildPaths.h"
#include "platform/Translate.h"
#include "ui/objPadNavigator.h"
#include "ui/objUI_ListBox.h"
#include "ui/objUI_TextBox.h"

namespace {

constexpr int buzzChannel = 9;

class LoadSaveScreen : public SavedWorld {
protected:
    void pickRow() { clickAt(place::firstSlot.x, place::firstSlot.y, 2); }
    void save() { clickAt(place::saveButton.x, place::saveButton.y, 2); }
    void load() { clickAt(place::loadButton.x, place::loadButton.y, 2); }

    // Held Backspace erases the whole name, then `name` is typed.
    void retype(const std::string& name)
    {
        std::string events = "1 keydown Backspace\n";
        for (int frame = 2; frame < 45; ++frame) {
            events += std::to_string(frame) + " repeat Backspace\n";
        }
        events += "45 keyup Backspace\n46 text " + name + "\n";
        script(events);
        frames(46 + static_cast<int>(name.size()) + 2);
    }

    // Each step is a key pressed for one frame and let go in the next ("text ..." types instead).
    void keys(const std::vector<std::string>& steps)
    {
        std::string events;
        long at = 1;
        for (const std::string& step : steps) {
            if (step.rfind("text ", 0) == 0) {
                events += std::to_string(at) + " " + step + "\n";
            } else {
                events += std::to_string(at) + " keydown " + step + "\n" + std::to_string(at + 1) + " keyup " + step + "\n";
            }
            at += 2;
        }
        script(events);
        frames(static_cast<int>(at) + 2);
    }

    bool buzzed()
    {
        const bool playing = soundMan->isPlaying(buzzChannel);
        soundMan->stopAudio(buzzChannel);
        return playing;
    }
};

}  // namespace

TEST_F(LoadSaveScreen, SaveUnderATypedNameThenLoadItBack)
{
    launch(300.0f, 400.0f, 0.0, -0.5);
    level = 4;
    ui->switchScreen(ScreenId::LoadSave);
    pickRow();
    const int slot = loadSave()->listBox->index;
    ASSERT_EQ(loadSave()->textBox->visibility, 1);
    retype("  Colony \xE2\x80\x93 1  ");
    EXPECT_EQ(loadSave()->textBox->value, "  Colony \x96 1  ");
    save();
    EXPECT_EQ(currentScreen, 1);
    EXPECT_FALSE(buzzed());
    const std::string file = "safeGame_" + std::to_string(slot) + ".rgf";
    EXPECT_EQ(fileLines(file).size(), 56u + 25u);
    const std::vector<std::string> names = fileLines("gamelist.txt");
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names[static_cast<std::size_t>(slot)], "Colony \x96 1");
    EXPECT_EQ(names[(static_cast<std::size_t>(slot) + 1) % 12], "Empty SaveGame Slot");

    // Another game meanwhile; the load brings the saved one back, running and with its music.
    level = 9;
    game->endGame();
    ui->switchScreen(ScreenId::LoadSave);
    pickRow();
    EXPECT_EQ(loadSave()->textBox->value, "Colony \x96 1");
    load();
    EXPECT_EQ(currentScreen, 1);
    EXPECT_EQ(level, 4);
    EXPECT_EQ(gameState, objGame::normal);
    EXPECT_EQ(isPaused, 0);
    EXPECT_TRUE(soundMan->isPlaying(0));
    ASSERT_TRUE(activePod);
    EXPECT_EQ(activePod, podList.first()->value);

    // The names are read back from the list file by a screen that has not read it yet.
    loadSave()->fileListLoaded = 0;
    loadSave()->listBox->dataArray.assign(12, "");
    ui->switchScreen(ScreenId::LoadSave);
    EXPECT_EQ(loadSave()->listBox->dataArray[static_cast<std::size_t>(slot)], "Colony \x96 1");
}

TEST_F(LoadSaveScreen, SavedByKeyboardUnderTheTypedNameWhicheverWayTheFocusTakes)
{
    level = 4;
    // Down to the list and its third row, Return picks it and takes the focus on to the name box, a name
    // is typed, and Return there saves under it.
    ui->switchScreen(ScreenId::LoadSave);
    keys({"Down", "Down", "Down", "Down", "Return", "text Pilot"});
    EXPECT_EQ(loadSave()->listBox->index, 2);
    EXPECT_EQ(loadSave()->textBox->value, "Pilot");
    EXPECT_EQ(objUI::navigator().focused(), loadSave()->textBox);
    keys({"Return"});
    EXPECT_EQ(currentScreen, ScreenId::Game);
    EXPECT_EQ(fileLines("gamelist.txt").at(2), "Pilot");
    EXPECT_TRUE(std::filesystem::exists(path("safeGame_2.rgf")));

    // A row picked with the mouse; the first arrow shows the focus on Save, the next goes up to the name
    // box, Down comes back to Save; then Return in the name box saves too. (Each script starts with the
    // pointer elsewhere, so its first arrow only shows the focus again.)
    ui->switchScreen(ScreenId::LoadSave);
    pickRow();
    const auto slot = static_cast<std::size_t>(loadSave()->listBox->index);
    // The empty slot's name is typed over.
    const std::string name = loadSave()->textBox->placeholder ? "2" : loadSave()->textBox->value + "2";
    keys({"Up", "Up"});
    EXPECT_EQ(objUI::navigator().focused(), loadSave()->textBox);
    keys({"Down", "Down"});
    EXPECT_EQ(objUI::navigator().focused()->id, objLoadSaveScreen::saveId);
    keys({"Up", "Up", "text 2", "Return"});
    EXPECT_EQ(currentScreen, ScreenId::Game);
    EXPECT_EQ(fileLines("gamelist.txt").at(slot), name);
    EXPECT_FALSE(buzzed());
}

// An empty slot's name is shown in the player's language, marked to be typed over: the first letter
// replaces it, Backspace clears it, and saved untouched it is written as the game's own English name. A
// name a player gave is edited where it ends.
TEST_F(LoadSaveScreen, AnEmptySlotsNameIsShownInThePlayersLanguageAndTypedOver)
{
    setCatalogDirectory(std::string(buildPaths::dataDir) + "locale/");
    setLanguage("de");
    const std::string german = translate("Empty SaveGame Slot");
    ASSERT_NE(german, "Empty SaveGame Slot");
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"text Kolonie A", "Kolonie A"},
        {"", "Empty SaveGame Slot"},
        {"keydown Backspace", ""},
        // A character the box does not take leaves the name as it was.
        {"text -", "Empty SaveGame Slot"},
        {"text -A", "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        level = 4;
        ui->switchScreen(ScreenId::LoadSave);
        pickRow();
        const auto slot = static_cast<std::size_t>(loadSave()->listBox->index);
        ASSERT_EQ(loadSave()->listBox->dataArray[slot], "Empty SaveGame Slot");
        EXPECT_TRUE(loadSave()->textBox->placeholder);
        EXPECT_EQ(loadSave()->textBox->placeholderShown, german);
        script(std::string(*c.typed != 0 ? "1 " : "") + c.typed + (*c.typed != 0 ? "\n" : ""));
        // One character a frame.
        frames(12);
        save();
        EXPECT_EQ(currentScreen, ScreenId::Game);
        EXPECT_EQ(fileLines("gamelist.txt").at(slot), c.saved);
        // The slot is empty again for the next case.
        loadSave()->listBox->dataArray[slot] = "Empty SaveGame Slot";
        loadSave()->saveListFile();
    }
    // A player's own name is not a placeholder: typing goes on from its end.
    loadSave()->listBox->dataArray.assign(12, "Colony");
    loadSave()->saveListFile();
    ui->switchScreen(ScreenId::LoadSave);
    pickRow();
    EXPECT_FALSE(loadSave()->textBox->placeholder);
    script("1 text 2\n");
    frames(4);
    EXPECT_EQ(loadSave()->textBox->value, "Colony2");
    setLanguage("en");
}

// Tab goes round the screen as it reads; from the title the focus starts on the slots and Return on a
// row loads it, and the screen opens so even after Quit led from it to the title.
TEST_F(LoadSaveScreen, FromTheTitleTheSlotsComeFirstAndReturnOnARowLoadsIt)
{
    launch(300.0f, 400.0f, 0.0, -0.5);
    level = 4;
    ASSERT_TRUE(game->saveGame(objLoadSaveScreen::slotFile(1)));
    ui->switchScreen(ScreenId::LoadSave);
    keys({"Tab", "Tab"});
    // Quit, from a screen the keys were used on, then Load Game on the title.
    loadSave()->event(objLoadSaveScreen::quitId);
    ASSERT_EQ(currentScreen, ScreenId::Title);
    frames(2);
    ui->switchScreen(ScreenId::LoadSave);
    loadSave()->listBox->dataArray[0] = "First";
    // The first Tab shows the focus where it starts, each next one moves it.
    const int order[] = {objLoadSaveScreen::listId, objLoadSaveScreen::helpId, objLoadSaveScreen::cancelId,
                         objLoadSaveScreen::quitId, objLoadSaveScreen::saveId, objLoadSaveScreen::loadId,
                         objLoadSaveScreen::listId};
    std::string tabs;
    for (int i = 0; i < 7; ++i) {
        tabs += std::to_string(2 * i + 1) + " keydown Tab\n" + std::to_string(2 * i + 2) + " keyup Tab\n";
    }
    script(tabs);
    for (const int id : order) {
        frames(2);
        ASSERT_TRUE(objUI::navigator().focused());
        EXPECT_EQ(objUI::navigator().focused()->id, id);
    }
    // (A new script puts the pointer elsewhere: its first arrow only shows the focus again.)
    keys({"Down", "Down", "Return"});
    EXPECT_EQ(loadSave()->listBox->index, 1) << loadSave()->message;
    EXPECT_EQ(currentScreen, ScreenId::Game) << loadSave()->message;
    EXPECT_EQ(gameState, objGame::normal);
    EXPECT_EQ(level, 4);
}

TEST_F(LoadSaveScreen, RefusedSavesAndLoadsBuzzAndChangeNothing)
{
    level = 3;
    ui->switchScreen(ScreenId::LoadSave);
    save();
    EXPECT_TRUE(buzzed()) << "save with no row picked";
    load();
    EXPECT_TRUE(buzzed()) << "load with no row picked";
    EXPECT_EQ(level, 3);
    EXPECT_EQ(currentScreen, 5);

    pickRow();
    const int slot = loadSave()->listBox->index;
    game->endGame();
    save();
    EXPECT_TRUE(buzzed()) << "save with no game running";
    EXPECT_FALSE(std::filesystem::exists(path("safeGame_" + std::to_string(slot) + ".rgf")));

    // An empty slot: the game is reset as the load began, and the screen stays with a word of why.
    level = 3;
    load();
    EXPECT_TRUE(buzzed()) << "load of an empty slot";
    EXPECT_EQ(currentScreen, 5);
    EXPECT_EQ(level, 1);
    EXPECT_GT(loadSave()->messageTimer, 0);
    EXPECT_EQ(gameState, objGame::notPlaying);
}

TEST_F(LoadSaveScreen, AnUnwritableSlotKeepsItsGameAndItsName)
{
    level = 2;
    ui->switchScreen(ScreenId::LoadSave);
    pickRow();
    const int slot = loadSave()->listBox->index;
    const std::string file = "safeGame_" + std::to_string(slot) + ".rgf";
    retype("First");
    save();
    ASSERT_EQ(currentScreen, 1);
    const std::string before = test.readFile(file);

    level = 5;
    std::filesystem::create_directory(path(file + ".tmp"));
    ui->switchScreen(ScreenId::LoadSave);
    pickRow();
    retype("Second");
    save();
    EXPECT_TRUE(buzzed());
    EXPECT_EQ(currentScreen, 5);
    EXPECT_GT(loadSave()->messageTimer, 0);
    EXPECT_EQ(test.readFile(file), before);
    EXPECT_EQ(fileLines("gamelist.txt")[static_cast<std::size_t>(slot)], "First");
    EXPECT_EQ(loadSave()->listBox->dataArray[static_cast<std::size_t>(slot)], "First");
    // Play goes on where it was.
    EXPECT_EQ(level, 5);
    EXPECT_EQ(gameState, objGame::normal);
    clickAt(62, 480, 2);
    EXPECT_EQ(currentScreen, 1);
}

// A list that is there but cannot be read is left as it is, however the player goes on: the screen and
// standard error say so, the rows stay blank, a save keeps its game but writes no names over the list.
// Once the list reads again its names are back.
TEST_F(LoadSaveScreen, AnUnreadableListIsLeftAsItIsAndSaidSo)
{
    const std::string list = path("gamelist.txt");
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<bool()> stillThere;
    };
    // Tests may run as root, whom no permission stops: a directory, and a link to a file every read of
    // which fails, stand for a list that cannot be read.
    const Case cases[] = {
        {"a directory", [&] { std::filesystem::create_directory(list); },
         [&] { return std::filesystem::is_directory(list); }},
        {"an I/O error", [&] { std::filesystem::create_symlink("/proc/self/mem", list); },
         [&] { return std::filesystem::is_symlink(list); }},
    };
    level = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(list);
        c.make();
        loadSave()->fileListLoaded = 0;
        testing::internal::CaptureStderr();
        ui->switchScreen(ScreenId::LoadSave);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("the slot list \"" + list + "\" cannot be read"), std::string::npos) << said;
        EXPECT_GT(loadSave()->messageTimer, 0);
        EXPECT_EQ(loadSave()->listBox->dataArray, std::vector<std::string>(12, ""));
        EXPECT_TRUE(c.stillThere());

        pickRow();
        const int slot = loadSave()->listBox->index;
        retype("Kept");
        save();
        EXPECT_TRUE(buzzed());
        EXPECT_EQ(currentScreen, 5);
        EXPECT_TRUE(std::filesystem::exists(path("safeGame_" + std::to_string(slot) + ".rgf")));
        EXPECT_TRUE(c.stillThere());
        EXPECT_FALSE(std::filesystem::exists(list + ".tmp"));
        ui->switchScreen(ScreenId::Game);
    }

    std::filesystem::remove_all(list);
    test.writeFile("gamelist.txt", "Alpha\r\n");
    ui->switchScreen(ScreenId::LoadSave);
    EXPECT_EQ(loadSave()->listBox->dataArray[0], "Alpha");
    EXPECT_EQ(loadSave()->messageTimer, 0);
}

// An edited or damaged list file still gives twelve plain names; nothing else of it is trusted.
TEST_F(LoadSaveScreen, AnyListFileShowsTwelvePlainNames)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> first;
    };
    const Case cases[] = {
        {"short", "Alpha\r\nBeta\r\n", {"Alpha", "Beta", ""}},
        {"binary", std::string("Al\0pha\x01\xff!\nB<e>ta\n", 17), {"Alpha", "Beta", ""}},
        {"long line", std::string(10000, 'x') + "\nBeta\n", {std::string(40, 'x'), "Beta", ""}},
        {"en dash in UTF-8", "A \xE2\x80\x93 B\n", {"A \x96 B", "", ""}},
        {"many lines", std::string(5000000, '\n'), {"", "", ""}},
    };
    for (const Case& c : cases) {
        test.writeFile("gamelist.txt", c.text);
        loadSave()->fileListLoaded = 0;
        ui->switchScreen(ScreenId::LoadSave);
        const std::vector<std::string>& names = loadSave()->listBox->dataArray;
        ASSERT_EQ(names.size(), 12u) << c.name;
        for (std::size_t i = 0; i < c.first.size(); ++i) {
            EXPECT_EQ(names[i], c.first[i]) << c.name << " row " << i;
        }
        ui->switchScreen(ScreenId::Game);
    }
}
