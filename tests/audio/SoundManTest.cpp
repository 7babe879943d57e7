#include <gtest/gtest.h>

#include "TestGame.h"
#include "audio/SoundChannels.h"
#include "audio/objSoundMan.h"
#include "core/objGame.h"
#include "platform/Audio.h"

// The game's thirteen, 0 to 12, and the low-supply alarm's.
TEST(SoundMan, ReservesTheGamesChannelsAndTheAlarms)
{
    TestGame test;
    EXPECT_EQ(objSoundMan::channels.size(), 14u);
    EXPECT_EQ(soundChannel::count, 14);
    EXPECT_EQ(objSoundMan::fadeChannel, -1);
}

// The cut-scene's music fade: 0.495 after the first frame, silent in the 101st, then back at music volume.
TEST(SoundMan, MusicFadeTimeline)
{
    TestGame test;
    game->setMusicVolume(0.5f);
    // The clip is a 60 second loop, so it cannot end by itself during the 101 updates; only the
    // fade can silence it.
    soundMan->playAudio(0, createSilentSound(60.0, true));
    soundMan->fadeAudio(0, 0.005f);
    soundMan->update();
    EXPECT_FLOAT_EQ(channelVolume(objSoundMan::channels[0]), 0.495f);
    // 100 steps of 0.005 use up the whole 0.5, yet the channel still counts as playing until the
    // update after that.
    for (int frame = 2; frame <= 100; ++frame) {
        soundMan->update();
        EXPECT_TRUE(soundMan->isPlaying(0)) << frame;
    }
    soundMan->update();
    EXPECT_FALSE(soundMan->isPlaying(0));
    EXPECT_EQ(objSoundMan::fadeChannel, -1);
    EXPECT_FLOAT_EQ(channelVolume(objSoundMan::channels[0]), 0.5f);
}

TEST(SoundMan, PlayingAnySoundEndsTheFadeAtOnce)
{
    TestGame test;
    soundMan->playAudio(0, createSilentSound(60.0, true));
    soundMan->fadeAudio(0, 0.005f);
    soundMan->update();
    // The new sound goes to channel 1, but it still cuts off the music fading on channel 0. One
    // fade step had lowered that channel to 0.495, so reading 0.5 below shows the volume was put
    // back.
    soundMan->playAudio(1, createSilentSound(1.0, true));
    EXPECT_FALSE(soundMan->isPlaying(0));
    EXPECT_TRUE(soundMan->isPlaying(1));
    EXPECT_EQ(objSoundMan::fadeChannel, -1);
    EXPECT_FLOAT_EQ(channelVolume(objSoundMan::channels[0]), 0.5f);
}

TEST(SoundMan, StoppedLoopRestartsFromTheBeginning)
{
    TestGame test;
    const Sound loop = createSilentSound(1.0, true);
    soundMan->playAudio(2, loop);
    EXPECT_TRUE(soundMan->isPlaying(2));
    soundMan->stopAudio(2);
    EXPECT_FALSE(soundMan->isPlaying(2));
    EXPECT_TRUE(channelPaused(objSoundMan::channels[2]));
    // stopAudio left the channel paused, so playAudio has to clear that state as well.
    soundMan->playAudio(2, loop);
    EXPECT_TRUE(soundMan->isPlaying(2));
    EXPECT_FALSE(channelPaused(objSoundMan::channels[2]));
}

TEST(SoundMan, ResetChannelGivesAFreshChannel)
{
    TestGame test;
    // Keeps the old handle, to prove both that the table entry was replaced and that the old
    // channel fell silent.
    const Channel before = objSoundMan::channels[10];
    soundMan->playAudio(10, createSilentSound(2.0, false));
    soundMan->resetChannel(10);
    EXPECT_NE(objSoundMan::channels[10], before);
    EXPECT_FALSE(channelPlaying(before));
    soundMan->setVolume(10, voiceVolume);
    soundMan->playAudio(10, createSilentSound(2.0, false));
    EXPECT_TRUE(soundMan->isPlaying(10));
    EXPECT_FLOAT_EQ(channelVolume(objSoundMan::channels[10]), 0.5f);
}

TEST(SoundMan, VolumesGoToTheirChannelGroups)
{
    TestGame test;
    game->setMusicVolume(0.1f);
    game->setSfxVolume(0.2f);
    game->setVoiceVolume(0.3f);
    for (int channel = 0; channel < 13; ++channel) {
        // Channel 0 carries music, channel 10 voice, and the other eleven effects.
        const float expected = channel == 0 ? 0.1f : channel == 10 ? 0.3f : 0.2f;
        EXPECT_FLOAT_EQ(channelVolume(objSoundMan::channels[channel]), expected) << channel;
    }
    // Muting silences music, effects and voice but keeps the stored volumes for the unmute.
    game->muteSound();
    EXPECT_FLOAT_EQ(sfxVolume, 0.2f);
    EXPECT_FLOAT_EQ(channelVolume(objSoundMan::channels[0]), 0.0f);
    EXPECT_FLOAT_EQ(channelVolume(objSoundMan::channels[5]), 0.0f);
    EXPECT_FLOAT_EQ(channelVolume(objSoundMan::channels[10]), 0.0f);
    game->unMuteSound();
    EXPECT_FLOAT_EQ(channelVolume(objSoundMan::channels[0]), 0.1f);
    EXPECT_FLOAT_EQ(channelVolume(objSoundMan::channels[5]), 0.2f);
    EXPECT_FLOAT_EQ(channelVolume(objSoundMan::channels[10]), 0.3f);
    EXPECT_EQ(isMuted, 0);
}
