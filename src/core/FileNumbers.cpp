#include "core/FileNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

std::string formatFloat(float value)
{
    char text[64] = {};
    // The "#" flag keeps the point and the trailing zeros that %g would drop.
    std::snprintf(text, sizeof text, "%#.9g", static_cast<double>(value));
    return text;
}

std::string formatDouble(double value)
{
    char text[64] = {};
    std::snprintf(text, sizeof text, "%#.17g", value);
    return text;
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

bool readWholeNumber(std::string_view text, long long& value)
{
    text = trimBlanks(text);
    // from_chars takes a minus sign but no plus, so the plus goes first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    long long read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    // The end test refuses "12abc", where parsing stops after 12 without an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = read;
    return true;
}

bool readFiniteNumber(std::string_view text, double& value)
{
    text = trimBlanks(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double read = 0.0;
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    // from_chars reads "inf" and "nan" as numbers, hence the extra test.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(read)) {
        return false;
    }
#else
    // A C++ library without floating-point from_chars (the browser's build): the C library reads the
    // number, held to what from_chars accepts (no blanks, sign or hexadecimal form of its own).
    if (text.empty() || text.front() == '+' || text.find_first_of(" \t\r\n\f\vxX") != std::string_view::npos) {
        return false;
    }
    // strtod needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    read = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(read)) {
        return false;
    }
#endif
    value = read;
    return true;
}

std::vector<std::string> splitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = line.find(' ', at);
        const std::size_t stop = end == std::string::npos ? line.size() : end;
        if (stop > at) {
            words.push_back(line.substr(at, stop - at));
        }
        at = stop + 1;
    }
    return words;
}
