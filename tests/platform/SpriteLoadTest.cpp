#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <zlib.h>

#include "DrawTestSupport.h"
#include "platform/PictureCheck.h"
#include "platform/Platform.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/SpriteData.h"
#include "platform/SpriteDecoder.h"

namespace {

// 3 x 2 RGBA picture: red, green, blue / yellow at half alpha, cyan fully transparent, magenta.
const std::vector<uint8_t> stripPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9d, 0x74, 0x66,
    0x1a, 0x00, 0x00, 0x00, 0x17, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0xf0,
    0x1f, 0x0c, 0x19, 0xfe, 0xff, 0x07, 0xa1, 0x06, 0x30, 0x0d, 0x24, 0x00, 0xa0, 0xfd, 0x0d, 0x74,
    0x53, 0x3a, 0x89, 0xa4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

// 8 x 8 JPEG of one colour, (200, 40, 40).
const std::vector<uint8_t> tinyJpeg = {
    0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01,
    0x00, 0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x02, 0x01, 0x01, 0x01, 0x01, 0x01, 0x02,
    0x01, 0x01, 0x01, 0x02, 0x02, 0x02, 0x02, 0x02, 0x04, 0x03, 0x02, 0x02, 0x02, 0x02, 0x05, 0x04,
    0x04, 0x03, 0x04, 0x06, 0x05, 0x06, 0x06, 0x06, 0x05, 0x06, 0x06, 0x06, 0x07, 0x09, 0x08, 0x06,
    0x07, 0x09, 0x07, 0x06, 0x06, 0x08, 0x0b, 0x08, 0x09, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x06, 0x08,
    0x0b, 0x0c, 0x0b, 0x0a, 0x0c, 0x09, 0x0a, 0x0a, 0x0a, 0xff, 0xdb, 0x00, 0x43, 0x01, 0x02, 0x02,
    0x02, 0x02, 0x02, 0x02, 0x05, 0x03, 0x03, 0x05, 0x0a, 0x07, 0x06, 0x07, 0x0a, 0x0a, 0x0a, 0x0a,
    0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a,
    0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a,
    0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0xff, 0xc0,
    0x00, 0x11, 0x08, 0x00, 0x08, 0x00, 0x08, 0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11,
    0x01, 0xff, 0xc4, 0x00, 0x1f, 0x00, 0x00, 0x01, 0x05, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09,
    0x0a, 0x0b, 0xff, 0xc4, 0x00, 0xb5, 0x10, 0x00, 0x02, 0x01, 0x03, 0x03, 0x02, 0x04, 0x03, 0x05,
    0x05, 0x04, 0x04, 0x00, 0x00, 0x01, 0x7d, 0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21,
    0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23,
    0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17,
    0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a,
    0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a,
    0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
    0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99,
    0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7,
    0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5,
    0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1,
    0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa, 0xff, 0xc4, 0x00, 0x1f, 0x01, 0x00, 0x03,
    0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01,
    0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0xff, 0xc4, 0x00, 0xb5, 0x11, 0x00,
    0x02, 0x01, 0x02, 0x04, 0x04, 0x03, 0x04, 0x07, 0x05, 0x04, 0x04, 0x00, 0x01, 0x02, 0x77, 0x00,
    0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13,
    0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15,
    0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27,
    0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
    0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
    0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88,
    0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6,
    0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4,
    0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9,
    0xfa, 0xff, 0xda, 0x00, 0x0c, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00, 0xf9,
    0x7e, 0x8a, 0x28, 0xaf, 0xc4, 0xcf, 0xf5, 0x00, 0xff, 0xd9,
};

// Appends four bytes, highest first, the order PNG uses for lengths, sizes and checksums.
void appendBigEndian(std::vector<uint8_t>& to, uint32_t value)
{
    // The shifts are 24, 16, 8 and 0, and the cast keeps the low eight bits of each: 20000
    // (0x4E20) is written as 00 00 4E 20.
    for (int shift = 24; shift >= 0; shift -= 8) {
        to.push_back(static_cast<uint8_t>(value >> shift));
    }
}

// A PNG made of these chunks (type, data), each with zlib's checksum; the pixel data is never decoded.
std::vector<uint8_t> pngOf(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& chunks)
{
    // The eight signature bytes that start every PNG are borrowed from the real picture.
    std::vector<uint8_t> png(stripPng.begin(), stripPng.begin() + 8);
    for (const auto& [type, data] : chunks) {
        // The length counts the data alone, not the type or the checksum, so an IEND without data
        // gets a length of 0.
        appendBigEndian(png, static_cast<uint32_t>(data.size()));
        // The checksum covers type and data together, so both are joined in one buffer first. That
        // buffer is not empty even for IEND, because it still holds the four letters of the type.
        std::vector<uint8_t> body(type.begin(), type.end());
        body.insert(body.end(), data.begin(), data.end());
        png.insert(png.end(), body.begin(), body.end());
        appendBigEndian(png, static_cast<uint32_t>(crc32(0L, body.data(), static_cast<uInt>(body.size()))));
    }
    return png;
}

// Builds the 13 data bytes of an IHDR chunk: two four-byte sizes, then five single bytes.
std::vector<uint8_t> header(uint32_t width, uint32_t height, uint8_t colourType)
{
    std::vector<uint8_t> data;
    appendBigEndian(data, width);
    appendBigEndian(data, height);
    // Eight bits a channel, the colour type, then the standard compression and filter methods and
    // no interlacing. Colour type 2, used below, is RGB without an alpha channel.
    data.insert(data.end(), {8, colourType, 0, 0, 0});
    return data;
}

// Gives each test a folder to write pictures into; no display is opened here, as these tests only
// load files and read pixels.
class SpriteFiles : public ::testing::Test {
protected:
    void SetUp() override { dir = scratchDirectory(); }
    // The overload with an error code does not throw for a filesystem error, so a failed removal
    // does not fail the test.
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Writes the bytes unchanged and returns the full path. The stream is closed when the function
    // returns, so the file is complete before a caller loads it; with no bytes an empty file is
    // made.
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        const std::string path = dir + name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Has to end in a slash, because names are appended to it directly.
    std::string dir;
};

}  // namespace

