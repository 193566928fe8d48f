// Design-time property tables: the initial settings of a window or a control as one
// run of entries. An entry is the property's name in ASCII, one blank, then the value,
// whose width and encoding follow from the declared type of that property.
// PropertyTableBuilder writes such a table from typed entries; RuntimeMassPropertySetter
// decodes one against an object's class and sets the properties in table order.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

#include "framework/runtime/object.h"
#include "framework/runtime/property_value.h"
#include "framework/text/string.h"

namespace fw {

class PropertyTableBuilder {
 public:
  PropertyTableBuilder& Int64(const char* name, std::int64_t value);
  PropertyTableBuilder& Enum64(const char* name, std::int64_t value) { return Int64(name, value); }
  PropertyTableBuilder& Boolean(const char* name, bool value);
  PropertyTableBuilder& Enum8(const char* name, std::uint8_t value);
  PropertyTableBuilder& ColorValue(const char* name, Color value);
  PropertyTableBuilder& Single(const char* name, float value);
  PropertyTableBuilder& Double(const char* name, double value);
  PropertyTableBuilder& Text(const char* name, const String& value);
  // A text entry from raw bytes, for values that are not plain UTF-8 text.
  PropertyTableBuilder& TextBytes(const char* name, QByteArrayView utf8);

  const QByteArray& Bytes() const { return bytes_; }

 private:
  void Name(const char* name);
  void Append(const void* data, std::size_t size);
  QByteArray bytes_;
};

// Sets each property that the table names on `object`, in table order. A name that the
// object's class does not declare, a value that runs past the table's end, or a Boolean
// other than 0 or 1 raises UnsupportedOperationException; entries before it stay set.
void RuntimeMassPropertySetter(Object& object, QByteArrayView table);

}  // namespace fw
