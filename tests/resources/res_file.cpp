/*
 * Walks a .res file header by header. Each header gives its data size and its own size, then type
 * and name ids, padding and a 16-byte tail holding the language. The data follows, and the next
 * header starts at the next 4-byte boundary.
 */
#include "res_file.h"

namespace resfmt {
namespace {

constexpr std::uint16_t kNumberMarker = 0xffff;
constexpr std::size_t kFixedHeaderTail = 16;  // data version, flags, language, version, traits

// An id opening with 0xffff is the number in the next 16 bits; otherwise it is a zero-terminated
// UTF-16 string. end receives the offset just past the id.
ResourceId readId(ByteView data, std::size_t offset, std::size_t& end) {
  ResourceId id;
  if (le16(data, offset) == kNumberMarker) {
    id.number = le16(data, offset + 2);
    end = offset + 4;
  } else {
    id.name = readUtf16z(data, offset, end);
  }
  return id;
}

}  // namespace

std::vector<Resource> readResFile(ByteView file) {
  std::vector<Resource> resources;
  std::size_t offset = 0;
  bool first = true;
  while (offset < file.size()) {
    const std::uint32_t dataSize = le32(file, offset);
    const std::uint32_t headerSize = le32(file, offset + 4);
    requireBytes(file, offset, headerSize);
    std::size_t cursor = offset + 8;
    Resource resource;
    resource.type = readId(file, cursor, cursor);
    resource.name = readId(file, cursor, cursor);
    cursor = alignTo4(cursor);
    // The ids plus the fixed tail must fill exactly headerSize, which catches a misread id.
    if (cursor + kFixedHeaderTail != offset + headerSize) {
      throw FormatError("resource header at " + std::to_string(offset) + " has the wrong size");
    }
    resource.language = le16(file, cursor + 6);
    const std::size_t dataStart = offset + headerSize;
    requireBytes(file, dataStart, dataSize);
    resource.data.assign(file.begin() + static_cast<std::ptrdiff_t>(dataStart),
                         file.begin() + static_cast<std::ptrdiff_t>(dataStart + dataSize));
    // Only the first resource is dropped, and only when it has no data and numeric type 0; a
    // string type never compares equal to 0.
    const bool emptyOpening = first && dataSize == 0 && resource.type.number == 0;
    if (!emptyOpening) resources.push_back(std::move(resource));
    first = false;
    offset = alignTo4(dataStart + dataSize);
  }
  return resources;
}

const Resource* findResource(const std::vector<Resource>& resources, std::uint16_t type,
                             std::uint16_t name) {
  for (const Resource& resource : resources) {
    if (resource.type.number == type && resource.name.number == name) return &resource;
  }
  return nullptr;
}

}  // namespace resfmt
