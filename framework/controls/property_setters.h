// Helpers for declaring design-time properties: each ties a key and its table type to
// a setter of the class, or accepts a key that has no counterpart here and drops it.
#pragma once

#include <cstdint>

#include "framework/runtime/class_info.h"
#include "framework/runtime/property_value.h"

namespace fw::properties {

template <class C, class V>
void Declare(ClassInfo& info, const char* name, PropertyType type, void (C::*setter)(V)) {
  using Value = std::remove_cvref_t<V>;
  info.AddProperty<C, Value>(QString::fromLatin1(name), type,
                             [setter](C& object, Value value) { (object.*setter)(value); });
}

template <class C>
void Int64(ClassInfo& info, const char* name, void (C::*setter)(std::int64_t)) {
  Declare(info, name, PropertyType::Int64, setter);
}
template <class C>
void Enum64(ClassInfo& info, const char* name, void (C::*setter)(std::int64_t)) {
  Declare(info, name, PropertyType::Enum64, setter);
}
template <class C>
void Boolean(ClassInfo& info, const char* name, void (C::*setter)(bool)) {
  Declare(info, name, PropertyType::Boolean, setter);
}
template <class C>
void Text(ClassInfo& info, const char* name, void (C::*setter)(const String&)) {
  Declare(info, name, PropertyType::Text, setter);
}
template <class C>
void ColorValue(ClassInfo& info, const char* name, void (C::*setter)(Color)) {
  Declare(info, name, PropertyType::Color, setter);
}

template <class Value>
void IgnoredAs(ClassInfo& info, const char* name, PropertyType type) {
  info.AddProperty<Object, Value>(QString::fromLatin1(name), type, [](Object&, Value) {});
}

// Accepts a key of the given type and ignores its value.
inline void Ignored(ClassInfo& info, const char* name, PropertyType type) {
  switch (type) {
    case PropertyType::Int64:
    case PropertyType::Enum64:
      return IgnoredAs<std::int64_t>(info, name, type);
    case PropertyType::Boolean:
      return IgnoredAs<bool>(info, name, type);
    case PropertyType::Enum8:
      return IgnoredAs<std::uint8_t>(info, name, type);
    case PropertyType::Color:
      return IgnoredAs<Color>(info, name, type);
    case PropertyType::Single:
      return IgnoredAs<float>(info, name, type);
    case PropertyType::Double:
      return IgnoredAs<double>(info, name, type);
    case PropertyType::Text:
      return IgnoredAs<String>(info, name, type);
  }
}

}  // namespace fw::properties
