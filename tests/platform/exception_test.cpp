// An exception while a press is handled: the application object reports it, the pixels written so far
// keep their values, and the program goes on; and the error box that reports it to a user.

#include "tests/support/conversion_rule.h"
#include "tests/support/giving_up_press.h"
#include "tests/support/message_boxes.h"
#include "tests/support/reported_errors.h"
#include "tests/support/shown_form.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

using platform::testing::convertedSource;
using platform::testing::GivingUpPress;
using platform::testing::MessageBoxCatcher;
using platform::testing::ReportedErrors;
using platform::testing::settle;
using platform::testing::ShownForm;

constexpr long long kPixels = 357 * 488;

TBitmap& target(ShownForm& form)
{
    return *form->Image2->Picture->Bitmap;
}

// The real box, answered by the catcher: the others see what is reported through a reporter of their
// own.
TEST(ErrorBox, ShowsTheMessageAsPlainTextWithAnErrorIconAnOkButtonAndTheTitle)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    MessageBoxCatcher boxes;
    {
        GivingUpPress press(*form.get(), 0, "the platform gave <b>up</b>");
        form->Button1->click();
    }
    ASSERT_EQ(boxes.seen.size(), 1U);
    const auto& box = boxes.seen.front();
    EXPECT_EQ(box.text, "the platform gave <b>up</b>.");
    EXPECT_EQ(box.textFormat, Qt::PlainText);
    EXPECT_EQ(box.title, Application->Title());
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttonTexts.size(), 1);
    EXPECT_EQ(box.standardButtons, QMessageBox::Ok);
    // Wide enough for the window manager to show the caption whole in bold, centred between up to
    // three items on each side, each at least a line square.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    EXPECT_GE(box.width, metrics.horizontalAdvance(box.title) + 2 * 3 * metrics.height())
        << qPrintable(box.title);
}

struct Message
{
    const char* thrown;
    const char* shown;

    friend void PrintTo(const Message& c, std::ostream* out) { *out << '"' << c.thrown << '"'; }
};

class ReportedMessageTest : public testing::TestWithParam<Message>
{
};

// A full stop is added when the last character sorts after one.
TEST_P(ReportedMessageTest, ShowsTheMessageByTheFullStopRule)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    GivingUpPress press(*form.get(), 1000, GetParam().thrown);
    ReportedErrors errors;
    form->Button1->click();
    EXPECT_EQ(errors.messages, QStringList{QString::fromUtf8(GetParam().shown)});
}

INSTANTIATE_TEST_SUITE_P(Messages, ReportedMessageTest,
                         testing::Values(Message{"abc", "abc."}, Message{"abc.", "abc."}, Message{"x!", "x!"},
                                         Message{"9", "9."}, Message{"", ""}, Message{"a/", "a/."},
                                         Message{"a-", "a-"}, Message{"(a)", "(a)"}, Message{"end ", "end "},
                                         Message{"Grüße", "Grüße."}, Message{"1 < 2", "1 < 2."},
                                         Message{"<b>x</b>", "<b>x</b>."}));

TEST(FailedPress, KeepsThePixelsWrittenAndTheNextPressConverts)
{
    ShownForm form;
    ASSERT_NE(form.get(), nullptr);
    const pictures::Picture converted = convertedSource();
    const pictures::Picture white(357, 488);
    // Columns are written left to right, each from the top; the fault comes after half the pixels.
    constexpr long long kWritten = kPixels / 2;
    auto written = [](int x, int y) { return x * 488LL + y < kWritten; };
    bool blackWritten = false;
    bool blackLeft = false;
    for (int x = 0; x < 357; ++x) {
        for (int y = 0; y < 488; ++y) {
            (written(x, y) ? blackWritten : blackLeft) |= converted.pixel(x, y) == pictures::kBlack;
        }
    }
    ASSERT_TRUE(blackWritten && blackLeft) << "the fault must fall where both halves hold black";

    ReportedErrors errors;
    {
        GivingUpPress press(*form.get(), kWritten, "the platform gave up");
        form->Button1->click();
    }
    EXPECT_EQ(errors.messages, QStringList{"the platform gave up."});
    int wrong = 0;
    for (int x = 0; x < 357; ++x) {
        for (int y = 0; y < 488; ++y) {
            wrong += target(form).picture().pixel(x, y) != (written(x, y) ? converted : white).pixel(x, y);
        }
    }
    EXPECT_EQ(wrong, 0);

    form->Button1->click();
    settle();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(target(form).picture(), converted);
    EXPECT_EQ(errors.messages.size(), 1);
}

// Exceptions that escape a handler of our own still stop at the event loop's door.
class Thrower : public QObject
{
protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            throw std::runtime_error("thrown by an event handler");
        }
        return QObject::event(event);
    }
};

TEST(EventLoop, ReportsAnExceptionThatReachesItAndGoesOn)
{
    Thrower thrower;
    ReportedErrors errors;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &event));
    EXPECT_EQ(errors.messages, QStringList{"thrown by an event handler."});

    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    settle();
    EXPECT_EQ(errors.messages.size(), 2);
}

} // namespace
