// The main form's pictures in its window at the device pixel ratio Qt arrives at (BLACKWHITE_TEST_RATIO;
// see CMakeLists.txt for the cases), fractional and below 1 included: each picture pixel for pixel on
// whole device pixels from its control's first one, the control's other pixels and those around it the
// form's own colour, Button1 and the scroll bars drawn where they stand, and a press by Space shown
// exactly too. On X11 the
// window is read back from the display, elsewhere as Qt paints it.

#include "tests/support/conversion_rule.h"
#include "tests/support/shown_form.h"
#include "tests/support/stored_pictures.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using platform::testing::settle;

// Logical pixels between a control scrolled into view and the edge of the view.
constexpr int kMargin = 4;

QImage grabbed(TForm1& form)
{
    const QPixmap shown =
        QGuiApplication::platformName() == u"xcb" ? form.screen()->grabWindow(form.winId()) : form.grab();
    return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

// The window in device pixels, once it has settled. On a display the window manager frames the window
// and says so when it gets round to it, which on a busy machine may be after the events at hand: the
// window is read back until two readings a moment apart agree.
QImage shownWindow(TForm1& form)
{
    settle();
    QImage shown = grabbed(form);
    if (QGuiApplication::platformName() != u"xcb") {
        return shown;
    }
    for (QDeadlineTimer deadline(10'000); !deadline.hasExpired();) {
        QTest::qWait(50);
        settle();
        QImage again = grabbed(form);
        if (again == shown) {
            break;
        }
        shown = std::move(again);
    }
    return shown;
}

// Where a widget's device pixels are in its window, at a ratio that may place its edges between two:
// Qt rounds each edge to the nearest, a half up.
QRect devicePixelsOf(const QWidget& widget)
{
    const double ratio = widget.devicePixelRatioF();
    const QRectF area(QPointF(widget.mapTo(widget.window(), QPoint(0, 0))) * ratio,
                      QSizeF(widget.size()) * ratio);
    const auto nearest = [](double edge) { return static_cast<int>(std::floor(edge + 0.5)); };
    return QRect(QPoint(nearest(area.left()), nearest(area.top())),
                 QPoint(nearest(area.right()) - 1, nearest(area.bottom()) - 1));
}

// The device pixels of a widget's siblings, those above it or all. Below a ratio of about 0.9 the
// pictures, which keep their size while their places shrink, overlap each other and the button.
QRegion siblingsOf(const QWidget& widget, bool onlyAbove)
{
    QRegion region;
    const QObjectList& siblings = widget.parentWidget()->children();
    for (qsizetype i = onlyAbove ? siblings.indexOf(&widget) + 1 : 0; i < siblings.size(); ++i) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
        if (sibling != nullptr && sibling != &widget && sibling->isVisible()) {
            region += devicePixelsOf(*sibling);
        }
    }
    return region;
}

struct Shown
{
    int differing = 0; // pixels of the picture shown in another colour
    int stray = 0;     // pixels beside the picture drawn on, in the control or around it
    int seen = 0;      // pixels of the picture in view
};

// The picture on the control's first device pixels, compared wherever nothing covers it; the control's
// pixels beyond it and a ring of one pixel around the control, where in view, must show the form's own
// colour.
Shown compare(const QImage& window, const QWidget& control, const pictures::Picture& picture, QRgb background)
{
    const QRect area = devicePixelsOf(control);
    const QRect place(area.topLeft(), QSize(picture.width(), picture.height()));
    const QRect view = devicePixelsOf(*control.parentWidget()->parentWidget());
    const QRegion ring = QRegion(area.adjusted(-1, -1, 1, 1) & view) - area - siblingsOf(control, false);
    Shown shown;
    for (const QRect& part : (QRegion(area) - siblingsOf(control, true)).united(ring)) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                const QRgb seen = window.pixel(x, y);
                if (!place.contains(x, y)) {
                    shown.stray += seen != background;

                    continue;
                }
                const pictures::Color c = picture.pixel(x - place.left(), y - place.top());
                shown.differing +=
                    seen != qRgb(pictures::GetRValue(c), pictures::GetGValue(c), pictures::GetBValue(c));
                ++shown.seen;
            }
        }
    }
    return shown;
}

