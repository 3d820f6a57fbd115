/*
 * Applies a description's position, size and tab order to a control. The names and their setters
 * stand in one static table, which setFromTable receives with the property, and the geometry
 * setters reach Qt through widget().
 */
#include "platform/control.h"

#include <QWidget>

namespace {

using description::Value;
using platform::kMaxCoordinate;
using platform::kMinCoordinate;
using platform::LoadContext;
using platform::readInteger;

} // namespace

bool TControl::setDescriptionProperty(const description::Property& property, LoadContext& context)
{
    static constexpr platform::DescriptionProperty<TControl> kProperties[] = {
        {"Left",
         [](TControl& control, const Value& value, LoadContext&) {
             QWidget& widget = control.widget();
             // move() takes both coordinates, so the current y is passed back. Left 10 and then
             // Top 20 end at (10, 20), as they do in the other order.
             widget.move(readInteger(value, kMinCoordinate, kMaxCoordinate), widget.y());
         }},
        {"Top",
         [](TControl& control, const Value& value, LoadContext&) {
             QWidget& widget = control.widget();
             widget.move(widget.x(), readInteger(value, kMinCoordinate, kMaxCoordinate));
         }},
        {"Width",
         [](TControl& control, const Value& value, LoadContext&) {
             QWidget& widget = control.widget();
             // A size has 0 as its lower bound, where a position has kMinCoordinate.
             widget.resize(readInteger(value, 0, kMaxCoordinate), widget.height());
         }},
        {"Height",
         [](TControl& control, const Value& value, LoadContext&) {
             QWidget& widget = control.widget();
             widget.resize(widget.width(), readInteger(value, 0, kMaxCoordinate));
         }},
        {"TabOrder",
         [](TControl& control, const Value& value, LoadContext&) {
             control.TabOrder = readInteger(value, 0, kMaxCoordinate);
         }},
    };
    return platform::setFromTable<TControl>(kProperties, *this, property, context);
}

// Every control is a widget too; the cast is made only while a description is read.
QWidget& TControl::widget()
{
    // The cast crosses to another base of the same object, which needs the run-time type; it
    // throws std::bad_cast if the object is no QWidget.
    return dynamic_cast<QWidget&>(*this);
}
