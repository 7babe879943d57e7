// records.txt: the header, then one record a line, "SCOPE KIND VALUE FILE" (a daily's scope is two words,
// "daily" and its date; a level's "level" and its number).
#include "core/objRecords.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>

#include "core/Assets.h"
#include "core/FileNumbers.h"
#include "core/IniLines.h"
#include "core/objGameRecorder.h"
#include "platform/Files.h"

namespace {

constexpr std::size_t maxFileBytes = 256 * 1024;

}  // namespace

const char* objRecords::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Fastest:
        return "fastest";
    case Kind::Colonists:
        return "colonists";
    case Kind::FewestLost:
        return "fewestLost";
    case Kind::Furthest:
        return "furthest";
    case Kind::GameColonists:
        break;
    }
    return "gameColonists";
}

bool objRecords::beats(Kind kind, long value, long old)
{
    return kind == Kind::Fastest || kind == Kind::FewestLost ? value < old : value > old;
}

std::vector<std::string> objRecords::lines() const
{
    std::vector<std::string> out{header};
    for (const Record& r : records) {
        out.push_back(r.scope + " " + kindName(r.kind) + " " + std::to_string(r.value) + " " + r.file);
    }
    return out;
}

int objRecords::parse(const std::vector<std::string>& lines)
{
    records.clear();
    int skipped = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> w = splitWords(lines[i]);
        if (w.empty()) {
            continue;
        }
        // "game KIND VALUE FILE" or "level|daily WHICH KIND VALUE FILE".
        const std::size_t kindAt = w[0] == "game" ? 1 : 2;
        Record r;
        bool good = w.size() == kindAt + 3 && (w[0] == "game" || w[0] == "level" || w[0] == "daily");
        if (good) {
            r.scope = kindAt == 1 ? w[0] : w[0] + " " + w[1];
            bool known = false;
            for (const Kind kind : {Kind::Fastest, Kind::Colonists, Kind::FewestLost, Kind::Furthest,
                                    Kind::GameColonists}) {
                if (w[kindAt] == kindName(kind)) {
                    r.kind = kind;
                    known = true;
                }
            }
            const std::string& number = w[kindAt + 1];
            const auto result = std::from_chars(number.data(), number.data() + number.size(), r.value);
            r.file = w[kindAt + 2];
            good = known && result.ec == std::errc() && result.ptr == number.data() + number.size() &&
                   r.file.find('/') == std::string::npos && r.file.find(objLevelRecording::fileEnding) != std::string::npos;
        }
        if (good) {
            records.push_back(r);
        } else {
            ++skipped;
        }
    }
    return skipped;
}

void objRecords::load()
{
    records.clear();
    const std::string path = getSavePath() + fileName;
    std::string text;
    bool whole = false;
    if (!fileExists(path)) {
        return;
    }
    if (!readFileStart(path, maxFileBytes, text, whole) || !whole) {
        std::fprintf(stderr, "OVIX: the records %s cannot be read; they are left as they are\n", path.c_str());
        return;
    }
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back().push_back(c);
        }
    }
    if (lines[0] != header) {
        std::fprintf(stderr, "OVIX: %s is not a file of records; it is left as it is\n", path.c_str());
        return;
    }
    const int skipped = parse(lines);
    if (skipped > 0) {
        std::fprintf(stderr, "OVIX: %d %s of %s cannot be read and %s left out\n", skipped,
                     skipped == 1 ? "line" : "lines", path.c_str(), skipped == 1 ? "is" : "are");
    }
}

bool objRecords::save() const
{
    return writeLinesFile(getSavePath() + fileName, lines());
}

bool objRecords::consider(const objLevelRecording& level, const std::string& file)
{
    const std::string scope = level.daily.empty() ? "level " + std::to_string(level.level) : "daily " + level.daily;
    bool made = false;
    const auto offer = [&](const std::string& where, Kind kind, long value) {
        for (Record& r : records) {
            if (r.scope == where && r.kind == kind) {
                if (beats(kind, value, r.value)) {
                    r.value = value;
                    r.file = file;
                    made = true;
                }
                return;
            }
        }
        records.push_back(Record{where, kind, value, file});
        made = true;
    };
    const bool completed = level.outcome == objLevelRecording::Outcome::Completed;
    // Only a level played from its briefing counts whole: a game loaded in its middle began part way.
    if (level.fromBriefing && completed) {
        offer(scope, Kind::Fastest, level.completedAfter);
        offer(scope, Kind::FewestLost, level.podsLost);
    }
    if (level.fromBriefing) {
        offer(scope, Kind::Colonists, level.landed());
    }
    if (level.daily.empty() && level.fromBriefing) {
        offer("game", Kind::Furthest, level.level);
        offer("game", Kind::GameColonists, level.totalColonists);
    }
    return made;
}

bool objRecords::backs(const objLevelRecording& level, const Record& record)
{
    objRecords made;
    made.consider(level, record.file);
    return std::find(made.records.begin(), made.records.end(), record) != made.records.end();
}

std::vector<objRecords::Record> objRecords::backedRecords() const
{
    // Several records may name one recording: read once, empty for one that cannot be read.
    std::map<std::string, std::optional<objLevelRecording>> levels;
    std::vector<Record> backed;
    for (const Record& record : records) {
        auto [known, added] = levels.try_emplace(record.file);
        if (added) {
            objLevelRecording level;
            std::string error;
            if (level.load(objGameRecorder::folder() + record.file, error)) {
                known->second = std::move(level);
            }
        }
        if (known->second && backs(*known->second, record)) {
            backed.push_back(record);
        }
    }
    return backed;
}

std::set<std::string> objRecords::files() const
{
    std::set<std::string> names;
    for (const Record& r : records) {
        names.insert(r.file);
    }
    return names;
}
