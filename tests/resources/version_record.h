// Reads a version record (the data of a version resource): a tree of blocks, each
// with its length, value length, type, key and value, children padded to 32 bits.
#pragma once

#include "binary_reader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace resfmt {

struct VersionBlock {
  std::u16string key;
  std::uint16_t valueLength = 0;  // in words for text, in bytes for binary values
  std::uint16_t type = 0;         // 1 text, 0 binary
  Bytes value;
  std::vector<VersionBlock> children;

  // The value as text up to its terminator (text blocks).
  std::u16string text() const;
};

// The root block. Throws FormatError when a block overruns its parent.
VersionBlock readVersionRecord(ByteView data);

}  // namespace resfmt
