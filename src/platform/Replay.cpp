// Reading replay files: header lines, then one event per line in frame order; comments and blank lines
// are skipped.
#include "platform/Replay.h"

#include <charconv>

#include "platform/Files.h"

namespace {

// Turns a replay script into a clock start, a list of options and a frame-ordered list of events,
// then hands the events out through a cursor. load gathers the lines and leaves the checking to
// parse, which resets the object, demands the header, takes clock and option lines until the first
// event, and refuses a frame that runs backwards. takeThrough depends on that order and only moves
// next forward; another parse sets it back to 0.
std::string trimmed(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "";
    }
    const std::size_t last = line.find_last_not_of(" \t");
    return line.substr(first, last - first + 1);
}

bool parseClock(const std::string& value, uint32_t& start)
{
    const char* end = value.data() + value.size();
    const auto result = std::from_chars(value.data(), end, start);
    // The whole text must be digits that fit: "12x" stops short of end, "4294967296" gives a range
    // error and "-1" does not match an unsigned type. start may already be overwritten when this
    // is false, as with "12x".
    return !value.empty() && result.ec == std::errc() && result.ptr == end;
}

}  // namespace

bool Replay::load(const std::string& path, std::string& error)
{
    const TextFile file = openForReading(path);
    if (!file) {
        error = "replay file \"" + path + "\": cannot be opened";
        return false;
    }
    std::vector<std::string> lines;
    while (!atEnd(file)) {
        lines.push_back(readTextLine(file));
    }
    closeFile(file);
    return parse(lines, path, error);
}

bool Replay::parse(const std::vector<std::string>& lines, const std::string& name, std::string& error)
{
    script.clear();
    options.clear();
    next = 0;
    start = defaultClockStart;
    bool seenHeader = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = trimmed(lines[i]);
        // Returns false so that a caller can report and leave in one statement. Only the script is
        // emptied; start and options keep what earlier lines set.
        const auto fail = [&](const std::string& why) {
            error = "replay file \"" + name + "\", line " + std::to_string(i + 1) + ": " + why;
            script.clear();
            return false;
        };
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (!seenHeader) {
            if (line != header) {
                return fail(std::string("expected \"") + header + "\" first");
            }
            seenHeader = true;
            continue;
        }
        // The word must end here, so "clocks 5" goes on to the event parser, while a bare "clock"
        // is caught below as an empty number.
        if (line.rfind("clock", 0) == 0 && (line.size() == 5 || line[5] == ' ' || line[5] == '\t')) {
            if (!script.empty()) {
                return fail("the clock line belongs before the first event");
            }
            if (!parseClock(trimmed(line.substr(5)), start)) {
                return fail("clock needs a whole number from 0 to 4294967295");
            }
            continue;
        }
        if (line.rfind("option", 0) == 0 && (line.size() == 6 || line[6] == ' ' || line[6] == '\t')) {
            if (!script.empty()) {
                return fail("option lines belong before the first event");
            }
            const std::string rest = trimmed(line.substr(6));
            const std::size_t blank = rest.find_first_of(" \t");
            if (rest.empty() || blank == std::string::npos) {
                return fail("option needs a name and a value");
            }
            // rest has no blanks at its ends, so a blank inside it guarantees a value after it:
            // "speed  very fast" gives "speed" and "very fast".
            options.emplace_back(rest.substr(0, blank), trimmed(rest.substr(blank)));
            continue;
        }
        InputEvent event;
        std::string why;
        // Text keeps its blanks, so the event is read from the untrimmed line.
        if (!parseInputEvent(lines[i], event, why)) {
            return fail(why);
        }
        // Equal frames pass, so one frame can hold several events.
        if (!script.empty() && event.frame < script.back().frame) {
            return fail("frame " + std::to_string(event.frame) + " comes after frame " +
                        std::to_string(script.back().frame));
        }
        script.push_back(event);
    }
    if (!seenHeader) {
        error = "replay file \"" + name + "\", line " + std::to_string(lines.size() + 1) + ": expected \"" +
                header + "\" first";
        return false;
    }
    return true;
}

bool Replay::option(const std::string& name, std::string& value) const
{
    // The last line given for a name counts.
    for (auto it = options.rbegin(); it != options.rend(); ++it) {
        if (it->first == name) {
            value = it->second;
            return true;
        }
    }
    return false;
}

std::vector<InputEvent> Replay::takeThrough(long frame)
{
    std::vector<InputEvent> due;
    // With events at frames 3, 3 and 7, a call for 5 returns the first two and leaves next at 2; a
    // repeated call returns nothing.
    while (next < script.size() && script[next].frame <= frame) {
        due.push_back(script[next]);
        ++next;
    }
    return due;
}

void Replay::shiftFrames(long offset)
{
    for (InputEvent& event : script) {
        event.frame += offset;
    }
}
