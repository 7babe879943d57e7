// The level recording's file: what is written reads back the same, anything damaged or foreign is refused
// with one message, and the recordings folder keeps the newest games and what records name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TestGame.h"
#include "core/Assets.h"
#include "core/objGameRecorder.h"
#include "core/objLevelRecording.h"

namespace {

objLevelRecording sample()
{
    objLevelRecording r;
    r.version = "9.9";
    r.game = "20270103-120000";
    r.level = 4;
    r.fromBriefing = false;
    r.daily = "2027-01-03";
    r.startFrame = 1234;
    r.clock = VirtualClock{1000000, 20566, 40};
    r.random = 987654321;
    r.nextElement = 42;
    r.previousScreen = 5;
    r.input = "keys= buttons=0:0,0:0,0:0,0:0 any=0";
    r.save = {"******Main Data - AppVersion:1.00999999", ":4", "pod: "};
    r.readings = {ClockReading{3, 1000050}, ClockReading{900, 1015000}};
    r.replay = {"OVIX replay 1", "clock 1020566", "option shake off", "3 keydown Up", "40 text a b"};
    r.frames = 5000;
    r.outcome = objLevelRecording::Outcome::Completed;
    r.completedAfter = 4900;
    r.landedMen = 12;
    r.landedWomen = 9;
    r.landedChildren = 9;
    r.podsLost = 1;
    r.totalColonists = 200;
    return r;
}

std::string textOf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// The lines of a recording with one line changed and the check sum made to fit again: a fault of the
// format itself, not of the file's bytes.
std::string refitted(std::vector<std::string> lines, std::size_t index, const std::string& line)
{
    lines.pop_back();
    lines[index] = line;
    lines.push_back("check " + objLevelRecording::checkSum(lines));
    return textOf(lines);
}

std::size_t indexOf(const std::vector<std::string>& lines, const std::string& start)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(start, 0) == 0) {
            return i;
        }
    }
    return lines.size();
}

}  // namespace

TEST(LevelRecording, WhatIsWrittenReadsBackTheSame)
{
    const objLevelRecording written = sample();
    objLevelRecording read;
    std::string error;
    ASSERT_TRUE(read.parse(textOf(written.lines()), "sample", error)) << error;
    EXPECT_EQ(read.lines(), written.lines());
    EXPECT_EQ(read.landed(), 30);
    EXPECT_EQ(read.daily, "2027-01-03");
    EXPECT_FALSE(read.fromBriefing);
    ASSERT_EQ(read.readings.size(), 2u);
    EXPECT_EQ(read.readings[1].frame, 900);
    EXPECT_EQ(read.readings[1].millis, 1015000u);
    EXPECT_EQ(read.replay.back(), "40 text a b");
}

TEST(LevelRecording, DamagedOrForeignFilesAreRefusedWithOneMessage)
{
    const std::vector<std::string> lines = sample().lines();
    std::string whole = textOf(lines);
    std::string flipped = whole;
    flipped[flipped.find("3 keydown Up")] = '4';
    const std::size_t outcome = indexOf(lines, "outcome");
    const std::size_t level = indexOf(lines, "level");
    const std::size_t replayCount = indexOf(lines, "replay ");
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"empty", "", "not a level recording"},
        {"a replay script", "OVIX replay 1\n10 keydown Up\n", "not a level recording"},
        {"a save game", "******Main Data - AppVersion:1.00999999\n:1\n", "not a level recording"},
        {"cut short", whole.substr(0, whole.size() / 2), "damaged"},
        {"one byte changed", flipped, "check sum does not match"},
        {"an unknown outcome", refitted(lines, outcome, "outcome won -1"), "unknown outcome"},
        {"a level beyond ten", refitted(lines, level, "level 11"), "out of range"},
        {"a word for a number", refitted(lines, level, "level four"), "whole numbers"},
        {"a count beyond the file", refitted(lines, replayCount, "replay 99"), "ends inside"},
    };
    for (const Case& c : cases) {
        objLevelRecording read = sample();
        read.level = 7;
        std::string error;
        EXPECT_FALSE(read.parse(c.text, "run.ovixrun", error)) << c.what;
        EXPECT_NE(error.find("recording \"run.ovixrun\""), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
        EXPECT_EQ(read.level, 7) << c.what << ": a refused file leaves the record as it was";
    }
}

TEST(LevelRecording, TheFolderKeepsTheNewestGamesAndWhatRecordsName)
{
    TestGame test;
    savePath = test.saveDir();
    const std::string folder = objGameRecorder::folder();
    std::filesystem::create_directories(folder);
    const auto name = [](int game, int level) {
        char text[64];
        std::snprintf(text, sizeof(text), "20270101-%06d-level-%02d.ovixrun", game, level);
        return std::string(text);
    };
    const int games = static_cast<int>(objGameRecorder::keptGames) + 5;
    for (int g = 0; g < games; ++g) {
        for (int l = 1; l <= 2; ++l) {
            std::ofstream(folder + name(g, l)) << "x";
        }
    }
    std::ofstream(folder + "notes.txt") << "mine";
    std::ofstream(folder + "friend.ovixrun") << "a shared run";
    objGameRecorder::prune({name(0, 2)});
    for (int g = 0; g < games; ++g) {
        const bool kept = g >= 5;
        EXPECT_EQ(std::filesystem::exists(folder + name(g, 1)), kept) << g;
        EXPECT_EQ(std::filesystem::exists(folder + name(g, 2)), kept || g == 0) << g;
    }
    EXPECT_TRUE(std::filesystem::exists(folder + "notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder + "friend.ovixrun"));
    std::string game;
    EXPECT_TRUE(objGameRecorder::gameOfFile(name(3, 1), game));
    EXPECT_EQ(game, "20270101-000003");
    EXPECT_FALSE(objGameRecorder::gameOfFile("friend.ovixrun", game));
}
