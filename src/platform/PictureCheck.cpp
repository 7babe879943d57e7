/*
 * Checks a picture's structure from its bytes alone. inspect reads the file and hands the bytes to
 * check, which lets formatOf pick the PNG or the JPEG walk. Each walk steps from block to block by
 * the lengths stored in the file, testing each length against the bytes left before using it. The
 * walks give a bare reason and check puts the path in front; info is written only on success.
 */
#include "platform/PictureCheck.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace {

const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// Only text is lowered, and only its ASCII letters, so suffix must be given in lower case.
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

// The casts come before the shifts: a first byte of 0x80 or more, shifted by 24 as an int, would
// reach the sign bit.
uint32_t bigEndian32(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) | (static_cast<uint32_t>(p[2]) << 8)
           | static_cast<uint32_t>(p[3]);
}

int bigEndian16(const uint8_t* p)
{
    return (p[0] << 8) | p[1];
}

// The checksum PNG chunks carry (CRC-32, polynomial 0xEDB88320, as zlib's crc32). The browser's build has
// no zlib, so both builds use this one.
uint32_t chunkChecksum(const uint8_t* data, size_t size)
{
    // Built once, on the first call. Entry n is what byte n leaves after its eight bit steps, so
    // the loop below takes a whole byte at a time.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    // The starting value and the final inversion are both part of CRC-32; without either no stored
    // checksum would match.
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// Compressed data never holds 0xFF 0xD9 (a 0xFF there is followed by 0): only the end marker does, near the
// end of the file.
bool endsWithJpegEndMarker(const std::vector<uint8_t>& bytes)
{
    // The marker may be followed by a few stray bytes, so the last 64 are searched. The minimum
    // keeps the start from wrapping below zero in a shorter file.
    const size_t tail = std::min<size_t>(bytes.size(), 64);
    for (size_t i = bytes.size() - tail; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xD9) {
            return true;
        }
    }
    return false;
}

// Compared while still unsigned: a PNG width of 0xFFFFFFFF would turn negative as an int and pass
// an upper limit.
bool sizeAllowed(uint32_t width, uint32_t height)
{
    return width > 0 && height > 0 && width <= static_cast<uint32_t>(PictureCheck::maxSide)
           && height <= static_cast<uint32_t>(PictureCheck::maxSide);
}

}  // namespace

bool PictureCheck::readFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error)
{
    // One read of the whole file (a stream iterator, byte by byte, takes tens of milliseconds for a large
    // strip).
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so its position is the file's size; -1 stands for a failed
    // open.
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
    // A short read fails here, with bytes already resized to the full size, so callers must not
    // use them after false.
    if (static_cast<std::streamoff>(in.gcount()) != size) {
        error = path + ": cannot read the file";
        return false;
    }
    return true;
}

PictureCheck::Format PictureCheck::formatOf(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const bool looksPng = bytes.size() >= 8 && std::memcmp(bytes.data(), pngSignature, 8) == 0;
    const bool looksJpeg = bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
    // A JPEG start outranks a .png name, so a JPEG called a.png is checked as JPEG. A file with
    // neither start but a .png name goes to checkPng, which then reports the missing signature.
    if (looksPng || (!looksJpeg && endsWith(path, ".png"))) {
        return Format::Png;
    }
    if (looksJpeg || endsWith(path, ".jpg") || endsWith(path, ".jpeg")) {
        return Format::Jpeg;
    }
    return Format::Unknown;
}

bool PictureCheck::check(const std::string& path, const std::vector<uint8_t>& bytes, ImageInfo& info,
                         std::string& error)
{
    std::string reason;
    bool ok = false;
    switch (formatOf(path, bytes)) {
    case Format::Png:
        ok = checkPng(bytes, info, reason);
        break;
    case Format::Jpeg:
        ok = checkJpeg(bytes, info, reason);
        break;
    case Format::Unknown:
        reason = "not a PNG or JPEG picture";
        break;
    }
    if (!ok) {
        error = path + ": " + reason;
    }
    return ok;
}

bool PictureCheck::inspect(const std::string& path, ImageInfo& info, std::string& error)
{
    std::vector<uint8_t> bytes;
    // When the read fails check is not run, so error keeps the read's own message.
    return readFile(path, bytes, error) && check(path, bytes, info, error);
}

