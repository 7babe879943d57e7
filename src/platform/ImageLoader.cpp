#include "platform/ImageLoader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <jpeglib.h>
#include <png.h>

#include "platform/PictureCheck.h"

namespace {

// libjpeg reports fatal errors through a callback that must not return: jump back to the decoder.
struct JpegErrorManager {
    jpeg_error_mgr pub{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

void jpegErrorExit(j_common_ptr info)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void jpegSilentMessage(j_common_ptr /*info*/) {}

// A decompressor whose errors jump back to the caller's setjmp with the message kept, and whose warnings
// say nothing.
void prepareJpeg(jpeg_decompress_struct& jpeg, JpegErrorManager& manager)
{
    std::memset(&jpeg, 0, sizeof(jpeg));
    jpeg.err = jpeg_std_error(&manager.pub);
    manager.pub.error_exit = jpegErrorExit;
    manager.pub.output_message = jpegSilentMessage;
}

constexpr unsigned int maxSide = PictureCheck::maxSide;

// Reads the file and hands its bytes to the PNG or the JPEG reader; a failure names the file.
template <typename Png, typename Jpeg>
bool readWith(const std::string& path, std::string& error, Png png, Jpeg jpeg)
{
    std::vector<uint8_t> bytes;
    if (!PictureCheck::readFile(path, bytes, error)) {
        return false;
    }
    std::string reason;
    bool ok = false;
    switch (PictureCheck::formatOf(path, bytes)) {
    case PictureCheck::Format::Png:
        ok = png(bytes, reason);
        break;
    case PictureCheck::Format::Jpeg:
        ok = jpeg(bytes, reason);
        break;
    case PictureCheck::Format::Unknown:
        reason = "not a PNG or JPEG picture";
        break;
    }
    if (!ok) {
        error = path + ": " + reason;
    }
    return ok;
}

}  // namespace

bool ImageLoader::load(const std::string& path, DecodedImage& image, std::string& error)
{
    using Bytes = std::vector<uint8_t>;
    const auto png = [&](const Bytes& bytes, std::string& reason) { return decodePng(bytes, image, reason); };
    const auto jpeg = [&](const Bytes& bytes, std::string& reason) { return decodeJpeg(bytes, image, reason); };
    return readWith(path, error, png, jpeg);
}

bool ImageLoader::inspect(const std::string& path, ImageInfo& info, std::string& error)
{
    return PictureCheck::inspect(path, info, error);
}

bool ImageLoader::decodePng(const std::vector<uint8_t>& bytes, DecodedImage& image, std::string& error)
{
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        error = std::string("undecodable PNG (") + png.message + ")";
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    if (png.width == 0 || png.height == 0 || png.width > maxSide || png.height > maxSide) {
        png_image_free(&png);
        error = "unsupported PNG size";
        return false;
    }
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) == 0) {
        error = std::string("undecodable PNG (") + png.message + ")";
        png_image_free(&png);
        return false;
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba = std::move(pixels);
    return true;
}

bool ImageLoader::decodeJpeg(const std::vector<uint8_t>& bytes, DecodedImage& image, std::string& error)
{
    jpeg_decompress_struct info;
    JpegErrorManager manager;
    prepareJpeg(info, manager);
    // Everything that must survive the jump lives outside this frame's locals that change after setjmp.
    std::vector<uint8_t>* const pixels = &image.rgba;
    if (setjmp(manager.jump) != 0) {
        jpeg_destroy_decompress(&info);
        error = std::string("undecodable JPEG (") + manager.message + ")";
        pixels->clear();
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    pixels->assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels->data() + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(width) * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    image.width = width;
    image.height = height;
    return true;
}

bool ImageLoader::writeRgbPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
                              std::string& error)
{
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr) == 0) {
        error = path + ": " + png.message;
        return false;
    }
    return true;
}
