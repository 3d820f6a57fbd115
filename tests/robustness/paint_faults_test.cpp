// Faults while Qt paints a window, and the error box that reports them: opened only once the paint is
// over (opened within it, its event loop paints again from inside the paint, which Qt does not
// survive), with the fault's message, and the window painted again after it. A widget's paint that
// throws is caught by the application's safety net; a picture control's paint whose memory cannot be
// had, provoked by this program's own operator new, catches its failure itself. Its own program, because
// it replaces the global operator new.
#include "platform/application.h"
#include "platform/image.h"
#include "tests/support/message_boxes.h"
#include "tests/support/replaced_new.h"
#include "tests/support/shown_picture.h"
#include "tests/support/stored_pictures.h"

#include <QImage>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <cstddef>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

// Set, the next allocation of this thread fails with std::bad_alloc: in a picture control's paint, the
// first is that of the image it hands Qt, made before Qt's painter. Per thread, so that no thread of
// Qt's meets it.
thread_local bool failNext = false;

} // namespace

void onAllocation(std::size_t)
{
    if (std::exchange(failNext, false)) {
        throw std::bad_alloc();
    }
}

namespace {

using platform::testing::MessageBoxCatcher;

// Painted after the widget under test in the same pass of Qt's painting, as its later sibling: notes the
// boxes seen by its first paint, which a box opened within the pass comes before.
class LaterSibling : public QWidget
{
public:
    LaterSibling(QWidget& parent, const MessageBoxCatcher& boxes) : QWidget(&parent), boxes_(boxes) {}

    int paints = 0;
    std::size_t boxesAtFirstPaint = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (paints++ == 0) {
            boxesAtFirstPaint = boxes_.seen.size();
        }
        QPainter(this).fillRect(rect(), Qt::gray);
    }

private:
    const MessageBoxCatcher& boxes_;
};

// A picture control whose next `failing` paints cannot allocate.
class StarvedImage : public TImage
{
public:
    using TImage::TImage;

    int failing = 0;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        failNext = failing > 0;
        if (failing > 0) {
            --failing;
        }
        TImage::paintEvent(event);
        failNext = false;
    }
};

// Throws from its first paint, as a component of someone else's might.
class ThrowsOnce : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!thrown_) {
            thrown_ = true;
            throw std::runtime_error("the paint failed");
        }
        QPainter(this).fillRect(rect(), Qt::white);
    }

private:
    bool thrown_ = false;
};

// A window with the widget under test and its later sibling beside it, shown.
template <class Tested> struct Window
{
    explicit Window(const MessageBoxCatcher& boxes)
        : tested(new Tested(&window)), later(new LaterSibling(window, boxes))
    {
        later->setGeometry(400, 0, 50, 50);
    }

    void show()
    {
        window.resize(460, 500);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    Tested* tested;
    LaterSibling* later;
};

bool boxesSeen(const MessageBoxCatcher& boxes, std::size_t count)
{
    return QTest::qWaitFor([&] { return boxes.seen.size() >= count; }, 5000);
}

TEST(PaintFault, ThrownByAWidgetIsReportedOnceThePaintIsOver)
{
    MessageBoxCatcher boxes;
    Window<ThrowsOnce> window(boxes);
    window.tested->setGeometry(0, 0, 100, 100);
    window.show();

    ASSERT_TRUE(boxesSeen(boxes, 1)) << "no error box";
    EXPECT_EQ(window.later->boxesAtFirstPaint, 0U) << "the box opened while the window was painted";
    EXPECT_EQ(boxes.seen.front().text, "the paint failed.");
    EXPECT_EQ(boxes.seen.front().icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.seen.front().title, Application->Title());
}

// The stored picture, shown with its next `failing` paints unable to allocate.
void showStarved(Window<StarvedImage>& window, int failing)
{
    window.tested->setAutoSize(true);
    window.tested->Picture->Bitmap->assign(pictures::testing::storedSource());
    window.tested->failing = failing;
    window.show();
}

TEST(PaintFault, AllocationOfAPictureIsReportedOnceThePaintIsOverAndThePictureIsPaintedNext)
{
    MessageBoxCatcher boxes;
    Window<StarvedImage> window(boxes);
    StarvedImage& image = *window.tested;
    showStarved(window, 1);

    ASSERT_TRUE(boxesSeen(boxes, 1)) << "no error box";
    EXPECT_EQ(window.later->boxesAtFirstPaint, 0U) << "the box opened while the window was painted";
    EXPECT_EQ(boxes.seen.front().text, "std::bad_alloc.");
    // Painted once more of itself, now whole.
    EXPECT_TRUE(QTest::qWaitFor([&] { return image.paints >= 2; }, 5000))
        << "the picture was not painted again";
    QImage shown(image.size(), QImage::Format_RGB32);
    image.render(&shown);
    EXPECT_EQ(platform::testing::differingPixels(shown, pictures::testing::storedSource()), 0);
    EXPECT_EQ(boxes.seen.size(), 1U);
}

// However many paints fail in a row, one box; a paint that fails after one that did not, another.
TEST(PaintFault, AllocationOfAPictureFailingAgainIsReportedOnceUntilAPaintSucceeds)
{
    MessageBoxCatcher boxes;
    Window<StarvedImage> window(boxes);
    StarvedImage& image = *window.tested;
    showStarved(window, 5);
    while (image.failing > 0) {
        image.repaint();
        QTest::qWait(10);
    }
    ASSERT_TRUE(boxesSeen(boxes, 1)) << "no error box";
    QTest::qWait(50);
    EXPECT_EQ(boxes.seen.size(), 1U) << "the failures in a row were reported more than once";

    image.repaint();
    image.Picture->Bitmap->assign(pictures::Picture(400, 100));
    image.failing = 1;
    image.repaint();
    ASSERT_TRUE(boxesSeen(boxes, 2)) << "the failure after a paint that succeeded was not reported";
    EXPECT_EQ(boxes.seen.back().text, "std::bad_alloc.");
}

} // namespace
