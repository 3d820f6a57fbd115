#include "platform/button.h"

#include "platform/application.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QAbstractButton::clicked, this, &TButton::dispatchClick);
}

std::span<const platform::DescriptionProperty<TButton>> TButton::descriptionProperties()
{
    using platform::LoadContext;
    using platform::description::Value;
    static constexpr platform::DescriptionProperty<TButton> properties[] = {
        {"Caption",
         [](TButton& button, const Value& value, LoadContext&) {
             button.setCaption(QString::fromStdString(platform::readString(value)));
         }},
        {"TabOrder",
         [](TButton& button, const Value& value, LoadContext&) {
             button.TabOrder = platform::readInteger(value, 0, platform::kMaxCoordinate);
         }},
        {"OnClick", [](TButton& button, const Value& value,
                       LoadContext& context) { button.OnClick = platform::readEvent(value, context); }},
    };
    return properties;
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

void TButton::dispatchClick()
{
    platform::dispatchGuarded([this] {
        if (OnClick) {
            OnClick(this);
        }
    });
}
