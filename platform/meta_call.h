#pragma once

// Writing a property and calling a method through a class's own moc-generated qt_metacall, not through
// QMetaProperty::write or QMetaMethod::invoke. Those reach the same code, but from inside Qt's frames,
// and what we call there may throw: a setter that refuses its value (a font without a name, picture
// data that is no bitmap), a handler's fault. Qt does not support exceptions unwinding through its
// frames; called this way they come back to our caller with none of Qt's in between.
//
// The argument arrays are laid out as moc's generated code reads them, which Qt uses in all its own
// calls but does not document: for WriteProperty the value, a QVariant* (unused here), a status and
// flags; for InvokeMetaMethod the return value's place, then each argument.

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

namespace platform {

// `value` points to an object of the property's own type.
inline void writeProperty(QObject& object, const QMetaProperty& property, void* value)
{
    int status = -1;
    int flags = 0;
    void* arguments[] = {value, nullptr, &status, &flags};
    object.qt_metacall(QMetaObject::WriteProperty, property.propertyIndex(), arguments);
}

// Calls the method of that index in the object's meta-object, a `void` one with one parameter, of the
// type `argument` points to.
inline void invokeMethod(QObject& object, int methodIndex, void* argument)
{
    void* arguments[] = {nullptr, argument};
    object.qt_metacall(QMetaObject::InvokeMetaMethod, methodIndex, arguments);
}

} // namespace platform
