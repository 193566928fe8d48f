// Writes a Windows .ico file whose images are uncompressed bitmaps, each followed
// by its AND mask. Qt's own ICO writer cannot keep a fixed 8-bit palette and stores
// large images as PNG, so the icon file is written here byte by byte.
#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace artwork {

enum class IconDepth { Indexed8 = 8, Argb32 = 32 };

struct IconImage {
  QImage image;  // any format; drawn opaque, alpha is discarded
  IconDepth depth;
};

// The whole .ico file, images in the given order. 8-bit images are mapped to the
// fixed palette; 32-bit images get alpha 255 everywhere; every AND mask is clear.
// Throws std::invalid_argument for an empty list, or an image that is empty or
// larger than 256 pixels in either direction.
QByteArray writeIco(const std::vector<IconImage>& images);

}  // namespace artwork
