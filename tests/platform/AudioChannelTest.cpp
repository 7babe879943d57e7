/*
 * Checks the timing and state of sound channels by counting updateAudio calls, where sixty calls
 * make one second of sound. The parameterised tests get a fresh channel from the fixture, once
 * with the device closed and once with it open, and expect identical answers. The AudioDevice
 * tests open and close the device themselves, because they compare the two situations or cross
 * from one to the other. The device is shared by the whole process, so a test closes it before
 * relying on silence.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Sprite.h"

namespace {

void frames(int count)
{
    for (int i = 0; i < count; ++i) {
        updateAudio();
    }
}

// Runs every channel test twice: silent, and on an audio device when one opens (ALSOFT_DRIVERS=null
// gives one with no output). The model must answer the same either way.
class ChannelModel : public ::testing::TestWithParam<bool> {
protected:
    // A skip here keeps the test body from running, but TearDown still follows.
    void SetUp() override
    {
        // A device left open by an earlier test would otherwise serve the silent run.
        closeAudio();
        if (GetParam() && !openAudio()) {
            GTEST_SKIP() << "no audio device here (run with ALSOFT_DRIVERS=null)";
        }
        channel = reserveChannel();
    }
    void TearDown() override
    {
        channel.reset();
        closeAudio();
    }

    Channel channel;
};

std::string deviceName(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Device" : "Silent";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Audio, ChannelModel, ::testing::Values(false, true), deviceName);

// One second is 60 frames, so the sound must still play after 59 and be over after the 60th;
// ending by itself does not count as a pause.
TEST_P(ChannelModel, ASoundPlaysForItsLengthInFrames)
{
    EXPECT_FALSE(channelPlaying(channel));
    playOnChannel(createSilentSound(1.0, false), channel);
    EXPECT_TRUE(channelPlaying(channel));
    frames(59);
    EXPECT_TRUE(channelPlaying(channel));
    frames(1);
    EXPECT_FALSE(channelPlaying(channel));
    EXPECT_FALSE(channelPaused(channel));
}

TEST_P(ChannelModel, TheRateScalesHowLongASoundLasts)
{
    struct Case {
        float rate;
        int lastFrame;
    };
    // A sound of 1.0 s lasts 60 / rate frames: 60 / 2.0 = 30, 60 / 0.5 = 120, 60 / 1.5 = 40.
    const Case cases[] = {{2.0f, 30}, {0.5f, 120}, {1.5f, 40}};
    const Sound sound = createSilentSound(1.0, false);
    for (const Case& c : cases) {
        setChannelRate(channel, c.rate);
        playOnChannel(sound, channel);
        frames(c.lastFrame - 1);
        EXPECT_TRUE(channelPlaying(channel)) << "rate " << c.rate;
        frames(1);
        EXPECT_FALSE(channelPlaying(channel)) << "rate " << c.rate;
    }
}

TEST_P(ChannelModel, PauseKeepsThePosition)
{
    playOnChannel(createSilentSound(1.0, false), channel);
    frames(30);
    pauseChannel(channel, true);
    EXPECT_FALSE(channelPlaying(channel));
    EXPECT_TRUE(channelPaused(channel));
    // These 500 frames must not count: 30 before the pause and 30 after it make up the 60.
    frames(500);
    pauseChannel(channel, false);
    EXPECT_TRUE(channelPlaying(channel));
    frames(29);
    EXPECT_TRUE(channelPlaying(channel));
    frames(1);
    EXPECT_FALSE(channelPlaying(channel));
}

TEST_P(ChannelModel, PlayingAgainStartsFromTheBeginningUnpaused)
{
    const Sound sound = createSilentSound(1.0, false);
    playOnChannel(sound, channel);
    frames(50);
    pauseChannel(channel, true);
    // Frame 50, and paused: had the position been kept, the sound would end 10 frames later
    // instead of lasting 60 more.
    playOnChannel(sound, channel);
    EXPECT_TRUE(channelPlaying(channel));
    EXPECT_FALSE(channelPaused(channel));
    frames(59);
    EXPECT_TRUE(channelPlaying(channel));
    frames(1);
    EXPECT_FALSE(channelPlaying(channel));
}

TEST_P(ChannelModel, StopEndsTheSoundAndUnpausingDoesNotRestartIt)
{
    // The sound loops, so it cannot have ended by itself when the checks find it silent.
    playOnChannel(createSilentSound(1.0, true), channel);
    frames(10);
    stopChannel(channel);
    EXPECT_FALSE(channelPlaying(channel));
    pauseChannel(channel, false);
    EXPECT_FALSE(channelPlaying(channel));
    frames(10);
    EXPECT_FALSE(channelPlaying(channel));
    // Nothing (a null sound) played on a channel stops it as well.
    playOnChannel(createSilentSound(1.0, true), channel);
    playOnChannel(nullptr, channel);
    EXPECT_FALSE(channelPlaying(channel));
}

TEST_P(ChannelModel, ALoopingSoundNeverEnds)
{
    playOnChannel(createSilentSound(0.25, true), channel);
    setChannelRate(channel, 3.0f);
    // One pass takes 0.25 * 60 / 3 = 5 frames, so this runs through 400 passes.
    frames(2000);
    EXPECT_TRUE(channelPlaying(channel));
    pauseChannel(channel, true);
    EXPECT_FALSE(channelPlaying(channel));
    pauseChannel(channel, false);
    EXPECT_TRUE(channelPlaying(channel));
}

TEST_P(ChannelModel, VolumeAndPanAreKeptWithinTheirRanges)
{
    EXPECT_FLOAT_EQ(channelVolume(channel), 1.0f);
    EXPECT_FLOAT_EQ(channelPan(channel), 0.0f);
    struct Case {
        float given;
        float volume;
        float pan;
    };
    // Volume is held to 0..1 and pan to -1..1, so -0.5 becomes volume 0 but stays as it is for
    // pan.
    const Case cases[] = {{0.3f, 0.3f, 0.3f}, {-2.0f, 0.0f, -1.0f}, {1.5f, 1.0f, 1.0f}, {-0.5f, 0.0f, -0.5f}};
    for (const Case& c : cases) {
        setChannelVolume(channel, c.given);
        setChannelPan(channel, c.given);
        EXPECT_FLOAT_EQ(channelVolume(channel), c.volume) << c.given;
        EXPECT_FLOAT_EQ(channelPan(channel), c.pan) << c.given;
    }
}

TEST_P(ChannelModel, ChannelsAreIndependent)
{
    const Channel other = reserveChannel();
    playOnChannel(createSilentSound(1.0, false), channel);
    playOnChannel(createSilentSound(0.5, false), other);
    frames(30);
    EXPECT_TRUE(channelPlaying(channel));
    EXPECT_FALSE(channelPlaying(other));
    // A channel dropped by the game while it plays is simply gone.
    const Sound sound = createSilentSound(2.0, true);
    // The temporary channel is released at the end of this statement, so the next update runs
    // after the test has let go of it.
    playOnChannel(sound, reserveChannel());
    frames(1);
    EXPECT_TRUE(channelPlaying(channel));
}

TEST(AudioDevice, SilentAndDeviceRunsAnswerTheSame)
{
    // Each run reserves its own channels and sounds, so the rate of 1.7 set in the first does not
    // reach the second.
    const auto trace = [] {
        std::vector<bool> states;
        const Channel music = reserveChannel();
        const Channel effect = reserveChannel();
        const Sound tune = createSilentSound(3.0, true);
        const Sound bang = createSilentSound(0.7, false);
        playOnChannel(tune, music);
        for (int frame = 0; frame < 400; ++frame) {
            // The bang lasts 0.7 * 60 = 42 frames, so it is over before the next start 90 frames
            // later.
            if (frame % 90 == 0) {
                playOnChannel(bang, effect);
            }
            if (frame == 150) {
                pauseChannel(music, true);
            }
            if (frame == 200) {
                pauseChannel(music, false);
                // Changed in mid-sound: the bang started at frame 180 has used 20 of its 42
                // frames, and the other 22 now pass in about 13.
                setChannelRate(effect, 1.7f);
            }
            updateAudio();
            states.push_back(channelPlaying(music));
            states.push_back(channelPlaying(effect));
        }
        return states;
    };
    closeAudio();
    const std::vector<bool> silent = trace();
    if (!openAudio()) {
        GTEST_SKIP() << "no audio device here (run with ALSOFT_DRIVERS=null)";
    }
    EXPECT_FALSE(audioIsSilent());
    EXPECT_EQ(trace(), silent);
    closeAudio();
    EXPECT_TRUE(audioIsSilent());
}

TEST(AudioDevice, ANullDriverOpens)
{
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    if (drivers == nullptr || std::string(drivers) != "null") {
        GTEST_SKIP() << "set ALSOFT_DRIVERS=null";
    }
    EXPECT_TRUE(openAudio());
    // Opening a device that is already open must succeed too.
    EXPECT_TRUE(openAudio());
    closeAudio();
}

TEST(AudioDevice, ChannelsOutliveTheDevice)
{
    if (!openAudio()) {
        GTEST_SKIP() << "no audio device here (run with ALSOFT_DRIVERS=null)";
    }
    const Channel channel = reserveChannel();
    playOnChannel(createSilentSound(1.0, false), channel);
    closeAudio();
    // Closing the device leaves the model alone: the sound goes on and still ends after its 60
    // frames.
    EXPECT_TRUE(channelPlaying(channel));
    setChannelVolume(channel, 0.5f);
    frames(60);
    EXPECT_FALSE(channelPlaying(channel));
}
