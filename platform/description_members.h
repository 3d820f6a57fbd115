#pragma once

// What of a class a description names, for the loader and the check of the library's rules.

#include <QMetaObject>
#include <QMetaProperty>
#include <vector>

namespace platform {

// The properties a description names are those the component library declares, in the description's
// own spelling (Left, Caption, OnClick); Qt's own, whose names all begin in lower case (width, font),
// are no part of it.
bool isDescriptionProperty(const QMetaProperty& property);

// The class of the object a property holds (a form's field, a control's Font), or none where it holds
// no object.
inline const QMetaObject* heldClass(const QMetaProperty& property)
{
    return (property.metaType().flags() & QMetaType::PointerToQObject) != 0 ? property.metaType().metaObject()
                                                                            : nullptr;
}

// The form's fields are the properties its own classes declare, after TForm's: pointers to the
// components a description fills in.
std::vector<QMetaProperty> fieldsOf(const QMetaObject& formClass);

} // namespace platform
