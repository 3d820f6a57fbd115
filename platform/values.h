#pragma once

// The loader's conversion of a description's values to the types of the properties they set.

#include "description/parser.h"
#include "platform/events.h"

#include <QMetaType>
#include <QVariant>

namespace platform {

// What a handler's binding needs beyond the value: the form being built, whose methods events bind
// to, and the host of those methods when they run as handlers.
struct LoadContext
{
    QObject& form;
    // The form's methods from this index on are its own classes'; those before are TForm's and Qt's,
    // which are no handlers.
    int firstHandlerMethod;
    HandlerHost& handlerHost;
};

// The value as the type a property takes. Throws std::runtime_error saying what it expected when the
// value is of the wrong kind or out of range, or that a description cannot give a value of that type.
QVariant toPropertyValue(QMetaType type, const description::Value& value, LoadContext& context);

// Whether toPropertyValue converts to that type.
bool isDescriptionValueType(QMetaType type);

} // namespace platform
