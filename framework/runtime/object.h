// The framework's object model: every framework and program object derives from
// Object and is held by reference (Ref<T>); an object lives while something holds it.
// Each class knows its registered class record, which carries its name, base,
// attributes, design-time properties and the events it binds.
#pragma once

#include <memory>

namespace fw {

class ClassInfo;

template <class T>
using Ref = std::shared_ptr<T>;

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // The registered class of the object's dynamic type.
  virtual const ClassInfo& Class() const;
  static const ClassInfo& ClassRecord();
};

}  // namespace fw
