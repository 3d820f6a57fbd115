#include "platform/loader.h"

#include "description/names.h"
#include "platform/embedded_files.h"
#include "platform/form.h"

#include <QMetaProperty>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

using description::DescriptionError;
using description::Object;
using description::Property;
using description::sameName;

// Sets one property; a setter's complaint gets the property's name and line.
void setProperty(TControl& control, const char* className, const Property& property, LoadContext& context)
{
    bool known = false;
    try {
        known = control.setDescriptionProperty(property, context);
    } catch (const std::exception& e) {
        throw DescriptionError(property.line, property.name + ": " + e.what());
    }
    if (!known) {
        throw DescriptionError(property.line,
                               std::string(className) + " has no property '" + property.name + "'");
    }
}

// The form's fields are the properties its own classes declare, after TForm's: pointers to the
// components a description fills in.
std::vector<QMetaProperty> fieldsOf(const TForm& form)
{
    const QMetaObject& formClass = *form.metaObject();
    std::vector<QMetaProperty> fields;
    for (int index = TForm::staticMetaObject.propertyCount(); index < formClass.propertyCount(); ++index) {
        const QMetaProperty field = formClass.property(index);
        if ((field.metaType().flags() & QMetaType::PointerToQObject) != 0 && field.metaType().metaObject()) {
            fields.push_back(field);
        }
    }
    return fields;
}

// The component classes a description can name are those of the form's fields.
const QMetaObject& findComponentClass(const std::vector<QMetaProperty>& fields, const Object& object)
{
    for (const QMetaProperty& field : fields) {
        const QMetaObject* fieldClass = field.metaType().metaObject();
        if (sameName(fieldClass->className(), object.className)) {
            return *fieldClass;
        }
    }
    throw DescriptionError(object.line, "unknown component class '" + object.className + "'");
}

void bindField(TForm& form, QObject& component, const Object& object)
{
    const QMetaObject& formClass = *form.metaObject();
    const std::string owner = formClass.className();
    const int index = formClass.indexOfProperty(object.name.c_str());
    if (index < TForm::staticMetaObject.propertyCount()) {
        throw DescriptionError(object.line, owner + " has no field '" + object.name + "'");
    }
    const QMetaProperty field = formClass.property(index);
    const QMetaObject* fieldClass = field.metaType().metaObject();
    if ((field.metaType().flags() & QMetaType::PointerToQObject) == 0 || fieldClass == nullptr ||
        !component.metaObject()->inherits(fieldClass)) {
        throw DescriptionError(object.line, "field '" + object.name + "' of " + owner + " is a " +
                                                field.typeName() + ", which cannot hold a " +
                                                object.className);
    }
    if (!field.write(&form, QVariant::fromValue(&component))) {
        throw DescriptionError(object.line, "field '" + object.name + "' of " + owner + " cannot be set");
    }
}

// A field left empty would be a null pointer in the form's code.
void checkFieldsBound(const TForm& form, const std::vector<QMetaProperty>& fields, const Object& root)
{
    for (const QMetaProperty& field : fields) {
        if (field.read(&form).value<QObject*>() == nullptr) {
            throw DescriptionError(root.line, "field '" + std::string(field.name()) + "' of " +
                                                  form.metaObject()->className() +
                                                  " has no component in the description");
        }
    }
}

// Creates the component on the form's client area, which owns it from then on.
TControl& createComponent(const QMetaObject& componentClass, TForm& form, const Object& object)
{
    QObject* created = componentClass.newInstance(Q_ARG(QWidget*, form.client()));
    auto* control = dynamic_cast<TControl*>(created);
    if (control == nullptr) {
        delete created;
        throw DescriptionError(object.line, std::string(componentClass.className()) +
                                                " is no component class a description can create");
    }
    created->setObjectName(QString::fromStdString(object.name));
    return *control;
}

void loadComponent(TForm& form, const std::vector<QMetaProperty>& fields, const Object& object,
                   LoadContext& context)
{
    const QMetaObject& componentClass = findComponentClass(fields, object);
    if (!object.children.empty()) {
        throw DescriptionError(object.children.front().line,
                               std::string(componentClass.className()) + " cannot hold components");
    }
    TControl& component = createComponent(componentClass, form, object);
    bindField(form, dynamic_cast<QObject&>(component), object);
    for (const Property& property : object.properties) {
        setProperty(component, componentClass.className(), property, context);
    }
}

} // namespace

void loadFormDescription(TForm& form, HandlerHost& handlerHost)
{
    const char* formClass = form.metaObject()->className();
    const auto text = embeddedDescription(formClass);
    if (!text) {
        throw std::runtime_error(std::string("no description is built in for ") + formClass);
    }
    loadFormDescription(form, *text, handlerHost);
}

void loadFormDescription(TForm& form, std::string_view text, HandlerHost& handlerHost)
{
    const Object root = description::parse(text);
    const char* formClass = form.metaObject()->className();
    if (!sameName(root.className, formClass)) {
        throw DescriptionError(root.line,
                               "the description is of a " + root.className + ", not a " + formClass);
    }
    form.setObjectName(QString::fromStdString(root.name));
    LoadContext context{form, TForm::staticMetaObject.methodCount(), handlerHost};
    for (const Property& property : root.properties) {
        setProperty(form, formClass, property, context);
    }
    const std::vector<QMetaProperty> fields = fieldsOf(form);
    for (const Object& child : root.children) {
        loadComponent(form, fields, child, context);
    }
    checkFieldsBound(form, fields, root);
    form.loaded();
}

} // namespace platform
