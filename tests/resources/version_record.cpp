/*
 * Parses a version record recursively, where each block's length bounds its key, value and
 * children. Every child must end inside its parent. readVersionRecord starts at offset 0 with the
 * whole data as the limit. text() rebuilds a string from a value's little-endian UTF-16 units.
 */
#include "version_record.h"

namespace resfmt {
namespace {

constexpr std::uint16_t kTextType = 1;

VersionBlock readBlock(ByteView data, std::size_t offset, std::size_t limit, std::size_t& end) {
  const std::uint16_t length = le16(data, offset);
  // A length below 6 cannot hold the three 16-bit header fields, and a zero length would leave the
  // parent's child loop at the same offset.
  if (length < 6 || offset + length > limit) {
    throw FormatError("version block at " + std::to_string(offset) + " overruns its parent");
  }
  const std::size_t blockEnd = offset + length;
  VersionBlock block;
  block.valueLength = le16(data, offset + 2);
  block.type = le16(data, offset + 4);
  std::size_t cursor = offset + 6;
  block.key = readUtf16z(data, cursor, cursor);
  cursor = alignTo4(cursor);
  const std::size_t valueBytes =
      block.type == kTextType ? std::size_t{block.valueLength} * 2 : block.valueLength;
  if (cursor + valueBytes > blockEnd) {
    throw FormatError("value of version block \"" +
                      std::string(block.key.begin(), block.key.end()) + "\" overruns the block");
  }
  block.value.assign(data.begin() + static_cast<std::ptrdiff_t>(cursor),
                     data.begin() + static_cast<std::ptrdiff_t>(cursor + valueBytes));
  cursor = alignTo4(cursor + valueBytes);
  // Whatever is left of the block after its value is read as child blocks, each starting on a
  // 4-byte boundary.
  while (cursor < blockEnd) {
    std::size_t childEnd = 0;
    block.children.push_back(readBlock(data, cursor, blockEnd, childEnd));
    cursor = alignTo4(childEnd);
  }
  end = blockEnd;
  return block;
}

}  // namespace

std::u16string VersionBlock::text() const {
  std::u16string result;
  for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
    const auto unit = static_cast<char16_t>(value[i] | (value[i + 1] << 8));
    if (unit == 0) break;
    result.push_back(unit);
  }
  return result;
}

VersionBlock readVersionRecord(ByteView data) {
  std::size_t end = 0;
  return readBlock(data, 0, data.size(), end);
}

}  // namespace resfmt
