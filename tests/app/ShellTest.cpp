// The program's shell run inside the test process, as main() runs it: start-up, the loop and the way out,
// more than once in one process, and the loop ending when the game asks to quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "ReplayScript.h"
#include "TestGame.h"
#include "app/CommandLine.h"
#include "app/MainLoop.h"
#include "core/QuitRequest.h"
#include "platform/Platform.h"

namespace {

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The line of a state dump that starts with `name`.
std::string dumpLine(const std::string& dump, const std::string& name)
{
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(name + " ", 0) == 0) {
            return line.substr(0, line.find('\r'));
        }
    }
    return "";
}

class Shell : public ::testing::Test {
protected:
    // The runs leave the platform as they found it for the tests after them in this process (without the
    // files a run reads or writes).
    void SetUp() override { kept = platformOptions(); }
    void TearDown() override
    {
        kept.replayFile.clear();
        kept.recordFile.clear();
        kept.screenshots.clear();
        initPlatform(kept);
    }

    // A headless run on the replayed input, in its own save directory, dumping its state at the end.
    int run(const std::string& replay, long frames)
    {
        const std::string dir = test.saveDir() + "run" + std::to_string(++runs) + "/";
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "input.txt", std::ios::binary) << replay;
        LaunchOptions options;
        options.platform.headless = true;
        options.platform.frames = frames;
        options.platform.replayFile = dir + "input.txt";
        options.dataDir = buildPaths::dataDir;
        options.saveDir = dir;
        options.dumpStateFile = dir + "state.txt";
        lastDir = dir;
        return runGame(options);
    }

    std::string file(const std::string& name) const { return fileText(lastDir + name); }

    TestGame test;
    PlatformOptions kept;
    std::string lastDir;
    int runs = 0;
};

}  // namespace

// Start-up and close-down leave nothing behind: the same input played twice in one process ends in the same
// state, and each run writes its settings on the way out.
TEST_F(Shell, TwoRunsInOneProcessEndAlike)
{
    const std::string replay = ReplayScript().click(5, place::splash).click(20, place::newGame).text();
    ASSERT_EQ(run(replay, 120), 0);
    const std::string first = file("state.txt");
    EXPECT_FALSE(file("ovix.ini").empty());
    ASSERT_EQ(run(replay, 120), 0);
    EXPECT_FALSE(file("ovix.ini").empty());
    EXPECT_EQ(dumpLine(first, "frame"), "frame 121");
    EXPECT_EQ(file("state.txt"), first);
}

// The title's Exit asks to quit: the frame runs to its end, the loop returns long before the last frame,
// and the way out still writes the settings and the state.
TEST_F(Shell, ExitOnTheTitleEndsTheLoopAfterItsFrame)
{
    const std::string replay = ReplayScript().click(5, place::splash).click(20, {300, 545}).text();
    ASSERT_EQ(run(replay, 600), 0);
    EXPECT_TRUE(quitRequested());
    EXPECT_FALSE(file("ovix.ini").empty());
    // The button takes the click as it goes up, and the loop ends with that frame.
    EXPECT_EQ(dumpLine(file("state.txt"), "frame"), "frame 22");
}

// A data directory without the game's files: start-up says what is missing and the run ends with status 1.
TEST_F(Shell, AMissingDataDirectoryEndsTheStartWithStatusOne)
{
    LaunchOptions options;
    options.platform.headless = true;
    options.dataDir = test.saveDir() + "nothing-here/";
    options.saveDir = test.saveDir();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runGame(options), 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("GenBasB.ttf"), std::string::npos) << said;
}

// The shell sits above the game: nothing in the game's folders or the platform includes a header of src/app/.
TEST(ShellBoundary, TheGameIncludesNothingOfTheShell)
{
    const std::filesystem::path source = std::filesystem::path(buildPaths::sourceDir) / "src";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), source);
        if (!entry.is_regular_file() || *relative.begin() == "app") {
            continue;
        }
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            EXPECT_EQ(line.rfind("#include \"app/", 0), std::string::npos) << relative.string() << ":" << number;
        }
        ++checked;
    }
    EXPECT_GT(checked, 100);
}
