// The records a level recording makes: better values replace worse ones, each kind compared its own way,
// a game loaded in the middle of a level makes no level record, and the mission of the day keeps its own.
#include <gtest/gtest.h>

#include <string>

#include "core/objRecords.h"

namespace {

objLevelRecording completedLevel(int level, long frames, int landed, int lost)
{
    objLevelRecording r;
    r.level = level;
    r.outcome = objLevelRecording::Outcome::Completed;
    r.completedAfter = frames;
    r.landedMen = landed;
    r.podsLost = lost;
    r.totalColonists = 100 + landed;
    return r;
}

long valueOf(const objRecords& records, const std::string& scope, objRecords::Kind kind, std::string* file = nullptr)
{
    for (const objRecords::Record& r : records.records) {
        if (r.scope == scope && r.kind == kind) {
            if (file != nullptr) {
                *file = r.file;
            }
            return r.value;
        }
    }
    return -1;
}

}  // namespace

TEST(RecordKeeping, BetterValuesReplaceWorseOnesKindByKind)
{
    using Kind = objRecords::Kind;
    objRecords records;
    EXPECT_TRUE(records.consider(completedLevel(2, 9000, 20, 2), "a.ovixrun"));
    // Faster and fewer pods lost, but fewer colonists.
    EXPECT_TRUE(records.consider(completedLevel(2, 8000, 10, 1), "b.ovixrun"));
    // Worse in everything but the colonists.
    EXPECT_TRUE(records.consider(completedLevel(2, 9999, 30, 3), "c.ovixrun"));
    // Worse in everything.
    EXPECT_FALSE(records.consider(completedLevel(2, 9999, 5, 3), "d.ovixrun"));
    std::string file;
    EXPECT_EQ(valueOf(records, "level 2", Kind::Fastest, &file), 8000);
    EXPECT_EQ(file, "b.ovixrun");
    EXPECT_EQ(valueOf(records, "level 2", Kind::FewestLost, &file), 1);
    EXPECT_EQ(file, "b.ovixrun");
    EXPECT_EQ(valueOf(records, "level 2", Kind::Colonists, &file), 30);
    EXPECT_EQ(file, "c.ovixrun");
    EXPECT_EQ(valueOf(records, "game", Kind::Furthest), 2);
    EXPECT_EQ(valueOf(records, "game", Kind::GameColonists), 130);
    // The first to reach level 2 keeps the furthest level: an equal one does not take it.
    EXPECT_EQ(records.files(), (std::set<std::string>{"a.ovixrun", "b.ovixrun", "c.ovixrun"}));

    // A level lost makes no completion record; a game loaded in a level's middle makes no record at all.
    objLevelRecording lost = completedLevel(3, 100, 40, 0);
    lost.outcome = objLevelRecording::Outcome::Lost;
    lost.completedAfter = -1;
    records.consider(lost, "lost.ovixrun");
    EXPECT_EQ(valueOf(records, "level 3", Kind::Fastest), -1);
    EXPECT_EQ(valueOf(records, "level 3", Kind::Colonists), 40);
    objLevelRecording loaded = completedLevel(4, 10, 50, 0);
    loaded.fromBriefing = false;
    EXPECT_FALSE(records.consider(loaded, "loaded.ovixrun"));

    // The mission of the day keeps records of its own, and none for whole games.
    objLevelRecording daily = completedLevel(2, 10, 1, 0);
    daily.daily = "2027-01-03";
    records.consider(daily, "daily.ovixrun");
    EXPECT_EQ(valueOf(records, "daily 2027-01-03", Kind::Fastest), 10);
    EXPECT_EQ(valueOf(records, "level 2", Kind::Fastest), 8000);
    EXPECT_EQ(valueOf(records, "game", Kind::Furthest), 3);
}

TEST(RecordKeeping, TheFileReadsBackAndBadLinesAreLeftOut)
{
    objRecords records;
    records.consider(completedLevel(5, 700, 9, 0), "x-level-05.ovixrun");
    objLevelRecording daily = completedLevel(1, 10, 1, 0);
    daily.daily = "2027-01-03";
    records.consider(daily, "d-level-01.ovixrun");
    std::vector<std::string> lines = records.lines();
    objRecords read;
    EXPECT_EQ(read.parse(lines), 0);
    EXPECT_EQ(read.records, records.records);
    for (const char* bad : {"level 5 fastest soon x.ovixrun", "level 5 quickest 3 x.ovixrun",
                            "level 5 fastest 3 ../../etc/passwd.ovixrun", "level 5 fastest 3 notes.txt",
                            "moon 5 fastest 3 x.ovixrun", "game furthest 3", "level 5 fastest 3 x.ovixrun extra"}) {
        lines.push_back(bad);
    }
    EXPECT_EQ(read.parse(lines), 7);
    EXPECT_EQ(read.records, records.records);
}

// A record is shown only as its recording made it: the same scope, kind and value from the run's own
// figures. An edited records.txt (a better time, another level, a whole game claimed by a loaded level)
// is not backed by the run it names.
TEST(RecordKeeping, ARecordIsBackedOnlyByTheRunThatMadeIt)
{
    using Kind = objRecords::Kind;
    const objLevelRecording run = completedLevel(3, 4200, 12, 1);
    objLevelRecording loaded = run;
    loaded.fromBriefing = false;
    objLevelRecording daily = run;
    daily.daily = "2027-01-03";
    struct Case {
        const char* what;
        const objLevelRecording& level;
        objRecords::Record record;
        bool backed;
    };
    const Case cases[] = {
        {"its time", run, {"level 3", Kind::Fastest, 4200, "r"}, true},
        {"its colonists", run, {"level 3", Kind::Colonists, 12, "r"}, true},
        {"its pods lost", run, {"level 3", Kind::FewestLost, 1, "r"}, true},
        {"the furthest level", run, {"game", Kind::Furthest, 3, "r"}, true},
        {"the game's colonists", run, {"game", Kind::GameColonists, 112, "r"}, true},
        {"a faster time", run, {"level 3", Kind::Fastest, 4199, "r"}, false},
        {"more colonists", run, {"level 3", Kind::Colonists, 13, "r"}, false},
        {"fewer pods lost", run, {"level 3", Kind::FewestLost, 0, "r"}, false},
        {"another level", run, {"level 4", Kind::Fastest, 4200, "r"}, false},
        {"a further level", run, {"game", Kind::Furthest, 4, "r"}, false},
        {"a level loaded part way", loaded, {"level 3", Kind::Fastest, 4200, "r"}, false},
        {"the day's time", daily, {"daily 2027-01-03", Kind::Fastest, 4200, "r"}, true},
        {"another day", daily, {"daily 2027-01-04", Kind::Fastest, 4200, "r"}, false},
        {"a whole game from a day", daily, {"game", Kind::Furthest, 3, "r"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(objRecords::backs(c.level, c.record), c.backed) << c.what;
    }
}
