#include "sounds/Sounds.h"

bool generateSounds(const std::string& outDir)
{
    (void)outDir;
    return true;
}

bool copyFonts(const std::string& outDir)
{
    (void)outDir;
    return true;
}
