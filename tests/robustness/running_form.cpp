/*
 * Drives widgets through Qt Test, sending keys to whatever has focus and detecting repaints with a
 * temporary event filter.
 */
#include "running_form.h"

#include "tests/support/paint_counter.h"

#include <QApplication>
#include <QTest>
#include <stdexcept>

namespace robustness {

void pressSpaceOnFocusedWidget()
{
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) {
        throw std::runtime_error("no widget has the keyboard focus");
    }
    QTest::keyClick(focused, Qt::Key_Space);
}

bool waitForPaint(QWidget& widget)
{
    // Counting starts at zero here, so a paint delivered during an earlier key press does not end
    // the wait.
    platform::testing::PaintCounter counter(widget);
    return QTest::qWaitFor([&] { return counter.count > 0; }, 5000);
}

} // namespace robustness
