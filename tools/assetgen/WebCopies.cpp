/*
 * Writes palette copies of the large pictures under another directory, keeping their folder
 * layout, once generateWebMusic has succeeded. Each picture is read to RGBA, reduced and written,
 * then compared with its original. The comparison only feeds the printed line: no difference,
 * however large, rejects a copy. The first picture that cannot be read or written ends the run,
 * and copies already made stay.
 */
#include "WebCopies.h"

#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <vector>

#include "sounds/Sounds.h"

namespace {

// Pictures of this name, at the top of the data directory or in a language's folder, get a copy.
const std::regex bigPictures(R"((explosion|help|finalwin|lost|cutscene[0-9]+)\.png)");

// Pixels are packed row by row, four bytes each in the order red, green, blue, alpha, so rgba
// holds width * height * 4 bytes.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

bool readPng(const std::string& path, Picture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        std::fprintf(stderr, "assetgen: cannot read %s: %s\n", path.c_str(), image.message);
        return false;
    }
    // Must be set before PNG_IMAGE_SIZE, which depends on it; png_image_finish_read then converts
    // whatever the file holds to these four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "assetgen: cannot decode %s: %s\n", path.c_str(), image.message);
        return false;
    }
    return true;
}

// The copy as a palette PNG; `back` receives its pixels as RGBA for the comparison.
bool writePalettePng(const std::string& path, const Picture& picture, Picture& back)
{
    liq_attr* attributes = liq_attr_create();
    // The slowest and best search; the same input always gives the same palette.
    liq_set_speed(attributes, 1);
    // The library keeps a pointer to these pixels and does not copy them, so the picture must
    // outlive the image.
    liq_image* image = liq_image_create_rgba(attributes, picture.rgba.data(), picture.width, picture.height, 0);
    liq_result* result = nullptr;
    if (image == nullptr || liq_image_quantize(image, attributes, &result) != LIQ_OK) {
        std::fprintf(stderr, "assetgen: cannot find a palette for %s\n", path.c_str());
        liq_image_destroy(image);
        liq_attr_destroy(attributes);
        return false;
    }
    liq_set_dithering_level(result, 1.0f);
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(picture.width) * picture.height);
    liq_write_remapped_image(result, image, indices.data(), indices.size());
    // Fetched after the remapping, which may still adjust the palette.
    const liq_palette* palette = liq_get_palette(result);
    std::vector<std::uint8_t> colours(static_cast<std::size_t>(palette->count) * 4);
    for (unsigned i = 0; i < palette->count; ++i) {
        colours[i * 4 + 0] = palette->entries[i].r;
        colours[i * 4 + 1] = palette->entries[i].g;
        colours[i * 4 + 2] = palette->entries[i].b;
        colours[i * 4 + 3] = palette->entries[i].a;
    }
    // Fully transparent pixels share one entry: give it the mean colour of the faint edges, so that smoothed
    // scaling pulls no dark fringe into them (the desktop's pictures bleed the edge colours instead).
    double sum[3] = {0.0, 0.0, 0.0};
    double count = 0.0;
    for (std::size_t p = 0; p < indices.size(); ++p) {
        const std::uint8_t alpha = picture.rgba[p * 4 + 3];
        if (alpha > 0 && alpha < 96) {
            for (int c = 0; c < 3; ++c) {
                sum[c] += picture.rgba[p * 4 + c];
            }
            count += 1.0;
        }
    }
    // With no faint pixel (alpha 1 to 95) the count is 0: the loop is skipped, which avoids
    // dividing by zero, and the entries keep their colours. Otherwise faint reds of 100 and 200
    // give 150. Alpha stays 0, so unscaled the pixels look the same.
    for (unsigned i = 0; i < palette->count && count > 0.0; ++i) {
        if (colours[i * 4 + 3] == 0) {
            for (int c = 0; c < 3; ++c) {
                colours[i * 4 + c] = static_cast<std::uint8_t>(std::lround(sum[c] / count));
            }
        }
    }
    back.width = picture.width;
    back.height = picture.height;
    back.rgba.resize(picture.rgba.size());
    // Built from the changed colours, so the comparison sees what the file will hold.
    for (std::size_t p = 0; p < indices.size(); ++p) {
        for (int c = 0; c < 4; ++c) {
            back.rgba[p * 4 + c] = colours[indices[p] * 4 + c];
        }
    }
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(picture.width);
    out.height = static_cast<png_uint_32>(picture.height);
    // One byte per pixel selects a palette entry, so a row of the index buffer is as long as the
    // picture is wide.
    out.format = PNG_FORMAT_RGBA_COLORMAP;
    out.colormap_entries = palette->count;
    const int ok = png_image_write_to_file(&out, path.c_str(), 0, indices.data(), picture.width, colours.data());
    // The outcome is kept in ok so that the library's objects are released whether or not the
    // write succeeded.
    liq_result_destroy(result);
    liq_image_destroy(image);
    liq_attr_destroy(attributes);
    if (ok == 0) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), out.message);
        return false;
    }
    return true;
}

