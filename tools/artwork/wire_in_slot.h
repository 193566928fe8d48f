// The program's own picture: a grey clamp body in side view (base plate on the
// left, two hooked wings on the right) whose slot holds the blue cross-section of
// a wire, turned slightly; two red arrows F press on it at the slot's edges and a
// blue double arrow d gives the slot's width. It serves as the illustration in the
// calculator window and, squeezed into a square, as every icon image.
#pragma once

#include <QImage>
#include <QSize>

namespace artwork {

// The picture drawn on white at the given pixel size, opaque. Wide sizes (such as
// the window's 168 x 122 drawing area) get the long body; square sizes a shorter
// one so that the slot stays large.
QImage renderWireInSlot(QSize size);

}  // namespace artwork
