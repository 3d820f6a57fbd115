#pragma once

#include <QMetaObject>
#include <string>
#include <vector>

namespace platform {

// The rules of the component library that a form class, its components' classes and the objects their
// properties hold can break unseen until a description names them, each broken one said with its class:
// a component class without its constructor, a property of a type no converter reads. Empty when all
// hold; the tests check the program's form with it.
std::vector<std::string> brokenRules(const QMetaObject& formClass);

} // namespace platform
