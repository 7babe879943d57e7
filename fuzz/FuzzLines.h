// Splits fuzz input into lines the way the game's line reader does: at a line feed or a zero byte, with
// carriage returns dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline std::vector<std::string> fuzzLines(const uint8_t* data, std::size_t size)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n' || c == '\0') {
            lines.emplace_back();
        } else if (c != '\r') {
            lines.back().push_back(c);
        }
    }
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

// Stops the run with the sanitizers' report when a property of the parser does not hold.
#define FUZZ_CHECK(condition) \
    do { \
        if (!(condition)) { \
            __builtin_trap(); \
        } \
    } while (false)
