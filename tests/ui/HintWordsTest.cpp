// What the hints and the help's column of controls say: the player's own key, the pad's button or the
// touch control, whichever was used last; long hints broken into lines that fit; and the first level
// completed turning hints off for good.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "UiTestSupport.h"
#include "core/objControls.h"
#include "core/objGame.h"
#include "core/objOptions.h"
#include "flight/objPod.h"
#include "platform/Platform.h"
#include "platform/Translate.h"
#include "supply/objMothership.h"
#include "ui/objHelpScreen.h"
#include "ui/objHints.h"
#include "ui/objKeyCaps.h"
#include "ui/objLastDevice.h"
#include "ui/objMainScreen.h"
#include "ui/objMessagePanel.h"

namespace {

class HintWords : public ::testing::Test {
protected:
    void TearDown() override
    {
        activePod.reset();
        gameElementList.clear();
        controls.restoreDefaults();
        gameOptions = objOptions();
        objLastDevice::forget();
        setLanguage("en");
        // The scripted input of use() leaves its replay open; a later test in this process is no replay.
        initPlatform(PlatformOptions());
    }

    // The device of these input lines becomes the one used last.
    void use(const std::string& events)
    {
        ScriptedInput input(test, events);
        input.next();
        objLastDevice::observe();
    }

    std::vector<std::string> capsOf(const std::vector<objHints::Piece>& pieces)
    {
        std::vector<std::string> caps;
        for (const objHints::Piece& piece : pieces) {
            if (piece.cap) {
                caps.push_back(piece.text);
            }
        }
        return caps;
    }

    std::string wordsOf(const std::vector<objHints::Piece>& pieces)
    {
        std::string words;
        for (const objHints::Piece& piece : pieces) {
            words += (words.empty() ? "" : " ") + piece.text;
        }
        return words;
    }

    UiGame test;
};

using Caps = std::vector<std::string>;

}  // namespace