TEST_F(SpriteFiles, LoadsPngPixelsAsArgb)
{
    const Sprite sprite = loadSprite(write("strip.png", stripPng));
    ASSERT_TRUE(sprite) << lastLoadError();
    EXPECT_EQ(spriteWidth(sprite), 3);
    EXPECT_EQ(spriteHeight(sprite), 2);
    EXPECT_EQ(spriteFrames(sprite), 1);
    // Colours read as 0xAARRGGBB: opaque red at the top left is 0xFFFF0000, and the blue two
    // pixels to its right is 0xFF0000FF.
    EXPECT_EQ(readPixel(sprite, 0, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(readPixel(sprite, 0, 2, 0), 0xFF0000FFu);
    // Alpha is kept as stored, colour not premultiplied.
    EXPECT_EQ(readPixel(sprite, 0, 0, 1), 0x80FFFF00u);
    // Even a fully transparent pixel keeps its colour: cyan with alpha 0 reads as 0x0000FFFF, not
    // as 0.
    EXPECT_EQ(readPixel(sprite, 0, 1, 1), 0x0000FFFFu);
}

TEST_F(SpriteFiles, LoadsJpegOpaque)
{
    // The content decides, not the name.
    const Sprite sprite = loadSprite(write("sky.png", tinyJpeg));
    ASSERT_TRUE(sprite) << lastLoadError();
    EXPECT_EQ(spriteWidth(sprite), 8);
    const uint32_t pixel = readPixel(sprite, 0, 4, 4);
    // JPEG has no alpha channel, so the loader has to fill in 0xFF.
    EXPECT_EQ(pixel >> 24, 0xFFu);
    // JPEG is lossy, so each channel may be up to 4 away from the colour the picture was made
    // with.
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 200, 4);
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), 40, 4);
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 40, 4);
}

