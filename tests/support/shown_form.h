#pragma once

// A main form made by the application object from the program's own description, shown and
// activated (on Wayland, exposed): what the program has on screen once it has started. The one
// Application makes it, as the program's, and it is deleted again with the test, so that the next
// test's is the main form too.

#include "platform/application.h"
#include "tests/support/reported_errors.h"
#include "unit1/Unit1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace platform::testing {

// Lets queued repaints happen.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class ShownForm
{
public:
    ShownForm()
    {
        ReportedErrors failures;
        Application->CreateForm(form_);
        EXPECT_TRUE(failures.messages.empty()) << failures.messages.front().toStdString();
        if (form_ != nullptr) {
            EXPECT_EQ(Application->MainForm(), form_) << "a form of an earlier test is left";
            form_->show();
            // Wayland lets no program activate a window itself, and Qt warns when asked to wait for it:
            // there the form is as the program has it once it is on screen.
            EXPECT_TRUE(QGuiApplication::platformName().startsWith(u"wayland")
                            ? QTest::qWaitForWindowExposed(form_)
                            : QTest::qWaitForWindowActive(form_));
            settle();
        }
    }

    ~ShownForm() { delete form_; }
    ShownForm(const ShownForm&) = delete;
    ShownForm& operator=(const ShownForm&) = delete;

    // Null when the form could not be made; the constructor has then failed the test.
    TForm1* get() const noexcept { return form_; }
    TForm1* operator->() const noexcept { return form_; }

private:
    TForm1* form_ = nullptr;
};

} // namespace platform::testing
