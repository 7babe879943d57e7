// A sound decoded a piece at a time (the browser's sounds that arrive behind the title, a piece a frame):
// however it is cut, the samples are those of decoding the file whole, and no step decodes more than it
// was asked to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/AudioStream.h"
#include "platform/SoundDecoding.h"

namespace {

// Ogg Vorbis files made on the spot with sox (a tone sweeping up, so that every piece differs); tests that
// need one are skipped without sox.
class SoundDecodingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "ovix-decoding-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern + "/";
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Returns the path, or an empty string when sox could not make the file.
    std::string makeSweep(const std::string& name, double seconds, int channels, int rate) const
    {
        const std::string path = dir + name;
        const std::string command = "sox -q -n -r " + std::to_string(rate) + " -c " + std::to_string(channels) + " "
                                    + path + " synth " + std::to_string(seconds)
                                    + " sine 200-3000 gain -6 >/dev/null 2>&1";
        return std::system(command.c_str()) == 0 && std::filesystem::exists(path) ? path : std::string();
    }

    static std::vector<char> decodedWhole(const std::string& path)
    {
        AudioStream stream;
        std::string why;
        EXPECT_TRUE(stream.open(path, why)) << why;
        return stream.readAll();
    }

    std::string dir;
};

}  // namespace

TEST_F(SoundDecodingTest, PiecesGiveTheSamplesOfTheWholeFileAndNoStepDecodesMoreThanAskedFor)
{
    struct Case {
        const char* name;
        double seconds;
        int channels;
        int rate;
        long piece;
    };
    const Case cases[] = {
        {"mono effect, a second of sound a step", 2.5, 1, 44100, 44100},
        {"stereo, small pieces", 1.2, 2, 44100, 1000},
        {"speech rate, pieces of odd size", 1.7, 1, 22050, 3001},
        {"a piece larger than the sound", 0.3, 1, 44100, 100000},
        {"one sample frame a step", 0.05, 2, 22050, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = makeSweep(std::string("sweep") + std::to_string(&c - cases) + ".ogg", c.seconds,
                                           c.channels, c.rate);
        if (path.empty()) {
            GTEST_SKIP() << "sox could not make a test sound";
        }
        const std::vector<char> whole = decodedWhole(path);
        const long wholeFrames = static_cast<long>(whole.size()) / (c.channels * 2);
        ASSERT_GT(wholeFrames, 0);

        SoundDecoding decoding;
        std::string why;
        ASSERT_TRUE(decoding.open(path, why)) << why;
        EXPECT_EQ(decoding.channels(), c.channels);
        EXPECT_EQ(decoding.sampleRate(), c.rate);
        long steps = 0;
        while (!decoding.done()) {
            const long before = decoding.decodedFrames();
            decoding.step(c.piece);
            ++steps;
            const long decoded = decoding.decodedFrames() - before;
            ASSERT_LE(decoded, c.piece);
            // Every step but the last decodes a whole piece.
            if (!decoding.done()) {
                ASSERT_EQ(decoded, c.piece);
            }
        }
        // Whole pieces, then the one that finds the end.
        EXPECT_EQ(steps, wholeFrames / c.piece + 1);
        EXPECT_TRUE(decoding.samples() == whole) << decoding.samples().size() << " bytes, whole " << whole.size();
        // Done is done: a further step adds nothing.
        EXPECT_TRUE(decoding.step(c.piece));
        EXPECT_EQ(decoding.decodedFrames(), wholeFrames);
    }
}

TEST_F(SoundDecodingTest, FinishingDecodesWhatIsLeft)
{
    const std::string path = makeSweep("finish.ogg", 3.0, 1, 44100);
    if (path.empty()) {
        GTEST_SKIP() << "sox could not make a test sound";
    }
    const std::vector<char> whole = decodedWhole(path);
    // Cut short after a few pieces, or before any: the sound is needed now.
    for (const int piecesFirst : {0, 3}) {
        SCOPED_TRACE(piecesFirst);
        SoundDecoding decoding;
        std::string why;
        ASSERT_TRUE(decoding.open(path, why)) << why;
        for (int i = 0; i < piecesFirst; ++i) {
            EXPECT_FALSE(decoding.step(4410));
        }
        decoding.finish();
        EXPECT_TRUE(decoding.done());
        EXPECT_TRUE(decoding.samples() == whole);
    }
}

TEST_F(SoundDecodingTest, AFileThatCannotBeDecodedSaysWhy)
{
    std::ofstream(dir + "words.ogg") << "only some words in a file, no sound at all";
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {{dir + "absent.ogg", "not found"}, {dir + "words.ogg", "Ogg Vorbis"}};
    for (const Case& c : cases) {
        SoundDecoding decoding;
        std::string why;
        EXPECT_FALSE(decoding.open(c.path, why)) << c.path;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.path << ": " << why;
    }
}
