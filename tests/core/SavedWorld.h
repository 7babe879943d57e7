// A headless game that can be saved and loaded whole: the assets, the eleven screens, the managers start-up
// makes (surface, mothership, traffic controller, base, meteor shower), the world, and a game being played. Input comes as replay lines, frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../flight/FlightWorld.h"
#include "../ui/UiTestSupport.h"
#include "core/objGame.h"
#include "ui/objLoadSaveScreen.h"

class SavedWorld : public ::testing::Test, protected ScreenSteps {
protected:
    SavedWorld()
    {
        // The managers and the sky as start-up makes them, behind the screens already there.
        buildManagers();
        world = std::make_shared<objWorld>();
        gameState = objGame::normal;
        isPaused = 0;
        ui->switchScreen(ScreenId::Game);
    }

    ~SavedWorld() override { clearFlightState(); }

    static std::shared_ptr<objLoadSaveScreen> loadSave()
    {
        return std::dynamic_pointer_cast<objLoadSaveScreen>(screens[ScreenId::LoadSave]);
    }

    // A pod launched as the mothership launches it, then placed.
    static std::shared_ptr<objPod> launch(float x, float y, double vx, double vy)
    {
        mothership->luanchPod();
        const std::shared_ptr<objPod> pod = podList.last()->value;
        pod->setPosition(x, y);
        pod->physics->speed = objVector(vx, vy);
        return pod;
    }

    std::string path(const std::string& name) const { return test.saveDir() + name; }

    std::vector<std::string> fileLines(const std::string& name) const
    {
        std::vector<std::string> lines;
        std::istringstream in(test.readFile(name));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            lines.push_back(line);
        }
        return lines;
    }

    const TestGame& scriptHome() const override { return test; }

    // The cleared state first: the screens of an earlier test must not see this one's world.
    struct Cleared {
        Cleared() { clearFlightState(); }
    } cleared;
    UiGame test;
};
