#include "ShownLayers.h"

#include <algorithm>
#include <cmath>

#include "platform/Renderer.h"

std::vector<LayerPixels> shownLayers(Renderer& renderer)
{
    std::vector<LayerPixels> layers;
    const FrameRecord& shown = renderer.presenter().shown();
    const std::vector<FrameRecord::Batch>& batches = shown.batches();
    std::vector<FrameArea> parts;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        LayerPixels layer;
        layer.name = renderer.device().textureName(batches[i].texture);
        const std::size_t slash = layer.name.rfind('/');
        if (slash != std::string::npos) {
            layer.name.erase(0, slash + 1);
        }
        layer.blend = batches[i].blend;
        shown.visibleParts(i, FrameRecord::wholePicture, parts);
        for (const FrameArea& part : parts) {
            layer.pixels += coveredPixels(shown, i, part);
        }
        layers.push_back(layer);
    }
    return layers;
}

double coveredPixels(const FrameRecord& record, std::size_t batch, const FrameArea& area)
{
    const std::vector<FrameRecord::Batch>& batches = record.batches();
    if (batch >= batches.size() || area.pixels() == 0) {
        return 0.0;
    }
    const std::vector<Vertex>& vertices = record.vertices();
    const FrameRecord::Batch& b = batches[batch];
    double total = 0.0;
    for (int i = b.first; i + 3 <= b.first + b.count; i += 3) {
        // The triangle cut by the four sides of the area (at most seven corners), then its area.
        double xs[9];
        double ys[9];
        int count = 3;
        for (int k = 0; k < 3; ++k) {
            xs[k] = vertices[static_cast<std::size_t>(i + k)].x;
            ys[k] = vertices[static_cast<std::size_t>(i + k)].y;
        }
        const double sides[4][3] = {{-1.0, 0.0, -static_cast<double>(area.left)},
                                    {1.0, 0.0, static_cast<double>(area.right)},
                                    {0.0, -1.0, -static_cast<double>(area.top)},
                                    {0.0, 1.0, static_cast<double>(area.bottom)}};
        for (const auto& side : sides) {
            double keptX[9];
            double keptY[9];
            int kept = 0;
            for (int k = 0; k < count && kept < 8; ++k) {
                const int next = (k + 1) % count;
                const double dk = side[0] * xs[k] + side[1] * ys[k] - side[2];
                const double dn = side[0] * xs[next] + side[1] * ys[next] - side[2];
                if (dk <= 0.0) {
                    keptX[kept] = xs[k];
                    keptY[kept++] = ys[k];
                }
                if ((dk < 0.0 && dn > 0.0) || (dk > 0.0 && dn < 0.0)) {
                    const double t = dk / (dk - dn);
                    keptX[kept] = xs[k] + t * (xs[next] - xs[k]);
                    keptY[kept++] = ys[k] + t * (ys[next] - ys[k]);
                }
            }
            count = kept;
            std::copy(keptX, keptX + kept, xs);
            std::copy(keptY, keptY + kept, ys);
        }
        double twice = 0.0;
        for (int k = 0; k < count; ++k) {
            const int next = (k + 1) % count;
            twice += xs[k] * ys[next] - xs[next] * ys[k];
        }
        total += std::fabs(twice) / 2.0;
    }
    return total;
}
