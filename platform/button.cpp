#include "platform/button.h"

#include <QKeyEvent>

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

bool TButton::setDescriptionProperty(const description::Property& property, platform::LoadContext& context)
{
    using description::Value;
    using platform::LoadContext;
    static constexpr platform::DescriptionProperty<TButton> kProperties[] = {
        {"Caption",
         [](TButton& button, const Value& value, LoadContext&) {
             button.setCaption(QString::fromStdString(platform::readString(value)));
         }},
        {"OnClick", [](TButton& button, const Value& value,
                       LoadContext& context) { button.OnClick = platform::readEvent(value, context); }},
    };
    return platform::setFromTable<TButton>(kProperties, *this, property, context) ||
           TControl::setDescriptionProperty(property, context);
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
