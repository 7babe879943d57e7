// The check of a PNG or JPEG file that both back ends make before a picture is used, with no decoder: the
// header gives the size (refused beyond the limit), and the file is whole (every PNG chunk present with
// its checksum right, up to IEND; the JPEG end marker present). The desktop and the browser refuse a
// damaged picture alike, with the same words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the check of a picture file learns without decoding its pixels.
struct ImageInfo {
    int width = 0;
    int height = 0;
    // No pixel can be see-through: a JPEG, or a PNG with neither an alpha channel nor a transparent colour.
    bool opaque = false;
};

class PictureCheck {
public:
    enum class Format { Png, Jpeg, Unknown };

    // Larger pictures are refused rather than decoded.
    static constexpr int maxSide = 16384;

    // Reads the whole file; false with a reason naming it when it cannot be read or is empty.
    static bool readFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
    // The first bytes decide; the extension only when those say nothing.
    static Format formatOf(const std::string& path, const std::vector<uint8_t>& bytes);
    // Checks the file's bytes (see above) and learns its size and whether it is opaque. On failure returns
    // false with the reason, the file named, in error.
    static bool check(const std::string& path, const std::vector<uint8_t>& bytes, ImageInfo& info,
                      std::string& error);
    // Reads and checks the file.
    static bool inspect(const std::string& path, ImageInfo& info, std::string& error);

private:
    static bool checkPng(const std::vector<uint8_t>& bytes, ImageInfo& info, std::string& reason);
    static bool checkJpeg(const std::vector<uint8_t>& bytes, ImageInfo& info, std::string& reason);
};
