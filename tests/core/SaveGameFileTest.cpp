// The save-game file on its own: what the writer lays out, that every file it writes reads back to the
// same record, and that damaged or hostile files are refused whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveGame.h"

namespace {

// Serves both as the version written into the files and as the version of the game that reads
// them. As a float it is stored as 1.00999999.
constexpr float version = 1.01f;

std::string join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// Old and current positions differ, so swapped members would not go unnoticed. The speeds are
// doubles that need all 17 significant digits to come back unchanged; a writer that used nine for
// them would fail the exact comparison.
SaveGame::Physics body(float x, float y)
{
    SaveGame::Physics physics;
    physics.posX = x;
    physics.posY = y;
    physics.mass = 100.0f;
    physics.oldX = x - 0.25f;
    physics.oldY = y + 0.5f;
    physics.speedX = -0.1;
    physics.speedY = -0.5000000000000001;
    physics.accX = 0.001f;
    physics.forceX = 0.1f;
    physics.hasGravity = 1;
    return physics;
}

// As full as a game gets: four pods of which one is parked, eight packages, marks on the station.
SaveGame fullGame()
{
    SaveGame save;
    // Filled by position, so the values must follow the order in which the members are declared.
    save.main = {version, 7, 0.25f, 1.0f, 0.0f, 120, 118, 40, 399.5f, 12.125f, 400.0f, 0.0f, 0, 35, -1, 250};
    save.mothership.launchTimer = 731;
    save.mothership.maxPod = 4;
    save.mothership.groupCount = 4;
    save.mothership.groupIsActive = 1;
    save.mothership.crashedPod = 3;
    save.mothership.rescuedPod = 17;
    // Each pod carries 3 + 5 + 2 = 10 people, the most a file may hold for one pod. Only the last
    // pod, with number 43, is landed.
    for (int i = 0; i < 4; ++i) {
        SaveGame::Pod pod;
        pod.objID = 40 + i;
        pod.payload = i;
        pod.fuel = 12.5f + static_cast<float>(i);
        pod.air = 1.01f;
        pod.manCount = 3;
        pod.womanCount = 5;
        pod.childCount = 2;
        pod.landed = i == 3 ? 1 : 0;
        pod.soundDelay = -15000;
        pod.physics = body(100.0f * static_cast<float>(i), 300.5f);
        save.mothership.pods.push_back(pod);
    }
    for (int i = 0; i < 8; ++i) {
        SaveGame::Package package;
        package.pType = i % 4;
        package.objID = 60 + i;
        package.life = 100 * i;
        package.oldCollision = 2;
        package.physics = body(50.0f * static_cast<float>(i), 420.0f);
        save.mothership.packages.push_back(package);
    }
    // The 43 is the number of the landed pod above. The pad has to name a pod that is in the file,
    // so these two must change together.
    save.pad = {3, 12, 43, 57, 2, 4};
    save.station.health = 49;
    save.station.marks = {{120, 45}, {300, 12}, {0, 0}};
    save.ticker = {7, 0, 1, 50, 13, {1, 2, 3, 4, 4, 3, 2, 1, 2}};
    save.volumes = {0.25f, 1.0f, 0.0f};
    save.world = {-123.5f, -999.98f, 400.0f, -299.95f, 12.0f};
    return save;
}

}  // namespace

