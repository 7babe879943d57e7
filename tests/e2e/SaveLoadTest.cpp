// The real binary saves a game through the load/save screen, quits, starts again, loads the slot and
// plays on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReplayScript.h"
#include "RunGame.h"
#include "core/SaveGame.h"

namespace {

SaveGame readSave(const GameRun& run, const std::string& name)
{
    SaveGame save;
    std::string why;
    EXPECT_TRUE(run.exists(name)) << name;
    EXPECT_TRUE(save.parse(run.file(name), 1.01f, why)) << name << ": " << why;
    return save;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out(1);
    for (const char c : text) {
        if (c == '\n') {
            out.emplace_back();
        } else if (c != '\r') {
            out.back().push_back(c);
        }
    }
    out.pop_back();
    return out;
}

int slotNamed(const GameRun& run, const std::string& name)
{
    const std::vector<std::string> names = lines(run.file("gamelist.txt"));
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

TEST(SaveLoadReplay, SaveQuitStartAgainLoadAndPlayOn)
{
    RunGame game;
    // F1 opens the slots; a row is picked, its name erased with Backspace held, "Alpha" typed, Save.
    const std::string first = toTheFirstLaunch().saveAs(300, place::firstSlot, "Alpha");
    const GameRun saved = game.run({"--frames", "500"}, first);
    ASSERT_EQ(saved.exitStatus, 0) << saved.output;
    const int slot = slotNamed(saved, "Alpha");
    ASSERT_GE(slot, 0) << saved.file("gamelist.txt");
    const std::string slotFile = "safeGame_" + std::to_string(slot) + ".rgf";
    const SaveGame before = readSave(saved, slotFile);
    ASSERT_EQ(before.mothership.pods.size(), 1u);
    EXPECT_EQ(before.main.state, 0);

    // A new start: Load Game on the title menu, the same row, Load; play on, then save into the next row.
    const std::string second = toTheFirstSlot()
                                   .hold("F1", 200, 201)
                                   .click(220, place::secondSlot)
                                   .click(240, place::saveButton);
    const GameRun loaded = game.run({"--frames", "300"}, second);
    ASSERT_EQ(loaded.exitStatus, 0) << loaded.output;
    EXPECT_EQ(loaded.file(slotFile), saved.file(slotFile));
    int later = -1;
    for (int i = 0; i < 12; ++i) {
        if (i != slot && loaded.exists("safeGame_" + std::to_string(i) + ".rgf")) {
            later = i;
        }
    }
    ASSERT_GE(later, 0) << loaded.output;
    const SaveGame after = readSave(loaded, "safeGame_" + std::to_string(later) + ".rgf");

    // The same pod, further down: the loaded game was played on.
    ASSERT_EQ(after.mothership.pods.size(), 1u);
    EXPECT_EQ(after.mothership.pods[0].objID, before.mothership.pods[0].objID);
    EXPECT_EQ(after.mothership.pods[0].manCount, before.mothership.pods[0].manCount);
    EXPECT_LT(after.mothership.pods[0].physics.posY, before.mothership.pods[0].physics.posY - 50.0f);
    EXPECT_LT(after.main.air, before.main.air);
    EXPECT_EQ(after.main.level, before.main.level);
    EXPECT_EQ(after.main.state, 0);
}
