// The text helpers: the save-name filter, reading a text file, text blocks and flowing text.
#include <gtest/gtest.h>

#include <string>

#include "TestGame.h"
#include "core/Assets.h"
#include "platform/Sprite.h"
#include "ui/TextUtils.h"
#include "ui/objTextElement.h"
#include "ui/objTextManager.h"
#include "ui/objUI_TextDiv.h"

// Checks the text helpers, from the plain character filter to the flow of elements behind a moving
// pen. The file tests write into the save folder of a TestGame and read back through the full
// path. The flow tests share the static pen, element list and last font of objTextManager, so
// their fixture resets these before each test.
TEST(TextUtils, AllowedCharactersAreLettersDigitsSpaceAnd150)
{
    // Covers each byte value. Where char is signed, 150 arrives as a negative number and must
    // still be recognised. Code 0 gives a string of one character, unlike the empty string below.
    for (int code = 0; code < 256; ++code) {
        const bool expected = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
                              (code >= '0' && code <= '9') || code == ' ' || code == 150;
        EXPECT_EQ(isAllowedChar(std::string(1, static_cast<char>(code))), expected) << code;
    }
    EXPECT_FALSE(isAllowedChar(""));
    // Only the first character counts.
    EXPECT_TRUE(isAllowedChar("a-"));
    EXPECT_FALSE(isAllowedChar("-a"));
    // An accented letter in UTF-8 starts with a byte above 127.
    EXPECT_FALSE(isAllowedChar("\xC3\xA9"));
}

TEST(TextUtils, ReadTextFileEndsEveryLineWithALineFeed)
{
    TestGame test;
    test.writeFile("a.txt", "first\r\nsecond\n\nlast");
    // A carriage return before the line feed is dropped, the blank line stays, and the unfinished
    // last line gains a line feed. A file without lines gains none.
    EXPECT_EQ(readTextFile(test.saveDir() + "a.txt"), "first\nsecond\n\nlast\n");
    test.writeFile("empty.txt", "");
    EXPECT_EQ(readTextFile(test.saveDir() + "empty.txt"), "");
}

TEST(TextUtils, MissingTextFileGivesEmptyTextAndIsReportedOnce)
{
    TestGame test;
    const std::string path = test.saveDir() + "missing.txt";
    // The capture spans both reads, so a second report would show up in it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(readTextFile(path), "");
    EXPECT_EQ(readTextFile(path), "");
    const std::string report = testing::internal::GetCapturedStderr();
    const std::size_t first = report.find("missing.txt");
    // Stops here when nothing was found, since npos + 1 wraps to 0 and the next search would start
    // over.
    ASSERT_NE(first, std::string::npos) << report;
    EXPECT_EQ(report.find("missing.txt", first + 1), std::string::npos) << report;
}

TEST(TextDiv, SplitsAtEveryLineFeed)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A text with n line feeds gives n + 1 lines, so a closing line feed leaves an empty last line
    // and an empty text is one empty line.
    const Case cases[] = {
        {"one", {"one"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n", {"a", ""}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        const auto div = objUI_TextDiv::createNew(c.text, 12, 34);
        EXPECT_EQ(div->textArray, c.lines) << c.text;
        EXPECT_EQ(div->x, 12);
        EXPECT_EQ(div->y, 34);
        EXPECT_EQ(div->lineHeight, 25);
    }
}

class TextFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        objTextManager::textElements.clear();
        // Without a last font, newLine has no height to go by and uses its fixed step.
        objTextManager::lastFont = nullptr;
        manager = objTextManager::init(16, 27);
    }

    TestGame test;
    std::shared_ptr<objTextManager> manager;
};

TEST_F(TextFlow, NewLineBeforeAnyElementMovesFifteenPixelsALine)
{
    objTextElement::newLine(2);
    // The pen returns to the left edge, and two lines of 15 move it from 27 to 57.
    EXPECT_EQ(objTextManager::penX, 16);
    EXPECT_EQ(objTextManager::penY, 57);
}

TEST_F(TextFlow, ElementsFlowAfterEachOtherAndClearStartsAgain)
{
    ASSERT_TRUE(loadFonts());
    setFont(fontMain);
    objTextElement::createNew("Hello", false, 0x102030, fontSmall);
    // The width includes a leading space, which sets the next element apart. It is kept here
    // because the pen moves on before the second element's place is checked.
    const int afterHello = 16 + stringWidth(" Hello");
    EXPECT_EQ(objTextManager::penX, afterHello);
    // The true breaks the line after this element, not before: "world" still stands behind
    // "Hello", and only the pen goes back to 16.
    objTextElement::createNew("world", true, 0xFFFFFF, fontSmall);
    ASSERT_EQ(objTextManager::textElements.size(), 2u);
    const auto& hello = *objTextManager::textElements[0];
    EXPECT_EQ(hello.x, 16);
    EXPECT_EQ(hello.y, 27);
    // The colour is split into its bytes, red highest: 0x102030 gives 0x10, 0x20 and 0x30.
    EXPECT_EQ(hello.colorR, 0x10);
    EXPECT_EQ(hello.colorG, 0x20);
    EXPECT_EQ(hello.colorB, 0x30);
    EXPECT_EQ(objTextManager::textElements[1]->x, afterHello);
    // The new line is as high as the last element's font, not the font selected for drawing.
    setFont(fontSmall);
    // fontHeight measures the selected font, so the small one is selected just for this reading.
    const int smallHeight = fontHeight();
    setFont(fontMain);
    EXPECT_EQ(objTextManager::penX, 16);
    EXPECT_EQ(objTextManager::penY, 27 + smallHeight);
    EXPECT_EQ(currentFont(), fontMain);

    manager->clear();
    EXPECT_TRUE(objTextManager::textElements.empty());
    // The pen stood one line lower before clear, so landing at 16, 27 shows that clear rewinds it
    // as well as emptying the list.
    objTextElement::createNew("again", false, 0, fontMain);
    EXPECT_EQ(objTextManager::textElements[0]->x, 16);
    EXPECT_EQ(objTextManager::textElements[0]->y, 27);
    releaseAssets();
}
