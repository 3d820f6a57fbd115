// A form's outer size on a real display with a window manager, where the frame is known only once the
// window is mapped: what the description gives, and Qt's own for a side it does not name.

#include "platform/application.h"
#include "platform/loader.h"
#include "tests/cases/broken_forms.h"
#include "tests/platform/test_forms.h"
#include "tests/support/qt_printing.h"
#include "tests/support/shown_form.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

using platform::testing::describe;

// Shown and framed by the window manager, and left time to settle.
void show(TTestForm& form)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form.frameGeometry() != form.geometry(); }));
    QTest::qWait(200);
}

// Down to a form no larger than its frame (openbox's is 2 wide and 25 high), whose client area keeps a
// pixel each way: a window without one is never shown.
TEST(WindowSize, IsTheOuterSizeTheDescriptionGives)
{
    for (const auto& [sides, expected] : {std::pair{"  Width = 300\n  Height = 200\n", QSize(300, 200)},
                                          {"  Width = 2\n  Height = 25\n", QSize(3, 26)},
                                          {"  Width = 0\n  Height = 0\n", QSize(3, 26)}}) {
        SCOPED_TRACE(sides);
        TTestForm form;
        platform::loadFormDescription(form, describe(sides, "", ""), *Application);
        show(form);
        EXPECT_EQ(form.frameGeometry().size(), expected);
        EXPECT_EQ(form.size(), expected - QSize(2, 25));
    }
}
// A side not named is that of a window Qt has just made, as the window's outer size.
TEST(WindowSize, KeepsQtsDefaultForEachSideNotNamed)
{
    const QSize made = QWidget().size();
    ASSERT_GT(made.width(), 100);
    ASSERT_GT(made.height(), 100);
    for (const auto& [sides, expected] : {std::pair{"", made},
                                          {"  Width = 300\n", QSize(300, made.height())},
                                          {"  Height = 200\n", QSize(made.width(), 200)}}) {
        SCOPED_TRACE(sides);
        TTestForm form;
        platform::loadFormDescription(form, describe(sides, "", ""), *Application);
        show(form);
        EXPECT_EQ(form.frameGeometry().size(), expected);
    }
}

// The window manager may report the size it framed the window at after the form has asked for its
// own, and the larger viewport in between lowers the scroll position: back at its own size, the window
// shows the focused button again.
TEST(WindowSize, ShowsTheFocusedButtonAgainOnceBackAtTheSizeTheFormAskedFor)
{
    platform::testing::ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form->frameGeometry() != form->geometry(); }));
    QTest::qWait(200);
    const QSize own = form->size();
    form->resize(form->frameGeometry().size());
    QTest::qWait(200);
    form->resize(own);
    QTest::qWait(200);
    const QRect button(form->Button1->mapTo(form->viewport(), QPoint(0, 0)), form->Button1->size());
    EXPECT_EQ(button.bottom() + 1, form->viewport()->height());
}

} // namespace
