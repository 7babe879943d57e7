/*
 * Checks the radio comments of the traffic controller. A call to action(kind) puts a clip in
 * sndSpeech, plays it on voice channel 10, raises controller_1 and loads tvImage; update() drops
 * the flag and the picture once that channel is silent. While channel 10 is busy a new comment is
 * discarded, so tests that want several comments stop the channel and run a frame in between. The
 * last test checks the table of spoken words without a controller.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "TestGame.h"
#include "audio/objSoundMan.h"
#include "audio/RadioLines.h"
#include "audio/objTrafficController.h"
#include "core/Assets.h"
#include "core/objGame.h"
#include "core/objOptions.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "ui/objSubtitle.h"

namespace {

// A silent game with the controller, as start-up makes it.
class TrafficControllerTest : public ::testing::Test {
protected:
    void SetUp() override { trafficController = std::make_shared<objTrafficController>(); }

    // Runs before the member test is destroyed, so the controller and the held clip are released
    // while the game still exists. Clearing sndSpeech also matters to later tests, which expect no
    // clip to be held at the start.
    void TearDown() override
    {
        trafficController.reset();
        sndSpeech.reset();
    }

    // One frame of the game screen as far as the radio is concerned.
    static void nextFrame()
    {
        // Audio moves first, so that update() sees a clip that ends in this very frame. The other
        // way round, the picture would stay one frame longer.
        updateAudio();
        trafficController->update();
    }

    TestGame test;
};

}  // namespace

TEST_F(TrafficControllerTest, ClipOneIsChosenAThirdOfTheTimeAndTheRestEvenly)
{
    // A fixed seed makes the draws repeatable, so the statistical limits below give the same
    // result on each run.
    seedRandom(1234);
    constexpr int draws = 15000;
    // Slots 0 to 12 leave one spare on either side of the valid clips 1 to 11.
    std::array<int, 13> counts{};
    for (int i = 0; i < draws; ++i) {
        const int n = trafficController->randomer(11);
        // These are ASSERTs because n is used as an index just below; a value out of range must
        // end the test before the write.
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 11);
        ++counts[static_cast<std::size_t>(n)];
    }
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[12], 0);
    // 1/3 and 1/15 of the draws, give or take four standard deviations.
    EXPECT_NEAR(counts[1], draws / 3, 4 * 58);
    // Clip 1 is expected 5000 times and each of the other ten 1000 times, which adds up to the
    // 15000 draws. The standard deviations are about 58 and 31, so 4768 to 5232 and 876 to 1124
    // pass.
    for (int n = 2; n <= 11; ++n) {
        EXPECT_NEAR(counts[static_cast<std::size_t>(n)], draws / 15, 4 * 31) << "clip " << n;
    }
}

TEST_F(TrafficControllerTest, SmallSetsStayInRange)
{
    seedRandom(99);
    for (const int max : {3, 4}) {
        // One slot more than max, so that the clip number itself is the index; slot 0 stays
        // unused.
        std::vector<int> seen(static_cast<std::size_t>(max) + 1, 0);
        for (int i = 0; i < 600; ++i) {
            const int n = trafficController->randomer(max);
            ASSERT_GE(n, 1);
            ASSERT_LE(n, max);
            ++seen[static_cast<std::size_t>(n)];
        }
        for (int n = 1; n <= max; ++n) {
            EXPECT_GT(seen[static_cast<std::size_t>(n)], 0) << "clip " << n << " of " << max;
        }
    }
}

// Every clip of every kind exists under its name: no file is reported missing, and each comment plays.
TEST_F(TrafficControllerTest, EveryKindFindsItsClips)
{
    seedRandom(7);
    // Differs from the 0.5 that a new game starts with, so the volume check below fails if a
    // comment plays on a channel that was not given the voice volume.
    voiceVolume = 0.3f;
    for (int kind = 0; kind <= 4; ++kind) {
        // The clip is drawn at random, so one round per kind would try only one file of each set.
        for (int i = 0; i < 60; ++i) {
            ::testing::internal::CaptureStderr();
            trafficController->action(kind);
            // The capture ends before the first ASSERT, because a failing ASSERT returns at once
            // and would leave stderr redirected.
            const std::string errors = ::testing::internal::GetCapturedStderr();
            ASSERT_TRUE(errors.empty()) << "kind " << kind << ": " << errors;
            ASSERT_TRUE(sndSpeech) << "kind " << kind;
            ASSERT_TRUE(soundMan->isPlaying(10)) << "kind " << kind;
            ASSERT_EQ(trafficController->controller_1, 1);
            ASSERT_TRUE(trafficController->tvImage) << "the controller picture is loaded";
            EXPECT_FLOAT_EQ(channelVolume(objSoundMan::channels[10]), 0.3f);
            // Free the voice channel for the next comment.
            soundMan->stopAudio(10);
            nextFrame();
            ASSERT_EQ(trafficController->controller_1, 0);
        }
    }
}

TEST_F(TrafficControllerTest, CommentWhileTheVoiceChannelIsBusyIsDropped)
{
    struct Case {
        const char* what;
        int first;
        int second;
    };
    const std::vector<Case> cases = {
        {"two comments in the same frame", 0, 0},
        {"a crash during a docking comment", 0, 1},
        {"a station hit during a crash comment", 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trafficController->action(c.first);
        // Sound and channel are kept as handles and compared by identity: if both are unchanged,
        // the second comment neither loaded a clip nor reset the channel.
        const Sound first = sndSpeech;
        const Channel voice = objSoundMan::channels[10];
        ASSERT_TRUE(soundMan->isPlaying(10));
        nextFrame();
        trafficController->action(c.second);
        EXPECT_EQ(sndSpeech, first) << "no new clip was loaded";
        EXPECT_EQ(objSoundMan::channels[10], voice) << "the channel was not reset";
        EXPECT_TRUE(soundMan->isPlaying(10));
        EXPECT_EQ(trafficController->controller_1, 1);
        // Frees the channel and lets update() clear controller_1, so that the next case starts
        // idle.
        soundMan->stopAudio(10);
        nextFrame();
    }
}

// Someone else's clip on the voice channel (the pad, the shield, a screen) also keeps the radio quiet.
TEST_F(TrafficControllerTest, AnotherClipOnTheVoiceChannelAlsoBlocks)
{
    // Played straight through the sound manager, so the controller has no part in this clip and
    // can only notice it by the busy channel.
    soundMan->playAudio(10, createSilentSound(1.0, false));
    trafficController->action(3);
    EXPECT_FALSE(sndSpeech);
    EXPECT_EQ(trafficController->controller_1, 0);
    EXPECT_FALSE(trafficController->tvImage);
}

TEST_F(TrafficControllerTest, PictureGoesInTheFirstFrameAfterTheClipEnds)
{
    // An unknown kind loads nothing and plays the clip already held: here a silent half second.
    sndSpeech = createSilentSound(0.5, false);
    trafficController->action(9);
    ASSERT_TRUE(soundMan->isPlaying(10));
    ASSERT_EQ(trafficController->controller_1, 1);
    int frames = 0;
    // The clip is tested before each frame. Half a second lasts 30 frames at 60 a second, and the
    // 30th both ends the clip and clears the flag and picture.
    while (soundMan->isPlaying(10)) {
        EXPECT_EQ(trafficController->controller_1, 1) << "frame " << frames;
        EXPECT_TRUE(trafficController->tvImage);
        nextFrame();
        ++frames;
        // Stops the test if the clip never ends, instead of looping for ever.
        ASSERT_LT(frames, 100);
    }
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(trafficController->controller_1, 0);
    EXPECT_FALSE(trafficController->tvImage);
}

TEST_F(TrafficControllerTest, UnknownKindReplaysTheHeldClip)
{
    const Sound held = createSilentSound(2.0, false);
    sndSpeech = held;
    trafficController->action(5);
    EXPECT_EQ(sndSpeech, held);
    EXPECT_TRUE(soundMan->isPlaying(10));
    EXPECT_EQ(trafficController->controller_1, 1);
}

// With subtitles on, a docking comment's words are shown from its first frame to its last, and never with
// subtitles off. They are the words the clip was made from: a docking line of the table.
TEST_F(TrafficControllerTest, SubtitlesShowTheWordsOfTheClipWhileItPlays)
{
    trafficController->action(objTrafficController::docked);
    EXPECT_EQ(objSubtitle::shown(), "");
    // Without this the second comment would be dropped, as the first one still holds the voice
    // channel.
    soundMan->stopAudio(10);
    nextFrame();

    gameOptions.subtitles = true;
    trafficController->action(objTrafficController::docked);
    const std::string words = objSubtitle::shown();
    bool aDockingLine = false;
    // The first eleven rows of the table are the docking lines. The clip is random, so a match
    // with any of them will do.
    for (std::size_t i = 0; i < 11; ++i) {
        aDockingLine = aDockingLine || words == radioLines[i].text;
    }
    EXPECT_TRUE(aDockingLine) << words;
    int frames = 0;
    while (soundMan->isPlaying(10)) {
        ASSERT_EQ(objSubtitle::shown(), words) << "frame " << frames;
        nextFrame();
        ASSERT_LT(++frames, 400);
    }
    // More than a second of play shows that the loop above really compared the words, and did not
    // finish at once on a clip that never started.
    EXPECT_GT(frames, 60);
    EXPECT_EQ(objSubtitle::shown(), "");
    // The options are global, so the defaults are put back for the tests that follow.
    gameOptions = objOptions();
}

TEST(RadioLines, EveryClipOfTheControllerHasItsWords)
{
    const std::pair<const char*, int> sets[] = {
        {"speech_", 11}, {"speech-crashed_", 4}, {"speech-skill_", 4}, {"speech-hit_", 3}, {"speech-flightTime_", 3}};
    // File names are built from prefix and number, for example speech/speech-hit_3.ogg; the five
    // sets make 25 files.
    for (const auto& [prefix, clips] : sets) {
        for (int n = 1; n <= clips; ++n) {
            const std::string file = std::string("speech/") + prefix + std::to_string(n) + ".ogg";
            EXPECT_FALSE(spokenWords(file).empty()) << file;
        }
    }
    for (const char* file : {"speech/shield_on.ogg", "speech/shield_off.ogg", "LogoSignon.ogg"}) {
        EXPECT_FALSE(spokenWords(file).empty()) << file;
    }
    // A file without spoken words gives an empty text.
    EXPECT_TRUE(spokenWords("music.ogg").empty());
}
