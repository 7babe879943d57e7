#include "RunGame.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BuildPaths.h"

// A file that can't be opened reads as an empty string; exists() tells it from an empty file.
std::string GameRun::file(const std::string& name) const
{
    std::ifstream in(directory + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool GameRun::exists(const std::string& name) const
{
    return std::filesystem::exists(directory + name);
}

std::string GameRun::savedSlot() const
{
    for (int slot = 0; slot < 12; ++slot) {
        const std::string name = "safeGame_" + std::to_string(slot) + ".rgf";
        if (exists(name)) {
            return name;
        }
    }
    return "";
}

std::string joinFileLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

RunGame::RunGame()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "ovix-run-XXXXXX").string();
    // mkdtemp replaces the X's in place, hence the writable string; the added slash lets file
    // names be appended directly.
    dir = std::string(mkdtemp(pattern.data())) + "/";
}

RunGame::~RunGame()
{
    if (std::getenv("OVIX_KEEP_RUNS") == nullptr) {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
}

void RunGame::writeFile(const std::string& name, const std::string& text) const
{
    std::ofstream(dir + name, std::ios::binary) << text;
}

void RunGame::setEnv(const std::string& name, const std::string& value)
{
    environment.emplace_back(name, value);
}

void RunGame::unsetEnv(const std::string& name)
{
    removed.push_back(name);
}

GameRun RunGame::run(const std::vector<std::string>& arguments, const std::string& replay) const
{
    std::vector<std::string> args = {buildPaths::game, "--headless", "--data-dir", buildPaths::dataDir, "--save-dir", dir};
    if (!replay.empty()) {
        writeFile("replay.txt", replay);
        args.push_back("--replay");
        args.push_back(dir + "replay.txt");
    }
    args.insert(args.end(), arguments.begin(), arguments.end());
    return runProgram(args);
}

GameRun RunGame::runProgram(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> args = arguments;
    int pipeEnds[2] = {-1, -1};
    GameRun result;
    result.directory = dir;
    if (pipe(pipeEnds) != 0) {
        return result;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        if (chdir(dir.c_str()) != 0) {
            _exit(127);
        }
        // The game in English unless a test asks for a language: neither the system's own nor the one an
        // earlier test of this process chose (the game's language is kept in LANGUAGE) leaks in.
        setenv("LANGUAGE", "en", 1);
        for (const auto& [name, value] : environment) {
            setenv(name.c_str(), value.c_str(), 1);
        }
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        for (const std::string& name : removed) {
            unsetenv(name.c_str());
        }
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while ((count = read(pipeEnds[0], buffer.data(), buffer.size())) > 0) {
        result.output.append(buffer.data(), static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}
