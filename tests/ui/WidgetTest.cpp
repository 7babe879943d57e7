// The four widgets: hit tests with their strict edges, which element takes a click, the slider's drag and
// its ends, typing into the name box, and picking list rows.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "platform/Input.h"
#include "ui/objUI_ListBox.h"
#include "ui/objUI_Slider.h"
#include "ui/objUI_TextBox.h"
#include "ui/objUI_button.h"

namespace {

// Sets the cursor globals directly in place of a replay "move" line. Call it after next() and
// before the widget's update, so that the update reads this position.
void pointAt(int x, int y)
{
    cursorX = x;
    cursorY = y;
}

}  // namespace

TEST(Button, PictureGivesTheSizeAndNoPictureKeepsTheGivenOne)
{
    SpyScreen screen;
    const Sprite picture = createSprite(103, 40);
    const auto pictured = objUI_button::newButton(&screen, 10, 20, 77, 30, picture, 1, "OK");
    EXPECT_EQ(pictured->width, 103);
    EXPECT_EQ(pictured->height, 40);
    const auto bare = objUI_button::newButton(&screen, 494, 487, 127, 66, nullptr, 6, "Credits");
    EXPECT_EQ(bare->width, 127);
    EXPECT_EQ(bare->height, 66);
}

// The left and top edges and one past the right and bottom edges are outside.
TEST(Button, PointerInsideOnlyStrictlyWithinTheEdges)
{
    struct Case {
        int x;
        int y;
        bool inside;
    };
    // The button spans x 100 to 153 and y 200 to 240: 152 is the last x inside, while 153, which
    // is 100 + 53, is already out.
    const Case cases[] = {
        {101, 201, true},  {150, 220, true},  {152, 239, true}, {100, 220, false}, {153, 220, false},
        {120, 200, false}, {120, 240, false}, {99, 199, false}, {400, 400, false},
    };
    TestGame test;
    for (const Case& c : cases) {
        SpyScreen screen;
        const auto button = objUI_button::newButton(&screen, 100, 200, 0, 0, createSprite(53, 40), 7, "");
        ScriptedInput input(test, "1 buttondown 1\n");
        input.next();
        pointAt(c.x, c.y);
        button->update();
        // One update sends one event2 report either way, flag 1 with the pointer inside and 0
        // outside; event comes only when the click is taken.
        ASSERT_EQ(screen.reports.size(), 1u);
        EXPECT_EQ(screen.reports[0], std::make_pair(7, c.inside ? 1 : 0)) << c.x << "," << c.y;
        EXPECT_EQ(screen.events.size(), c.inside ? 1u : 0u) << c.x << "," << c.y;
        // Outside, the click stays for whoever asks next.
        EXPECT_EQ(buttonClicks(1), c.inside ? 0 : 1) << c.x << "," << c.y;
    }
}

// The pointer at (170, 130) is in both buttons. Elements update in the order they were appended,
// so the first uses up the click, but being over a button depends on position alone and both
// report 1.
TEST(Button, EarlierOfTwoOverlappingButtonsTakesTheClickAndBothReportOver)
{
    TestGame test;
    SpyScreen screen;
    screen.elementList.append(objUI_button::newButton(&screen, 100, 100, 100, 50, nullptr, 1, ""));
    screen.elementList.append(objUI_button::newButton(&screen, 150, 120, 100, 50, nullptr, 2, ""));
    ScriptedInput input(test, "1 buttondown 1\n");
    input.next();
    pointAt(170, 130);
    screen.update();
    EXPECT_EQ(screen.events, std::vector<int>{1});
    EXPECT_EQ(screen.reports, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));
}

// Visibility 0 switches off the hover as well as the click: the hidden button reports 0 although
// the pointer is within its bounds.
TEST(Button, HiddenButtonNeverTakesAClickAndLeavesItToTheNext)
{
    TestGame test;
    SpyScreen screen;
    const auto hidden = objUI_button::newButton(&screen, 100, 100, 100, 50, nullptr, 1, "");
    hidden->visibility = 0;
    screen.elementList.append(hidden);
    screen.elementList.append(objUI_button::newButton(&screen, 100, 100, 100, 50, nullptr, 2, ""));
    ScriptedInput input(test, "1 buttondown 1\n");
    input.next();
    pointAt(150, 120);
    screen.update();
    EXPECT_EQ(screen.events, std::vector<int>{2});
    EXPECT_EQ(screen.reports, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}}));
}

