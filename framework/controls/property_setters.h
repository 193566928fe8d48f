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

// Accepts a key of the given type and ignores its value.
inline void Ignored(ClassInfo& info, const char* name, PropertyType type) {
  const QString key = QString::fromLatin1(name);
  switch (PropertyValueIndex(type)) {
    case 0:
      info.AddProperty<Object, std::int64_t>(key, type, [](Object&, std::int64_t) {});
      break;
    case 1:
      info.AddProperty<Object, bool>(key, type, [](Object&, bool) {});
      break;
    case 2:
      info.AddProperty<Object, std::uint8_t>(key, type, [](Object&, std::uint8_t) {});
      break;
    case 3:
      info.AddProperty<Object, Color>(key, type, [](Object&, Color) {});
      break;
    case 4:
      info.AddProperty<Object, float>(key, type, [](Object&, float) {});
      break;
    case 5:
      info.AddProperty<Object, double>(key, type, [](Object&, double) {});
      break;
    default:
      info.AddProperty<Object, String>(key, type, [](Object&, String) {});
      break;
  }
}

}  // namespace fw::properties
