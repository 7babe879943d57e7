/*
 * Loads real sound files and checks that failures are explained, that lengths are read correctly,
 * and that short and long sounds play, loop and end on the expected frame. Each test gets its own
 * temporary directory, which makeTone fills by running sox and TearDown removes. Playing time is
 * counted in updateAudio calls, sixty to the second. The last test starts without a device, lets
 * the first updateAudio open one, and asks OpenAL directly which sources are playing.
 */
#include <AL/al.h>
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
        // mkdtemp replaces the six X characters in place, so it needs a writable string that ends
        // in them.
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
        // Given an error code, remove_all reports a failed clean-up there instead of throwing.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Returns the path, or an empty string when sox could not make the file.
    std::string makeTone(const std::string& name, double seconds, int channels) const
    {
        const std::string path = dir + name;
        // With -n sox reads no input and the synth effect makes the tone. Its output is discarded,
        // so a missing sox leaves no noise in the test log.
        const std::string command = "sox -q -n -r 22050 -c " + std::to_string(channels) + " " + path + " synth " +
                                    std::to_string(seconds) + " sine 440 gain -12 >/dev/null 2>&1";
        // The exit status must be 0 and the file must exist; callers skip their test on the empty
        // string.
        return std::system(command.c_str()) == 0 && std::filesystem::exists(path) ? path : std::string();
    }

    std::string dir;
};

// The sources OpenAL is playing now, and the gain of the last of them (OpenAL Soft numbers its sources from 1).
int playingSources(float* gain = nullptr)
{
    int playing = 0;
    // Probes the numbers 1 to 255; those that are not sources fail alIsSource and are passed over.
    for (ALuint id = 1; id < 256; ++id) {
        ALint state = AL_STOPPED;
        // The comma expression first reads the state and then tests it, and it runs only for a
        // real source.
        if (alIsSource(id) == AL_TRUE && (alGetSourcei(id, AL_SOURCE_STATE, &state), state == AL_PLAYING)) {
            ++playing;
            if (gain != nullptr) {
                // Each playing source overwrites the value, so with a count of 1 it belongs to
                // that source. It keeps the caller's value when none plays.
                alGetSourcef(id, AL_GAIN, gain);
            }
        }
    }
    return playing;
}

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
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the load.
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
    // 0.5 s is 30 frames: 29 here, and the single update after the first check is the last.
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
    // That makes two full passes of 180 frames and 40 frames of the third.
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
    // 10.5 * 60 = 630 frames; the last one is the single update after the loop.
    for (int i = 0; i < 629; ++i) {
        updateAudio();
    }
    EXPECT_TRUE(channelPlaying(channel));
    updateAudio();
    EXPECT_FALSE(channelPlaying(channel));
}

// The browser asks for its device once the first frame is shown: what the game loaded and played before
// then is heard from then on, and the model never notices. The test opens its own device.
using LateDevice = AudioFileTest;
// Only false is passed, so SetUp leaves the device closed.
INSTANTIATE_TEST_SUITE_P(Audio, LateDevice, ::testing::Values(false), deviceName);

TEST_P(LateDevice, SoundsFromBeforeTheDeviceOpenedAreHeardOnceItOpens)
{
    const std::string jinglePath = makeTone("jingle.ogg", 0.5, 1);
    const std::string clickPath = makeTone("click.ogg", 0.25, 2);
    if (jinglePath.empty() || clickPath.empty()) {
        GTEST_SKIP() << "sox could not make a test sound";
    }
    closeAudio();
    // This only asks for a device: it must stay closed through loading and playing until the first
    // updateAudio.
    openAudioSoon();
    EXPECT_TRUE(audioIsSilent());
    const Sound jingle = loadSoundFile(jinglePath, false);
    const Sound click = loadSoundFile(clickPath, false);
    ASSERT_NE(jingle, nullptr) << lastLoadError();
    ASSERT_NE(click, nullptr) << lastLoadError();
    const Channel voice = reserveChannel();
    const Channel effects = reserveChannel();
    setChannelVolume(voice, 0.25f);
    playOnChannel(jingle, voice);
    EXPECT_TRUE(audioIsSilent()) << "the device opened before the frame was shown";

    updateAudio();
    // Still silent after the update means that no device could be opened.
    if (audioIsSilent()) {
        GTEST_SKIP() << "no audio device here (run with ALSOFT_DRIVERS=null)";
    }
    float gain = 0.0f;
    EXPECT_EQ(playingSources(&gain), 1) << "the jingle is not heard";
    EXPECT_FLOAT_EQ(gain, 0.25f);
    // Loaded without a device but played with one; the jingle is still going, which makes two
    // sources.
    playOnChannel(click, effects);
    EXPECT_EQ(playingSources(), 2) << "a sound loaded before the device opened is not heard";

    // The model counts from when the jingle was played, whenever it was first heard.
    for (int frame = 2; frame < 30; ++frame) {
        // The update that opened the device was frame 1 and these are 28 more, so 29 of the
        // jingle's 30 frames have passed when the loop ends.
        updateAudio();
    }
    EXPECT_TRUE(channelPlaying(voice));
    updateAudio();
    EXPECT_FALSE(channelPlaying(voice));
}
