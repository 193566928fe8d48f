/*
 * Scans each pixel row for pixels that differ from the background and merges runs of consecutive
 * inked rows into InkLines whose left and right cover the ink of every row in the run.
 */
#include "ink_lines.h"

#include <algorithm>

namespace kestrava::testing {

std::vector<InkLine> InkLines(const QImage& image, QRgb background) {
  std::vector<InkLine> lines;
  bool inLine = false;
  for (int y = 0; y < image.height(); ++y) {
    int left = image.width();
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) {
        left = std::min(left, x);
        right = x;
      }
    }
    // A row with no ink ends the current line, so the next inked row starts a new one.
    if (right < 0) {
      inLine = false;
      continue;
    }
    if (!inLine) lines.push_back({y, y, left, right});
    inLine = true;
    InkLine& line = lines.back();
    line.bottom = y;
    line.left = std::min(line.left, left);
    line.right = std::max(line.right, right);
  }
  return lines;
}

}  // namespace kestrava::testing
