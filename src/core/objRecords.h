// The player's records, kept in the save folder's records.txt: per level (and per mission of the day) the
// fastest completion, the most colonists landed and the fewest pods lost in a completed level; for whole
// games the furthest level reached and the most colonists at the base. Each names the level recording
// that made it, so that it can be watched and checked.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/objLevelRecording.h"

class objRecords {
public:
    static constexpr const char* fileName = "records.txt";
    static constexpr const char* header = "OVIX records 1";

    enum class Kind { Fastest, Colonists, FewestLost, Furthest, GameColonists };

    struct Record {
        // "level N", "daily YYYY-MM-DD" or "game".
        std::string scope;
        Kind kind = Kind::Fastest;
        long value = 0;
        // The recording's file name in the recordings folder.
        std::string file;
        bool operator==(const Record&) const = default;
    };

    std::vector<Record> records;

    // Reads the file; a file that is not there is no records. Lines that cannot be read are left out, with
    // one line on standard error.
    void load();
    bool save() const;
    // Takes in a level recording just written (its file name in the recordings folder); true when it made
    // a record.
    bool consider(const objLevelRecording& level, const std::string& file);
    // Whether `level`, the recording a record names, made that record: its own figures give the record's
    // scope, kind and value. A record edited to claim more than its run did is not backed.
    static bool backs(const objLevelRecording& level, const Record& record);
    // The records their recordings in the recordings folder back, in order (each file read once); a record
    // whose recording cannot be read is left out.
    std::vector<Record> backedRecords() const;
    // The recordings the records name (kept when old games' recordings are deleted).
    std::set<std::string> files() const;

    static const char* kindName(Kind kind);
    // Whether `value` of that kind beats `old`.
    static bool beats(Kind kind, long value, long old);
    std::vector<std::string> lines() const;
    // Reads lines as load does; returns the number of lines left out.
    int parse(const std::vector<std::string>& lines);
};
