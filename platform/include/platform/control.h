#pragma once

#include "platform/properties.h"

class QWidget;

// What every control has, the form included: its place and size, its place in the keyboard order,
// and the properties a description may set on it.
//
// A component class derives from its Qt widget and from TControl, and declares
// `Q_INVOKABLE explicit TName(QWidget* parent = nullptr)`: a form's field of its type is then all a
// description needs to create it. Its setDescriptionProperty reads its own table, then TControl's.
class TControl
{
public:
    TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl() = default;

    // Where the control comes when the keyboard moves the focus: lower first.
    int TabOrder = 0;

    // Sets the property a description names; false when the control has none of that name. Throws
    // std::runtime_error saying what is wrong with the value.
    virtual bool setDescriptionProperty(const description::Property& property, platform::LoadContext& context);

private:
    QWidget& widget();
};
