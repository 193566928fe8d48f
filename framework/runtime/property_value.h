// The value types of design-time properties. A property's declared type decides how
// its value is encoded in a design-time property table.
#pragma once

#include <cstdint>
#include <variant>

#include "framework/text/string.h"

namespace fw {

enum class PropertyType {
  Int64,    // 8 bytes, little-endian two's complement
  Enum64,   // an enumeration declared on a 64-bit integer, encoded as Int64
  Boolean,  // 1 byte, 0 or 1
  Enum8,    // a one-byte enumeration
  Color,    // 4 bytes little-endian: transparency, red, green, blue from high to low
  Single,   // 4 bytes IEEE 754
  Double,   // 8 bytes IEEE 754
  Text,     // 32-bit little-endian byte count, then that many bytes of UTF-8
};

// A 32-bit colour value: transparency in bits 24-31 (0 opaque), then red, green, blue.
struct Color {
  std::uint32_t value = 0;
  constexpr int Red() const { return (value >> 16) & 0xff; }
  constexpr int Green() const { return (value >> 8) & 0xff; }
  constexpr int Blue() const { return value & 0xff; }
  constexpr int Transparency() const { return (value >> 24) & 0xff; }
  static constexpr Color FromRGB(int red, int green, int blue) {
    return Color{(std::uint32_t(red & 0xff) << 16) | (std::uint32_t(green & 0xff) << 8) |
                 std::uint32_t(blue & 0xff)};
  }
  friend constexpr bool operator==(Color, Color) = default;
};

using PropertyValue = std::variant<std::int64_t, bool, std::uint8_t, Color, float, double, String>;

}  // namespace fw
