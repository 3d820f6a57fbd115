#pragma once

#include "platform/control.h"
#include "platform/events.h"

#include <QPushButton>

// A push button: OnClick runs on a mouse click, and on Space or Enter while it has the focus. It is
// never a default button.
class TButton : public QPushButton, public TControl
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    TNotifyEvent OnClick;

    bool setDescriptionProperty(const description::Property& property, platform::LoadContext& context) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
