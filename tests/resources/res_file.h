// Reads a compiled 32-bit Windows resource file (.res): one resource header after
// another, each followed by its data, headers and data padded to 32-bit words.
#pragma once

#include "binary_reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace resfmt {

// Standard resource types used by the program.
inline constexpr std::uint16_t kTypeIcon = 3;
inline constexpr std::uint16_t kTypeGroupIcon = 14;
inline constexpr std::uint16_t kTypeVersion = 16;
inline constexpr std::uint16_t kTypeManifest = 24;

// A resource type or name is either a number or a string.
struct ResourceId {
  std::optional<std::uint16_t> number;
  std::u16string name;
};

struct Resource {
  ResourceId type;
  ResourceId name;
  std::uint16_t language = 0;
  Bytes data;
};

// Every resource in file order, without the empty entry that opens a .res file.
// Throws FormatError when the file is truncated or a header is inconsistent.
std::vector<Resource> readResFile(ByteView file);

// The resource with this numeric type and name, or nullptr.
const Resource* findResource(const std::vector<Resource>& resources, std::uint16_t type,
                             std::uint16_t name);

}  // namespace resfmt
