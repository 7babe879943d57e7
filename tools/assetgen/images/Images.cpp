#include "images/Images.h"

#include "images/Backdrops.h"
#include "images/WorldSprites.h"

bool generateImages(const std::string& outDir)
{
    return writeBackdrops(outDir) && writeWorldSprites(outDir);
}
