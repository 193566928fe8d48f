// PushButton: a button with a caption. The window's default button is pressed by
// Return wherever the focus is, except in a cell editor or a text area of many lines.
// Event: Action (16), void(Ref<PushButton>), "( PushButton )", on each press.
#pragma once

#include "framework/controls/control.h"

namespace fw {

class PushButton : public RectControl {
 public:
  using ActionHandler = std::function<void(Ref<PushButton>)>;

  String Caption() const;
  void SetCaption(const String& caption);
  bool Default() const;
  void SetDefault(bool isDefault);
  bool Cancel() const;
  void SetCancel(bool cancel);
  // Presses the button as a click would, raising Action.
  void Push();

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }

  void RaiseOpen() override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  bool cancel_ = false;
};

}  // namespace fw
