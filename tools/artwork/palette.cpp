/*
 * Builds the palette once, on the first call to fixedPalette, and keeps it in a function-local
 * static; nearestPaletteIndex searches that same table linearly for each colour.
 */
#include "palette.h"

namespace artwork {
namespace {

constexpr std::array<int, 6> kCubeLevels = {255, 204, 153, 102, 51, 0};
constexpr std::array<int, 10> kRampLevels = {238, 221, 187, 170, 136, 119, 85, 68, 34, 17};

Palette buildPalette() {
  Palette palette{};
  std::size_t next = 0;
  for (int red : kCubeLevels) {
    for (int green : kCubeLevels) {
      for (int blue : kCubeLevels) {
        if (red == 0 && green == 0 && blue == 0) continue;  // black comes last
        palette[next++] = qRgb(red, green, blue);
      }
    }
  }
  // The cube gives 6 x 6 x 6 - 1 = 215 entries and the four ramps 40 more, so black lands at index
  // 255 and the 256 slots are filled exactly; the level arrays must keep that sum.
  for (int level : kRampLevels) palette[next++] = qRgb(level, 0, 0);
  for (int level : kRampLevels) palette[next++] = qRgb(0, level, 0);
  for (int level : kRampLevels) palette[next++] = qRgb(0, 0, level);
  for (int level : kRampLevels) palette[next++] = qRgb(level, level, level);
  palette[next++] = qRgb(0, 0, 0);
  return palette;
}

}  // namespace

const Palette& fixedPalette() {
  static const Palette palette = buildPalette();
  return palette;
}

std::size_t nearestPaletteIndex(QRgb colour) {
  const Palette& palette = fixedPalette();
  std::size_t best = 0;
  int bestDistance = -1;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const int dr = qRed(colour) - qRed(palette[i]);
    const int dg = qGreen(colour) - qGreen(palette[i]);
    const int db = qBlue(colour) - qBlue(palette[i]);
    const int distance = dr * dr + dg * dg + db * db;
    // Starting from -1 takes entry 0 unconditionally; the strict less-than keeps the first of
    // equal distances, and an exact match ends the scan.
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
      if (distance == 0) break;
    }
  }
  return best;
}

}  // namespace artwork
