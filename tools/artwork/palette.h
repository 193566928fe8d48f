// The fixed 256-colour palette of the 8-bit icon images, and the mapping of any
// colour to its nearest entry. The palette is fixed, not fitted to the picture, so
// that every 8-bit icon shares the same colour table.
#pragma once

#include <QColor>

#include <array>
#include <cstddef>

namespace artwork {

inline constexpr std::size_t kPaletteSize = 256;

using Palette = std::array<QRgb, kPaletteSize>;

// The 6x6x6 colour cube (red slowest, blue fastest) without black, then ramps of
// red, green, blue and grey, then black.
const Palette& fixedPalette();

// Index of the palette entry closest to colour (squared RGB distance; the first of
// equally close entries). Alpha is ignored.
std::size_t nearestPaletteIndex(QRgb colour);

}  // namespace artwork
