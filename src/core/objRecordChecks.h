// The records' recordings checked beside the game: each watched again without video in a program of its
// own (`--verify`), one at a time. A result is kept for the run by the file's name, size and check sum, so a
// recording is checked again only when it changed.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <string>

class objRecordChecks {
public:
    enum class Result {
        // Not yet known: waiting for its turn or being checked.
        Checking,
        // The recording goes as recorded.
        Holds,
        // It does not, or it was refused.
        Fails,
        // No check could be run here (no program could be started).
        Unchecked,
    };

    static objRecordChecks& instance();

    // A check that runs longer than this is stopped and its records shown unchecked; a long level's
    // check takes well under a second.
    std::chrono::milliseconds checkLimit = std::chrono::minutes(2);

    // The recordings (file names in the recordings folder) whose results are wanted now; those not yet
    // known are checked in turn from here on.
    void ask(const std::set<std::string>& files);
    // What is known of a recording asked for.
    Result result(const std::string& file) const;
    // Takes in the check that ended and starts the next; once a frame.
    void update();
    // True while a recording asked for is still to be checked.
    bool busy() const;
    // Ends the check under way and forgets those waiting (they are checked when asked for again).
    void stop();
    // Forgets every result.
    void forget();

    // Since the last ask: the recordings checked and the seconds taken until the last ended.
    int checkedSinceAsked() const { return checked; }
    double secondsSinceAsked() const;

private:
    // A file's name, size and FNV-1a of its bytes.
    static std::string keyOf(const std::string& file);

    std::map<std::string, Result> results;
    std::map<std::string, std::string> asked;
    std::deque<std::string> waiting;
    std::string runningFile;
    int handle = 0;
    int checked = 0;
    std::chrono::steady_clock::time_point startedAt;
    std::chrono::steady_clock::time_point askedAt;
    std::chrono::steady_clock::time_point doneAt;
};