// Each case is a different way for a load to fail. The result must be an empty sprite, and the
// message must hold both the full path and a word or two that tell this failure from the others.
TEST_F(SpriteFiles, FailuresNameTheFileAndTheReason)
{
    // Only the start of each picture is kept: 40 of the PNG's 80 bytes, and 200 bytes of the JPEG.
    std::vector<uint8_t> truncated(stripPng.begin(), stripPng.begin() + 40);
    std::vector<uint8_t> brokenJpeg(tinyJpeg.begin(), tinyJpeg.begin() + 200);
    // Headers intact, the rest not: found by the check at load time, before any pixel is decoded.
    std::vector<uint8_t> damagedData = stripPng;
    // Flips a single bit inside the IDAT data, so the stored checksum no longer matches.
    damagedData[45] ^= 0x10;
    // An IEND chunk takes 12 bytes (length, type and checksum, four each), so exactly the closing
    // chunk is dropped and the pixel data stays whole.
    const std::vector<uint8_t> noEnd(stripPng.begin(), stripPng.end() - 12);
    // Takes away the two-byte end marker and the last four bytes before it.
    const std::vector<uint8_t> cutJpeg(tinyJpeg.begin(), tinyJpeg.end() - 6);
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    struct Case {
        std::string path;
        std::string reason;
    };
    // The calls to write() run while this list is built, so every file but missing.png exists
    // before the first load.
    const std::vector<Case> cases = {
        {dir + "missing.png", "cannot open"},
        {write("cut.png", truncated), "PNG"},
        {write("cut.jpg", brokenJpeg), "JPEG"},
        {write("note.png", text), "PNG"},
        {write("empty.png", {}), "empty"},
        {write("damaged.png", damagedData), "damaged IDAT"},
        {write("noend.png", noEnd), "ends early"},
        {write("cut2.jpg", cutJpeg), "ends early"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(loadSprite(c.path)) << c.path;
        // The message is read straight after the failed load, before the next case can replace it.
        EXPECT_NE(lastLoadError().find(c.path), std::string::npos) << lastLoadError();
        EXPECT_NE(lastLoadError().find(c.reason), std::string::npos) << lastLoadError();
    }
}

// The check both builds make before a picture is used, on the bytes alone (no decoder): the size, whether
// it can be see-through, and damage the decoders may not notice.
TEST(PictureCheck, ReadsTheHeaderAndRefusesWhatIsDamagedOrTooLarge)
{
    // Three arbitrary bytes will do as IDAT data, because the check compares checksums and does
    // not unpack the pixels.
    const std::vector<uint8_t> pixels = {1, 2, 3};
    std::vector<uint8_t> checksumOnly = stripPng;
    // The IDAT chunk's checksum, its data intact.
    checksumOnly[stripPng.size() - 12 - 1] ^= 0x01;
    std::vector<uint8_t> flatJpeg = tinyJpeg;
    // The frame header's height (SOF0 at 0x9e: marker, length, precision, height).
    flatJpeg[0xa3] = 0;
    flatJpeg[0xa4] = 0;
    // 100 bytes stop short of the frame header at 0x9e (158), so the size is never reached.
    const std::vector<uint8_t> headerCut(tinyJpeg.begin(), tinyJpeg.begin() + 100);
    // Just the start and end markers: complete as a file, but with nothing in it that gives a
    // size.
    const std::vector<uint8_t> noFrame = {0xff, 0xd8, 0xff, 0xd9};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        // Empty: accepted with this size and opacity.
        std::string reason;
        // These three are compared only for accepted pictures; refused cases leave them at their
        // defaults.
        int width = 0;
        int height = 0;
        bool opaque = false;
    };
    // The two 40 x 30 pictures differ only in the tRNS chunk. Without it an RGB picture is opaque;
    // with it one colour counts as transparent, so opaque must be false although the colour type
    // is the same.
    const std::vector<Case> cases = {
        {"strip.png", stripPng, "", 3, 2, false},
        {"rgb.png", pngOf({{"IHDR", header(40, 30, 2)}, {"IDAT", pixels}, {"IEND", {}}}), "", 40, 30, true},
        {"keyed.png", pngOf({{"IHDR", header(40, 30, 2)}, {"tRNS", {0, 0, 0, 0, 0, 0}}, {"IDAT", pixels}, {"IEND", {}}}),
         "", 40, 30, false},
        {"wide.png", pngOf({{"IHDR", header(20000, 30, 2)}, {"IDAT", pixels}, {"IEND", {}}}), "unsupported PNG size"},
        {"sum.png", checksumOnly, "damaged IDAT chunk"},
        {"noheader.png", pngOf({{"IDAT", pixels}, {"IEND", {}}}), "no header"},
        {"sky.jpg", tinyJpeg, "", 8, 8, true},
        {"flat.jpg", flatJpeg, "unsupported JPEG size"},
        {"cut.jpg", headerCut, "header ends early"},
        {"empty.jpg", noFrame, "no frame header"},
    };
    for (const Case& c : cases) {
        ImageInfo info;
        std::string error;
        const bool ok = PictureCheck::check(c.name, c.bytes, info, error);
        if (c.reason.empty()) {
            ASSERT_TRUE(ok) << c.name << ": " << error;
            EXPECT_EQ(info.width, c.width) << c.name;
            EXPECT_EQ(info.height, c.height) << c.name;
            EXPECT_EQ(info.opaque, c.opaque) << c.name;
        } else {
            EXPECT_FALSE(ok) << c.name;
            // Searching backwards from position 0 can match only at the start, so this demands
            // that the message begins with the name, a colon and a space.
            EXPECT_EQ(error.rfind(std::string(c.name) + ": ", 0), 0u) << error;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

TEST_F(SpriteFiles, FrameStripCutsCellsRowByRowFromTheFirstCell)
{
    // Cells of 1 x 1, starting at cell 1, four of them. The 3 x 2 picture numbers its cells 0 to 2
    // in the top row and 3 to 5 below, so cells 1 to 4 are green, blue, yellow and cyan; red and
    // magenta are left out.
    const Sprite strip = loadFrameStrip(write("strip.png", stripPng), 1, 1, 1, 4);
    ASSERT_TRUE(strip) << lastLoadError();
    EXPECT_EQ(spriteFrames(strip), 4);
    EXPECT_EQ(spriteWidth(strip), 1);
    EXPECT_EQ(spriteHeight(strip), 1);
    const uint32_t expected[4] = {0xFF00FF00u, 0xFF0000FFu, 0x80FFFF00u, 0x0000FFFFu};
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(readPixel(strip, frame, 0, 0), expected[frame]) << "frame " << frame;
    }
    // Only the cells asked for are frames.
    EXPECT_EQ(readPixel(strip, 4, 0, 0), 0u);

    // Collision looks at the frame asked for: frame 3 is see-through; a frame past the end is clamped.
    const Sprite dot = createSprite(1, 1);
    writePixel(dot, 0, 0, 0, 0xFFFFFFFFu);
    // Frame 2 is yellow at half alpha, which is enough to count as a hit.
    EXPECT_TRUE(spritesOverlap(strip, 0, 0, 2, dot, 0, 0, 0));
    EXPECT_FALSE(spritesOverlap(strip, 0, 0, 3, dot, 0, 0, 0));
    // Frame 9 is clamped to the last frame, 3, which is see-through, so the answer is again no.
    EXPECT_FALSE(spritesOverlap(strip, 0, 0, 9, dot, 0, 0, 0));
}

TEST_F(SpriteFiles, FrameStripLargerThanThePictureIsRefused)
{
    const std::string path = write("strip.png", stripPng);
    // Starting at cell 3, four cells would need 3 to 6, but the picture ends at cell 5.
    EXPECT_FALSE(loadFrameStrip(path, 1, 1, 3, 4));
    EXPECT_NE(lastLoadError().find(path), std::string::npos) << lastLoadError();
    // A cell 4 pixels wide does not fit a picture 3 wide, and below it a cell of width 0 is
    // refused as well.
    EXPECT_FALSE(loadFrameStrip(path, 4, 1, 0, 1));
    EXPECT_FALSE(loadFrameStrip(path, 0, 1, 0, 1));
}

TEST(SpritePixels, WriteThenReadRoundTripsAndIgnoresOutOfRange)
{
    const Sprite sprite = createSprite(4, 3);
    ASSERT_TRUE(sprite);
    // A new sprite starts out fully transparent, every pixel 0.
    EXPECT_EQ(readPixel(sprite, 0, 1, 1), 0u);
    writePixel(sprite, 0, 1, 1, 0x80123456u);
    EXPECT_EQ(readPixel(sprite, 0, 1, 1), 0x80123456u);

    struct Case {
        int frame;
        int x;
        int y;
    };
    // One step past each limit of a 4 x 3 sprite with a single frame: x of -1 and 4, y of -1 and
    // 3, frame -1 and 1.
    const Case outside[] = {{0, -1, 0}, {0, 0, -1}, {0, 4, 0}, {0, 0, 3}, {1, 0, 0}, {-1, 0, 0}};
    for (const Case& c : outside) {
        writePixel(sprite, c.frame, c.x, c.y, 0xFFFFFFFFu);
        EXPECT_EQ(readPixel(sprite, c.frame, c.x, c.y), 0u) << c.frame << " " << c.x << "," << c.y;
    }
    // No write outside landed inside.
    for (int y = 0; y < 3; ++y) {
        // Reads the whole sprite back, since a badly computed offset such as x = 4 on row 0 could
        // land on the first pixel of row 1.
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(readPixel(sprite, 0, x, y), (x == 1 && y == 1) ? 0x80123456u : 0u) << x << "," << y;
        }
    }
}

TEST(SpritePixels, NullSpritesAndMissingDisplayAreHarmless)
{
    const Sprite sprite = createSprite(5, 4);
    const Sprite none;
    // The three calls from here have no result to compare; the test passes if they return. Frame 7
    // is also far past the only frame of the sprite.
    centreHandle(none);
    drawSprite(sprite, 10.0f, 10.0f, 7);
    drawSprite(none, 10.0f, 10.0f, 0);
    EXPECT_EQ(spriteWidth(none), 0);
    EXPECT_EQ(readPixel(none, 0, 0, 0), 0u);
    EXPECT_FALSE(spritesOverlap(none, 0, 0, 0, sprite, 0, 0, 0));
    // A size of 0 gives an empty sprite rather than one without pixels.
    EXPECT_FALSE(createSprite(0, 5));
}

namespace {

// Sprites loaded from files on the offscreen display: decoded when first needed, colours let go once the
// texture holds them.
class LazySprites : public HeadlessDisplayTest {
protected:
    void SetUp() override
    {
        HeadlessDisplayTest::SetUp();
        scratch = scratchDirectory();
        files = scratch + "files/";
        std::filesystem::create_directories(files);
    }

    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        const std::string path = files + name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // The pixels of the screen under the sprite drawn alone, 1:1, at (8, 8).
    std::vector<uint32_t> drawn(const Sprite& sprite)
    {
        // Clearing first keeps an earlier drawing from showing through see-through pixels. The
        // drawing also makes the sprite's texture, and some tests call this for that effect alone
        // and drop the result.
        clearFrame();
        drawSprite(sprite, 8.0f, 8.0f, 0);
        const Sprite picture = capture();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < spriteHeight(sprite); ++y) {
            for (int x = 0; x < spriteWidth(sprite); ++x) {
                pixels.push_back(readPixel(picture, 0, 8 + x, 8 + y));
            }
        }
        return pixels;
    }

    // Every answer of the collision test against a one-pixel dot around the sprite, plain and scaled.
    static std::vector<bool> overlaps(const Sprite& sprite)
    {
        const Sprite dot = createSprite(1, 1);
        writePixel(dot, 0, 0, 0, 0xFFFFFFFFu);
        std::vector<bool> answers;
        for (const float scale : {1.0f, 2.0f}) {
            setDrawScale(scale, scale);
            // Runs from one pixel before the sprite to the far edge at double scale, so misses on
            // all sides are recorded too. For the 3 x 2 strip that is 6 rows of 8 positions, 48
            // answers a scale and 96 in all.
            for (int y = -1; y <= 2 * spriteHeight(sprite); ++y) {
                for (int x = -1; x <= 2 * spriteWidth(sprite); ++x) {
                    answers.push_back(spritesOverlap(sprite, 0, 0, 0, dot, static_cast<float>(x), static_cast<float>(y), 0));
                }
            }
        }
        // The scale is shared drawing state; left at 2 it would enlarge whatever is drawn next.
        setDrawScale(1.0f, 1.0f);
        return answers;
    }

    std::string files;
};

struct Picture {
    const char* name;
    const std::vector<uint8_t>* bytes;
    // Bytes held once the texture is made: the alpha of each pixel, or nothing when all are opaque.
    size_t heldAfterUpload;
};

// One byte of alpha for each of the 3 x 2 pixels makes 6. Tests that pick by index rely on the
// order: even is see-through, odd is opaque.
const Picture pictures[] = {
    {"see-through.png", &stripPng, 3 * 2},
    {"opaque.jpg", &tinyJpeg, 0},
};

}  // namespace

