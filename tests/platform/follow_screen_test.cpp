// The main form on two screens side by side, the right one of two device pixels to Qt's logical one
// (two_screens.json on Qt's offscreen platform, the right screen's factor of 2 given to Qt by name: see
// CMakeLists.txt): moved across and back, it is laid out each time as on a screen of that resolution
// alone, and loses nothing of what it showed, where the keyboard was or how far it was scrolled.

#include "tests/support/conversion_rule.h"
#include "tests/support/main_form_layout.h"
#include "tests/support/shown_form.h"
#include "tests/support/shown_picture.h"
#include "tests/support/stored_pictures.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::testing::ShownForm;

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

// Moved onto the screen, and laid out there.
void moveTo(TForm1& form, const QString& name, int resolution)
{
    QScreen* screen = screenNamed(name);
    ASSERT_NE(screen, nullptr) << "no screen " << name.toStdString() << ": is two_screens.json given?";
    form.move(screen->geometry().topLeft() + QPoint(40, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.layout().pixelsPerInch == resolution; }))
        << "not laid out at " << resolution << " on " << name.toStdString() << ": at "
        << form.layout().pixelsPerInch;
    platform::testing::settle();
}

// As a form made on a screen of the resolution: the layout for that screen alone, its widgets where the
// layout places them, the pictures unscaled.
void expectLaidOutAt(const TForm1& form, int resolution)
{
    SCOPED_TRACE(testing::Message() << "at " << resolution << " pixels per inch");
    const double ratio = form.devicePixelRatioF();
    EXPECT_EQ(ratio, resolution / 96.0);
    const platform::Layout& layout = form.layout();
    EXPECT_TRUE(layout ==
                platform::layOut(platform::testing::describedMainForm(),
                                 {static_cast<double>(resolution), ratio, form.screen()->availableGeometry()},
                                 platform::textHeightsOf(platform::toQFont(*form.Font))));
    EXPECT_EQ(form.Button1->geometry(), layout.components[platform::testing::kButton1]);
    EXPECT_EQ(form.Image1->pos(), layout.components[platform::testing::kImage1].topLeft());
    EXPECT_EQ(form.Image2->pos(), layout.components[platform::testing::kImage2].topLeft());
    EXPECT_EQ(form.frameGeometry().size(), layout.outer.size());
    const QImage shown = form.Image1->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(357, 488).expandedTo(form.Image1->size() * ratio));
    EXPECT_EQ(platform::testing::differingPixels(shown, pictures::testing::storedSource()), 0);
}

TEST(FollowScreen, LaysTheFormOutAsOnAScreenOfTheResolutionAlone)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    ASSERT_EQ(form->screen()->name(), "left");
    expectLaidOutAt(*form.get(), 96);
    moveTo(*form.get(), "right", 192);
    expectLaidOutAt(*form.get(), 192);
    moveTo(*form.get(), "left", 96);
    expectLaidOutAt(*form.get(), 96);
}

TEST(FollowScreen, KeepsThePicturesTheFocusAndThePress)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    ASSERT_EQ(form->focusWidget(), form->Button1);
    QTest::keyClick(form->Button1, Qt::Key_Space);
    const pictures::Picture converted = platform::testing::convertedSource();
    moveTo(*form.get(), "right", 192);
    EXPECT_EQ(platform::testing::differingPixels(form->Image2->grab().toImage(), converted), 0);
    EXPECT_EQ(form->focusWidget(), form->Button1);
    // A press where the picture is white again must convert it again.
    form->Image2->Picture->Bitmap->Canvas->Pixels[0][0] = pictures::RGB(1, 2, 3);
    QTest::keyClick(form->Button1, Qt::Key_Space);
    platform::testing::settle();
    EXPECT_EQ(platform::testing::differingPixels(form->Image2->grab().toImage(), converted), 0);
    moveTo(*form.get(), "left", 96);
    EXPECT_EQ(platform::testing::differingPixels(form->Image2->grab().toImage(), converted), 0);
    EXPECT_EQ(
        platform::testing::differingPixels(form->Image1->grab().toImage(), pictures::testing::storedSource()),
        0);
    EXPECT_EQ(form->focusWidget(), form->Button1);
}

// What was at the view's top-left corner is there again on the other screen, and the bars say so. (The
// pictures keep their device pixels, so the range across is small there.)
TEST(FollowScreen, KeepsWhatWasAtTheTopLeftOfTheView)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    form->horizontalScrollBar()->setValue(10);
    form->verticalScrollBar()->setValue(60);
    const QPoint shownAt = form->Image2->mapTo(form->viewport(), QPoint(0, 0));
    const platform::TextHeights textHeights = platform::textHeightsOf(platform::toQFont(*form->Font));
    const double textHeightBefore = platform::textHeightOf(form->layout(), textHeights);
    moveTo(*form.get(), "right", 192);
    const QPoint device = form->Image2->mapTo(form->viewport(), QPoint(0, 0)) * 2;
    const double growth = platform::textHeightOf(form->layout(), textHeights) / textHeightBefore;
    EXPECT_NEAR(device.x(), shownAt.x() * growth, 2.5);
    EXPECT_NEAR(device.y(), shownAt.y() * growth, 2.5);
    EXPECT_EQ(form->client()->pos(),
              -QPoint(form->horizontalScrollBar()->value(), form->verticalScrollBar()->value()));
}

} // namespace
