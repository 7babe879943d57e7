// Reading and writing the small "name=value" and "action:key" files of the save directory: blanks around words
// do not count, and the lines that cannot be read are counted and said in one line on standard error.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/FileNumbers.h"
#include "platform/Files.h"

// The lines of one file that could not be read: how many, and the first with its reason.
class DamagedLines {
public:
    void note(int line, const std::string& why)
    {
        if (count++ == 0) {
            firstLine = line;
            firstReason = why;
        }
    }

    // How many lines could not be read.
    int size() const { return count; }

    // "OVIX: PATH, line N: REASON; the defaults stand in for N lines it could not read", when there were any.
    void report(const std::string& path, const char* defaults) const
    {
        if (count > 0) {
            std::fprintf(stderr, "OVIX: %s, line %d: %s; %s stand in for %d line%s it could not read\n", path.c_str(),
                         firstLine, firstReason.c_str(), defaults, count, count == 1 ? "" : "s");
        }
    }

private:
    int count = 0;
    int firstLine = 0;
    std::string firstReason;
};

// Writes these lines as the whole file at `path` (through a temporary name, as every file); false when it
// could not be written, and the old file stays.
inline bool writeLinesFile(const std::string& path, const std::vector<std::string>& lines)
{
    const TextFile file = openForWriting(path);
    if (!file) {
        return false;
    }
    for (const std::string& line : lines) {
        writeTextLine(file, line);
    }
    return closeFile(file);
}
