// A form's outer size on a real display with a window manager, where the frame is known only once the
// window is mapped: what the description gives, and Qt's own for a side it does not name.

#include "platform/application.h"
#include "platform/loader.h"
#include "tests/cases/broken_forms.h"
#include "tests/platform/test_forms.h"
#include "tests/support/qt_printing.h"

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

TEST(WindowSize, IsTheOuterSizeTheDescriptionGives)
{
    TTestForm form;
    platform::loadFormDescription(form, describe("  Width = 300\n  Height = 200\n", "", ""), *Application);
    show(form);
    EXPECT_EQ(form.frameGeometry().size(), QSize(300, 200));
}
// A side not named is that of a window Qt has just made, as the window's outer size.
TEST(WindowSize, KeepsQtsDefaultForEachSideNotNamed)
{
    const QSize made = QWidget().size();
    ASSERT_GT(made.width(), 100);
    ASSERT_GT(made.height(), 100);
    for (const auto& [sides, expected] : {std::pair{"", made}, {"  Width = 300\n", QSize(300, made.height())},
                                          {"  Height = 200\n", QSize(made.width(), 200)}}) {
        SCOPED_TRACE(sides);
        TTestForm form;
        platform::loadFormDescription(form, describe(sides, "", ""), *Application);
        show(form);
        EXPECT_EQ(form.frameGeometry().size(), expected);
    }
}

} // namespace
