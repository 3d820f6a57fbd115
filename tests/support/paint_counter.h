#pragma once

// Counts the events of one type a widget receives while the counter lives: its paints, or a window's
// update requests, on which Qt paints its frames.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace platform::testing {

class EventCounter : public QObject
{
public:
    EventCounter(QWidget& widget, QEvent::Type counted) : widget_(widget), counted_(counted)
    {
        widget.installEventFilter(this);
    }
    ~EventCounter() override { widget_.removeEventFilter(this); }

    long long count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == counted_;
        return false;
    }

private:
    QWidget& widget_;
    QEvent::Type counted_;
};

class PaintCounter : public EventCounter
{
public:
    explicit PaintCounter(QWidget& widget) : EventCounter(widget, QEvent::Paint) {}
};

} // namespace platform::testing
