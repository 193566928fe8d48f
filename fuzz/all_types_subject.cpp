/*
 * Builds the class record for AllTypesSubject as a subclass of fw::Object with eight design-time
 * properties, one per PropertyType. ClassRecordFor receives the class name, the parent's record
 * and a callback that adds the properties. Each property setter only stores its value in the field
 * of the same meaning.
 */
#include "fuzz/all_types_subject.h"

namespace kestrava::fuzz {

const fw::ClassInfo& AllTypesSubject::ClassRecord() {
  using fw::PropertyType;
  using Self = AllTypesSubject;
  return fw::ClassRecordFor(
      QStringLiteral("AllTypesSubject"), &fw::Object::ClassRecord(), [](fw::ClassInfo& info) {
        // Each entry pairs a property name with the PropertyType the table decoder reads and the
        // C++ type its setter receives. For example, Enum8 arrives as std::uint8_t and Single as
        // float.
        info.AddProperty<Self, std::int64_t>(QStringLiteral("Integer"), PropertyType::Int64,
                                             [](Self& s, std::int64_t v) { s.integer = v; });
        info.AddProperty<Self, std::int64_t>(QStringLiteral("Enumeration64"), PropertyType::Enum64,
                                             [](Self& s, std::int64_t v) { s.enumeration64 = v; });
        info.AddProperty<Self, bool>(QStringLiteral("Flag"), PropertyType::Boolean,
                                     [](Self& s, bool v) { s.flag = v; });
        info.AddProperty<Self, std::uint8_t>(QStringLiteral("Enumeration8"), PropertyType::Enum8,
                                             [](Self& s, std::uint8_t v) { s.enumeration8 = v; });
        info.AddProperty<Self, fw::Color>(QStringLiteral("Color"), PropertyType::Color,
                                          [](Self& s, fw::Color v) { s.color = v; });
        info.AddProperty<Self, float>(QStringLiteral("Single"), PropertyType::Single,
                                      [](Self& s, float v) { s.single = v; });
        info.AddProperty<Self, double>(QStringLiteral("Number"), PropertyType::Double,
                                       [](Self& s, double v) { s.number = v; });
        // Text is the only setter that takes its value by const reference.
        info.AddProperty<Self, const fw::String&>(QStringLiteral("Text"), PropertyType::Text,
                                                  [](Self& s, const fw::String& v) { s.text = v; });
      });
}

}  // namespace kestrava::fuzz
