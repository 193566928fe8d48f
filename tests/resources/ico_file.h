// Splits an .ico file into its directory entries and image data.
#pragma once

#include "binary_reader.h"

#include <cstdint>
#include <vector>

namespace resfmt {

struct IcoEntry {
  int width = 0;   // 256 where the directory stores 0
  int height = 0;  // likewise
  int colourCount = 0;
  int planes = 0;
  int bitCount = 0;
  Bytes image;
};

// Throws FormatError when the file is not an icon file or an image lies outside it.
std::vector<IcoEntry> readIcoFile(ByteView file);

}  // namespace resfmt
