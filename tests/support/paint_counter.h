#pragma once

// Counts the paint events a widget receives while the counter lives.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace platform::testing {

class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }
    ~PaintCounter() override { widget_.removeEventFilter(this); }

    long long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget& widget_;
};

} // namespace platform::testing