// PSNR and the largest difference of the pixels as they look: colours premultiplied by their alpha (a
// see-through pixel's colour shows only as much as it is opaque), and the alpha itself.
void compare(const Picture& a, const Picture& b, double& psnr, int& largest)
{
    double squares = 0.0;
    largest = 0;
    for (std::size_t p = 0; p + 3 < a.rgba.size(); p += 4) {
        for (int c = 0; c < 4; ++c) {
            // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives (25600 + 127)
            // / 255 = 100. At alpha 0 the result is 0 for every colour, so recoloured transparent
            // entries count as no difference.
            const int va = c == 3 ? a.rgba[p + 3] : (a.rgba[p + c] * a.rgba[p + 3] + 127) / 255;
            const int vb = c == 3 ? b.rgba[p + 3] : (b.rgba[p + c] * b.rgba[p + 3] + 127) / 255;
            const int d = std::abs(va - vb);
            squares += static_cast<double>(d) * d;
            largest = std::max(largest, d);
        }
    }
    // A difference of 1 in every channel gives a mean square of 1 and about 48.1 dB. Equal or
    // empty pictures give 0, for which the next line returns infinity instead of dividing by zero.
    const double mse = a.rgba.empty() ? 0.0 : squares / static_cast<double>(a.rgba.size());
    psnr = mse > 0.0 ? 10.0 * std::log10(255.0 * 255.0 / mse) : INFINITY;
}

}  // namespace

bool generateWebCopies(const std::string& dataDir, const std::string& outDir)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(outDir, error);
    if (!generateWebMusic(dataDir, outDir)) {
        return false;
    }
    std::vector<fs::path> pictures;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dataDir, error)) {
        // The whole name has to match: "cutscene12.png" is taken, "cutscene.png" and "help2.png"
        // are not. Paths are gathered and sorted before a picture is written, so the order does
        // not depend on the file system.
        if (entry.is_regular_file() && std::regex_match(entry.path().filename().string(), bigPictures)) {
            pictures.push_back(entry.path());
        }
    }
    std::sort(pictures.begin(), pictures.end());
    for (const fs::path& path : pictures) {
        // Keeping the path below the data directory stops pictures of the same name in two
        // language folders from overwriting each other.
        const fs::path relative = fs::relative(path, dataDir);
        const fs::path target = fs::path(outDir) / relative;
        fs::create_directories(target.parent_path(), error);
        Picture picture;
        Picture copy;
        if (!readPng(path.string(), picture) || !writePalettePng(target.string(), picture, copy)) {
            return false;
        }
        double psnr = 0.0;
        int largest = 0;
        compare(picture, copy, psnr, largest);
        std::printf("web copy %s: %ju -> %ju bytes, PSNR %.1f dB, largest channel difference %d\n",
                    relative.string().c_str(), static_cast<std::uintmax_t>(fs::file_size(path, error)),
                    static_cast<std::uintmax_t>(fs::file_size(target, error)), psnr, largest);
    }
    return true;
}
