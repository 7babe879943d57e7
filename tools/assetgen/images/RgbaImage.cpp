/*
 * Holds a picture as one row-by-row byte buffer, edits its alpha and edge colours, and writes it
 * as PNG or JPEG. Coordinates are checked in set and addLight, while pixel does no checking and
 * relies on its callers. The alpha edits leave hidden colours behind, so bleed belongs after them
 * and before writing. Both writers report failure on standard error and return false.
 */
#include "images/RgbaImage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
#include <png.h>

namespace {

// Rounds to the nearest step, so a byte divided by 255 comes back unchanged.
std::uint8_t toByte(double value)
{
    const double clamped = std::clamp(value, 0.0, 1.0);
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0));
}

struct FileCloser {
    void operator()(std::FILE* file) const
    {
        if (file != nullptr) {
            std::fclose(file);
        }
    }
};

} // namespace

// The zeroed buffer starts as transparent black. Widening the first factor keeps the whole product
// out of int arithmetic.
RgbaImage::RgbaImage(int width, int height)
    : w(width), h(height), data(static_cast<std::size_t>(width) * height * 4, 0)
{
}

void RgbaImage::set(int x, int y, double r, double g, double b, double a)
{
    // Points outside the picture are dropped, so a shape may run over the edge.
    if (x < 0 || y < 0 || x >= w || y >= h) {
        return;
    }
    std::uint8_t* p = pixel(x, y);
    p[0] = toByte(r);
    p[1] = toByte(g);
    p[2] = toByte(b);
    p[3] = toByte(a);
}

void RgbaImage::addLight(int x, int y, double r, double g, double b)
{
    if (x < 0 || y < 0 || x >= w || y >= h) {
        return;
    }
    std::uint8_t* p = pixel(x, y);
    // The sum saturates: a byte of 200 plus 0.3 is about 1.08 and is stored as 255. Alpha is left
    // alone.
    p[0] = toByte(p[0] / 255.0 + r);
    p[1] = toByte(p[1] / 255.0 + g);
    p[2] = toByte(p[2] / 255.0 + b);
}

void RgbaImage::cutLowAlpha(int threshold)
{
    // Starts at 3 and steps by 4 to visit alpha bytes only. With threshold 8, alpha 8 becomes 0
    // and 9 stays.
    for (std::size_t i = 3; i < data.size(); i += 4) {
        if (data[i] <= threshold) {
            data[i] = 0;
        }
    }
}

void RgbaImage::bleed(int cellWidth, int cellHeight)
{
    for (int y0 = 0; y0 < h; y0 += cellHeight) {
        for (int x0 = 0; x0 < w; x0 += cellWidth) {
            // Cells at the right and bottom are cut short when the picture is not a whole number
            // of cells. Each cell is flooded alone, so one frame's colours cannot leak into the
            // next. Both cell sizes must be above 0 for the loops to advance.
            bleedRegion(x0, y0, std::min(w, x0 + cellWidth), std::min(h, y0 + cellHeight));
        }
    }
}

void RgbaImage::bleedRegion(int x0, int y0, int x1, int y1)
{
    // Breadth-first flood from every visible pixel: each transparent pixel copies the colour of the neighbour
    // that reached it first, which is a nearest visible pixel.
    const int regionW = x1 - x0;
    const int regionH = y1 - y0;
    std::vector<std::uint8_t> reached(static_cast<std::size_t>(regionW) * regionH, 0);
    std::vector<int> queue;
    // A pixel enters the queue at most once, so this capacity is enough.
    queue.reserve(reached.size());
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (pixel(x, y)[3] != 0) {
                reached[static_cast<std::size_t>(y - y0) * regionW + (x - x0)] = 1;
                queue.push_back((y - y0) * regionW + (x - x0));
            } else {
                // Old hidden colour is wiped first; a cell with no visible pixel has nothing to
                // flood from and stays black.
                std::uint8_t* p = pixel(x, y);
                p[0] = 0;
                p[1] = 0;
                p[2] = 0;
            }
        }
    }
    const int dx[4] = {1, -1, 0, 0};
    const int dy[4] = {0, 0, 1, -1};
    // The queue grows during the loop, so it is walked by index and its size is read again each
    // time.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        // Indexes are relative to the region: with a width of 10, index 23 is column 3, row 2.
        const int lx = queue[head] % regionW;
        const int ly = queue[head] / regionW;
        const std::uint8_t* from = pixel(x0 + lx, y0 + ly);
        for (int k = 0; k < 4; ++k) {
            const int nx = lx + dx[k];
            const int ny = ly + dy[k];
            if (nx < 0 || ny < 0 || nx >= regionW || ny >= regionH) {
                continue;
            }
            const std::size_t index = static_cast<std::size_t>(ny) * regionW + nx;
            if (reached[index] != 0) {
                continue;
            }
            // Marked when queued rather than when taken out, so a second neighbour cannot
            // overwrite the colour. Distance is counted in horizontal and vertical steps.
            reached[index] = 1;
            std::uint8_t* to = pixel(x0 + nx, y0 + ny);
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            queue.push_back(static_cast<int>(index));
        }
    }
}

void RgbaImage::shareFirstCellAlpha(int cellWidth, int cellHeight, int cellCount)
{
    // Cells are numbered left to right, then down: with 4 columns, cell 5 is the second cell of
    // the second row. All the cells must lie inside the picture, since pixel does not check.
    const int columns = w / cellWidth;
    for (int cell = 1; cell < cellCount; ++cell) {
        const int cx = (cell % columns) * cellWidth;
        const int cy = (cell / columns) * cellHeight;
        for (int y = 0; y < cellHeight; ++y) {
            for (int x = 0; x < cellWidth; ++x) {
                const std::uint8_t* first = pixel(x, y);
                std::uint8_t* p = pixel(cx + x, cy + y);
                // This pixel is about to become visible but has no colour of its own, so it
                // borrows that of the first cell.
                if (p[3] == 0 && first[3] != 0) {
                    p[0] = first[0];
                    p[1] = first[1];
                    p[2] = first[2];
                }
                // Copying alpha also hides whatever this cell had outside the first outline.
                p[3] = first[3];
            }
        }
    }
}

bool RgbaImage::writePng(const std::string& path) const
{
    png_image image{};
    // libpng's simplified interface requires the version to be set and the other fields to start
    // at zero.
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    // The 0 means no conversion to 8 bits, and the stride is one row of 4-byte pixels.
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, data.data(), w * 4, nullptr);
    if (ok == 0) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

bool RgbaImage::writeJpeg(const std::string& path, int quality) const
{
    // The owner closes the file on every return path.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handlers must be in place before the compressor is created, because creation can
    // already report errors.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before; quality comes after,
    // or the defaults would replace it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * 3, 0);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = pixel(x, y);
            row[static_cast<std::size_t>(x) * 3 + 0] = p[0];
            row[static_cast<std::size_t>(x) * 3 + 1] = p[1];
            row[static_cast<std::size_t>(x) * 3 + 2] = p[2];
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Finishing flushes the remaining data to the file, so the stream's error flag is tested only
    // afterwards.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    if (std::ferror(file.get()) != 0) {
        std::fprintf(stderr, "assetgen: error while writing %s\n", path.c_str());
        return false;
    }
    return true;
}
