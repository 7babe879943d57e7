/*
 * Draws the emblem from the logo afresh at each listed size, so small icons are rendered directly
 * and not shrunk from a large one, and saves each into its own hicolor directory. The first
 * failure ends the run.
 */
#include "images/Icons.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "images/Canvas.h"
#include "images/Paint.h"
#include "images/Scenes.h"

namespace {

constexpr std::array<int, 10> iconSizes{16, 22, 24, 32, 48, 64, 128, 192, 256, 512};
// The emblem's square in the logo's own coordinates, with a little room for the glow.
constexpr double emblemLeft = 2.0;
constexpr double emblemTop = 2.0;
constexpr double emblemSize = 136.0;

Canvas makeIcon(int size)
{
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double scale = size / emblemSize;
    cairo_scale(cr, scale, scale);
    // Follows the scaling, so the shift is in logo units: at size 512 the scale is about 3.76, and
    // logo point (2, 2) lands on pixel (0, 0).
    cairo_translate(cr, -emblemLeft, -emblemTop);
    paintEmblem(cr);
    return canvas;
}

}  // namespace

bool generateIcons(const std::string& outDir)
{
    for (const int size : iconSizes) {
        const std::string dir = outDir + "hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/";
        std::error_code error;
        // This overload reports through the error code and does not throw; an existing directory
        // is no error.
        std::filesystem::create_directories(dir, error);
        if (error) {
            std::fprintf(stderr, "assetgen: cannot create %s: %s\n", dir.c_str(), error.message().c_str());
            return false;
        }
        if (!savePng(makeIcon(size), dir + iconName + ".png")) {
            return false;
        }
    }
    return true;
}
