#include "platform/ImageLoader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace {

// One read of the whole file (a stream iterator, byte by byte, takes tens of milliseconds for the explosion
// strip).
bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return false;
    }
    const std::streamoff size = in.tellg();
    if (size < 0) {
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    return static_cast<std::streamoff>(in.gcount()) == size;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    if (text.size() < suffix.size()) {
        return false;
    }
    for (size_t i = 0; i < suffix.size(); ++i) {
        const char c = text[text.size() - suffix.size() + i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != suffix[i]) {
            return false;
        }
    }
    return true;
}

// libjpeg reports fatal errors through a callback that must not return: jump back to the decoder.
struct JpegErrorManager {
    // Must stay the first member: libjpeg only knows a pointer to this part, and jpegErrorExit
    // casts it back to the whole struct.
    jpeg_error_mgr pub{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

void jpegErrorExit(j_common_ptr info)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    // The text is formatted before the jump, since the decoder reads it from the manager
    // afterwards.
    std::longjmp(manager->jump, 1);
}

void jpegSilentMessage(j_common_ptr /*info*/) {}

// A decompressor whose errors jump back to the caller's setjmp with the message kept, and whose warnings
// say nothing.
void prepareJpeg(jpeg_decompress_struct& jpeg, JpegErrorManager& manager)
{
    // Zeroed before the error manager is attached, so that jpeg_destroy_decompress finds no memory
    // manager to release if creation itself fails.
    std::memset(&jpeg, 0, sizeof(jpeg));
    jpeg.err = jpeg_std_error(&manager.pub);
    // jpeg_std_error fills in all the default callbacks, so these two replacements have to come
    // after it.
    manager.pub.error_exit = jpegErrorExit;
    manager.pub.output_message = jpegSilentMessage;
}

// Larger pictures are refused rather than decoded.
constexpr unsigned int maxSide = 16384;

enum class PictureFormat { png, jpeg, unknown };

// The first bytes decide; the extension only when those say nothing.
PictureFormat formatOf(const std::string& path, const std::vector<uint8_t>& bytes)
{
    static const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    const bool looksPng = bytes.size() >= 8 && std::memcmp(bytes.data(), pngSignature, 8) == 0;
    const bool looksJpeg = bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
    if (looksPng || (!looksJpeg && endsWith(path, ".png"))) {
        return PictureFormat::png;
    }
    if (looksJpeg || endsWith(path, ".jpg") || endsWith(path, ".jpeg")) {
        return PictureFormat::jpeg;
    }
    return PictureFormat::unknown;
}

bool readPicture(const std::string& path, std::vector<uint8_t>& bytes, std::string& error)
{
    if (!readWholeFile(path, bytes)) {
        error = path + ": cannot open the file";
        return false;
    }
    if (bytes.empty()) {
        error = path + ": the file is empty";
        return false;
    }
    return true;
}

// Compressed data never holds 0xFF 0xD9 (a 0xFF there is followed by 0): only the end marker does, near the
// end of the file.
bool endsWithJpegEndMarker(const std::vector<uint8_t>& bytes)
{
    const size_t tail = std::min<size_t>(bytes.size(), 64);
    for (size_t i = bytes.size() - tail; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xD9) {
            return true;
        }
    }
    return false;
}

uint32_t bigEndian32(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) | (static_cast<uint32_t>(p[2]) << 8)
           | static_cast<uint32_t>(p[3]);
}

