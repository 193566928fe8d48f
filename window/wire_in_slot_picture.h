// The illustration of the wire in the slot, shown in the window's drawing area.
#pragma once

#include "framework/windows/picture.h"

namespace kestrava {

// The picture "Wire in slot.tiff", loaded on first use and kept; while a load yields
// no picture, each call asks the picture store again.
fw::Ref<fw::Picture> WireInSlotPicture();

}  // namespace kestrava