TEST(SaveGameFile, AnEmptyGameIsFiftySixLinesWithTheLabelRule)
{
    SaveGame save;
    save.main.version = version;
    save.main.level = 3;
    // With no pods and no packages only the fixed sections remain, which puts the pad header at
    // index 31, right where the first pod record would otherwise start.
    const std::vector<std::string> lines = save.lines();
    ASSERT_EQ(lines.size(), 56u);
    EXPECT_EQ(lines[0], "******Main Data - AppVersion:1.00999999");
    EXPECT_EQ(lines[1], ":3");
    EXPECT_EQ(lines[2], ":0.500000000");
    EXPECT_EQ(lines[16], "******Mothership Global");
    EXPECT_EQ(lines[31], "******ID=0:Landing Pad");
    // With no pod parked, the line keeps its label and a blank but has no number.
    EXPECT_EQ(lines[33], "pod: ");
    EXPECT_EQ(lines[34], "podClipBottom:0");
    EXPECT_EQ(lines[37], ":");
    EXPECT_EQ(lines[39], ":");
    EXPECT_EQ(lines[41], "isActive:1");
    EXPECT_EQ(lines[45], "countArray:0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(lines[46], "******Settings");
    EXPECT_EQ(lines[50], "******World Global");
    EXPECT_EQ(lines[51], "skyOffset:0.00000000");
    EXPECT_EQ(lines[55], ":0.00000000");
    // Some values carry their name and others only a colon. The level is of the second kind, hence
    // the ":3" above.
    EXPECT_EQ(saveLabel("level:"), ":");
}

TEST(SaveGameFile, RecordsCarryTheirLabelsAndNumbersTheirDigits)
{
    const std::vector<std::string> lines = fullGame().lines();
    // The first pod record follows the 31 lines of the main and mothership sections.
    EXPECT_EQ(lines[31], "******ID=40:Pod");
    EXPECT_EQ(lines[32], ":40");
    EXPECT_EQ(lines[35], ":1.00999999");
    EXPECT_EQ(lines[41], ":-15000");
    EXPECT_EQ(lines[42], "posX:0.00000000");
    EXPECT_EQ(lines[47], "speedX:-0.10000000000000001");
    // Seventeen significant digits identify a double exactly, so the last digits differ from the
    // literal in body() although the value is the same.
    EXPECT_EQ(lines[48], "speedY:-0.50000000000000011");
    EXPECT_EQ(lines[55], "hasGravity:1");
    // Packages follow the four pods.
    const std::size_t package = 31 + 4 * 25;
    // A pod record takes 25 lines, so the first package starts at 31 + 4 * 25 = 131.
    EXPECT_EQ(lines[package], "pType:0");
    EXPECT_EQ(lines[package + 1], "******ID=60:Powerup");
    EXPECT_EQ(lines[package + 2], "objID:60");
    // A package record takes 21 lines, so the pad starts at 131 + 8 * 21 = 299.
    const std::size_t pad = package + 8 * 21;
    EXPECT_EQ(lines[pad + 2], "pod:43");
    EXPECT_EQ(lines[pad + 3], "podClipBottom:57");
    // The marks are flattened to x,y pairs with a comma after the last number as well; the list of
    // ticker values ends the same way.
    EXPECT_EQ(lines[pad + 8], ":120,45,300,12,0,0,");
}

// Whatever the game writes, with or without labels, reads back to the very same record.
TEST(SaveGameFile, WrittenFilesReadBackExactly)
{
    SaveGame empty;
    empty.main.version = version;
    // A ticker step of 0 is refused on reading, so the otherwise empty record gets a working
    // ticker before it makes the round trip.
    empty.ticker.dCount = 50;
    empty.ticker.countArray = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (const SaveGame& written : {fullGame(), empty}) {
        for (const bool labels : {false, true}) {
            SaveGame read;
            std::string why;
            ASSERT_TRUE(read.parse(join(written.lines(labels)), version, why)) << why;
            EXPECT_EQ(read, written);
        }
    }
    // Line feeds alone and no line end after the last line read the same.
    std::string text;
    for (const std::string& line : fullGame().lines()) {
        text += (text.empty() ? "" : "\n") + line;
    }
    SaveGame read;
    std::string why;
    EXPECT_TRUE(read.parse(text, version, why)) << why;
    EXPECT_EQ(read, fullGame());
}

TEST(SaveGameFile, OnlyNewerVersionsAreRefused)
{
    // The stored 1.00999999 reads as the same float as 1.01 and loads, as does 1.0. Blanks around
    // the number are ignored, but trailing letters or a missing number are refused, and so is 0.5,
    // although it is older.
    const struct {
        const char* header;
        bool loads;
    } cases[] = {
        {"1.00999999", true}, {"1.0", true}, {"1.01", true}, {"1", true}, {" 1.00999999 ", true},
        {"1.02", false},      {"2", false},  {"0.5", false}, {"", false}, {"1.0x", false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = fullGame().lines();
        lines[0] = std::string("******Main Data - AppVersion:") + c.header;
        SaveGame read;
        std::string why;
        EXPECT_EQ(read.parse(join(lines), version, why), c.loads) << c.header << ": " << why;
    }
}

// A damaged file is refused as a whole and the record keeps what it held.
TEST(SaveGameFile, DamagedFilesAreRefused)
{
    // The line is an index into the output of fullGame(), and the text replaces that whole line.
    // Any change to the layout or to the counts in fullGame() shifts these indexes.
    struct Case {
        const char* name;
        std::size_t line;
        std::string text;
    };
    const std::size_t pad = 31 + 4 * 25 + 8 * 21;
    const std::size_t screens = pad + 9;
    // Each entry breaks one rule and leaves the rest of the file valid. Some need a second line to
    // be wrong: 8 women join 3 men and 2 children, making 13 where ten is the limit, and a package
    // states its kind twice, so a 3 at 131 + 4 contradicts the 0 at 131. The binary zero is built
    // with an explicit length, since the text would otherwise end before it.
    const Case cases[] = {
        {"two billion pods", 18, ":2000000000"},
        {"five pods", 18, ":5"},
        {"negative pods", 18, ":-1"},
        {"nine packages", 24, ":9"},
        {"pod count beyond the records", 18, ":4 extra"},
        {"level 0", 1, ":0"},
        {"level 11", 1, ":11"},
        {"volume above 1", 2, ":1.5"},
        {"not a number", 8, ":nan"},
        {"infinite", 8, ":inf"},
        {"too large for a float", 9, ":1e39"},
        {"too large for a double", 47, "speedX:1e400"},
        {"hexadecimal", 5, ":0x10"},
        {"empty value", 5, ":"},
        {"no colon", 5, "120"},
        {"zero mass", 44, "mass:0"},
        {"flag of 2", 53, "hasCollision:2"},
        {"crew of eleven", 36, ":11"},
        {"crew beyond ten in all", 37, ":8"},
        {"header without asterisks", 31, "ID=40:Pod"},
        {"package kinds differ", 131 + 4, "pType:3"},
        {"package kind 4", 131, "pType:4"},
        {"parked pod not in the file", pad + 2, "pod:99"},
        {"pad parking without a pod", pad + 2, "pod: "},
        {"pad timer outside its phase", pad + 5, "timer:0"},
        {"pad state 4", pad + 4, "state:4"},
        {"clip beyond the lift", pad + 3, "podClipBottom:101"},
        {"health above full", pad + 7, ":100"},
        {"damage mark without y", pad + 8, ":120,45,300,"},
        {"damage mark not a number", pad + 8, ":120,45,x,1,"},
        {"eight ticker values", screens + 5, "countArray:1,2,3,4,4,3,2,1,"},
        {"ten ticker values", screens + 5, "countArray:1,2,3,4,4,3,2,1,2,3,"},
        {"ticker value 5", screens + 5, "countArray:1,2,3,4,5,3,2,1,2,"},
        {"ticker step of 0", screens + 3, "dCount:0"},
        {"binary zero", 5, std::string(":12\0", 4)},
        {"byte above ASCII", 5, ":12\xff"},
        {"tab inside", 5, ":1\t2"},
        {"line of 5000 bytes", 5, ":" + std::string(4999, '1')},
        {"screens header missing", screens, "isActive:0"},
    };
    const SaveGame original = fullGame();
    for (const Case& c : cases) {
        std::vector<std::string> lines = original.lines();
        ASSERT_LT(c.line, lines.size()) << c.name;
        lines[c.line] = c.text;
        // The record starts with level 5 while the file says 7, so a parser that stored values
        // before finding the damage would be caught by the level check.
        SaveGame read = original;
        read.main.level = 5;
        std::string why;
        EXPECT_FALSE(read.parse(join(lines), version, why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_EQ(read.main.level, 5) << c.name;
    }

    // Two pods with one number: the pad could not tell which is parked.
    SaveGame twins = original;
    // Both pods now have number 40. The parked one is still 43 and unique, so a repeated number is
    // refused even where the pad is not concerned.
    twins.mothership.pods[1].objID = twins.mothership.pods[0].objID;
    SaveGame read;
    std::string why;
    EXPECT_FALSE(read.parse(join(twins.lines()), version, why));
}

TEST(SaveGameFile, EveryMissingOrExtraLineIsRefused)
{
    const std::vector<std::string> lines = fullGame().lines();
    // Tries every shorter length, from the empty file to one that lacks just its last line, so
    // that the cut falls in each section once.
    for (std::size_t keep = 0; keep < lines.size(); ++keep) {
        SaveGame read;
        std::string why;
        const std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(keep));
        EXPECT_FALSE(read.parse(join(cut), version, why)) << keep << " lines";
    }
    std::vector<std::string> longer = lines;
    longer.push_back("******Meteors");
    SaveGame read;
    std::string why;
    EXPECT_FALSE(read.parse(join(longer), version, why));
    // Blank lines at the end are no damage.
    longer.back() = "";
    longer.push_back("");
    EXPECT_TRUE(read.parse(join(longer), version, why)) << why;
}

TEST(SaveGameFile, OversizedTextIsRefusedBeforeItIsRead)
{
    // Blank lines at the end are otherwise accepted, so only the size can be the reason for this
    // refusal.
    std::string text = join(fullGame().lines());
    text.append(SaveGame::maxFileBytes, '\n');
    SaveGame read;
    std::string why;
    EXPECT_FALSE(read.parse(text, version, why));
}

// An empty pad's depth line is read and ignored, so such a file is written back as the game writes it.
TEST(SaveGameFile, AnEmptyPadIgnoresItsDepthLine)
{
    SaveGame save;
    save.main.version = version;
    save.ticker.dCount = 50;
    save.ticker.countArray.fill(2);
    std::vector<std::string> lines = save.lines();
    // Index 34 is the pad's depth line when there are no pods or packages. A 5 there reads as 0,
    // which makes the whole record equal to the one saved.
    lines[34] = "podClipBottom:5";
    SaveGame read;
    std::string why;
    ASSERT_TRUE(read.parse(join(lines), version, why)) << why;
    EXPECT_EQ(read.pad.podClipBottom, 0);
    EXPECT_EQ(read, save);
}
