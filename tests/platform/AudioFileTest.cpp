#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Audio.h"
#include "platform/Sprite.h"

namespace {

// Ogg Vorbis files made on the spot with sox (a sine tone); tests that need one are skipped without sox.
class AudioFileTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "ovix-audio-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern + "/";
        closeAudio();
        if (GetParam() && !openAudio()) {
            GTEST_SKIP() << "no audio device here (run with ALSOFT_DRIVERS=null)";
        }
    }
    void TearDown() override
    {
        closeAudio();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Returns the path, or an empty string when sox could not make the file.
    std::string makeTone(const std::string& name, double seconds, int channels) const
    {
        const std::string path = dir + name;
        const std::string command = "sox -q -n -r 22050 -c " + std::to_string(channels) + " " + path + " synth " +
                                    std::to_string(seconds) + " sine 440 gain -12 >/dev/null 2>&1";
        return std::system(command.c_str()) == 0 && std::filesystem::exists(path) ? path : std::string();
    }

    std::string dir;
};

std::string deviceName(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Device" : "Silent";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Audio, AudioFileTest, ::testing::Values(false, true), deviceName);

TEST_P(AudioFileTest, AMissingFileIsReportedByName)
{
    EXPECT_EQ(loadSoundFile(dir + "absent.ogg", false), nullptr);
    const std::string error = lastLoadError();
    EXPECT_NE(error.find(dir + "absent.ogg"), std::string::npos) << error;
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
}

TEST_P(AudioFileTest, AFileThatIsNotOggVorbisIsReportedByName)
{
    std::ofstream(dir + "noise.ogg") << "this is not a sound at all, only some words in a file";
    EXPECT_EQ(loadSoundFile(dir + "noise.ogg", false), nullptr);
    const std::string error = lastLoadError();
    EXPECT_NE(error.find(dir + "noise.ogg"), std::string::npos) << error;
    EXPECT_NE(error.find("Ogg Vorbis"), std::string::npos) << error;
}

TEST_P(AudioFileTest, AShortSoundPlaysForItsLength)
{
    const std::string path = makeTone("beep.ogg", 0.5, 1);
    if (path.empty()) {
        GTEST_SKIP() << "sox could not make a test sound";
    }
    const Sound sound = loadSoundFile(path, false);
    ASSERT_NE(sound, nullptr) << lastLoadError();
    EXPECT_NEAR(soundLength(sound), 0.5, 0.001);
    const Channel channel = reserveChannel();
    setChannelPan(channel, -0.8f);
    setChannelVolume(channel, 0.4f);
    playOnChannel(sound, channel);
    for (int i = 0; i < 29; ++i) {
        updateAudio();
    }
    EXPECT_TRUE(channelPlaying(channel));
    updateAudio();
    EXPECT_FALSE(channelPlaying(channel));
}

TEST_P(AudioFileTest, LongMusicStreamsAndLoops)
{
    const std::string path = makeTone("music.ogg", 12.0, 2);
    if (path.empty()) {
        GTEST_SKIP() << "sox could not make a test sound";
    }
    const Sound sound = loadSoundFile(path, true);
    ASSERT_NE(sound, nullptr) << lastLoadError();
    EXPECT_NEAR(soundLength(sound), 12.0, 0.001);
    const Channel channel = reserveChannel();
    playOnChannel(sound, channel);
    // Twelve seconds at four times the speed pass in 180 frames; the loop goes on.
    setChannelRate(channel, 4.0f);
    for (int i = 0; i < 400; ++i) {
        updateAudio();
    }
    EXPECT_TRUE(channelPlaying(channel));
    pauseChannel(channel, true);
    updateAudio();
    pauseChannel(channel, false);
    EXPECT_TRUE(channelPlaying(channel));
    stopChannel(channel);
    EXPECT_FALSE(channelPlaying(channel));
}

TEST_P(AudioFileTest, LongMusicWithoutLoopEnds)
{
    const std::string path = makeTone("once.ogg", 10.5, 1);
    if (path.empty()) {
        GTEST_SKIP() << "sox could not make a test sound";
    }
    const Sound sound = loadSoundFile(path, false);
    ASSERT_NE(sound, nullptr) << lastLoadError();
    const Channel channel = reserveChannel();
    playOnChannel(sound, channel);
    for (int i = 0; i < 629; ++i) {
        updateAudio();
    }
    EXPECT_TRUE(channelPlaying(channel));
    updateAudio();
    EXPECT_FALSE(channelPlaying(channel));
}
