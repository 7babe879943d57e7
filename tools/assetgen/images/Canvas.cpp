/*
 * Wraps a cairo image surface and its drawing context as one movable object, and converts between
 * cairo's premultiplied ARGB and the straight RGBA of RgbaImage. Moving hands both handles over
 * and leaves null behind, so one canvas at a time destroys them. Callers draw through the context;
 * toRgba() then copies the result out, while paintImage() converts the other way.
 */
#include "images/Canvas.h"

#include <cstdint>
#include <cstring>
#include <utility>

Canvas::Canvas(int width, int height)
    : w(width), h(height), target(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context(cairo_create(target))
{
}

Canvas::~Canvas()
{
    release();
}

Canvas::Canvas(Canvas&& other) noexcept
    : w(other.w), h(other.h), target(std::exchange(other.target, nullptr)),
      context(std::exchange(other.context, nullptr))
{
}

Canvas& Canvas::operator=(Canvas&& other) noexcept
{
    // Without this test, moving a canvas onto itself would destroy the handles it is about to
    // take.
    if (this != &other) {
        release();
        w = other.w;
        h = other.h;
        target = std::exchange(other.target, nullptr);
        context = std::exchange(other.context, nullptr);
    }
    return *this;
}

void Canvas::release()
{
    // The context goes before the surface it draws on; null handles left by a move are skipped.
    if (context != nullptr) {
        cairo_destroy(context);
        context = nullptr;
    }
    if (target != nullptr) {
        cairo_surface_destroy(target);
        target = nullptr;
    }
}

RgbaImage Canvas::toRgba() const
{
    RgbaImage image(w, h);
    // Finishes pending drawing so the bytes read below are current.
    cairo_surface_flush(target);
    const unsigned char* base = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, base + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4, 4);
            const std::uint32_t a = argb >> 24;
            std::uint8_t* p = image.pixel(x, y);
            if (a == 0) {
                // Zero alpha holds no colour to recover, and the division below would fail.
                continue;
            }
            const std::uint32_t channels[3] = {(argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF};
            for (int c = 0; c < 3; ++c) {
                // Rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128.
                const std::uint32_t straight = (channels[c] * 255 + a / 2) / a;
                p[c] = static_cast<std::uint8_t>(straight > 255 ? 255 : straight);
            }
            p[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

void Canvas::paintImage(const RgbaImage& image, double x, double y, double alpha)
{
    cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height());
    cairo_surface_flush(source);
    unsigned char* base = cairo_image_surface_get_data(source);
    const int stride = cairo_image_surface_get_stride(source);
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px) {
            const std::uint8_t* p = image.pixel(px, py);
            const std::uint32_t a = p[3];
            // The reverse step: 128 at alpha 128 gives (16384 + 127) / 255 = 64.
            const std::uint32_t r = (p[0] * a + 127) / 255;
            const std::uint32_t g = (p[1] * a + 127) / 255;
            const std::uint32_t b = (p[2] * a + 127) / 255;
            const std::uint32_t argb = (a << 24) | (r << 16) | (g << 8) | b;
            std::memcpy(base + static_cast<std::size_t>(py) * stride + static_cast<std::size_t>(px) * 4, &argb, 4);
        }
    }
    // Tells cairo that the pixels were changed behind its back, before it draws from them.
    cairo_surface_mark_dirty(source);
    cairo_save(context);
    cairo_set_source_surface(context, source, x, y);
    cairo_paint_with_alpha(context, alpha);
    cairo_restore(context);
    cairo_surface_destroy(source);
}
