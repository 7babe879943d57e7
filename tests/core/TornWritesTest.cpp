// Nothing torn by a crash: a copy of the game (a forked process running the game's own writers) saves a
// game, the slot list, the settings, the controls and the options over and over, each file alternating
// between two versions, and is killed with SIGKILL at a random moment; after every kill each file is whole,
// the version written before or the one being written, and the game reads it without a complaint.
//
// OVIX_KILLS sets the number of kills (scripts/test --kills N); the default keeps the suite quick.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "SavedWorld.h"
#include "core/objControls.h"
#include "core/objOptions.h"
#include "ui/objUI_ListBox.h"

namespace {

constexpr int defaultKills = 100;

const std::array<std::string, 5> fileNames = {"safeGame_0.rgf", "gamelist.txt", "ovix.ini", objControls::fileName,
                                              objOptions::fileName};

class TornWrites : public SavedWorld {
protected:
    // Every file in version 0 or 1, through the writers the game itself uses; false when one failed.
    bool writeAll(int version)
    {
        // Everything of the version first (a save game holds the volumes too), then the files.
        const bool first = version == 0;
        level = first ? 2 : 7;
        gamePoints = first ? 150 : 98765;
        isFullscreen = first ? 0 : 1;
        musicVolume = first ? 0.25f : 0.75f;
        std::vector<std::string> names(objUI_ListBox::entryCount, first ? "Empty SaveGame Slot" : "Second colony");
        names[0] = first ? "Pilot" : "Pilot after the storm";
        loadSave()->listBox->dataArray = names;
        controls.restoreDefaults();
        if (!first) {
            controls.bind(Action::Retro, 'W');
            controls.bind(Action::Pause, 'Q');
        }
        gameOptions = objOptions();
        gameOptions.shake = first ? Shake::Full : Shake::Off;
        gameOptions.subtitles = !first;

        bool written = game->saveGame(path(fileNames[0]));
        written = loadSave()->saveListFile() && written;
        game->saveINIFile();
        written = controls.save() && written;
        written = gameOptions.save() && written;
        return written;
    }

    std::array<std::string, 5> readAll() const
    {
        std::array<std::string, 5> texts;
        for (std::size_t i = 0; i < fileNames.size(); ++i) {
            texts[i] = test.readFile(fileNames[i]);
        }
        return texts;
    }

    // Every file read as the game reads it; an empty text when all went well, else what did not.
    std::string readBack()
    {
        std::string wrong;
        testing::internal::CaptureStderr();
        if (!game->loadGame(path(fileNames[0])) || (level != 2 && level != 7)) {
            wrong += "the save game does not load; ";
        }
        loadSave()->fileListLoaded = 0;
        if (!loadSave()->loadListFile() ||
            (loadSave()->listBox->dataArray[0] != "Pilot" && loadSave()->listBox->dataArray[0] != "Pilot after the storm")) {
            wrong += "the slot list does not read; ";
        }
        musicVolume = 0.5f;
        game->loadINIFile(true);
        if (musicVolume != 0.25f && musicVolume != 0.75f) {
            wrong += "the settings do not read; ";
        }
        controls.load();
        gameOptions.load();
        const std::string said = testing::internal::GetCapturedStderr();
        if (!said.empty()) {
            wrong += "reading complained: " + said;
        }
        return wrong;
    }
};

}  // namespace

TEST_F(TornWrites, EveryFileIsTheOldOrTheNewOneWholeAfterAKillAtAnyMoment)
{
    const char* wanted = std::getenv("OVIX_KILLS");
    const int kills = wanted != nullptr ? std::atoi(wanted) : defaultKills;
    ASSERT_TRUE(writeAll(1));
    const std::array<std::string, 5> second = readAll();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(writeAll(0));
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    const std::array<std::string, 5> first = readAll();
    for (std::size_t i = 0; i < fileNames.size(); ++i) {
        ASSERT_NE(first[i], second[i]) << fileNames[i];
        ASSERT_FALSE(first[i].empty()) << fileNames[i];
    }

    // Kills are spread over about four rounds of writes (two of each version), after the fork.
    std::mt19937 random(23);
    std::uniform_int_distribution<long> delay(0, 4 * round.count() + 1000);
    int halfWritten = 0;
    int newer = 0;
    for (int kill = 0; kill < kills; ++kill) {
        for (const std::string& name : fileNames) {
            std::filesystem::remove(path(name + ".tmp"));
        }
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int version = 1;; version = 1 - version) {
                writeAll(version);
            }
        }
        usleep(static_cast<useconds_t>(delay(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill;

        const std::array<std::string, 5> found = readAll();
        for (std::size_t i = 0; i < fileNames.size(); ++i) {
            ASSERT_TRUE(found[i] == first[i] || found[i] == second[i])
                << "kill " << kill << " left " << fileNames[i] << " torn:\n" << found[i];
            newer += found[i] == second[i] ? 1 : 0;
            halfWritten += std::filesystem::exists(path(fileNames[i] + ".tmp")) ? 1 : 0;
        }
        const std::string wrong = readBack();
        ASSERT_EQ(wrong, "") << "kill " << kill;
    }
    std::printf("%d kills: %d files caught half written beside the whole one, %d files found in the newer version, "
                "none torn\n",
                kills, halfWritten, newer);
    controls.restoreDefaults();
    gameOptions = objOptions();
}
