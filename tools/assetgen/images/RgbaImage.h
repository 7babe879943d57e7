// Straight (not premultiplied) 8-bit RGBA pixels, the form in which pictures are written to disk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class RgbaImage
{
public:
    RgbaImage(int width, int height);

    int width() const { return w; }
    int height() const { return h; }

    std::uint8_t* pixel(int x, int y) { return &data[(static_cast<std::size_t>(y) * w + x) * 4]; }
    const std::uint8_t* pixel(int x, int y) const { return &data[(static_cast<std::size_t>(y) * w + x) * 4]; }
    const std::vector<std::uint8_t>& bytes() const { return data; }

    // Components 0..1, clamped.
    void set(int x, int y, double r, double g, double b, double a);
    // Adds light to an opaque picture (used for stars on the sky).
    void addLight(int x, int y, double r, double g, double b);

    // Every alpha at or below the threshold becomes 0, so faint halos do not count as solid in collisions.
    void cutLowAlpha(int threshold);
    // Fully transparent pixels take the colour of the nearest visible pixel of the same cell, so that smoothed
    // scaling does not pull a dark fringe into the edges. Alpha stays 0.
    void bleed(int cellWidth, int cellHeight);
    // Gives every cell of a strip the outline of the first cell, so the collision shape never changes.
    void shareFirstCellAlpha(int cellWidth, int cellHeight, int cellCount);

    bool writePng(const std::string& path) const;
    // Alpha is dropped: the picture is expected to be opaque.
    bool writeJpeg(const std::string& path, int quality) const;

private:
    void bleedRegion(int x0, int y0, int x1, int y1);

    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> data;
};
