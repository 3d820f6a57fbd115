#include "platform/button.h"

#include "device_pixels.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <utility>

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick) {
            OnClick(this);
        }
    });
}

namespace {

// The keys that press a push button, as in QPushButton.
bool pressesButton(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Select;
}

} // namespace

// Enter clicks only a dialog's default button in QPushButton, so it is handled here. Space presses as in
// QPushButton, with two frames fewer: QPushButton draws the button pressed at once, and released again
// at once before the click. Here the button is drawn pressed once the events already waiting have been
// handled, and not at all when the key's release was among them, and released in one frame with what
// the click draws.
void TButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    if (!pressesButton(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) {
        keyDown_ = true;
        QMetaObject::invokeMethod(this, [this] { setDown(keyDown_); }, Qt::QueuedConnection);
    }
}

void TButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!pressesButton(*event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat() && std::exchange(keyDown_, false)) {
        setDown(false);
        click();
    }
}

// A key held as the focus leaves clicks nothing when it is let go.
void TButton::focusOutEvent(QFocusEvent* event)
{
    keyDown_ = false;
    QPushButton::focusOutEvent(event);
}

// QPushButton's own painting, where the button covers the device at any ratio.
void TButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    platform::drawWhereCovered(painter);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButton, option);
}
