#include "platform/loader.h"

#include "platform/button.h"
#include "platform/descriptions.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/names.h"

#include <QMetaProperty>
#include <array>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

using description::DescriptionError;
using description::Object;
using description::Property;
using description::Value;

template <class Component>
bool setFromTable(std::span<const DescriptionProperty<Component>> table, Component& component,
                  const Property& property, LoadContext& context)
{
    for (const DescriptionProperty<Component>& entry : table) {
        if (sameName(entry.name, property.name)) {
            entry.set(component, property.value, context);
            return true;
        }
    }
    return false;
}

// What every component has: its place on the form, or for the form its place on the screen.
constexpr DescriptionProperty<QWidget> kControlProperties[] = {
    {"Left",
     [](QWidget& control, const Value& value, LoadContext&) {
         control.move(readInteger(value, kMinCoordinate, kMaxCoordinate), control.y());
     }},
    {"Top",
     [](QWidget& control, const Value& value, LoadContext&) {
         control.move(control.x(), readInteger(value, kMinCoordinate, kMaxCoordinate));
     }},
    {"Width", [](QWidget& control, const Value& value,
                 LoadContext&) { control.resize(readInteger(value, 0, kMaxCoordinate), control.height()); }},
    {"Height", [](QWidget& control, const Value& value,
                  LoadContext&) { control.resize(control.width(), readInteger(value, 0, kMaxCoordinate)); }},
};

// The component classes a description can name.
struct ComponentClass
{
    const QMetaObject& meta;
    QWidget* (*create)(QWidget* parent);
    bool (*setProperty)(QWidget& component, const Property& property, LoadContext& context);
};

template <class Component> constexpr ComponentClass componentClass()
{
    return {
        Component::staticMetaObject,
        [](QWidget* parent) -> QWidget* { return new Component(parent); },
        [](QWidget& component, const Property& property, LoadContext& context) {
            return setFromTable<Component>(Component::descriptionProperties(),
                                           static_cast<Component&>(component), property, context) ||
                   setFromTable<QWidget>(kControlProperties, component, property, context);
        },
    };
}

const std::array kComponentClasses{componentClass<TImage>(), componentClass<TButton>()};

const ComponentClass& findComponentClass(const Object& object)
{
    for (const ComponentClass& candidate : kComponentClasses) {
        if (sameName(candidate.meta.className(), object.className)) {
            return candidate;
        }
    }
    throw DescriptionError(object.line, "unknown component class '" + object.className + "'");
}

// Sets one property; a setter's complaint gets the property's name and line.
template <class Set> void setProperty(const Property& property, const char* className, Set&& set)
{
    bool known = false;
    try {
        known = set();
    } catch (const std::exception& e) {
        throw DescriptionError(property.line, property.name + ": " + e.what());
    }
    if (!known) {
        throw DescriptionError(property.line,
                               std::string(className) + " has no property '" + property.name + "'");
    }
}

// The form's fields are the properties its own classes declare, after TForm's.
void bindField(TForm& form, QWidget& component, const Object& object)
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
    if (!field.write(&form, QVariant::fromValue(static_cast<QObject*>(&component)))) {
        throw DescriptionError(object.line, "field '" + object.name + "' of " + owner + " cannot be set");
    }
}

// A field left empty would be a null pointer in the form's code.
void checkFieldsBound(const TForm& form, const Object& root)
{
    const QMetaObject& formClass = *form.metaObject();
    for (int index = TForm::staticMetaObject.propertyCount(); index < formClass.propertyCount(); ++index) {
        const QMetaProperty field = formClass.property(index);
        if ((field.metaType().flags() & QMetaType::PointerToQObject) != 0 &&
            field.read(&form).value<QObject*>() == nullptr) {
            throw DescriptionError(root.line, "field '" + std::string(field.name()) + "' of " +
                                                  formClass.className() +
                                                  " has no component in the description");
        }
    }
}

void loadComponent(TForm& form, const Object& object, LoadContext& context)
{
    const ComponentClass& componentClass = findComponentClass(object);
    if (!object.children.empty()) {
        throw DescriptionError(object.children.front().line,
                               std::string(componentClass.meta.className()) + " cannot hold components");
    }
    QWidget* component = componentClass.create(form.client());
    component->setObjectName(QString::fromStdString(object.name));
    bindField(form, *component, object);
    for (const Property& property : object.properties) {
        setProperty(property, componentClass.meta.className(),
                    [&] { return componentClass.setProperty(*component, property, context); });
    }
}

} // namespace

void loadFormDescription(TForm& form)
{
    const char* formClass = form.metaObject()->className();
    const auto text = embeddedDescription(formClass);
    if (!text) {
        throw std::runtime_error(std::string("no description is built in for ") + formClass);
    }
    loadFormDescription(form, *text);
}

void loadFormDescription(TForm& form, std::string_view text)
{
    const Object root = description::parse(text);
    const char* formClass = form.metaObject()->className();
    if (!sameName(root.className, formClass)) {
        throw DescriptionError(root.line,
                               "the description is of a " + root.className + ", not a " + formClass);
    }
    form.setObjectName(QString::fromStdString(root.name));
    LoadContext context{form};
    for (const Property& property : root.properties) {
        setProperty(property, formClass, [&] {
            return setFromTable<TForm>(TForm::descriptionProperties(), form, property, context) ||
                   setFromTable<QWidget>(kControlProperties, form, property, context);
        });
    }
    for (const Object& child : root.children) {
        loadComponent(form, child, context);
    }
    checkFieldsBound(form, root);
    form.loaded();
}

} // namespace platform
