// Label: static text, on one line or word-wrapped over many.
#pragma once

#include <cstdint>

#include "framework/controls/control.h"
#include "framework/runtime/property_value.h"

namespace fw {

class Label : public RectControl {
 public:
  // The framework's text alignments.
  enum Alignment : std::int64_t {
    kAlignDefault = 0,
    kAlignLeft = 1,
    kAlignCenter = 2,
    kAlignRight = 3
  };

  using OpenHandler = std::function<void(Ref<Label>)>;

  String Text() const;
  void SetText(const String& text);
  bool MultiLine() const;
  void SetMultiLine(bool multiLine);
  std::int64_t TextAlignment() const;
  void SetTextAlignment(std::int64_t alignment);
  Color TextColor() const;
  void SetTextColor(Color color);
  // The size of the text as laid out in the label's width, in pixels.
  std::int64_t TextWidth() const;
  std::int64_t TextHeight() const;

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }

  void RaiseOpen() override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  std::int64_t alignment_ = kAlignDefault;
  Color textColor_{};
};

}  // namespace fw
