#include "images/Images.h"

bool generateImages(const std::string& outDir)
{
    (void)outDir;
    return true;
}
