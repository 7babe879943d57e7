#include "core/FileNumbers.h"

#include <cstdio>

std::string formatFloat(float value)
{
    char text[64] = {};
    std::snprintf(text, sizeof text, "%#.9g", static_cast<double>(value));
    return text;
}

std::string formatDouble(double value)
{
    char text[64] = {};
    std::snprintf(text, sizeof text, "%#.17g", value);
    return text;
}
