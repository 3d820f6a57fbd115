// Faults of the platform during a press of Button1 by the keyboard, made through the component
// library's test seam, and what a user sees of them through the real event path: the error box with
// the fault's message and the program's title, the pixels written before the fault kept, the focus back
// on Button1 once the box is answered, and the next press of Space converting the whole picture.
#include "platform/test_seam.h"
#include "running_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using pictures::kStoredHeight;
using pictures::kStoredWidth;
using pictures::Picture;

// The title the rule gives for this test program's file name: letters after the first in lower case.
const QString kTitle = QStringLiteral("press_faults_test");
constexpr char kFault[] = "The platform failed";

struct SeenBox
{
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// Presses Space on the focused widget and answers the first message box the press raises with OK.
// Returns what that box showed, or nothing when no box appeared.
std::optional<SeenBox> pressAndAnswerBox()
{
    std::optional<SeenBox> seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || seen) {
            return;
        }
        seen = SeenBox{box->text(), box->windowTitle(), box->icon(), box->standardButtons()};
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    robustness::pressSpaceOnFocusedWidget();
    return seen;
}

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

class PressFault : public testing::TestWithParam<Fault>
{
};

TEST_P(PressFault, IsReportedKeepsTheWrittenPixelsAndTheNextPressConverts)
{
    ASSERT_EQ(QApplication::focusWidget(), Form1->Button1);
    TBitmap& target = *Form1->Image2->Picture->Bitmap;
    const Picture source = Form1->Image1->Picture->Bitmap->picture();
    const Picture converted = robustness::expectedConversion(source);
    const Picture white(kStoredWidth, kStoredHeight);
    target.assign(white);
    GetParam().arm(target);

    const std::optional<SeenBox> box = pressAndAnswerBox();
    platform::test_seam::disarm(target);

    ASSERT_TRUE(box) << "no message box appeared";
    EXPECT_EQ(box->text, QStringLiteral("The platform failed."));
    EXPECT_EQ(box->caption, kTitle);
    EXPECT_EQ(box->icon, QMessageBox::Critical);
    EXPECT_EQ(box->buttons, QMessageBox::Ok);
    EXPECT_TRUE(target.picture() == partlyConverted(white, converted, GetParam().written))
        << "the target does not hold exactly the " << GetParam().written
        << " pixels written before the fault";
    EXPECT_TRUE(Form1->Image1->Picture->Bitmap->picture() == source) << "the source picture changed";

    // The offscreen platform has no window manager to hand the activation back to the form once the
    // box has gone, so the test does what one would.
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    ASSERT_EQ(QApplication::focusWidget(), Form1->Button1) << "the focus did not come back to Button1";
    EXPECT_FALSE(pressAndAnswerBox()) << "the press after the fault raised a message box";
    EXPECT_TRUE(target.picture() == converted) << "the press after the fault did not convert everything";
    EXPECT_TRUE(robustness::waitForPaint(*Form1->Image2)) << "the converted picture was not painted";
}

constexpr long long kPixels = kStoredWidth * kStoredHeight;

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
