/*
 * Serializes a list of images into the bytes of an .ico file. writeIco first checks every image
 * and builds its bitmap with dibFor. It then writes a six-byte directory header and one 16-byte
 * entry per image giving size, depth, byte length and offset, followed by the bitmaps in the same
 * order. dibFor converts the image to 32-bit RGB and writes a 40-byte info header, then the fixed
 * palette for 8-bit images. Next come the colour rows bottom-up, each padded to four bytes, and
 * then an all-zero AND mask. The putU helpers append integers low byte first.
 */
#include "ico_writer.h"

#include "palette.h"

#include <cstdint>
#include <stdexcept>

namespace artwork {
namespace {

constexpr int kIconDirSize = 6;
constexpr int kIconDirEntrySize = 16;
constexpr int kBitmapInfoHeaderSize = 40;
constexpr std::uint16_t kIconResourceType = 1;
constexpr int kMaxIconSide = 256;

void putU8(QByteArray& out, std::uint8_t value) {
  out.append(static_cast<char>(value));
}

void putU16(QByteArray& out, std::uint16_t value) {
  putU8(out, value & 0xff);
  putU8(out, value >> 8);
}

void putU32(QByteArray& out, std::uint32_t value) {
  putU16(out, value & 0xffff);
  putU16(out, value >> 16);
}

// Bitmap rows are padded to whole 32-bit words.
int rowBytes(int width, int bitsPerPixel) {
  // For a width of 3 at 8 bits, that is 24 bits, rounded up to one 32-bit word, so 4 bytes. A
  // width of 16 at 1 bit gives 1 word, so 4 bytes.
  return ((width * bitsPerPixel + 31) / 32) * 4;
}

// One icon image: header, palette (8-bit only), colour rows bottom-up, AND mask.
QByteArray dibFor(const IconImage& icon) {
  const QImage image = icon.image.convertToFormat(QImage::Format_RGB32);
  const int width = image.width();
  const int height = image.height();
  const int bits = static_cast<int>(icon.depth);
  const int colourRow = rowBytes(width, bits);
  const int maskRow = rowBytes(width, 1);
  const std::uint32_t imageBytes = static_cast<std::uint32_t>((colourRow + maskRow) * height);

  QByteArray dib;
  putU32(dib, kBitmapInfoHeaderSize);
  putU32(dib, static_cast<std::uint32_t>(width));
  // The header's height counts the colour rows and the mask rows together, so a 16-pixel icon
  // declares 32.
  putU32(dib, static_cast<std::uint32_t>(height * 2));  // colour rows and mask rows
  putU16(dib, 1);                                       // planes
  putU16(dib, static_cast<std::uint16_t>(bits));
  putU32(dib, 0);  // uncompressed
  putU32(dib, imageBytes);
  putU32(dib, 0);  // horizontal resolution
  putU32(dib, 0);  // vertical resolution
  putU32(dib, 0);  // colours used: all the depth allows
  putU32(dib, 0);  // important colours: all

  if (icon.depth == IconDepth::Indexed8) {
    for (QRgb entry : fixedPalette()) {
      putU8(dib, static_cast<std::uint8_t>(qBlue(entry)));
      putU8(dib, static_cast<std::uint8_t>(qGreen(entry)));
      putU8(dib, static_cast<std::uint8_t>(qRed(entry)));
      putU8(dib, 0);
    }
  }
  // Rows go bottom-up, so the image's last scan line is written first.
  for (int y = height - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int written = 0;
    for (int x = 0; x < width; ++x) {
      if (icon.depth == IconDepth::Indexed8) {
        putU8(dib, static_cast<std::uint8_t>(nearestPaletteIndex(line[x])));
        written += 1;
      } else {
        putU8(dib, static_cast<std::uint8_t>(qBlue(line[x])));
        putU8(dib, static_cast<std::uint8_t>(qGreen(line[x])));
        putU8(dib, static_cast<std::uint8_t>(qRed(line[x])));
        putU8(dib, 255);  // the icons are opaque
        written += 4;
      }
    }
    // Zero padding fills the row to colourRow. A 3-pixel 8-bit row writes 3 bytes and appends 1.
    dib.append(colourRow - written, '\0');
  }
  dib.append(maskRow * height, '\0');  // clear mask: every pixel shows its colour
  return dib;
}

}  // namespace

QByteArray writeIco(const std::vector<IconImage>& images) {
  if (images.empty()) throw std::invalid_argument("an icon file needs at least one image");
  std::vector<QByteArray> dibs;
  for (const IconImage& icon : images) {
    const QSize size = icon.image.size();
    if (size.isEmpty() || size.width() > kMaxIconSide || size.height() > kMaxIconSide) {
      throw std::invalid_argument("icon images must be 1 to 256 pixels on each side");
    }
    // Every image is validated and encoded before any output is written, so a throw leaves no
    // partial file.
    dibs.push_back(dibFor(icon));
  }

  QByteArray file;
  putU16(file, 0);  // reserved
  putU16(file, kIconResourceType);
  putU16(file, static_cast<std::uint16_t>(images.size()));
  // The first bitmap starts right after the header and all entries. For seven images, that is 6 +
  // 16 * 7 = 118.
  std::uint32_t offset = static_cast<std::uint32_t>(
      kIconDirSize + kIconDirEntrySize * static_cast<int>(images.size()));
  for (std::size_t i = 0; i < images.size(); ++i) {
    const QSize size = images[i].image.size();
    // The directory stores 256 as 0; a 256-colour image likewise gives 0 colours.
    putU8(file, static_cast<std::uint8_t>(size.width() & 0xff));
    putU8(file, static_cast<std::uint8_t>(size.height() & 0xff));
    putU8(file, 0);   // colour count
    putU8(file, 0);   // reserved
    putU16(file, 1);  // planes
    // The enum's value, 8 or 32, is the bit count written here.
    putU16(file, static_cast<std::uint16_t>(images[i].depth));
    putU32(file, static_cast<std::uint32_t>(dibs[i].size()));
    putU32(file, offset);
    offset += static_cast<std::uint32_t>(dibs[i].size());
  }
  for (const QByteArray& dib : dibs) file.append(dib);
  return file;
}

}  // namespace artwork