TEST_F(HintWords, EachHintNamesTheControlOfTheDeviceUsedLast)
{
    controls.bind(Action::Retro, 'W');
    const std::shared_ptr<objPod> pod = objPod::createNew();
    pod->setPosition(300.0f, 300.0f);
    activePod = pod;
    struct Case {
        const char* input;
        InputDevice device;
        Caps launch;
        Caps retro;
        Caps steer;
        Caps next;
    };
    const Case cases[] = {
        {"1 keydown Q\n", InputDevice::Keyboard, {"L"}, {"W"}, {"<", ">"}, {"SPACE"}},
        {"1 paddown B\n", InputDevice::Pad, {"Y"}, {"A"}, {"D-PAD"}, {"X"}},
        {"1 touchdown 0 400 300\n", InputDevice::Touch, {}, {"RETRO"}, {"<", ">"}, {"NEXT POD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        use(c.input);
        ASSERT_EQ(objLastDevice::device(), c.device);
        const std::vector<objHints::Piece> launch = gameHints.compose(objHints::Launch);
        EXPECT_EQ(capsOf(launch), c.launch);
        // The ticker's big number is in it (a new ticker shows 1).
        EXPECT_NE(wordsOf(launch).find("(1)"), std::string::npos) << wordsOf(launch);
        EXPECT_EQ(capsOf(gameHints.compose(objHints::Retro)), c.retro);
        EXPECT_EQ(capsOf(gameHints.compose(objHints::Steer)), c.steer);
        EXPECT_EQ(capsOf(gameHints.compose(objHints::Switch)), c.next);
    }

    // The retro hint follows the option and what the engine does: hold, or press twice; let go when climbing.
    use("1 keydown Q\n");
    EXPECT_EQ(wordsOf(gameHints.compose(objHints::Retro)), "Hold W to fire the retro engine: it slows the fall.");
    gameOptions.toggleEngine = true;
    EXPECT_EQ(wordsOf(gameHints.compose(objHints::Retro)).rfind("Press W to start the retro engine", 0), 0u);
    gameOptions.toggleEngine = false;
    pod->retro->isOn = 1;
    pod->physics->speed.y = 0.2;
    EXPECT_EQ(wordsOf(gameHints.compose(objHints::Retro)).rfind("Let go of W", 0), 0u);
    // The hint shows while the pod climbs unseen behind the top panel, not while it merely falls there.
    pod->setPosition(300.0f, 560.0f);
    EXPECT_TRUE(gameHints.wanted(objHints::Retro));
    pod->retro->isOn = 0;
    EXPECT_FALSE(gameHints.wanted(objHints::Retro));
}

TEST_F(HintWords, TheGoalSaysWhatEachLevelAsks)
{
    struct Case {
        int level;
        const char* words;
    };
    const Case cases[] = {
        {1, "Level 1: bring the base's air up to 400. Each air package that lands on the pad brings 40."},
        {2, "Level 2: bring the base's air and water up to 400. Have 27 men and 26 women at the base."},
        {4, "Level 4: bring the base's air, water, food and shield up to 400. Have 91 men and 90 women at the base."},
        {10, "Level 10: bring the base's air, water and food up to 400. Have 250 men and 250 women at the base."},
    };
    for (const Case& c : cases) {
        level = static_cast<uint8_t>(c.level);
        EXPECT_EQ(wordsOf(gameHints.compose(objHints::Goal)), c.words);
    }
    level = 1;
}

TEST_F(HintWords, ALongHintBreaksIntoLinesThatFit)
{
    setCatalogDirectory(std::string(buildPaths::dataDir) + "locale/");
    for (const char* language : {"en", "de", "fr", "es"}) {
        SCOPED_TRACE(language);
        setLanguage(language);
        use("1 keydown Q\n");
        const std::vector<objHints::Piece> pieces = gameHints.compose(objHints::Landing);
        ASSERT_FALSE(pieces.empty());
        const int width = objHints::bandRight - objHints::bandLeft - 16;
        const auto lines = objHints::layout(pieces, width);
        EXPECT_GE(lines.size(), 1u);
        EXPECT_LE(lines.size(), 2u);
        std::vector<objHints::Piece> again;
        for (const auto& line : lines) {
            std::string text;
            for (const objHints::Piece& piece : line) {
                text += (text.empty() ? "" : " ") + piece.text;
                again.push_back(piece);
            }
            EXPECT_LE(stringWidth(text), width) << text;
        }
        EXPECT_EQ(wordsOf(again), wordsOf(pieces));
    }
}

TEST_F(HintWords, TheHelpShowsThePlayersKeysAndThePadOnceItIsUsed)
{
    controls.bind(Action::Retro, 'W');
    controls.bind(Action::Launch, 'K');
    std::vector<objHelpScreen::Row> rows = objHelpScreen::rows();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0].caps, Caps{"W"});
    EXPECT_EQ(rows[0].meaning, "retro engine (slows the fall)");
    EXPECT_EQ(rows[1].caps, (Caps{"<", ">"}));
    // The launch key has its row.
    EXPECT_EQ(rows[4].caps, Caps{"K"});
    EXPECT_EQ(rows[4].meaning, "launch the pods the ticker shows");

    use("1 paddown Start\n");
    ASSERT_TRUE(objLastDevice::padUsed());
    rows = objHelpScreen::rows();
    EXPECT_EQ(rows[0].caps, (Caps{"W", "A"}));
    EXPECT_EQ(rows[1].caps, (Caps{"<", ">", "D-PAD"}));
    // Keys the pad has no button for keep their key alone.
    EXPECT_EQ(rows[7].caps, Caps{"S"});

    // In the player's language, the keys' names too.
    setCatalogDirectory(std::string(buildPaths::dataDir) + "locale/");
    setLanguage("de");
    rows = objHelpScreen::rows();
    EXPECT_EQ(rows[2].caps[0], "RUNTER");
    EXPECT_EQ(rows[0].meaning, "Bremstriebwerk (bremst den Fall)");
}

TEST_F(HintWords, CompletingLevelOneTurnsThemOffForGood)
{
    gameOptions.hints = true;
    level = 1;
    ui->switchScreen(ScreenId::Game);
    gameHints.update();
    EXPECT_TRUE(gameOptions.hints);
    const auto screen = objMainScreen::instance();
    ASSERT_TRUE(screen && screen->messagePanel && objMessagePanel::continueButton);
    // The failed mission's message leaves them on.
    objMessagePanel::continueButton->id = objMainScreen::missionFailedId;
    screen->messagePanel->visibility = 1;
    gameHints.update();
    EXPECT_TRUE(gameOptions.hints);
    objMessagePanel::continueButton->id = objMainScreen::levelWonId;
    gameHints.update();
    EXPECT_FALSE(gameOptions.hints);
    EXPECT_NE(test.readFile(objOptions::fileName).find("hints=off\r\n"), std::string::npos)
        << test.readFile(objOptions::fileName);
    screen->messagePanel->visibility = 0;
}
