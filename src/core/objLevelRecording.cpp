// The level recording's file: word lines in a fixed order, then the save game, the clock readings and the
// replay script each after a line giving their count, and the check sum.
#include "core/objLevelRecording.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>

#include "core/FileNumbers.h"
#include "platform/Files.h"

#ifndef OVIX_VERSION
#define OVIX_VERSION "unknown"
#endif

namespace {

constexpr std::size_t maxListed = 1000000;

template <typename Number>
bool number(const std::string& text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Reads the lines in order; the first fault is kept with its line number.
class Reader {
public:
    Reader(const std::vector<std::string>& lines) : lines(lines) {}

    // The words of the next line, which must start with `name` and have `count` values after it (-1: any).
    bool words(const char* name, int count, std::vector<std::string>& values)
    {
        if (at >= lines.size()) {
            return fail(std::string("the file ends before \"") + name + "\"");
        }
        const std::vector<std::string> all = splitWords(lines[at]);
        if (all.empty() || all[0] != name) {
            return fail(std::string("expected \"") + name + "\"");
        }
        values.assign(all.begin() + 1, all.end());
        if (count >= 0 && static_cast<int>(values.size()) != count) {
            return fail(std::string("\"") + name + "\" needs " + std::to_string(count) + " values");
        }
        ++at;
        return true;
    }
    template <typename... Numbers>
    bool numbers(const char* name, Numbers&... values)
    {
        std::vector<std::string> texts;
        if (!words(name, sizeof...(Numbers), texts)) {
            return false;
        }
        std::size_t i = 0;
        const bool good = (number(texts[i++], values) && ...);
        if (!good) {
            --at;
            return fail(std::string("\"") + name + "\" needs whole numbers");
        }
        return true;
    }
    // The rest of a line after its first word.
    bool rest(const char* name, std::string& value)
    {
        if (at >= lines.size() || lines[at].rfind(std::string(name) + " ", 0) != 0) {
            return fail(std::string("expected \"") + name + "\"");
        }
        value = lines[at].substr(std::string(name).size() + 1);
        ++at;
        return true;
    }
    bool block(const char* name, std::vector<std::string>& out)
    {
        std::size_t count = 0;
        if (!numbers(name, count)) {
            return false;
        }
        if (count > maxListed || count > lines.size() - at) {
            return fail(std::string("the file ends inside \"") + name + "\"");
        }
        out.assign(lines.begin() + static_cast<std::ptrdiff_t>(at),
                   lines.begin() + static_cast<std::ptrdiff_t>(at + count));
        at += count;
        return true;
    }
    bool fail(const std::string& why)
    {
        if (error.empty()) {
            error = "line " + std::to_string(at + 1) + ": " + why;
        }
        return false;
    }

    const std::vector<std::string>& lines;
    std::size_t at = 0;
    std::string error;
};

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line.push_back(c);
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::string objLevelRecording::thisVersion()
{
    return OVIX_VERSION;
}

const char* objLevelRecording::outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Completed:
        return "completed";
    case Outcome::Lost:
        return "lost";
    case Outcome::Left:
        break;
    }
    return "left";
}

std::string objLevelRecording::checkSum(const std::vector<std::string>& lines)
{
    uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](unsigned char c) {
        hash ^= c;
        hash *= 1099511628211ull;
    };
    for (const std::string& line : lines) {
        for (const char c : line) {
            add(static_cast<unsigned char>(c));
        }
        add('\n');
    }
    char text[17] = {};
    std::snprintf(text, sizeof(text), "%016" PRIx64, hash);
    return text;
}

std::vector<std::string> objLevelRecording::lines() const
{
    std::vector<std::string> out;
    out.emplace_back(header);
    out.push_back("version " + (version.empty() ? std::string(OVIX_VERSION) : version));
    out.push_back("game " + game);
    out.push_back("level " + std::to_string(level));
    out.push_back(std::string("begins ") + (fromBriefing ? "briefing" : "loaded"));
    out.push_back("daily " + (daily.empty() ? std::string("-") : daily));
    out.push_back("start " + std::to_string(startFrame));
    out.push_back("clock " + std::to_string(clock.start) + " " + std::to_string(clock.elapsed) + " " +
                  std::to_string(clock.remainder));
    out.push_back("random " + std::to_string(random));
    out.push_back("elements " + std::to_string(nextElement));
    out.push_back("previous " + std::to_string(previousScreen));
    out.push_back("input " + input);
    out.push_back("frames " + std::to_string(frames));
    out.push_back(std::string("outcome ") + outcomeName(outcome) + " " + std::to_string(completedAfter));
    out.push_back("landed " + std::to_string(landedMen) + " " + std::to_string(landedWomen) + " " +
                  std::to_string(landedChildren));
    out.push_back("lost " + std::to_string(podsLost));
    out.push_back("colonists " + std::to_string(totalColonists));
    out.push_back("save " + std::to_string(save.size()));
    out.insert(out.end(), save.begin(), save.end());
    out.push_back("readings " + std::to_string(readings.size()));
    for (const ClockReading& reading : readings) {
        out.push_back(std::to_string(reading.frame) + " " + std::to_string(reading.millis));
    }
    out.push_back("replay " + std::to_string(replay.size()));
    out.insert(out.end(), replay.begin(), replay.end());
    out.push_back("check " + checkSum(out));
    return out;
}

