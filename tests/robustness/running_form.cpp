#include "running_form.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <stdexcept>

namespace robustness {

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

} // namespace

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
    PaintCounter counter;
    widget.installEventFilter(&counter);
    const bool painted = QTest::qWaitFor([&] { return counter.paints > 0; }, 5000);
    widget.removeEventFilter(&counter);
    return painted;
}

} // namespace robustness
