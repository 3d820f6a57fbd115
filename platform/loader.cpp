/*
 * Builds a form from its text description by way of Qt's meta-objects. The text is parsed into a
 * tree of objects; the root's properties are set on the form, and each child becomes a widget that
 * is created, bound to the form's field of its name and then given its properties. The form's
 * class decides what a description may name: its object-holding properties beyond TForm's are the
 * fields, and their classes are the component classes. One LoadContext, carrying the form and the
 * handler host, goes along to the value conversions. The check for empty fields needs all children
 * loaded, and loaded() comes last, so a throw anywhere before keeps it from running.
 */
#include "platform/loader.h"

#include "description/names.h"
#include "description/quoting.h"
#include "description_members.h"
#include "meta_call.h"
#include "platform/control_properties.h"
#include "platform/embedded_files.h"
#include "platform/form.h"
#include "values.h"

#include <QMetaProperty>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// Tells by the capital first letter: AutoSize passes, Qt's own objectName and geometry do not. The
// property must be a valid one, as its name is dereferenced untested.
bool isDescriptionProperty(const QMetaProperty& property)
{
    // The cast keeps a negative char from reaching isupper, whose behaviour is undefined for it.
    return std::isupper(static_cast<unsigned char>(*property.name())) != 0;
}

// Qt numbers inherited properties ahead of a class's own, so starting at TForm's count leaves just
// those that classes derived from TForm declare, in order of declaration.
std::vector<QMetaProperty> fieldsOf(const QMetaObject& formClass)
{
    std::vector<QMetaProperty> fields;
    for (int index = TForm::staticMetaObject.propertyCount(); index < formClass.propertyCount(); ++index) {
        const QMetaProperty field = formClass.property(index);
        if (heldClass(field) != nullptr) {
            fields.push_back(field);
        }
    }
    return fields;
}

