/*
 * Runs the picture writers in sequence, either the full set or those with translated words; the
 * first one to return false stops the run and becomes the result.
 */
#include "images/Images.h"

#include "images/Backdrops.h"
#include "images/Briefings.h"
#include "images/FrameStrips.h"
#include "images/Interface.h"
#include "images/Scenes.h"
#include "images/WorldSprites.h"

bool generateImages(const std::string& outDir)
{
    return writeBackdrops(outDir) && writeWorldSprites(outDir) && writeInterface(outDir) &&
           writeFrameStrips(outDir) && writeScenes(outDir) && writeBriefings(outDir);
}

bool generateLocalisedImages(const std::string& outDir)
{
    return writeLocalisedInterface(outDir) && writeLocalisedScenes(outDir) && writeBriefings(outDir);
}
