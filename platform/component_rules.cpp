/*
 * Checks a form class through Qt's meta-objects and collects a message for each broken rule, so an
 * empty result means none was found. The form's own properties, the ones shared by controls and
 * those of each field's class go through the same recursive walk. One set of visited classes
 * serves all these walks.
 */
#include "platform/component_rules.h"

#include "description_members.h"
#include "platform/control_properties.h"
#include "platform/form.h"
#include "values.h"

#include <QMetaMethod>
#include <QWidget>
#include <set>

namespace platform {

namespace {

bool hasComponentConstructor(const QMetaObject& componentClass)
{
    if (!componentClass.inherits(&QWidget::staticMetaObject)) {
        return false;
    }
    // The meta-object lists only constructors marked Q_INVOKABLE. One with a default argument is
    // listed a second time without that parameter, and the count test skips that entry.
    for (int index = 0; index < componentClass.constructorCount(); ++index) {
        const QMetaMethod constructor = componentClass.constructor(index);
        if (constructor.parameterCount() == 1 &&
            constructor.parameterMetaType(0) == QMetaType::fromType<QWidget*>()) {
            return true;
        }
    }
    return false;
}

// Checks the description's properties of the class, and those of the objects they hold.
void checkProperties(const QMetaObject& objectClass, std::set<const QMetaObject*>& checked,
                     std::vector<std::string>& broken)
{
    // A class already visited is left at once, which ends the recursion when held objects' classes
    // lead back to each other.
    if (!checked.insert(&objectClass).second) {
        return;
    }
    for (int index = 0; index < objectClass.propertyCount(); ++index) {
        const QMetaProperty property = objectClass.property(index);
        if (!isDescriptionProperty(property)) {
            continue;
        }
        // A held object has no value to convert, so its class is walked instead.
        if (const QMetaObject* part = heldClass(property)) {
            checkProperties(*part, checked, broken);
        } else if (!isDescriptionValueType(property.metaType())) {
            broken.push_back(std::string(objectClass.className()) + "." + property.name() + " is a " +
                             property.typeName() +
                             ", which no converter reads: a new value type needs one converter");
        }
    }
}

} // namespace

std::vector<std::string> brokenRules(const QMetaObject& formClass)
{
    std::vector<std::string> broken;
    std::set<const QMetaObject*> checked;
    checkProperties(TForm::staticMetaObject, checked, broken);
    checkProperties(ControlProperties::staticMetaObject, checked, broken);
    for (const QMetaProperty& field : fieldsOf(formClass)) {
        // The dereference relies on fieldsOf returning only fields whose type has a meta-object.
        const QMetaObject& componentClass = *field.metaType().metaObject();
        if (!hasComponentConstructor(componentClass)) {
            broken.push_back(std::string(componentClass.className()) +
                             " has no constructor: a component class declares Q_INVOKABLE explicit " +
                             componentClass.className() + "(QWidget* parent = nullptr)");
        }
        checkProperties(componentClass, checked, broken);
    }
    return broken;
}

} // namespace platform
