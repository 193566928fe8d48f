/*
 * Decodes one icon image from its 40-byte bitmap header into top-down 0xAARRGGBB pixels. The
 * header's size, depth and compression are checked first. An 8-bit image's palette is read next.
 * The colour rows are then converted bottom-up, and the AND mask after them is only scanned to set
 * maskClear.
 */
#include "icon_bitmap.h"

#include <algorithm>

namespace resfmt {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;

std::size_t rowBytes(int width, int bits) {
  // Rows are padded to whole 32-bit words: width 5 at 8 bits gives (40 + 31) / 32 = 2 words, 8
  // bytes; width 5 at 1 bit gives 4 bytes.
  return static_cast<std::size_t>((width * bits + 31) / 32) * 4;
}

}  // namespace

IconBitmap readIconBitmap(ByteView dib) {
  if (le32(dib, 0) != kInfoHeaderSize) throw FormatError("not a 40-byte bitmap header");
  IconBitmap bitmap;
  const auto width = static_cast<std::int32_t>(le32(dib, 4));
  const auto doubledHeight = static_cast<std::int32_t>(le32(dib, 8));
  bitmap.bitCount = le16(dib, 14);
  bitmap.compression = le32(dib, 16);
  if (width <= 0 || width > 256 || doubledHeight <= 0 || doubledHeight > 512 ||
      doubledHeight % 2 != 0) {
    throw FormatError("implausible icon bitmap size");
  }
  if (bitmap.compression != kUncompressed) throw FormatError("compressed icon bitmap");
  if (bitmap.bitCount != 8 && bitmap.bitCount != 32) throw FormatError("unexpected colour depth");
  bitmap.width = width;
  bitmap.height = doubledHeight / 2;

  std::size_t offset = kInfoHeaderSize;
  if (bitmap.bitCount == 8) {
    const std::uint32_t used = le32(dib, 32);
    // A used-colour count of 0 means a full 256-entry palette.
    const std::uint32_t entries = used == 0 ? 256 : used;
    if (entries > 256) throw FormatError("palette larger than 256 entries");
    for (std::uint32_t i = 0; i < entries; ++i) {
      bitmap.palette.push_back(le32(dib, offset) & 0xffffff);  // blue, green, red, unused
      offset += 4;
    }
  }

  const std::size_t colourRow = rowBytes(bitmap.width, bitmap.bitCount);
  const std::size_t maskRow = rowBytes(bitmap.width, 1);
  // One check covers every colour row and every mask row, so the unchecked byte reads below stay
  // in range.
  requireBytes(dib, offset, (colourRow + maskRow) * static_cast<std::size_t>(bitmap.height));
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (int row = 0; row < bitmap.height; ++row) {
    const std::size_t rowStart = offset + colourRow * static_cast<std::size_t>(row);
    const int y = bitmap.height - 1 - row;  // stored bottom-up
    for (int x = 0; x < bitmap.width; ++x) {
      std::uint32_t pixel = 0;
      if (bitmap.bitCount == 8) {
        const std::uint8_t index = dib[rowStart + static_cast<std::size_t>(x)];
        // A palette shorter than 256 entries leaves indices that name no colour.
        if (index >= bitmap.palette.size()) throw FormatError("pixel outside the palette");
        pixel = 0xff000000u | bitmap.palette[index];
      } else {
        pixel = le32(dib, rowStart + static_cast<std::size_t>(x) * 4);
      }
      bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x] = pixel;
    }
  }
  const std::size_t maskStart = offset + colourRow * static_cast<std::size_t>(bitmap.height);
  for (std::size_t i = 0; i < maskRow * static_cast<std::size_t>(bitmap.height); ++i) {
    // Only the bits that cover pixels count; row padding may hold anything.
    const std::size_t column = (i % maskRow) * 8;
    if (column >= static_cast<std::size_t>(bitmap.width)) continue;
    const int bitsInUse = std::min(8, bitmap.width - static_cast<int>(column));
    // For a last byte covering 3 pixels, bitsInUse is 3 and the mask is 0xE0, the three high bits.
    const auto used = static_cast<std::uint8_t>(0xff << (8 - bitsInUse));
    if ((dib[maskStart + i] & used) != 0) bitmap.maskClear = false;
  }
  return bitmap;
}

}  // namespace resfmt
