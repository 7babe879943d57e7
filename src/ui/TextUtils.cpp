#include "ui/TextUtils.h"

#include <cstdio>
#include <set>

#include "platform/Files.h"

bool isAllowedChar(const std::string& s)
{
    if (s.empty()) {
        return false;
    }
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
