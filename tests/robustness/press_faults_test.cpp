// Faults of the platform during a press of Button1 by the keyboard, made through the component
// library's test seam, and what a user sees of them through the real event path: the error box with
// the fault's message and the program's title, the pixels written before the fault kept, the focus back
// on Button1 once the box is answered, and the next press of Space converting the whole picture.
#include "platform/test_seam.h"
#include "running_form.h"
#include "tests/platform/conversion_rule.h"
#include "tests/platform/message_boxes.h"
#include "tests/platform/shown_form.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using pictures::kStoredHeight;
using pictures::kStoredWidth;
using pictures::Picture;
using platform::testing::MessageBoxCatcher;

// The title the rule gives for this test program's file name: letters after the first in lower case.
const QString kTitle = QStringLiteral("press_faults_test");
constexpr char kFault[] = "The platform failed";
constexpr long long kPixels = kStoredWidth * kStoredHeight;

// The target after the conversion stopped at its `written`th write: the pixels it visits before that,
// column by column from the left and each column from the top, converted; the rest as they were.
Picture partlyConverted(const Picture& before, const Picture& converted, long long written)
{
    Picture partial = before;
    for (long long i = 0; i < written; ++i) {
        const int x = static_cast<int>(i / kStoredHeight);
        const int y = static_cast<int>(i % kStoredHeight);
        partial.setPixel(x, y, converted.pixel(x, y));
    }
    return partial;
}

struct Fault
{
    const char* name;
    std::function<void(TBitmap&)> arm;
    long long written; // pixels the conversion writes before the fault stops it
};

void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

class PressFault : public testing::TestWithParam<Fault>
{
};

TEST_P(PressFault, IsReportedKeepsTheWrittenPixelsAndTheNextPressConverts)
{
    platform::testing::ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), form->Button1);
    TBitmap& target = *form->Image2->Picture->Bitmap;
    const Picture white = target.picture();
    const Picture converted = platform::testing::convertedSource();
    GetParam().arm(target);

    MessageBoxCatcher boxes;
    robustness::pressSpaceOnFocusedWidget();
    platform::test_seam::disarm(target);

    ASSERT_EQ(boxes.seen.size(), 1U) << "the fault was not reported in one message box";
    EXPECT_EQ(boxes.seen.front().text, QStringLiteral("The platform failed."));
    EXPECT_EQ(boxes.seen.front().title, kTitle);
    EXPECT_EQ(boxes.seen.front().icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.seen.front().standardButtons, QMessageBox::Ok);
    EXPECT_TRUE(target.picture() == partlyConverted(white, converted, GetParam().written))
        << "the target does not hold exactly the " << GetParam().written
        << " pixels written before the fault";
    EXPECT_TRUE(form->Image1->Picture->Bitmap->picture() == pictures::testing::storedSource())
        << "the source picture changed";

    // The offscreen platform has no window manager to hand the activation back to the form once the
    // box has gone, so the test does what one would.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(QApplication::focusWidget(), form->Button1) << "the focus did not come back to Button1";
    robustness::pressSpaceOnFocusedWidget();
    EXPECT_EQ(boxes.seen.size(), 1U) << "the press after the fault raised a message box";
    EXPECT_TRUE(target.picture() == converted) << "the press after the fault did not convert everything";
    EXPECT_TRUE(robustness::waitForPaint(*form->Image2)) << "the converted picture was not painted";
}

void failWritesAfter(TBitmap& bitmap, long long writes)
{
    platform::test_seam::failPixelWrites(bitmap, writes, kFault);
}

INSTANTIATE_TEST_SUITE_P(
    Button1, PressFault,
    testing::Values(
        Fault{"CanvasCannotBeMade", [](TBitmap& b) { platform::test_seam::failCanvasCreation(b, kFault); },
              0},
        Fault{"FirstWriteFails", [](TBitmap& b) { failWritesAfter(b, 0); }, 0},
        Fault{"WriteInAColumnFails", [](TBitmap& b) { failWritesAfter(b, 5 * kStoredHeight + 100); },
              5 * kStoredHeight + 100},
        Fault{"LastWriteFails", [](TBitmap& b) { failWritesAfter(b, kPixels - 1); }, kPixels - 1}),
    [](const testing::TestParamInfo<Fault>& info) { return info.param.name; });

} // namespace