TEST_F(LazySprites, LoadingDecodesNothingAndTheFirstDrawingLetsTheColoursGo)
{
    for (const Picture& p : pictures) {
        const Sprite sprite = loadSprite(write(p.name, *p.bytes));
        ASSERT_TRUE(sprite) << lastLoadError();
        EXPECT_TRUE(sprite->awaitingPixels()) << p.name;
        // Loading has read the size, but no pixels are held yet.
        EXPECT_EQ(sprite->heldBytes(), 0u) << p.name;
        // The reference: the same file, decoded and kept whole because it is read pixel by pixel.
        const Sprite reference = loadSprite(write(std::string("copy-") + p.name, *p.bytes));
        // A sprite filled by hand has no file behind it, so what it shows on screen is the
        // yardstick for the one decoded on demand.
        const Sprite written = createSprite(spriteWidth(reference), spriteHeight(reference));
        for (int y = 0; y < spriteHeight(reference); ++y) {
            for (int x = 0; x < spriteWidth(reference); ++x) {
                writePixel(written, 0, x, y, readPixel(reference, 0, x, y));
            }
        }
        const std::vector<uint32_t> expected = drawn(written);
        EXPECT_EQ(drawn(sprite), expected) << p.name;
        EXPECT_FALSE(sprite->awaitingPixels()) << p.name;
        EXPECT_EQ(sprite->heldBytes(), p.heldAfterUpload) << p.name;
        // A new GL context has none of the old textures: the colours come back from the file, are drawn the
        // same and are let go again.
        closeDisplay(handle);
        // The inherited handle is replaced, since the old one belongs to the closed display.
        handle = openDisplay(800, 600, 0, 60);
        ASSERT_NE(handle, 0);
        resetState();
        EXPECT_EQ(drawn(sprite), expected) << p.name;
        EXPECT_EQ(sprite->heldBytes(), p.heldAfterUpload) << p.name;
        // And a pixel read brings back the colours as they are in the file.
        EXPECT_EQ(readPixel(sprite, 0, 1, 0), readPixel(reference, 0, 1, 0)) << p.name;
    }
}

