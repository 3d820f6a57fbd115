#pragma once

#include "platform/events.h"

#include <QPushButton>

// A push button: OnClick runs on a mouse click, and on Space or Enter while it has the focus. It is
// never a default button. A key's press is drawn in one frame with what OnClick draws.
class TButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)

public:
    Q_INVOKABLE explicit TButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool keyDown_ = false; // pressed by a key not yet released
};
