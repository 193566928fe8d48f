// The lines of text drawn in a picture of a widget, read from its pixels: what a user
// sees of a label or a text area, whatever the widget believes it shows.
#pragma once

#include <QImage>
#include <vector>

namespace kestrava::testing {

// One drawn line: a band of pixel rows that hold anything but the background, with the
// extent of its ink.
struct InkLine {
  int top;
  int bottom;
  int left;
  int right;
};

// The drawn lines of `image`, top to bottom; lines are separated by rows of background.
std::vector<InkLine> InkLines(const QImage& image, QRgb background);

}  // namespace kestrava::testing
