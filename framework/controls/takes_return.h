// Framework internals: a widget that uses the Return key itself (a cell editor, a text
// area of many lines) is marked, and the window's default button leaves the key to it.
#pragma once

#include <QWidget>

namespace fw::internal {

inline constexpr char kTakesReturnProperty[] = "takesReturnKey";

inline void SetTakesReturn(QWidget* widget, bool takes) {
  widget->setProperty(kTakesReturnProperty, takes);
}

// Whether `widget` or one of its parents up to `top` keeps Return for itself.
inline bool TakesReturn(const QWidget* widget, const QWidget* top) {
  for (; widget != nullptr && widget != top; widget = widget->parentWidget()) {
    if (widget->property(kTakesReturnProperty).toBool()) return true;
  }
  return false;
}

}  // namespace fw::internal
