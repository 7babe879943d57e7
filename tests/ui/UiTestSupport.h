// Helpers of the interface tests: input written as replay lines and applied frame by frame as the game
// applies a replay, a screen that records what its elements report, and a game with its assets and the
// screen manager (no display: drawing calls draw nothing).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestGame.h"
#include "audio/objSoundMan.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "platform/PlatformInternal.h"
#include "platform/Sprite.h"
#include "ui/objScreens.h"
#include "ui/objUI.h"
#include "ui/objUIbase.h"

// Input as the lines of a replay script ("5 move 400 300", "6 buttondown 1", "9 keydown Escape",
// "12 text abc"); next() applies the events of the next frame.
class ScriptedInput {
public:
    ScriptedInput(const TestGame& test, const std::string& events)
    {
        test.writeFile("input.txt", "OVIX replay 1\n" + events);
        PlatformOptions options;
        options.replayFile = test.saveDir() + "input.txt";
        EXPECT_TRUE(initPlatform(options));
    }

    long next()
    {
        ++frame;
        pumpEvents(frame);
        return frame;
    }

    long frame = 0;
};

// Runs the interface frame by frame as the main loop does, on input written as replay lines. A fixture
// derives from it and says which test game's directory holds the script.
class ScreenSteps {
protected:
    virtual ~ScreenSteps() = default;
    virtual const TestGame& scriptHome() const = 0;

    // Input for the frames that follow, numbered from 1.
    void script(const std::string& events) { input = std::make_unique<ScriptedInput>(scriptHome(), events); }

    // One frame as the main loop runs the interface.
    void frame()
    {
        if (!input) {
            script("");
        }
        input->next();
        ui->update();
        ui->render();
        soundMan->update();
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }

    // A left click at (x, y): the button goes down in the next frame and up in the one after; `framesRun`
    // of them are run now.
    void clickAt(int x, int y, int framesRun = 1)
    {
        script("1 move " + std::to_string(x) + " " + std::to_string(y) + "\n1 buttondown 1\n2 buttonup 1\n");
        frames(framesRun);
    }

    // A key pressed in the next frame and let go in the one after; that one frame is run.
    void press(const std::string& key)
    {
        script("1 keydown " + key + "\n2 keyup " + key + "\n");
        frame();
    }

    std::unique_ptr<ScriptedInput> input;
};

// A screen that runs its elements and writes down every report it receives.
class SpyScreen : public objScreens {
public:
    ElementList elementList;
    std::vector<int> events;
    std::vector<std::pair<int, int>> reports;

    void render() override {}
    void update() override
    {
        elementList.forEach([](const std::shared_ptr<objUIbase>& element) { element->update(); });
    }
    void event(int id) override { events.push_back(id); }
    void event2(int id, uint8_t flag) override { reports.emplace_back(id, flag); }
    void switchIn() override {}
    void switchOut() override {}
    void saveData(SaveGame&) override {}
    void loadData(const SaveGame&) override {}
};

// The headless test game with the fonts, the asset catalogue and the eleven screens.
class UiGame : public TestGame {
public:
    UiGame()
    {
        EXPECT_TRUE(loadFonts());
        setFont(fontMain);
        EXPECT_TRUE(loadCatalogue());
        ui = objUI::Create();
    }
    ~UiGame()
    {
        ui.reset();
        screens = {};
        releaseAssets();
    }
};
