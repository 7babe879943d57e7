// The browser's pictures: PNG and JPEG decoded in WebAssembly by stb_image (Debian's libstb-dev), which gives
// the same PNG pixels as libpng.
#include "platform/ImageLoader.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

#include "platform/Files.h"
#include "platform/PictureCheck.h"
#include "platform/web/WebInternal.h"

bool ImageLoader::load(const std::string& path, DecodedImage& image, std::string& error)
{
    // A picture wanted before the rest of the data has arrived: no frame runs until it has.
    AwaitedFile awaited;
    if (awaitedFile(path, awaited)) {
        awaitAllData();
    }
    std::vector<uint8_t> bytes;
    if (!PictureCheck::readFile(path, bytes, error)) {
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
    // The same check as the desktop's: a damaged picture is refused here too, with the same words.
    return PictureCheck::inspect(path, info, error);
}

bool ImageLoader::writeRgbPng(const std::string& path, int /*width*/, int /*height*/,
                              const std::vector<uint8_t>& /*rgb*/, std::string& error)
{
    // The page keeps its screenshots itself (see saveScreenshot).
    error = path + ": the browser's build writes no pictures";
    return false;
}