bool PictureCheck::checkPng(const std::vector<uint8_t>& bytes, ImageInfo& info, std::string& reason)
{
    // The signature, then IHDR first: width, height, bit depth and colour type.
    if (bytes.size() < 8 || std::memcmp(bytes.data(), pngSignature, 8) != 0) {
        reason = "undecodable PNG (no PNG signature)";
        return false;
    }
    // 33 bytes: signature 8, length and type 8, header data 13, checksum 4. With these present the
    // fixed offsets below are in range.
    if (bytes.size() < 8 + 8 + 13 + 4 || bigEndian32(bytes.data() + 8) != 13
        || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        reason = "undecodable PNG (no header)";
        return false;
    }
    // The header data starts at byte 16: width at 16, height at 20, bit depth at 24, colour type
    // at 25.
    const uint32_t width = bigEndian32(bytes.data() + 16);
    const uint32_t height = bigEndian32(bytes.data() + 20);
    const uint8_t colourType = bytes[25];
    if (!sizeAllowed(width, height)) {
        reason = "unsupported PNG size";
        return false;
    }
    // An alpha channel, or a transparent colour (tRNS), can make pixels see-through.
    bool opaque = (colourType & 4) == 0;
    // Chunks after the signature: length, type, data, then the checksum of type and data; the last is IEND.
    size_t at = 8;
    // Twelve bytes are a chunk's length, type and checksum, the least it can take. This also keeps
    // the subtraction below from wrapping.
    while (at + 12 <= bytes.size()) {
        const uint32_t length = bigEndian32(bytes.data() + at);
        // The length is compared with what is left rather than added to the position, which could
        // overflow where size_t has 32 bits. The upper limit also keeps length + 4 within range.
        if (length > 0x7FFFFFFFu || bytes.size() - at - 12 < length) {
            break;
        }
        const uint8_t* type = bytes.data() + at + 4;
        // For the header chunk the type is at byte 12, so 17 bytes are summed and the stored
        // checksum is read at byte 29.
        if (chunkChecksum(type, length + 4) != bigEndian32(type + 4 + length)) {
            reason = "undecodable PNG (damaged " + std::string(reinterpret_cast<const char*>(type), 4) + " chunk)";
            return false;
        }
        if (std::memcmp(type, "tRNS", 4) == 0) {
            opaque = false;
        }
        // Success is only reached here; bytes after this chunk are not looked at.
        if (std::memcmp(type, "IEND", 4) == 0) {
            info.width = static_cast<int>(width);
            info.height = static_cast<int>(height);
            info.opaque = opaque;
            return true;
        }
        at += 12 + static_cast<size_t>(length);
    }
    reason = "undecodable PNG (the file ends early)";
    return false;
}

// The loop ends only by a return. Each pass moves at forward by at least the marker byte, so it
// cannot run for ever on a damaged file.
bool PictureCheck::checkJpeg(const std::vector<uint8_t>& bytes, ImageInfo& info, std::string& reason)
{
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
        reason = "undecodable JPEG (no JPEG start marker)";
        return false;
    }
    // Marker segments after the start: 0xFF, the marker, then a two-byte length that counts itself. The
    // frame header (SOF0 to SOF15 but DHT, JPG and DAC) gives the size; it comes before the scan's data.
    size_t at = 2;
    while (true) {
        // A marker may be preceded by any number of 0xFF fill bytes; all are skipped.
        while (at < bytes.size() && bytes[at] == 0xFF) {
            ++at;
        }
        // Without a 0xFF just before it, this byte is no marker: the previous length led to the
        // wrong place. at starts at 2, so at - 1 is valid.
        if (at >= bytes.size() || bytes[at - 1] != 0xFF) {
            reason = "undecodable JPEG (the header ends early)";
            return false;
        }
        const uint8_t marker = bytes[at++];
        // These markers stand alone, with no length after them; reading one would take the next
        // marker's bytes for it.
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) {
            reason = "undecodable JPEG (no frame header before the picture data)";
            return false;
        }
        if (at + 2 > bytes.size()) {
            reason = "undecodable JPEG (the header ends early)";
            return false;
        }
        const int length = bigEndian16(bytes.data() + at);
        // A length below 2 could not cover its own two bytes, and 0 would leave at standing on the
        // length.
        if (length < 2 || at + static_cast<size_t>(length) > bytes.size()) {
            reason = "undecodable JPEG (the header ends early)";
            return false;
        }
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            // Eight bytes: length 2, sample precision 1, height 2, width 2, component count 1.
            // Height therefore comes first, at offset 3, and width at 5.
            if (length < 8) {
                reason = "undecodable JPEG (damaged frame header)";
                return false;
            }
            const uint32_t height = static_cast<uint32_t>(bigEndian16(bytes.data() + at + 3));
            const uint32_t width = static_cast<uint32_t>(bigEndian16(bytes.data() + at + 5));
            if (!sizeAllowed(width, height)) {
                reason = "unsupported JPEG size";
                return false;
            }
            if (!endsWithJpegEndMarker(bytes)) {
                reason = "undecodable JPEG (the file ends early)";
                return false;
            }
            info.width = static_cast<int>(width);
            info.height = static_cast<int>(height);
            // A JPEG frame has no transparency to look for.
            info.opaque = true;
            return true;
        }
        at += static_cast<size_t>(length);
    }
}
