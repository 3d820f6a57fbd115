#pragma once

#include "platform/events.h"
#include "platform/properties.h"

#include <QPushButton>
#include <span>

// A push button: OnClick runs on a mouse click, and on Space or Enter while it has the focus. It is
// never a default button.
class TButton : public QPushButton
{
    Q_OBJECT
    // The form reads it to order its controls for the keyboard.
    Q_PROPERTY(int TabOrder MEMBER TabOrder)

public:
    explicit TButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    int TabOrder = 0;
    TNotifyEvent OnClick;

    static std::span<const platform::DescriptionProperty<TButton>> descriptionProperties();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void dispatchClick();
};