TEST_F(LazySprites, CollisionAnswersStayTheSameOnceOnlyTheAlphaIsKept)
{
    for (const Picture& p : pictures) {
        const Sprite sprite = loadSprite(write(p.name, *p.bytes));
        ASSERT_TRUE(sprite) << lastLoadError();
        // Decoded by the collision test itself, colours held.
        const std::vector<bool> before = overlaps(sprite);
        // With the colours still in memory more is held than the alpha alone, which shows that the
        // first answers came from the full pixels.
        EXPECT_GT(sprite->heldBytes(), p.heldAfterUpload) << p.name;
        // Called only to make the texture, after which the colours are let go.
        drawn(sprite);
        EXPECT_EQ(sprite->heldBytes(), p.heldAfterUpload) << p.name;
        // Now answered from the kept alpha or, for the opaque picture, with no pixel data held at
        // all.
        EXPECT_EQ(overlaps(sprite), before) << p.name;
        // Decoded by a drawing first: the same answers.
        const Sprite drawnFirst = loadSprite(write(std::string("again-") + p.name, *p.bytes));
        drawn(drawnFirst);
        EXPECT_EQ(overlaps(drawnFirst), before) << p.name;
    }
    // The see-through pixel of the strip is never hit, the opaque picture everywhere it lies.
    const Sprite strip = loadSprite(files + "see-through.png");
    const Sprite dot = createSprite(1, 1);
    writePixel(dot, 0, 0, 0, 0xFFFFFFFFu);
    drawn(strip);
    // Pixel (1, 1) is the transparent cyan one; (0, 1) below is the half-transparent yellow, which
    // does count.
    EXPECT_FALSE(spritesOverlap(strip, 0, 0, 0, dot, 1, 1, 0));
    EXPECT_TRUE(spritesOverlap(strip, 0, 0, 0, dot, 0, 1, 0));
    const Sprite opaque = loadSprite(files + "opaque.jpg");
    drawn(opaque);
    // (7, 7) is the last pixel of the 8 x 8 picture, and x = 8 is the first column outside it.
    EXPECT_TRUE(spritesOverlap(opaque, 0, 0, 0, dot, 7, 7, 0));
    EXPECT_FALSE(spritesOverlap(opaque, 0, 0, 0, dot, 8, 7, 0));
}

