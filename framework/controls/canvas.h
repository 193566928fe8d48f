// Canvas: a drawing area; it shows its backdrop picture at its top left corner.
#pragma once

#include "framework/controls/control.h"
#include "framework/windows/picture.h"

namespace fw {

class Canvas : public RectControl {
 public:
  using OpenHandler = std::function<void(Ref<Canvas>)>;

  Ref<Picture> Backdrop() const;
  // None shows no picture.
  void SetBackdrop(const Ref<Picture>& picture);
  void SetAllowFocus(bool allow);

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }

  void RaiseOpen() override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  class Area;
  Ref<Picture> backdrop_;
};

}  // namespace fw
