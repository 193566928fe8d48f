// Reads one icon image as stored in an .ico file or an icon resource: a bitmap
// header, a palette for indexed depths, the colour rows bottom-up and the AND mask.
#pragma once

#include "binary_reader.h"

#include <cstdint>
#include <vector>

namespace resfmt {

struct IconBitmap {
  int width = 0;
  int height = 0;  // of the picture; the header holds twice this
  int bitCount = 0;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> palette;  // 0xRRGGBB entries of an indexed image
  std::vector<std::uint32_t> pixels;   // 0xAARRGGBB, top row first; indexed images get alpha 255
  bool maskClear = true;               // every AND-mask bit is 0
};

// Throws FormatError for anything but an uncompressed 8- or 32-bit bitmap whose
// data fits, or a header that is not the 40-byte one.
IconBitmap readIconBitmap(ByteView dib);

}  // namespace resfmt
