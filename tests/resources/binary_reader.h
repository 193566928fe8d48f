// Little-endian reads with bounds checks, shared by the readers of compiled
// resources, version records and icon bitmaps. A read past the end throws, so a
// truncated or garbled file fails a test instead of reading stray memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace resfmt {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void requireBytes(ByteView data, std::size_t offset, std::size_t count) {
  if (offset > data.size() || count > data.size() - offset) {
    throw FormatError("read of " + std::to_string(count) + " bytes at " + std::to_string(offset) +
                      " passes the end (" + std::to_string(data.size()) + " bytes)");
  }
}

inline std::uint16_t le16(ByteView data, std::size_t offset) {
  requireBytes(data, offset, 2);
  return static_cast<std::uint16_t>(data[offset] | (data[offset + 1] << 8));
}

inline std::uint32_t le32(ByteView data, std::size_t offset) {
  return static_cast<std::uint32_t>(le16(data, offset)) |
         (static_cast<std::uint32_t>(le16(data, offset + 2)) << 16);
}

inline std::size_t alignTo4(std::size_t offset) {
  return (offset + 3) & ~std::size_t{3};
}

// A NUL-terminated UTF-16 string starting at offset; end receives the offset just
// past its terminator.
inline std::u16string readUtf16z(ByteView data, std::size_t offset, std::size_t& end) {
  std::u16string text;
  for (;;) {
    const std::uint16_t unit = le16(data, offset);
    offset += 2;
    if (unit == 0) break;
    text.push_back(static_cast<char16_t>(unit));
  }
  end = offset;
  return text;
}

Bytes readFileBytes(const std::string& path);

}  // namespace resfmt