// Each picture scrolled into view in turn: on a real screen the window may be smaller than the form.
void expectPicturesExact(TForm1& form, const pictures::Picture& right)
{
    const QRgb background = form.palette().color(QPalette::Window).rgb();
    for (const auto& [image, picture] :
         {std::pair{form.Image1, pictures::testing::storedSource()}, {form.Image2, right}}) {
        SCOPED_TRACE(image->objectName().toStdString());
        form.ensureWidgetVisible(image, kMargin, kMargin);
        const QImage window = shownWindow(form);
        const QRect area = devicePixelsOf(*image);
        ASSERT_TRUE(devicePixelsOf(*form.viewport()).contains(area));
        ASSERT_GE(area.width(), picture.width());
        ASSERT_GE(area.height(), picture.height());
        const Shown shown = compare(window, *image, picture, background);
        EXPECT_EQ(shown.differing, 0) << "of the " << shown.seen << " pixels in view";
        EXPECT_EQ(shown.stray, 0);
        ::testing::Test::RecordProperty(image->objectName().toStdString(),
                                        QStringLiteral("%1 of its pixels in view, %2 differ")
                                            .arg(shown.seen)
                                            .arg(shown.differing)
                                            .toStdString());
    }
}

// Button1's pixels in view that it drew in a colour other than the form's.
int drawnPixels(const QImage& window, const QRect& button, QRgb background)
{
    int drawn = 0;
    for (const QRect& part : QRegion(button)) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                drawn += window.pixel(x, y) != background;
            }
        }
    }
    return drawn;
}

TEST(ExactPictures, EachPictureIsShownPixelForPixelAndAPressBySpaceToo)
{
    const double wanted = qEnvironmentVariable("BLACKWHITE_TEST_RATIO").toDouble();
    ASSERT_GT(wanted, 0) << "BLACKWHITE_TEST_RATIO must name the device pixel ratio Qt arrives at";
    platform::testing::ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    ASSERT_NEAR(form->devicePixelRatioF(), wanted, 1e-5); // Qt holds a factor as a float
    // Wholly on the screen, where it can be read back, and large enough to show every component
    // unscrolled where the screen has room: at a large ratio the form's own place and size, scaled, reach
    // beyond it.
    form->move(form->screen()->availableGeometry().topLeft());
    form->resize(
        (form->client()->minimumSize() + QSize(20, 20)).boundedTo(form->screen()->availableSize() * 0.9));
    settle();

    expectPicturesExact(*form.get(), pictures::Picture(357, 488));

    form->ensureWidgetVisible(form->Button1, kMargin, kMargin);
    const QImage window = shownWindow(*form.get());
    const QRect button = devicePixelsOf(*form->Button1);
    ::testing::Test::RecordProperty("Button1", QStringLiteral("at %1,%2, %3 x %4")
                                                   .arg(button.x())
                                                   .arg(button.y())
                                                   .arg(button.width())
                                                   .arg(button.height())
                                                   .toStdString());
    ASSERT_TRUE(window.rect().contains(button));
    // At least its edges, and its caption.
    EXPECT_GT(drawnPixels(window, button, form->palette().color(QPalette::Window).rgb()),
              2 * (button.width() + button.height()))
        << "Button1 is not drawn where it stands";

    ASSERT_EQ(QApplication::focusWidget(), form->Button1);
    QTest::keyClick(form->Button1, Qt::Key_Space);
    settle();
    expectPicturesExact(*form.get(), platform::testing::convertedSource());
}

// A window smaller than the form shows both scroll bars, drawn where they stand at any ratio.
TEST(ExactPictures, TheScrollBarsAreDrawnWhereTheyStand)
{
    platform::testing::ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    form->move(form->screen()->availableGeometry().topLeft());
    form->resize(form->client()->minimumSize() / 2);
    settle();
    const QImage window = shownWindow(*form.get());
    const QRgb background = form->palette().color(QPalette::Window).rgb();
    for (const QScrollBar* bar : {form->horizontalScrollBar(), form->verticalScrollBar()}) {
        SCOPED_TRACE(bar->orientation() == Qt::Horizontal ? "across" : "down");
        ASSERT_TRUE(bar->isVisible());
        const QRect drawnAt = devicePixelsOf(*bar);
        ASSERT_TRUE(window.rect().contains(drawnAt));
        // At least a line along it: at a ratio of a tenth the bar is a device pixel or two thick.
        EXPECT_GE(drawnPixels(window, drawnAt, background), std::max(drawnAt.width(), drawnAt.height()))
            << "the scroll bar is not drawn where it stands";
    }
}

} // namespace
