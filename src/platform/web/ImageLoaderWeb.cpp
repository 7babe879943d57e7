// The browser's pictures: PNG and JPEG decoded in WebAssembly by stb_image (Debian's libstb-dev), which gives
// the same PNG pixels as libpng.
#include "platform/ImageLoader.h"

#include <cstring>
#include <fstream>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

#include "platform/Files.h"
#include "platform/web/WebInternal.h"

namespace {

// Larger pictures are refused rather than decoded.
constexpr int maxSide = 16384;

bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        error = path + ": cannot open the file";
        return false;
    }
    if (size == 0) {
        error = path + ": the file is empty";
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (static_cast<std::streamoff>(in.gcount()) != size) {
        error = path + ": cannot read the file";
        return false;
    }
    return true;
}

bool isPng(const std::vector<uint8_t>& bytes)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

// A PNG can have see-through pixels when its colour type has alpha, or it has a transparent colour.
bool pngOpaque(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() < 26 || (bytes[25] & 4) != 0) {
        return false;
    }
    size_t at = 8;
    while (at + 8 <= bytes.size()) {
        const uint32_t length = (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16)
                                | (uint32_t{bytes[at + 2]} << 8) | uint32_t{bytes[at + 3]};
        const char* type = reinterpret_cast<const char*>(bytes.data() + at + 4);
        if (std::memcmp(type, "tRNS", 4) == 0) {
            return false;
        }
        if (std::memcmp(type, "IDAT", 4) == 0 || length > bytes.size()) {
            return true;
        }
        at += 12 + static_cast<size_t>(length);
    }
    return true;
}

}  // namespace

bool ImageLoader::load(const std::string& path, DecodedImage& image, std::string& error)
{
    // A picture wanted before the rest of the data has arrived: no frame runs until it has.
    AwaitedFile awaited;
    if (awaitedFile(path, awaited)) {
        awaitAllData();
    }
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes, error)) {
        return false;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        error = path + ": undecodable picture (" + stbi_failure_reason() + ")";
        return false;
    }
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return true;
}

bool ImageLoader::inspect(const std::string& path, ImageInfo& info, std::string& error)
{
    // A picture still on its way is known by the index that came first; it is decoded once it is here.
    AwaitedFile awaited;
    if (awaitedFile(path, awaited) && awaited.picture) {
        info.width = awaited.width;
        info.height = awaited.height;
        info.opaque = awaited.opaque;
        return true;
    }
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes, error)) {
        return false;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) == 0) {
        error = path + ": not a PNG or JPEG picture (" + stbi_failure_reason() + ")";
        return false;
    }
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
        error = path + ": unsupported picture size";
        return false;
    }
    info.width = width;
    info.height = height;
    info.opaque = isPng(bytes) ? pngOpaque(bytes) : true;
    return true;
}

bool ImageLoader::writeRgbPng(const std::string& path, int /*width*/, int /*height*/,
                              const std::vector<uint8_t>& /*rgb*/, std::string& error)
{
    // The page keeps its screenshots itself (see saveScreenshot).
    error = path + ": the browser's build writes no pictures";
    return false;
}