TEST_F(LazySprites, PreparedSpritesAreDecodedInTheBackgroundAndUploadedBetweenFrames)
{
    std::vector<Sprite> sprites;
    for (int i = 0; i < 6; ++i) {
        const Picture& p = pictures[i % 2];
        sprites.push_back(loadSprite(write(std::to_string(i) + p.name, *p.bytes)));
        ASSERT_TRUE(sprites.back()) << lastLoadError();
    }
    prepareSprites(sprites);
    // One asked for at once is waited for (or decoded here if the worker had not started on it).
    EXPECT_EQ(readPixel(sprites[5], 0, 4, 4), readPixel(loadSprite(files + "1opaque.jpg"), 0, 4, 4));
    // Frames go on until the worker is done; on a loaded machine it may take a while, so each frame gives it
    // a moment (at most about 5 s in all).
    int framesRun = 0;
    while (SpriteDecoder::pending() > 0 && framesRun < 5000) {
        presentFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++framesRun;
    }
    presentFrame();
    EXPECT_EQ(SpriteDecoder::pending(), 0);
    for (size_t i = 0; i < sprites.size(); ++i) {
        EXPECT_FALSE(sprites[i]->awaitingPixels()) << i;
        if (i != 5) {
            ASSERT_NE(Renderer::live(), nullptr);
            EXPECT_TRUE(Renderer::live()->device().hasTexture(sprites[i]->handle())) << i;
            EXPECT_EQ(sprites[i]->heldBytes(), pictures[i % 2].heldAfterUpload) << i;
        }
    }
    EXPECT_EQ(drawn(sprites[2]), drawn(loadSprite(files + "0see-through.png")));
    // A sprite let go of before its picture is ready takes nothing with it.
    Sprite dropped = loadSprite(write("dropped.png", stripPng));
    prepareSprites({dropped});
    const std::weak_ptr<SpriteData> gone = dropped;
    dropped.reset();
    for (int i = 0; i < 5000 && (SpriteDecoder::pending() > 0 || !gone.expired()); ++i) {
        presentFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(SpriteDecoder::pending(), 0);
}

// A file checked at load time that is gone or different when its pixels are first needed ends the program
// with the file named, whether the main thread or the worker finds it; one already decoded keeps its alpha.
TEST_F(LazySprites, AFileThatChangesAfterLoadingIsHandled)
{
    const std::string path = write("changing.png", stripPng);
    const Sprite decoded = loadSprite(path);
    drawn(decoded);
    const Sprite missing = loadSprite(path);
    const Sprite resized = loadSprite(write("resized.png", stripPng));
    const Sprite prepared = loadSprite(write("prepared.png", stripPng));
    std::filesystem::remove(path);
    std::filesystem::remove(files + "prepared.png");
    write("resized.png", tinyJpeg);

    // White under the alpha that was kept, and still drawn from its texture.
    EXPECT_EQ(readPixel(decoded, 0, 0, 1), 0x80FFFFFFu);
    EXPECT_EQ(readPixel(decoded, 0, 1, 1), 0x00FFFFFFu);
    // Each broken picture is said, drawn and tested as see-through, and the run is marked to end.
    struct Case {
        const char* what;
        std::function<void()> use;
        const char* said;
    };
    const std::vector<Case> cases = {
        {"drawn", [&] { drawSprite(missing, 0, 0, 0); }, "changing.png: cannot open"},
        {"tested", [&] { EXPECT_FALSE(spritesOverlap(resized, 0, 0, 0, decoded, 0, 0, 0)); },
         "resized.png: the picture is now 8 x 8"},
        {"prepared",
         [&] {
             prepareSprites({prepared});
             for (int i = 0; i < 600 && !pictureBroken(); ++i) {
                 presentFrame();
             }
         },
         "prepared.png: cannot open"},
    };
    PlatformOptions run;
    run.headless = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(initPlatform(run));
        EXPECT_FALSE(pictureBroken());
        ::testing::internal::CaptureStderr();
        c.use();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(pictureBroken());
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
    EXPECT_EQ(readPixel(missing, 0, 0, 0) >> 24, 0u);
}
