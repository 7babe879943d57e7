// A cairo drawing surface of a fixed pixel size, convertible to straight RGBA for writing.
#pragma once

#include <cairo.h>

#include "images/RgbaImage.h"

class Canvas
{
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return context; }
    cairo_surface_t* surface() const { return target; }
    int width() const { return w; }
    int height() const { return h; }

    // Un-premultiplies cairo's pixels.
    RgbaImage toRgba() const;
    // Draws a straight RGBA picture over the canvas with its top-left at (x, y).
    void paintImage(const RgbaImage& image, double x, double y, double alpha = 1.0);

private:
    void release();

    int w = 0;
    int h = 0;
    cairo_surface_t* target = nullptr;
    cairo_t* context = nullptr;
};
