// Decoding of PNG and JPEG pictures into plain RGBA pixels, a cheap check of such a file that decodes no
// pixels, and writing of PNG screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/PictureCheck.h"

struct DecodedImage {
    int width = 0;
    int height = 0;
    // Rows top-down, 4 bytes per pixel (R, G, B, A), alpha not premultiplied.
    std::vector<uint8_t> rgba;
};

class ImageLoader {
public:
    // Reads a PNG or JPEG file, chosen by its first bytes (the extension only when those say nothing).
    // On failure returns false and puts the reason into error.
    static bool load(const std::string& path, DecodedImage& image, std::string& error);
    // Checks a PNG or JPEG file without decoding its pixels: the header is valid and gives the size, and the
    // file is whole (every PNG chunk present with its checksum right; the JPEG end marker present). Reads
    // the file once, which costs far less than decoding it. On failure returns false and puts the reason
    // into error, as load does. The check is the same in both back ends (PictureCheck).
    static bool inspect(const std::string& path, ImageInfo& info, std::string& error);
    // Writes rows top-down of 3 bytes per pixel (R, G, B) as an 8-bit RGB PNG.
    static bool writeRgbPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
                            std::string& error);

private:
    static bool decodePng(const std::vector<uint8_t>& bytes, DecodedImage& image, std::string& error);
    static bool decodeJpeg(const std::vector<uint8_t>& bytes, DecodedImage& image, std::string& error);
};
