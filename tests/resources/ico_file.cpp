/*
 * Parses an icon file's 6-byte directory header and its 16-byte entries, copying each entry's
 * image bytes out of the file; entries come back in directory order.
 */
#include "ico_file.h"

namespace resfmt {
namespace {

constexpr std::uint16_t kIconType = 1;
constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;

int side(std::uint8_t stored) {
  // A byte tops out at 255, so a stored 0 stands for a side of 256.
  return stored == 0 ? 256 : stored;
}

}  // namespace

std::vector<IcoEntry> readIcoFile(ByteView file) {
  if (le16(file, 0) != 0 || le16(file, 2) != kIconType) throw FormatError("not an icon file");
  const std::uint16_t count = le16(file, 4);
  std::vector<IcoEntry> entries;
  for (std::size_t i = 0; i < count; ++i) {
    // Entries follow the 6-byte header back to back: entry 2 starts at 6 + 2 * 16 = 38.
    const std::size_t at = kDirectorySize + i * kEntrySize;
    requireBytes(file, at, kEntrySize);
    IcoEntry entry;
    entry.width = side(file[at]);
    entry.height = side(file[at + 1]);
    entry.colourCount = file[at + 2];
    entry.planes = le16(file, at + 4);
    entry.bitCount = le16(file, at + 6);
    const std::uint32_t size = le32(file, at + 8);
    const std::uint32_t offset = le32(file, at + 12);
    // The whole image must lie inside the file before its bytes are copied.
    requireBytes(file, offset, size);
    entry.image.assign(file.begin() + offset, file.begin() + offset + size);
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace resfmt
