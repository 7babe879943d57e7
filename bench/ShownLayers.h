// Where the drawing's work goes in the frame on the screen, for the benchmarks (OVIX_LAYER_PIXELS): the
// software renderer's cost grows with the pixels each batch covers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Draw.h"
#include "platform/FrameRecord.h"

class Renderer;

// One batch of the frame on the screen, in drawing order: the texture's picture, the blend, and the pixels
// its triangles cover where no later opaque band hides them.
struct LayerPixels {
    std::string name;
    Blend blend = Blend::Alpha;
    double pixels = 0.0;
};

std::vector<LayerPixels> shownLayers(Renderer& renderer);

// The pixels the triangles of batch `batch` of the record cover within `area`, each triangle cut to it:
// about what the rasteriser shades for them.
double coveredPixels(const FrameRecord& record, std::size_t batch, const FrameArea& area);