bool objLevelRecording::parse(const std::string& text, const std::string& name, std::string& error)
{
    const std::vector<std::string> all = splitLines(text);
    const auto refuse = [&](const std::string& why) {
        error = "recording \"" + name + "\": " + why;
        return false;
    };
    if (all.empty() || all[0] != header) {
        return refuse("not a level recording of OVIX");
    }
    if (all.size() < 2 || all.back().rfind("check ", 0) != 0) {
        return refuse("damaged (it ends before its check sum)");
    }
    const std::vector<std::string> body(all.begin(), all.end() - 1);
    if (all.back().substr(6) != checkSum(body)) {
        return refuse("damaged (its check sum does not match)");
    }

    objLevelRecording read;
    Reader in(body);
    in.at = 1;
    std::vector<std::string> words;
    std::string begins;
    std::string outcome;
    bool good = in.rest("version", read.version) && in.rest("game", read.game) && in.numbers("level", read.level) &&
                in.rest("begins", begins) && in.rest("daily", read.daily) && in.numbers("start", read.startFrame) &&
                in.numbers("clock", read.clock.start, read.clock.elapsed, read.clock.remainder) &&
                in.numbers("random", read.random) && in.numbers("elements", read.nextElement) && in.numbers("previous", read.previousScreen);
    if (good) {
        // An input line with nothing held is "input " and nothing else.
        good = in.rest("input", read.input);
    }
    good = good && in.numbers("frames", read.frames) && in.words("outcome", 2, words);
    if (good) {
        outcome = words[0];
        good = number(words[1], read.completedAfter) || in.fail("\"outcome\" needs a whole number");
    }
    good = good && in.numbers("landed", read.landedMen, read.landedWomen, read.landedChildren) &&
           in.numbers("lost", read.podsLost) && in.numbers("colonists", read.totalColonists) &&
           in.block("save", read.save);
    std::vector<std::string> readingLines;
    good = good && in.block("readings", readingLines);
    for (std::size_t i = 0; good && i < readingLines.size(); ++i) {
        const std::vector<std::string> pair = splitWords(readingLines[i]);
        ClockReading reading;
        if (pair.size() != 2 || !number(pair[0], reading.frame) || !number(pair[1], reading.millis)) {
            in.at -= readingLines.size() - i;
            good = in.fail("a clock reading needs a frame and a time");
        }
        read.readings.push_back(reading);
    }
    good = good && in.block("replay", read.replay);
    if (good && in.at != body.size()) {
        good = in.fail("more lines than the format holds");
    }
    if (!good) {
        return refuse(in.error);
    }
    if (read.level < 1 || read.level > 10 || read.frames < 0 || (begins != "briefing" && begins != "loaded") ||
        read.clock.remainder < 0 || read.clock.remainder >= 60) {
        return refuse("values out of range");
    }
    read.fromBriefing = begins == "briefing";
    if (read.daily == "-") {
        read.daily.clear();
    }
    if (outcome == "completed") {
        read.outcome = Outcome::Completed;
    } else if (outcome == "lost") {
        read.outcome = Outcome::Lost;
    } else if (outcome == "left") {
        read.outcome = Outcome::Left;
    } else {
        return refuse("unknown outcome \"" + outcome + "\"");
    }
    *this = std::move(read);
    return true;
}

bool objLevelRecording::load(const std::string& path, std::string& error)
{
    std::string text;
    bool whole = false;
    if (!readFileStart(path, maxFileBytes, text, whole)) {
        error = "recording \"" + path + "\": cannot be opened";
        return false;
    }
    if (!whole) {
        error = "recording \"" + path + "\": larger than a recording can be";
        return false;
    }
    return parse(text, path, error);
}
