// A small headless game for tests: the sound manager with its channels as start-up makes them
// (silent), a game object, and a private save directory. No display is opened unless a test asks for one.
#pragma once

#include <string>

class TestGame {
public:
    TestGame();
    ~TestGame();
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    const std::string& saveDir() const { return directory; }
    // Writes `text` as a file in the save directory.
    void writeFile(const std::string& name, const std::string& text) const;
    std::string readFile(const std::string& name) const;

private:
    std::string directory;
};
