// Framework internals: the rows of a list control's InitialValue, the design-time text
// that the list box and the popup menu both fill their rows from.
#pragma once

#include <QStringList>

#include "framework/text/string.h"

namespace fw::internal {

// CR LF or LF ends a row; a final line end adds no empty row.
QStringList InitialValueRows(const String& text);

}  // namespace fw::internal