// Reads the file and hands its bytes to the PNG or the JPEG reader; a failure names the file.
template <typename Png, typename Jpeg>
bool readWith(const std::string& path, std::string& error, Png png, Jpeg jpeg)
{
    std::vector<uint8_t> bytes;
    if (!readPicture(path, bytes, error)) {
        return false;
    }
    std::string reason;
    bool ok = false;
    switch (formatOf(path, bytes)) {
    case PictureFormat::png:
        ok = png(bytes, reason);
        break;
    case PictureFormat::jpeg:
        ok = jpeg(bytes, reason);
        break;
    case PictureFormat::unknown:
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
    using Bytes = std::vector<uint8_t>;
    const auto png = [&](const Bytes& bytes, std::string& reason) { return inspectPng(bytes, info, reason); };
    const auto jpeg = [&](const Bytes& bytes, std::string& reason) { return inspectJpeg(bytes, info, reason); };
    return readWith(path, error, png, jpeg);
}

bool ImageLoader::inspectPng(const std::vector<uint8_t>& bytes, ImageInfo& info, std::string& error)
{
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        error = std::string("undecodable PNG (") + png.message + ")";
        return false;
    }
    const png_uint_32 width = png.width;
    const png_uint_32 height = png.height;
    // The format read from the header has the alpha flag for an alpha channel and for a transparent colour.
    const bool opaque = (png.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    png_image_free(&png);
    if (width == 0 || height == 0 || width > maxSide || height > maxSide) {
        error = "unsupported PNG size";
        return false;
    }
    // Chunks after the signature: length, type, data, then the checksum of type and data; the last is IEND.
    size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const uint32_t length = bigEndian32(bytes.data() + at);
        if (length > 0x7FFFFFFFu || bytes.size() - at - 12 < length) {
            break;
        }
        const uint8_t* type = bytes.data() + at + 4;
        const uLong sum = crc32(crc32(0L, Z_NULL, 0), type, static_cast<uInt>(length + 4));
        if (sum != bigEndian32(type + 4 + length)) {
            error = "undecodable PNG (damaged " + std::string(reinterpret_cast<const char*>(type), 4) + " chunk)";
            return false;
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            info.width = static_cast<int>(width);
            info.height = static_cast<int>(height);
            info.opaque = opaque;
            return true;
        }
        at += 12 + static_cast<size_t>(length);
    }
    error = "undecodable PNG (the file ends early)";
    return false;
}

bool ImageLoader::inspectJpeg(const std::vector<uint8_t>& bytes, ImageInfo& info, std::string& error)
{
    jpeg_decompress_struct jpeg;
    JpegErrorManager manager;
    prepareJpeg(jpeg, manager);
    if (setjmp(manager.jump) != 0) {
        jpeg_destroy_decompress(&jpeg);
        error = std::string("undecodable JPEG (") + manager.message + ")";
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&jpeg, TRUE);
    const JDIMENSION width = jpeg.image_width;
    const JDIMENSION height = jpeg.image_height;
    jpeg_destroy_decompress(&jpeg);
    if (width == 0 || height == 0 || width > maxSide || height > maxSide) {
        error = "unsupported JPEG size";
        return false;
    }
    if (!endsWithJpegEndMarker(bytes)) {
        error = "undecodable JPEG (the file ends early)";
        return false;
    }
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    info.opaque = true;
    return true;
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
    // Tested before the header's numbers size the buffer; a side of exactly maxSide still passes.
    if (png.width == 0 || png.height == 0 || png.width > maxSide || png.height > maxSide) {
        png_image_free(&png);
        error = "unsupported PNG size";
        return false;
    }
    // The size follows from png.format, so that must be set first: at four bytes a pixel, 640 x
    // 480 takes 1,228,800 bytes.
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
    // Any fatal libjpeg error below resumes here with a nonzero value. The pixels are emptied, but
    // image keeps its former width and height.
    if (setjmp(manager.jump) != 0) {
        jpeg_destroy_decompress(&info);
        error = std::string("undecodable JPEG (") + manager.message + ")";
        pixels->clear();
        return false;
    }
    jpeg_create_decompress(&info);
    // libjpeg reads straight from bytes without copying, so the vector must stay unchanged until
    // decoding ends.
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Must stand between these two calls: reading the header sets a default colour space, and
    // starting fixes the output layout.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    pixels->assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    while (info.output_scanline < info.output_height) {
        // Each read advances output_scanline, which ends the loop and places the row: at width
        // 100, scanline 2 starts at byte 800.
        JSAMPROW row = pixels->data() + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(width) * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    image.width = width;
    image.height = height;
    return true;
}

// rgb must hold width * height * 3 bytes, top row first and without padding between rows; a 2 x 2
// picture takes 12.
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
