// Pressing Button1: by Space, Enter or a click, each press runs the conversion, and the right picture
// shows the result in one repaint, while reading the left picture repaints nothing.

#include "tests/support/conversion_rule.h"
#include "tests/support/paint_counter.h"
#include "tests/support/shown_form.h"

#include <QEvent>
#include <QImage>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using platform::testing::EventCounter;
using platform::testing::PaintCounter;
using platform::testing::settle;
using platform::testing::ShownForm;

// Runs one test body over several ways of pressing, each a named function that sends its events to
// the button. Paint counters watch both images while a press is made and its events settle, and
// then the counts and pictures are compared. The second press starts from an already converted
// right picture and must give the same picture and one repaint again.
struct Press
{
    const char* name;
    std::function<void(TButton&)> press;

    // GoogleTest finds this when it prints a parameter; without it a failure would show the
    // struct's raw bytes.
    friend void PrintTo(const Press& c, std::ostream* out) { *out << c.name; }
};

class PressTest : public testing::TestWithParam<Press>
{
};

TEST_P(PressTest, ConvertsAndRepaintsTheRightPictureOnce)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), form->Button1);
    PaintCounter left(*form->Image1);
    PaintCounter right(*form->Image2);

    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(testing::Message() << "press " << press);
        left.count = right.count = 0;
        GetParam().press(*form->Button1);
        settle();
        EXPECT_EQ(right.count, 1);
        EXPECT_EQ(left.count, 0);
        EXPECT_EQ(form->Image2->Picture->Bitmap->picture(), platform::testing::convertedSource());
        EXPECT_EQ(form->Image1->Picture->Bitmap->picture(), pictures::testing::storedSource());
    }

    // What is on screen, not only in memory.
    const pictures::Picture expected = platform::testing::convertedSource();
    const QImage shown = form->Image2->grab().toImage();
    int wrong = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            wrong += shown.pixel(x, y) !=
                     (expected.pixel(x, y) == pictures::kWhite ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
    EXPECT_EQ(wrong, 0);
}

// keyClick and mouseClick send both press and release; Space needs both, as a button acts on its
// release.
INSTANTIATE_TEST_SUITE_P(
    Button1, PressTest,
    testing::Values(Press{"Space", [](TButton& button) { QTest::keyClick(&button, Qt::Key_Space); }},
                    Press{"Return", [](TButton& button) { QTest::keyClick(&button, Qt::Key_Return); }},
                    Press{
                        "KeypadEnter",
                        [](TButton& button) { QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier); }},
                    Press{"Click", [](TButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }}),
    [](const testing::TestParamInfo<Press>& info) { return info.param.name; });

// A tap of Space, its release already waiting as it is pressed, as a keyboard that sends both at once
// or a slow machine delivers them: the result is on the screen in one frame, with no frame for the
// button pressed and released in between.
TEST(KeyPress, ATapIsAnsweredInOneFrame)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    settle();
    EventCounter frames(*form.get(), QEvent::UpdateRequest);
    PaintCounter right(*form->Image2);
    QTest::keyClick(form->Button1, Qt::Key_Space);
    settle();
    EXPECT_EQ(frames.count, 1);
    EXPECT_EQ(right.count, 1);
    EXPECT_EQ(form->Image2->Picture->Bitmap->picture(), platform::testing::convertedSource());
}

// A key held down shows the button pressed, and its release clicks; one held as the focus leaves
// clicks nothing.
TEST(KeyPress, AHeldKeyShowsTheButtonPressedUntilItsRelease)
{
    for (const bool focusLeaves : {false, true}) {
        SCOPED_TRACE(focusLeaves ? "the focus leaves" : "the focus stays");
        ShownForm form;
        ASSERT_NE(form.get(), nullptr);
        TButton& button = *form->Button1;
        PaintCounter painted(button);
        QTest::keyPress(&button, Qt::Key_Space);
        settle();
        EXPECT_TRUE(button.isDown());
        EXPECT_GE(painted.count, 1);
        if (focusLeaves) {
            button.clearFocus();
            settle();
        }
        QTest::keyRelease(&button, Qt::Key_Space);
        settle();
        EXPECT_FALSE(button.isDown());
        EXPECT_EQ(form->Image2->Picture->Bitmap->picture() == platform::testing::convertedSource(),
                  !focusLeaves);
    }
}

} // namespace
