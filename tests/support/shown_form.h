#pragma once

// A main form made by the application object from the program's own description, shown and
// activated: what the program has on screen once it has started.

#include "platform/application.h"
#include "tests/support/message_boxes.h"
#include "unit1/Unit1.h"

#include <QApplication>
#include <QCoreApplication>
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
        MessageBoxCatcher failures;
        application_.CreateForm(form_);
        EXPECT_TRUE(failures.seen.empty()) << failures.seen.front().text.toStdString();
        if (form_ != nullptr) {
            form_->show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form_));
            settle();
        }
    }

    // Null when the form could not be made; the constructor has then failed the test.
    TForm1* get() const noexcept { return form_; }
    TForm1* operator->() const noexcept { return form_; }

private:
    TApplication application_;
    TForm1* form_ = nullptr;
};

} // namespace platform::testing
