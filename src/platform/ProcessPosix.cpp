// The desktop runs the game's own executable again: a recording checked, or watched in a window of its own,
// in a process of its own.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Platform.h"

extern char** environ;

namespace {

// How long a stopped program has to end by itself before it is killed.
constexpr int stopWaitMillis = 2000;
constexpr int stopPollMillis = 10;

// The programs started and not yet reaped, by their process; and the statuses of those that ended.
std::map<int, int> ended;

pid_t spawnThisProgram(const std::vector<std::string>& arguments)
{
    const std::string self = "/proc/self/exe";
    std::vector<std::string> words{executableDirectory() + "ovix"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return 0;
    }
    return child;
}

// A status as a shell gives it: the exit status, or 128 and the signal that ended the program.
int exitStatusOf(int status)
{
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 1;
}

// Reaps the program when it has ended (`wait`: waits for it); true once its status is in `ended`.
bool reap(int handle, bool wait)
{
    if (ended.count(handle) != 0) {
        return true;
    }
    int status = 0;
    pid_t done = 0;
    do {
        done = waitpid(handle, &status, wait ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done == 0) {
        return false;
    }
    // Not a child of ours (never started here, or reaped elsewhere): taken as failed.
    ended[handle] = done < 0 ? 1 : exitStatusOf(status);
    return true;
}

}  // namespace

int runThisProgram(const std::vector<std::string>& arguments)
{
    const pid_t child = spawnThisProgram(arguments);
    if (child <= 0) {
        return -1;
    }
    reap(child, true);
    const int status = ended[child];
    ended.erase(child);
    return status;
}

// A window of its own needs nothing more than the program itself opens; `shown` is the browser's matter.
int startThisProgram(const std::vector<std::string>& arguments, bool /*shown*/)
{
    const pid_t child = spawnThisProgram(arguments);
    return child > 0 ? static_cast<int>(child) : 0;
}

int programStatus(int handle)
{
    if (handle <= 0) {
        return 1;
    }
    return reap(handle, false) ? ended[handle] : -1;
}

void stopProgram(int handle)
{
    if (handle <= 0 || reap(handle, false)) {
        return;
    }
    kill(handle, SIGTERM);
    int waited = 0;
    while (!reap(handle, false) && waited < stopWaitMillis) {
        usleep(stopPollMillis * 1000);
        waited += stopPollMillis;
    }
    if (!reap(handle, false)) {
        kill(handle, SIGKILL);
        reap(handle, true);
    }
    // A game asked to end may end well: stopped is what it was all the same.
    ended[handle] = 128 + SIGTERM;
}
