#include "platform/button.h"

#include "device_pixels.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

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

// Space is QPushButton's own; Enter clicks only a dialog's default button there, so it is handled here.
void TButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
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