// The pointer is off both elements. The button leaves the click and the list then uses it up
// without a pick or an event, so a screen has to append its list after its buttons, or the list
// would eat their clicks.
TEST(ListBox, TakesEveryClickLeftByTheButtonsEvenOffTheList)
{
    TestGame test;
    SpyScreen screen;
    screen.elementList.append(objUI_button::newButton(&screen, 42, 470, 103, 40, nullptr, 3, ""));
    const auto list = objUI_ListBox::createNew(&screen, 230, 221, createSprite(470, 345), 4);
    screen.elementList.append(list);
    ScriptedInput input(test, "1 buttondown 1\n");
    input.next();
    pointAt(10, 10);
    screen.update();
    EXPECT_TRUE(screen.events.empty());
    EXPECT_EQ(list->changed, 0);
    EXPECT_EQ(buttonClicks(1), 0);
}

TEST(ListBox, ClickPicksTheRowUnderThePointer)
{
    struct Case {
        int y;
        int row;
    };
    // Rows of a 20-pixel font are 22 pixels apart, starting 18 pixels below the top edge.
    const Case cases[] = {{1, 0}, {17, 0}, {18, 0}, {39, 0}, {40, 1}, {18 + 22 * 5 + 3, 5}, {18 + 22 * 11, 11},
                          {344, 11}};
    // The row is (y - 18) / 22 rounded down and held to 0..11: 39 gives 21 / 22 = 0, 40 gives 1,
    // and 344, the last pixel inside, gives 14 and is held to 11. Above the first row the result
    // is 0.
    TestGame test;
    for (const Case& c : cases) {
        SpyScreen screen;
        const auto list = objUI_ListBox::createNew(&screen, 230, 221, createSprite(470, 345), 4);
        list->fontHeight = 20;
        std::vector<std::string> names;
        for (int i = 0; i < objUI_ListBox::entryCount; ++i) {
            names.push_back("slot " + std::to_string(i));
        }
        list->dataArray = names;
        ScriptedInput input(test, "1 buttondown 1\n");
        input.next();
        pointAt(300, 221 + c.y);
        list->update();
        EXPECT_EQ(list->index, c.row) << c.y;
        EXPECT_EQ(screen.events, std::vector<int>{4}) << c.y;
        EXPECT_EQ(list->getValue(), names[c.row]) << c.y;
        EXPECT_EQ(list->changed, 0);
    }
}

TEST(ListBox, StartsEmptyAndReportsAReplacedListWithoutAPick)
{
    SpyScreen screen;
    const auto list = objUI_ListBox::createNew(&screen, 230, 221, nullptr, 4);
    ASSERT_EQ(list->dataArray.size(), 12u);
    EXPECT_EQ(list->dataArray[11], "Empty Save Slot");
    // The replaced list sends the same event as a picked row, at once and without an update, so
    // event 4 alone does not prove a click.
    list->setList(std::vector<std::string>(12, "saved"));
    EXPECT_EQ(screen.events, std::vector<int>{4});
    EXPECT_EQ(list->changed, 0);
    EXPECT_EQ(list->dataArray[0], "saved");
}

class SliderTest : public ::testing::Test {
protected:
    // The settings screen's slider: a 400-pixel bar at x 242 with a 100-pixel knob, 0..1.
    void SetUp() override
    {
        // The knob's left edge travels 400 - 100 = 300 pixels, from 242 to 542, so the value is
        // (headerX - 242) / 300 and 0.5 puts the knob at 392.
        slider = objUI_Slider::newSlider(&screen, 242, 133, createSprite(400, 30), createSprite(100, 73), 3);
        slider->bottomLimit = 0.0f;
        slider->topLimit = 1.0f;
        slider->set(0.5f);
    }

    // Holds the left button from frame 1 and moves the pointer through `xs`, one position per frame.
    void dragThrough(const std::vector<int>& xs, int y = 140)
    {
        // With no buttonup line the button stays down throughout. The first position can only grab
        // the knob; later ones move it by the pointer's own steps.
        ScriptedInput input(test, "1 buttondown 1\n");
        for (const int x : xs) {
            input.next();
            pointAt(x, y);
            slider->update();
        }
    }

    TestGame test;
    SpyScreen screen;
    std::shared_ptr<objUI_Slider> slider;
};

TEST_F(SliderTest, NewSliderPlacesTheKnobAboveTheBar)
{
    EXPECT_EQ(slider->moveMin, 242);
    EXPECT_EQ(slider->moveMax, 542);
    EXPECT_EQ(slider->headerY, 103);
    EXPECT_EQ(slider->headerX, 392);
    slider->set(0.0f);
    EXPECT_EQ(slider->headerX, 242);
    slider->set(1.0f);
    EXPECT_EQ(slider->headerX, 542);
    EXPECT_TRUE(screen.reports.empty());
}

