/*
 * Filters names down to the allowed characters and reads whole text files. parseNameList cuts the
 * text into lines and passes each byte through isAllowedChar, after turning a three-byte dash into
 * the single code 150.
 */
#include "ui/TextUtils.h"

#include <cstdio>
#include <set>

#include "platform/Files.h"

bool isAllowedChar(const std::string& s)
{
    if (s.empty()) {
        return false;
    }
    // Without the cast, byte 150 would read as -106 where char is signed and never match.
    const int code = static_cast<unsigned char>(s[0]);
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9') ||
           code == ' ' || code == 150;
}

std::string readTextFile(const std::string& path)
{
    const TextFile file = openForReading(path);
    if (!file) {
        static std::set<std::string> reported;
        if (reported.insert(path).second) {
            std::fprintf(stderr, "ovix: cannot open the text file \"%s\" for reading\n", path.c_str());
        }
        return "";
    }
    std::string text;
    while (!atEnd(file)) {
        text += readTextLine(file);
        text += '\n';
    }
    closeFile(file);
    return text;
}

std::vector<std::string> parseNameList(std::string_view text, std::size_t count, std::size_t maxLength)
{
    std::vector<std::string> names(count);
    std::size_t start = 0;
    for (std::string& name : names) {
        if (start >= text.size()) {
            break;
        }
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        // After a last line without a newline this is size + 1, which the check above catches.
        start = end + 1;
        for (std::size_t i = 0; i < line.size() && name.size() < maxLength; ++i) {
            // Near the end of the line substr gives fewer than three bytes, which simply compare
            // unequal.
            if (line.substr(i, 3) == "\xE2\x80\x93") {
                name.push_back(static_cast<char>(150));
                i += 2;
            } else if (isAllowedChar(std::string(1, line[i]))) {
                name.push_back(line[i]);
            }
        }
    }
    return names;
}
