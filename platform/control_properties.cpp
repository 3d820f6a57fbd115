#include "platform/control_properties.h"

#include <QVariant>
#include <QWidget>

namespace platform {

namespace {

// Kept on the widget itself, as one of Qt's dynamic properties: Qt has no number for a widget's place
// in the keyboard order, only the order, which the form makes once every control has its number.
constexpr char kTabOrder[] = "TabOrder";

} // namespace

Coordinate ControlProperties::left() const
{
    return control_.x();
}

Coordinate ControlProperties::top() const
{
    return control_.y();
}

Extent ControlProperties::width() const
{
    return control_.width();
}

Extent ControlProperties::height() const
{
    return control_.height();
}

void ControlProperties::setLeft(Coordinate left)
{
    control_.move(left, control_.y());
}

void ControlProperties::setTop(Coordinate top)
{
    control_.move(control_.x(), top);
}

void ControlProperties::setWidth(Extent width)
{
    control_.resize(width, control_.height());
}

void ControlProperties::setHeight(Extent height)
{
    control_.resize(control_.width(), height);
}

void ControlProperties::setTabOrder(Extent order)
{
    control_.setProperty(kTabOrder, int{order});
}

int ControlProperties::tabOrderOf(const QWidget& control)
{
    return control.property(kTabOrder).toInt();
}

} // namespace platform
