// Reading the small "name=value" and "action:key" files of the save directory: blanks around words do not
// count, and the lines that cannot be read are counted and said in one line on standard error.
#pragma once

#include <cstdio>
#include <string>

#include "core/FileNumbers.h"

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
