// The system clipboard's plain text. A Clipboard object is made by Window::__New and
// needs no constructor.
#pragma once

#include "framework/runtime/object.h"
#include "framework/text/string.h"

namespace fw {

class Clipboard : public Object {
 public:
  String Text() const;
  // Puts `text` on the system clipboard as plain text, unchanged.
  void SetText(const String& text);

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }
};

}  // namespace fw
