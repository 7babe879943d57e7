// The language changes what the player reads and hears, never what is saved, recorded or dumped.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ReplayScript.h"
#include "RunGame.h"

TEST(Languages, SavesRecordingsAndDumpsAreTheSameInEveryLanguage)
{
    // A launch, then a save into the first slot: the slot list names the other eleven "Empty SaveGame Slot".
    const std::string script = toTheFirstLaunch().saveAs(300, place::firstSlot, "Alpha");
    struct Files {
        std::string list, save, state, recording, picture;
    };
    std::array<Files, 4> seen;
    const std::array<const char*, 4> languages{"en", "de", "fr", "es"};
    for (std::size_t i = 0; i < languages.size(); ++i) {
        RunGame game;
        game.setEnv("LANGUAGE", languages[i]);
        const GameRun run = game.run({"--frames", "500", "--dump-state", game.directory() + "state.txt", "--record",
                                      game.directory() + "run.txt", "--screenshot", "450:play.png"},
                                     script);
        ASSERT_EQ(run.exitStatus, 0) << languages[i] << ": " << run.output;
        std::string save;
        for (int slot = 0; slot < 12 && save.empty(); ++slot) {
            const std::string name = "safeGame_" + std::to_string(slot) + ".rgf";
            save = run.exists(name) ? run.file(name) : "";
        }
        seen[i] = {run.file("gamelist.txt"), save, run.file("state.txt"), run.file("run.txt"), run.file("play.png")};
        EXPECT_NE(seen[i].list.find("Empty SaveGame Slot"), std::string::npos) << languages[i];
        EXPECT_FALSE(seen[i].save.empty()) << languages[i];
    }
    for (std::size_t i = 1; i < languages.size(); ++i) {
        EXPECT_EQ(seen[i].list, seen[0].list) << languages[i];
        EXPECT_EQ(seen[i].save, seen[0].save) << languages[i];
        EXPECT_EQ(seen[i].state, seen[0].state) << languages[i];
        EXPECT_EQ(seen[i].recording, seen[0].recording) << languages[i];
        // The panels' labels are in the language: the picture is not the English one.
        EXPECT_NE(seen[i].picture, seen[0].picture) << languages[i];
    }
}

// The Options page's language overrides the system's and is kept in options.ini.
TEST(Languages, TheOptionsLanguageOverridesTheSystems)
{
    RunGame german;
    german.setEnv("LANGUAGE", "de");
    const std::string script = toTheFirstLaunch();
    const GameRun byTheSystem = german.run({"--frames", "450", "--screenshot", "450:play.png"}, script);
    ASSERT_EQ(byTheSystem.exitStatus, 0) << byTheSystem.output;

    RunGame english;
    english.writeFile("options.ini", "language=de\r\n");
    const GameRun byTheOption = english.run({"--frames", "450", "--screenshot", "450:play.png"}, script);
    ASSERT_EQ(byTheOption.exitStatus, 0) << byTheOption.output;
    EXPECT_EQ(byTheOption.file("play.png"), byTheSystem.file("play.png"));
}
