#include <gtest/gtest.h>

#include <string>

#include "TestGame.h"
#include "core/objGame.h"

TEST(SettingsFile, FirstStartWritesTheDefaults)
{
    TestGame test;
    EXPECT_FALSE(game->loadINIFile(false));
    EXPECT_EQ(test.readFile("ovix.ini"),
              "fullscreen:0\r\nmusicVolume:0.500000000\r\nsfxVolume:0.500000000\r\nvoiceVolume:0.500000000\r\n");
}

TEST(SettingsFile, StoredModeAndVolumesAreApplied)
{
    TestGame test;
    test.writeFile("ovix.ini", "fullscreen:1\r\nmusicVolume:0\r\nsfxVolume:0.25\nvoiceVolume:1.000000000\r\n");
    EXPECT_TRUE(game->loadINIFile(false));
    EXPECT_EQ(isFullscreen, 1);
    EXPECT_FLOAT_EQ(musicVolume, 0.5f);
    EXPECT_TRUE(game->loadINIFile(true));
    EXPECT_FLOAT_EQ(musicVolume, 0.0f);
    EXPECT_FLOAT_EQ(sfxVolume, 0.25f);
    EXPECT_FLOAT_EQ(voiceVolume, 1.0f);
}

// Compared exactly, not nearly: the nine decimals in the file are enough to give 0.3f back
// unchanged. The values are overwritten between save and load so that leftovers cannot pass.
TEST(SettingsFile, SavedValuesReadBackExactly)
{
    TestGame test;
    isFullscreen = 1;
    game->setMusicVolume(0.0f);
    game->setSfxVolume(0.3f);
    game->setVoiceVolume(0.75f);
    game->saveINIFile();
    isFullscreen = 0;
    game->setMusicVolume(0.5f);
    game->setSfxVolume(0.5f);
    game->setVoiceVolume(0.5f);
    game->loadINIFile(true);
    EXPECT_EQ(isFullscreen, 1);
    EXPECT_EQ(musicVolume, 0.0f);
    EXPECT_EQ(sfxVolume, 0.3f);
    EXPECT_EQ(voiceVolume, 0.75f);
}

// Whatever is in the file, the game starts: what cannot be read keeps its default.
TEST(SettingsFile, DamagedFilesFallBackToDefaults)
{
    struct Case {
        const char* name;
        std::string text;
        int fullscreen;
        float music;
        float sfx;
        float voice;
    };
    // The length 14 keeps the zero byte, at which a plain string would end. Numbers beyond the
    // range are clamped, 7 to 1 and -3 to 0, while nan counts as unreadable and leaves 0.5. The
    // huge line must not stop the lines after it.
    const Case cases[] = {
        {"empty", "", 0, 0.5f, 0.5f, 0.5f},
        {"garbage", "hello world\nno colons here\n\x01\x02\x03", 0, 0.5f, 0.5f, 0.5f},
        {"missing lines", "fullscreen:1\nmusicVolume:0.2\n", 1, 0.2f, 0.5f, 0.5f},
        {"binary bytes", std::string("fullscreen:\0\xff\n", 14) + "musicVolume:\xfe\xfe\n", 0, 0.5f, 0.5f, 0.5f},
        {"huge line", "fullscreen:0\n" + std::string(5000000, '9') + "\nsfxVolume:0.1\nvoiceVolume:0.2\n", 0,
         0.5f, 0.1f, 0.2f},
        {"out of range", "fullscreen:256\nmusicVolume:7\nsfxVolume:-3\nvoiceVolume:nan\n", 0, 1.0f, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        TestGame test;
        test.writeFile("ovix.ini", c.text);
        game->loadINIFile(false);
        game->loadINIFile(true);
        EXPECT_EQ(isFullscreen, c.fullscreen) << c.name;
        EXPECT_FLOAT_EQ(musicVolume, c.music) << c.name;
        EXPECT_FLOAT_EQ(sfxVolume, c.sfx) << c.name;
        EXPECT_FLOAT_EQ(voiceVolume, c.voice) << c.name;
    }
}