// Small steps keep the pointer on the knob. At 285 the knob would be at 392 - 155 = 237 and is
// held at 242; on the right, 640 is still 98 pixels into the 100-pixel knob held at 542, so the
// drag lasts.
TEST_F(SliderTest, DragPastEitherEndPinsKnobAndValue)
{
    dragThrough({440, 420, 400, 380, 360, 340, 320, 300, 290, 285});
    EXPECT_EQ(slider->headerX, 242);
    EXPECT_EQ(slider->value, 0.0f);

    SetUp();
    dragThrough({440, 460, 480, 500, 520, 540, 560, 580, 600, 620, 640});
    EXPECT_EQ(slider->headerX, 542);
    EXPECT_EQ(slider->value, 1.0f);
}

// The grab at 440 moves nothing; 30 pixels further give 392 + 30 = 422 and (422 - 242) / 300 =
// 0.6.
TEST_F(SliderTest, DragFollowsThePointerAndReportsEveryFrame)
{
    dragThrough({440, 470});
    EXPECT_EQ(slider->headerX, 422);
    EXPECT_FLOAT_EQ(slider->value, 0.6f);
    EXPECT_EQ(slider->drag, 1);
    EXPECT_EQ(screen.reports, (std::vector<std::pair<int, int>>{{3, 1}, {3, 1}}));
}

// At 460 the knob covers 412 to 512, so 700 is off it: the drag ends and the knob stays. In the
// second part the pointer is on the bar but left of the knob at 392, where a press neither grabs
// it nor makes it jump.
TEST_F(SliderTest, PointerOffTheKnobEndsTheDragAndTheBarBesideItDoesNothing)
{
    // A jump further than the knob's width leaves the knob behind.
    dragThrough({440, 460, 700, 720});
    EXPECT_EQ(slider->headerX, 412);
    EXPECT_EQ(slider->drag, 0);
    EXPECT_EQ(screen.reports.back(), std::make_pair(3, 0));

    SetUp();
    dragThrough({260, 250}, 150);
    EXPECT_EQ(slider->headerX, 392);
    EXPECT_EQ(slider->value, 0.5f);
}

// The pointer is on the knob, yet the flag is 0: a slider reports whether it is dragged, a button
// whether the pointer is over it.
TEST_F(SliderTest, NoButtonNoDrag)
{
    ScriptedInput input(test, "");
    input.next();
    pointAt(440, 140);
    slider->update();
    EXPECT_EQ(slider->drag, 0);
    EXPECT_EQ(screen.reports, (std::vector<std::pair<int, int>>{{3, 0}}));
}

class TextBoxTest : public ::testing::Test {
protected:
    // Runs the box for `frames` frames of the scripted input.
    void type(const std::string& events, int frames)
    {
        ScriptedInput input(test, events);
        for (int i = 0; i < frames; ++i) {
            input.next();
            box->update();
        }
    }

    TestGame test;
    SpyScreen screen;
    std::shared_ptr<objUI_TextBox> box = objUI_TextBox::createNew(&screen, 230, 105, nullptr);
};

TEST_F(TextBoxTest, TakesOneCharacterPerFrame)
{
    type("1 text ab\n", 1);
    EXPECT_EQ(box->value, "a");
    EXPECT_EQ(box->changed, 1);
    // No new frame is read: "b" arrived with "a" in frame 1 and waited in the queue for this
    // second update.
    box->update();
    EXPECT_EQ(box->value, "ab");
}

TEST_F(TextBoxTest, FilterDropsWhatIsNotALetterDigitOrSpace)
{
    type("1 text A-b.c_9 x!\n", 12);
    EXPECT_EQ(box->value, "Abc9 x");
}

TEST_F(TextBoxTest, BackspaceErasesWithoutMarkingAChangeAndEmptyStaysEmpty)
{
    type("1 keydown Backspace\n2 keyup Backspace\n", 2);
    EXPECT_EQ(box->value, "");
    EXPECT_EQ(box->changed, 0);
    box->setValue("ab");
    EXPECT_EQ(box->getValue(), "ab");
    EXPECT_EQ(box->changed, 0);
    type("1 keydown Backspace\n", 1);
    EXPECT_EQ(box->value, "a");
    EXPECT_EQ(box->changed, 0);
}

TEST_F(TextBoxTest, FortyCharactersAtMostButBackspaceStillWorks)
{
    box->setValue(std::string(39, 'x'));
    // This fixes the order inside frame 2: the waiting "z" is dropped against the full box before
    // backspace runs. The other way round "z" would fill the freed place and "w" would be dropped.
    type("1 text yz\n2 keydown Backspace\n3 text w\n", 4);
    // "y" fills the box, "z" is taken and dropped, backspace erases "y", "w" takes its place.
    EXPECT_EQ(box->value, std::string(39, 'x') + "w");
    EXPECT_EQ(box->value.size(), 40u);
}
