// A framework object that declares one design-time property of every type, so that the
// property table decoder can be fuzzed without any window or widget. Its setters only
// store the value, leaving the decoder alone under test.
#pragma once

#include <cstdint>

#include "framework/runtime/class_info.h"
#include "framework/runtime/object.h"
#include "framework/runtime/property_value.h"
#include "framework/text/string.h"

namespace kestrava::fuzz {

class AllTypesSubject : public fw::Object {
 public:
  static const fw::ClassInfo& ClassRecord();
  const fw::ClassInfo& Class() const override { return ClassRecord(); }

  std::int64_t integer = 0;
  std::int64_t enumeration64 = 0;
  bool flag = false;
  std::uint8_t enumeration8 = 0;
  fw::Color color;
  float single = 0;
  double number = 0;
  fw::String text;
};

}  // namespace kestrava::fuzz
