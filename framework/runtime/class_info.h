// Class records and their registry. Each class registers once: its name, its base,
// its class attributes, the design-time properties it declares (with their types, so
// that property tables can be decoded), the numbered events its controls raise, the
// events it binds by name, and the per-instance initialiser. Lookups walk the base
// chain, most derived first.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "framework/runtime/object.h"
#include "framework/runtime/property_value.h"
#include "framework/text/string.h"

namespace fw {

struct ClassAttribute {
  String name;
  String value;
};

struct PropertyInfo {
  String name;
  PropertyType type;
  std::function<void(Object&, const PropertyValue&)> set;
};

// An event that objects of a class raise, numbered by its place in the class's list.
struct EventDeclaration {
  int number;
  String name;
  String signature;             // the handler's argument list, e.g. "( Listbox )"
  std::type_index handlerType;  // the std::function type a bound delegate must hold
};

class ClassInfo {
 public:
  ClassInfo(String name, const ClassInfo* base) : name_(std::move(name)), base_(base) {}

  const String& Name() const { return name_; }
  const ClassInfo* Base() const { return base_; }
  bool IsA(const ClassInfo& other) const;

  const std::vector<ClassAttribute>& Attributes() const { return attributes_; }
  void AddAttribute(String name, String value);

  // Design-time properties; names match without regard to case.
  template <class C, class V>
  void AddProperty(String name, PropertyType type, std::function<void(C&, V)> setter);
  const PropertyInfo* FindProperty(const String& name) const;

  // Numbered events of a control class.
  template <class R, class... A>
  void DeclareEvent(int number, String name, String signature);
  const EventDeclaration* FindEvent(int number) const;

  // Events the class binds by name to one of its own methods.
  template <class C, class... A>
  void BindEvent(String name, void (C::*method)(A...));
  bool BindsEvent(const String& name) const;
  const std::any* FindBoundEvent(const String& name) const;

  // The class's own answer to whether it implements an event, registered under the
  // name IsEventImplemented; RuntimeIsEventImplemented asks it.
  using EventQuery = std::function<bool(Object&, const String&)>;
  template <class C>
  void SetIsEventImplemented(bool (C::*method)(const String&));
  const EventQuery* FindIsEventImplemented() const;

  void SetInstanceInitializer(std::function<void(Object&)> initializer);
  // Runs the per-instance initialisers of the base classes first, then this one's.
  void InitializeInstance(Object& object) const;

 private:
  String name_;
  const ClassInfo* base_;
  std::vector<ClassAttribute> attributes_;
  std::vector<PropertyInfo> properties_;
  std::vector<EventDeclaration> declaredEvents_;
  std::vector<std::pair<String, std::any>> boundEvents_;
  EventQuery isEventImplemented_;
  std::function<void(Object&)> instanceInitializer_;
};

// Registers a class record once; a second registration under the same name returns
// the first record unchanged.
const ClassInfo& RegisterClass(ClassInfo info);
const ClassInfo* FindClass(const String& name);

// Registers a class on first use: `build` fills the record when the class is new.
const ClassInfo& ClassRecordFor(const String& name, const ClassInfo* base,
                                const std::function<void(ClassInfo&)>& build);

// Registers one class; runs again, it finds the class registered and does nothing.
using ClassInitializer = void (*)();

// Whether the registered class `className` binds a handler to the named event.
bool RuntimeUserIsEventHandled(const Object& object, const String& className,
                               const String& eventName);

// Asks the IsEventImplemented that `object`'s class (or its nearest base) registered
// whether it implements the named event; a class chain without one answers false.
bool RuntimeIsEventImplemented(Object& object, const String& eventName);

// The variant alternative that a property of the given type decodes to.
constexpr std::size_t PropertyValueIndex(PropertyType type) {
  switch (type) {
    case PropertyType::Int64:
    case PropertyType::Enum64:
      return 0;
    case PropertyType::Boolean:
      return 1;
    case PropertyType::Enum8:
      return 2;
    case PropertyType::Color:
      return 3;
    case PropertyType::Single:
      return 4;
    case PropertyType::Double:
      return 5;
    case PropertyType::Text:
      return 6;
  }
  return 0;
}

template <class C, class V>
void ClassInfo::AddProperty(String name, PropertyType type, std::function<void(C&, V)> setter) {
  using Value = std::remove_cvref_t<V>;
  if (PropertyValueIndex(type) != PropertyValue(Value{}).index()) {
    throw std::logic_error("property declared with a setter of the wrong value type");
  }
  properties_.push_back(
      {std::move(name), type, [setter = std::move(setter)](Object& object, const PropertyValue& v) {
         setter(static_cast<C&>(object), std::get<Value>(v));
       }});
}

template <class R, class... A>
void ClassInfo::DeclareEvent(int number, String name, String signature) {
  declaredEvents_.push_back({number, std::move(name), std::move(signature),
                             std::type_index(typeid(std::function<R(A...)>))});
}

template <class C, class... A>
void ClassInfo::BindEvent(String name, void (C::*method)(A...)) {
  std::function<void(Object&, A...)> call = [method](Object& self, A... args) {
    (static_cast<C&>(self).*method)(args...);
  };
  boundEvents_.emplace_back(std::move(name), std::any(std::move(call)));
}

template <class C>
void ClassInfo::SetIsEventImplemented(bool (C::*method)(const String&)) {
  isEventImplemented_ = [method](Object& self, const String& eventName) {
    return (static_cast<C&>(self).*method)(eventName);
  };
}

}  // namespace fw