namespace {

using description::DescriptionError;
using description::Object;
using description::Property;
using description::sameName;

std::optional<QMetaProperty> findProperty(const QMetaObject& objectClass, std::string_view name)
{
    // Spelt as declared, as descriptions nearly always are, it is found by Qt's own lookup, which need
    // not look at each of the class's properties in turn.
    if (const int index = objectClass.indexOfProperty(std::string(name).c_str());
        index >= 0 && isDescriptionProperty(objectClass.property(index))) {
        return objectClass.property(index);
    }
    // Reached for another spelling and also when the exact match was one of Qt's own: "width"
    // finds QWidget's width, which is turned down for its small letter, and the search goes on
    // here.
    for (int index = 0; index < objectClass.propertyCount(); ++index) {
        const QMetaProperty property = objectClass.property(index);
        if (isDescriptionProperty(property) && sameName(property.name(), name)) {
            return property;
        }
    }
    return std::nullopt;
}

// Sets a property of the control, whose own are those `controlClass` declares (the form's are TForm's:
// its fields are no properties), then those every control has. A dotted name names a part of an
// object that the property holds: Font.Height. What is wrong gets the property's name and line.
void setProperty(QWidget& control, const QMetaObject& controlClass, ControlProperties& everyControls,
                 const Property& property, LoadContext& context)
{
    // Quotes property.name, which stays whole while rest is cut down, so the message shows the
    // full dotted name whichever part failed.
    const auto unknown = [&] {
        return DescriptionError(property.line, std::string(control.metaObject()->className()) +
                                                   " has no property " + description::quoted(property.name));
    };
    // The name up to its first dot, then each part after it.
    std::string_view rest = property.name;
    // Without a dot, find gives npos and substr stops at the end, so the last part is all that
    // remains.
    const auto part = [&rest] { return rest.substr(0, rest.find('.')); };
    QObject* target = &control;
    std::optional<QMetaProperty> found = findProperty(controlClass, part());
    if (!found) {
        // Target and found must change together: the reads and the write below apply found to
        // target.
        target = &everyControls;
        found = findProperty(*everyControls.metaObject(), part());
    }
    // For Font.Height the dot is at 4: the object held by Font becomes the target, five characters
    // go, and Height is looked up in that object's own class. No dot is left then, so the loop
    // ends. A part that is not found ends it too, and is refused below.
    for (std::size_t dot = rest.find('.'); found && dot != std::string_view::npos; dot = rest.find('.')) {
        target = found->read(target).value<QObject*>();
        if (target == nullptr) {
            throw unknown();
        }
        rest.remove_prefix(dot + 1);
        found = findProperty(*target->metaObject(), part());
    }
    // A read-only property is refused like a missing one: TImage's Picture can be passed through
    // on the way to Picture.Data, but not be set itself.
    if (!found || !found->isWritable()) {
        throw unknown();
    }
    try {
        QVariant value = toPropertyValue(found->metaType(), property.value, context);
        writeProperty(*target, *found, value.data());
    } catch (const std::exception& e) {
        // The readers' messages know neither name nor line, so both are added here.
        throw DescriptionError(property.line, property.name + ": " + e.what());
    }
}

// Applies the properties in the description's order; one that throws leaves those before it set.
void setProperties(QWidget& control, const QMetaObject& controlClass, const Object& description,
                   LoadContext& context)
{
    ControlProperties everyControls(control);
    for (const Property& property : description.properties) {
        setProperty(control, controlClass, everyControls, property, context);
    }
}

// The component classes a description can name are those of the form's fields.
const QMetaObject& findComponentClass(const std::vector<QMetaProperty>& fields, const Object& object)
{
    // Expects the list from fieldsOf, which keeps only properties with a held class, as fieldClass
    // is used without a test for null.
    for (const QMetaProperty& field : fields) {
        const QMetaObject* fieldClass = field.metaType().metaObject();
        if (sameName(fieldClass->className(), object.className)) {
            return *fieldClass;
        }
    }
    throw DescriptionError(object.line, "unknown component class " + description::quoted(object.className));
}

void bindField(TForm& form, QObject& component, const Object& object)
{
    const QMetaObject& formClass = *form.metaObject();
    const std::string owner = formClass.className();
    // Searches all properties beyond TForm's, not just the fields, so that a name belonging to a
    // property of another type is reported as unable to hold the component, not as missing.
    int index = TForm::staticMetaObject.propertyCount();
    while (index < formClass.propertyCount() && !sameName(formClass.property(index).name(), object.name)) {
        ++index;
    }
    if (index == formClass.propertyCount()) {
        throw DescriptionError(object.line, owner + " has no field " + description::quoted(object.name));
    }
    const QMetaProperty field = formClass.property(index);
    const QMetaObject* fieldClass = heldClass(field);
    // A component of a class derived from the field's fits as well.
    if (fieldClass == nullptr || !component.metaObject()->inherits(fieldClass)) {
        throw DescriptionError(object.line, "field " + description::quoted(object.name) + " of " + owner +
                                                " is a " + field.typeName() + ", which cannot hold a " +
                                                object.className);
    }
    if (!field.write(&form, QVariant::fromValue(&component))) {
        throw DescriptionError(object.line, "field " + description::quoted(object.name) + " of " + owner +
                                                " cannot be set");
    }
}

// A field left empty would be a null pointer in the form's code.
void checkFieldsBound(const TForm& form, const std::vector<QMetaProperty>& fields, const Object& root)
{
    for (const QMetaProperty& field : fields) {
        // Reads back what bindField wrote. A missing component has no line of its own, so the
        // error gives the root's.
        if (field.read(&form).value<QObject*>() == nullptr) {
            throw DescriptionError(root.line, "field '" + std::string(field.name()) + "' of " +
                                                  form.metaObject()->className() +
                                                  " has no component in the description");
        }
    }
}

// Creates the component on the form's client area, which owns it from then on. Components are
// widgets: a class made to be created by a description has the constructor
// `Q_INVOKABLE explicit TName(QWidget* parent = nullptr)`.
QWidget& createComponent(const QMetaObject& componentClass, TForm& form, const Object& object)
{
    QObject* created = componentClass.newInstance(Q_ARG(QWidget*, form.client()));
    auto* component = qobject_cast<QWidget*>(created);
    if (component == nullptr) {
        // Null when the class has no such constructor, which delete accepts, or an object that is
        // no widget.
        delete created;
        throw DescriptionError(object.line, std::string(componentClass.className()) +
                                                " is no component class a description can create");
    }
    component->setObjectName(QString::fromStdString(object.name));
    return *component;
}

void loadComponent(TForm& form, const std::vector<QMetaProperty>& fields, const Object& object,
                   LoadContext& context)
{
    const QMetaObject& componentClass = findComponentClass(fields, object);
    if (!object.children.empty()) {
        throw DescriptionError(object.children.front().line,
                               std::string(componentClass.className()) + " cannot hold components");
    }
    // Created only after the class and the lack of children are settled, and bound before its
    // properties are set, so a name without a fitting field is reported ahead of any bad value.
    QWidget& component = createComponent(componentClass, form, object);
    bindField(form, component, object);
    setProperties(component, componentClass, object, context);
}

} // namespace

void loadFormDescription(TForm& form, HandlerHost& handlerHost)
{
    // This is the class of the object as it stands: called from a base class's constructor, it
    // would be that base's name.
    const char* formClass = form.metaObject()->className();
    const auto text = embeddedDescription(formClass);
    if (!text) {
        throw std::runtime_error(std::string("no description is built in for ") + formClass);
    }
    loadFormDescription(form, *text, handlerHost);
}

void loadFormDescription(TForm& form, std::string_view text, HandlerHost& handlerHost)
{
    // The whole text is parsed before the form is touched, so an error in its syntax leaves the
    // form unchanged.
    const Object root = description::parse(text);
    const char* formClass = form.metaObject()->className();
    if (!sameName(root.className, formClass)) {
        throw DescriptionError(root.line, "the description is of a " + description::quoted(root.className) +
                                              ", not a " + formClass);
    }
    form.setObjectName(QString::fromStdString(root.name));
    LoadContext context{form, TForm::staticMetaObject.methodCount(), handlerHost};
    setProperties(form, TForm::staticMetaObject, root, context);
    const std::vector<QMetaProperty> fields = fieldsOf(*form.metaObject());
    for (const Object& child : root.children) {
        loadComponent(form, fields, child, context);
    }
    checkFieldsBound(form, fields, root);
    form.loaded();
}

} // namespace platform
