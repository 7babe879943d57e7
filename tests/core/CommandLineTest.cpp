#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace {

bool parse(std::vector<const char*> args, LaunchOptions& options, std::string& error)
{
    // The parser expects an argv as main receives it, with the program name first. args is a copy,
    // so the insert leaves the caller's list as it was.
    args.insert(args.begin(), "ovix");
    return parseCommandLine(static_cast<int>(args.size()), args.data(), options, error);
}

}  // namespace

TEST(CommandLine, ReadsEveryOption)
{
    LaunchOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--frames", "120", "--screenshot", "60:a.png", "--screenshot", "120:b.png",
                       "--data-dir", "d", "--save-dir", "s", "--record", "r.txt", "--windowed", "--video=gl",
                       "--dump-state", "state.txt"},
                      options, error))
        << error;
    EXPECT_TRUE(options.platform.headless);
    EXPECT_EQ(options.platform.frames, 120);
    ASSERT_EQ(options.platform.screenshots.size(), 2u);
    EXPECT_EQ(options.platform.screenshots[1].frame, 120);
    EXPECT_EQ(options.platform.screenshots[1].path, "b.png");
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.saveDir, "s");
    EXPECT_EQ(options.platform.recordFile, "r.txt");
    EXPECT_EQ(options.displayMode, 0);
    EXPECT_FALSE(options.platform.nullVideo);
    EXPECT_EQ(options.dumpStateFile, "state.txt");
    LaunchOptions withoutVideo;
    ASSERT_TRUE(parse({"--video=null", "--frames", "5"}, withoutVideo, error)) << error;
    EXPECT_TRUE(withoutVideo.platform.nullVideo);
    EXPECT_FALSE(withoutVideo.writeLevelSaves || withoutVideo.force);
    LaunchOptions levelSaves;
    ASSERT_TRUE(parse({"--force", "--write-level-saves"}, levelSaves, error)) << error;
    EXPECT_TRUE(levelSaves.writeLevelSaves && levelSaves.force);
    LaunchOptions atLevel;
    ASSERT_TRUE(parse({"--level", "10"}, atLevel, error)) << error;
    EXPECT_EQ(atLevel.startLevel, 10);
    LaunchOptions watch;
    ASSERT_TRUE(parse({"--watch", "a.ovixrun", "--watch-controls", "10:faster,20:pause,30:leave"}, watch, error)) << error;
    EXPECT_EQ(watch.watchControls, "10:faster,20:pause,30:leave");
    LaunchOptions pointing;
    ASSERT_TRUE(parse({"--watch", "a.ovixrun", "--watch-controls", "10:click:40:110,20:tap:0:-4,30:share,40:save"},
                      pointing, error))
        << error;
}

TEST(CommandLine, RejectsUnknownAndMalformedOptions)
{
    const std::vector<std::vector<const char*>> bad = {
        {"--bogus"},          {"--frames"},           {"--frames", "0"},        {"--frames", "12x"},
        {"--frames", "-3"},   {"--screenshot", "5"},  {"--screenshot", "x:f"},  {"--screenshot", "5:"},
        {"--data-dir"},       {"extra"},              {"--video=vulkan"},       {"--video="},
        {"--dump-state"},     {"--video=null", "--screenshot", "5:a.png"},           {"--force"},
        {"--level", "0"},     {"--level", "11"},      {"--level", "2x"},        {"--level"},
        {"--level", "2", "--daily", "2027-01-03"},    {"--level", "2", "--watch", "a.ovixrun"},
        {"--watch-controls", "5:pause"},  {"--watch", "a", "--watch-controls", "5:rewind"},
        {"--watch", "a", "--watch-controls", "0:pause"},  {"--watch", "a", "--watch-controls", "5pause"},
        {"--watch", "a", "--watch-controls", "5:pause,"},  {"--verify", "a", "--watch-controls", "5:pause"},
        {"--watch", "a", "--watch-controls", "5:click:40"},  {"--watch", "a", "--watch-controls", "5:tap:x:1"},
        {"--watch", "a", "--watch-controls", "5:click:1:2:3"},  {"--watch", "a", "--watch-controls", "5:poke:1:2"},
    };
    for (const auto& args : bad) {
        LaunchOptions options;
        std::string error;
        EXPECT_FALSE(parse(args, options, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}
