// Records name the recording that made them, and are shown only while that recording, watched again
// without video, goes as recorded: an altered or damaged recording shows no record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BuildPaths.h"
#include "ReplayScript.h"
#include "RunGame.h"
#include "core/objLevelRecording.h"

namespace {

std::string onlyRecording(const GameRun& run)
{
    std::string found;
    for (const auto& entry : std::filesystem::directory_iterator(run.directory + "recordings")) {
        EXPECT_TRUE(found.empty()) << "more than one recording";
        found = entry.path().string();
    }
    return found;
}

void writeLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) {
        out << line << "\r\n";
    }
}

}  // namespace

TEST(Records, ARecordWhoseRecordingWasAlteredIsNotShown)
{
    RunGame game;
    // The first pod of level 1 lands: ten colonists.
    const GameRun played = game.run({"--video=null", "--frames", "2500"}, landTheFirstPod());
    ASSERT_EQ(played.exitStatus, 0) << played.output;
    const std::string path = onlyRecording(played);
    const std::string file = std::filesystem::path(path).filename().string();
    const std::string records = played.file("records.txt");
    EXPECT_NE(records.find("level 1 colonists 10 " + file), std::string::npos) << records;
    EXPECT_NE(records.find("game furthest 1 " + file), std::string::npos) << records;

    const std::vector<std::string> list = {buildPaths::game, "--records", "--data-dir", buildPaths::dataDir,
                                           "--save-dir", game.directory()};
    const GameRun shown = game.runProgram(list);
    ASSERT_EQ(shown.exitStatus, 0) << shown.output;
    EXPECT_NE(shown.output.find("level 1 colonists 10 " + file), std::string::npos) << shown.output;
    EXPECT_NE(shown.output.find("3 of 3 records hold"), std::string::npos) << shown.output;

    // The retro engine fired half a second later, with the check sum made to fit: the pod no longer lands.
    objLevelRecording level;
    std::string error;
    ASSERT_TRUE(level.load(path, error)) << error;
    bool moved = false;
    for (std::string& line : level.replay) {
        const std::size_t blank = line.find(" keydown Up");
        if (!moved && blank != std::string::npos) {
            line = std::to_string(std::stol(line.substr(0, blank)) + 30) + line.substr(blank);
            moved = true;
        }
    }
    ASSERT_TRUE(moved);
    writeLines(path, level.lines());
    const GameRun altered = game.runProgram(list);
    ASSERT_EQ(altered.exitStatus, 0) << altered.output;
    EXPECT_EQ(altered.output.find("level 1 colonists"), std::string::npos) << altered.output;
    EXPECT_NE(altered.output.find("does not go as recorded"), std::string::npos) << altered.output;
    EXPECT_NE(altered.output.find("0 of 3 records hold"), std::string::npos) << altered.output;

    // Checked alone, it says so in its exit status.
    const GameRun verified = game.run({"--verify", path});
    EXPECT_EQ(verified.exitStatus, 4) << verified.output;

    // A byte changed without the check sum: refused, and no record shown either.
    std::string text = game.runProgram({"/bin/cat", path}).output;
    text[text.find("landed ") + 7] = '9';
    std::ofstream(path, std::ios::binary) << text;
    const GameRun damaged = game.runProgram(list);
    EXPECT_EQ(damaged.output.find("level 1 colonists"), std::string::npos) << damaged.output;
    EXPECT_NE(damaged.output.find("check sum"), std::string::npos) << damaged.output;
}

// The Records screen checks each record's recording beside the game when it is shown: the record whose
// recording holds is listed, the one whose recording was altered is not; shown again, nothing is checked
// again.
TEST(Records, TheRecordsScreenListsOnlyTheRecordsWhoseRecordingsHold)
{
    RunGame game;
    const GameRun played = game.run({"--video=null", "--frames", "2500"}, landTheFirstPod());
    ASSERT_EQ(played.exitStatus, 0) << played.output;
    const std::string path = onlyRecording(played);
    const std::string folder = std::filesystem::path(path).parent_path().string() + "/";
    // The same level, its retro engine fired half a second later and the check sum made to fit.
    const std::string good = "20270101T100000-level-01.ovixrun";
    const std::string altered = "20270101T110000-level-01.ovixrun";
    objLevelRecording level;
    std::string error;
    ASSERT_TRUE(level.load(path, error)) << error;
    writeLines(folder + good, level.lines());
    for (std::string& line : level.replay) {
        const std::size_t blank = line.find(" keydown Up");
        if (blank != std::string::npos) {
            line = std::to_string(std::stol(line.substr(0, blank)) + 30) + line.substr(blank);
            break;
        }
    }
    writeLines(folder + altered, level.lines());
    std::filesystem::remove(path);
    game.writeFile("records.txt", "OVIX records 1\n"
                                  "level 1 colonists 10 " + good + "\n"
                                  "game furthest 1 " + altered + "\n");

    // The title, R, back with Escape, and R again.
    ReplayScript script;
    script.click(5, place::splash).hold("R", 30, 32).hold("Escape", 60, 62).hold("R", 90, 92);
    const GameRun shown = game.run({"--video=null", "--frames", "120"}, script);
    ASSERT_EQ(shown.exitStatus, 0) << shown.output;
    EXPECT_NE(shown.output.find("the Records screen shows 1 of 2 records; 2 recordings checked"), std::string::npos)
        << shown.output;
    EXPECT_NE(shown.output.find("the Records screen shows 1 of 2 records; 0 recordings checked"), std::string::npos)
        << shown.output;
    EXPECT_NE(shown.output.find(altered + "\" does not go as recorded"), std::string::npos) << shown.output;
    EXPECT_EQ(shown.output.find(good + "\" does not go as recorded"), std::string::npos) << shown.output;
}
