// Qt's own texts in the user's language, here Arabic (the test runs under LANG=ar_EG.UTF-8): the error
// box's button reads as in every Qt program and the box is laid out right to left, while the form keeps
// the description's captions and layout.

#include "tests/support/giving_up_press.h"
#include "tests/support/message_boxes.h"
#include "tests/support/shown_form.h"

#include <QLocale>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

using platform::testing::GivingUpPress;
using platform::testing::MessageBoxCatcher;
using platform::testing::ShownForm;

TEST(QtTranslations, TheErrorBoxSpeaksTheLanguageRightToLeftAndTheFormStaysAsDescribed)
{
    ASSERT_EQ(QLocale().language(), QLocale::Arabic) << "run under LANG=ar_EG.UTF-8";
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    MessageBoxCatcher boxes;
    {
        GivingUpPress press(*form.get(), 0, "the platform gave up");
        form->Button1->click();
    }
    ASSERT_EQ(boxes.seen.size(), 1U);
    EXPECT_EQ(boxes.seen.front().buttonTexts, QStringList{QString::fromUtf8("حسنًا")});
    EXPECT_EQ(boxes.seen.front().layoutDirection, Qt::RightToLeft);
    EXPECT_EQ(boxes.seen.front().text, "the platform gave up.");

    EXPECT_EQ(form->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(form->Button1->text(), "Button1");
    EXPECT_EQ(form->Caption(), "Form1");
    // Scrolled as in any language: from the left, the vertical bar at the right.
    EXPECT_EQ(form->horizontalScrollBar()->value(), 0);
    EXPECT_GT(form->verticalScrollBar()->mapTo(form.get(), QPoint(0, 0)).x(), form->width() / 2);
}

} // namespace
