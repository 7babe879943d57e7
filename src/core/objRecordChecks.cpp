#include "core/objRecordChecks.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/Assets.h"
#include "core/objChildPrograms.h"
#include "core/objGameRecorder.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace {

// Larger than any level's recording: a file beyond it is checked by its first part's sum.
constexpr std::size_t keyBytes = 16u << 20u;

}  // namespace

objRecordChecks& objRecordChecks::instance()
{
    static objRecordChecks checks;
    return checks;
}

std::string objRecordChecks::keyOf(const std::string& file)
{
    std::string bytes;
    bool whole = false;
    if (!readFileStart(objGameRecorder::folder() + file, keyBytes, bytes, whole)) {
        return file + " missing";
    }
    std::uint64_t sum = 14695981039346656037ULL;
    for (const char byte : bytes) {
        sum = (sum ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }
    return file + " " + std::to_string(bytes.size()) + " " + std::to_string(sum);
}

void objRecordChecks::ask(const std::set<std::string>& files)
{
    asked.clear();
    waiting.clear();
    checked = 0;
    askedAt = std::chrono::steady_clock::now();
    doneAt = askedAt;
    for (const std::string& file : files) {
        const std::string key = keyOf(file);
        asked[file] = key;
        if (results.count(key) == 0 && file != runningFile) {
            waiting.push_back(file);
        }
    }
}

objRecordChecks::Result objRecordChecks::result(const std::string& file) const
{
    const auto key = asked.find(file);
    if (key == asked.end()) {
        return Result::Checking;
    }
    const auto known = results.find(key->second);
    return known == results.end() ? Result::Checking : known->second;
}

void objRecordChecks::update()
{
    objChildPrograms& programs = objChildPrograms::current();
    if (handle != 0) {
        const int status = programs.status(handle);
        Result result = status == 0 ? Result::Holds : Result::Fails;
        if (status < 0) {
            if (std::chrono::steady_clock::now() - startedAt <= checkLimit) {
                return;
            }
            // A check that never ends says nothing either way: stopped, its record is shown unchecked.
            programs.stop(handle);
            std::fprintf(stderr, "OVIX: the check of %s ran for over %lld s and was stopped; its records are shown unchecked\n",
                         runningFile.c_str(),
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(checkLimit).count()));
            result = Result::Unchecked;
        }
        results[asked.count(runningFile) != 0 ? asked[runningFile] : keyOf(runningFile)] = result;
        handle = 0;
        runningFile.clear();
        ++checked;
        doneAt = std::chrono::steady_clock::now();
    }
    while (handle == 0 && !waiting.empty()) {
        runningFile = waiting.front();
        waiting.pop_front();
        std::vector<std::string> arguments{"--verify", objGameRecorder::folder() + runningFile, "--save-dir",
                                           savePath};
        if (!dataPath.empty()) {
            arguments.insert(arguments.end(), {"--data-dir", dataPath});
        }
        // A headless run's frames fly on the virtual clock and say nothing of the time a check takes: it
        // waits for each where it can, so that its results show in the same frame on every run.
        if (platformOptions().headless) {
            const int status = programs.run(arguments);
            if (status >= 0) {
                results[asked[runningFile]] = status == 0 ? Result::Holds : Result::Fails;
                runningFile.clear();
                ++checked;
                doneAt = std::chrono::steady_clock::now();
                continue;
            }
        }
        handle = programs.start(arguments, false);
        startedAt = std::chrono::steady_clock::now();
        if (handle == 0) {
            results[asked[runningFile]] = Result::Unchecked;
            runningFile.clear();
            doneAt = std::chrono::steady_clock::now();
        }
    }
}

bool objRecordChecks::busy() const
{
    return handle != 0 || !waiting.empty();
}

void objRecordChecks::stop()
{
    if (handle != 0) {
        objChildPrograms::current().stop(handle);
        handle = 0;
        runningFile.clear();
    }
    waiting.clear();
}

void objRecordChecks::forget()
{
    stop();
    results.clear();
    asked.clear();
    checked = 0;
}

double objRecordChecks::secondsSinceAsked() const
{
    return std::chrono::duration<double>(doneAt - askedAt).count();
}
