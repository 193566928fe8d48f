/*
 * Controls make their Qt widget lazily inside their owner window's content area and hold that
 * window only weakly. RectControl's getters read position, size, enabled, visible and tooltip
 * straight from the widget. Tab index and the font settings live in fields, and the font fields
 * are rebuilt into a widget font on each change. The class records chain Control on Object and
 * RectControl on Control, and map each design-time key to its setter.
 */
#include "framework/controls/control.h"

#include <QWidget>

#include "framework/controls/property_setters.h"
#include "framework/controls/system_font.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/gui_thread.h"
#include "framework/windows/window.h"

namespace fw {

Control::Control() = default;

// The widget belongs to its window's widget tree, which deletes it.
Control::~Control() = default;

String Control::Name() const {
  RequireGuiThread();
  return name_;
}

// Weak, so the control does not keep its window alive; once the window is gone OwnerWindow returns
// none and making a widget fails.
void Control::SetOwnerWindow(const std::weak_ptr<Window>& window) {
  window_ = window;
}

Ref<Window> Control::OwnerWindow() const {
  return window_.lock();
}

void Control::SetName(const String& name) {
  RequireGuiThread();
  name_ = name;
}

void Control::SetEventHandler(int number, const Ref<Delegate>& handler) {
  handlers_[number] = handler;
}

// QPointer reads null if Qt deletes the widget, and the next call then makes a new one in the
// window's content area.
QWidget* Control::Widget() const {
  if (!widget_) {
    // A widget lives inside its window's content area; without a window there is none
    // to show it in, and a widget of its own would be a stray top-level window.
    Ref<Window> window = window_.lock();
    // Also reached when the owner window has been destroyed, because the weak pointer then locks
    // to none.
    if (!window) RaiseNilObjectException();
    // CreateWidget is called from a const getter, hence the cast. A child added to a parent that
    // is already shown stays hidden until shown, so show() follows at once.
    widget_ = const_cast<Control*>(this)->CreateWidget(window->ContentArea());
    widget_->show();
  }
  return widget_;
}

const ClassInfo& Control::ClassRecord() {
  return ClassRecordFor(QStringLiteral("Control"), &Object::ClassRecord(), [](ClassInfo&) {});
}

// RectControl

void RectControl::Constructor() {
  // Makes the widget now, so a control with no owner window raises here rather than on first use,
  // and gives the widget the default System font.
  RequireGuiThread();
  Widget();
  ApplyFont();
}

std::int64_t RectControl::Left() const {
  RequireGuiThread();
  return Widget()->x();
}

void RectControl::SetLeft(std::int64_t left) {
  RequireGuiThread();
  QWidget* w = Widget();
  // Coordinates are clamped to -32000..32000 before narrowing to int: 50000 moves the control to
  // 32000, and a value beyond int's range cannot wrap.
  w->move(int(std::clamp<std::int64_t>(left, -32000, 32000)), w->y());
}

std::int64_t RectControl::Top() const {
  RequireGuiThread();
  return Widget()->y();
}

void RectControl::SetTop(std::int64_t top) {
  RequireGuiThread();
  QWidget* w = Widget();
  w->move(w->x(), int(std::clamp<std::int64_t>(top, -32000, 32000)));
}

std::int64_t RectControl::Width() const {
  RequireGuiThread();
  return Widget()->width();
}

void RectControl::SetWidth(std::int64_t width) {
  RequireGuiThread();
  QWidget* w = Widget();
  // Sizes clamp to 0..32000: a width of -5 becomes 0.
  w->resize(int(std::clamp<std::int64_t>(width, 0, 32000)), w->height());
}

std::int64_t RectControl::Height() const {
  RequireGuiThread();
  return Widget()->height();
}

void RectControl::SetHeight(std::int64_t height) {
  RequireGuiThread();
  QWidget* w = Widget();
  w->resize(w->width(), int(std::clamp<std::int64_t>(height, 0, 32000)));
}

bool RectControl::Enabled() const {
  RequireGuiThread();
  return Widget()->isEnabled();
}

void RectControl::SetEnabled(bool enabled) {
  RequireGuiThread();
  Widget()->setEnabled(enabled);
}

bool RectControl::Visible() const {
  RequireGuiThread();
  // isHidden reports only this widget's own hidden flag, so a control in a hidden window still
  // reads as visible.
  return !Widget()->isHidden();
}

void RectControl::SetVisible(bool visible) {
  RequireGuiThread();
  Widget()->setVisible(visible);
}

std::int64_t RectControl::TabIndex() const {
  RequireGuiThread();
  return tabIndex_;
}

void RectControl::SetTabIndex(std::int64_t index) {
  RequireGuiThread();
  // Only stored; nothing in this file orders focus by it.
  tabIndex_ = index;
}

String RectControl::Tooltip() const {
  RequireGuiThread();
  return Widget()->toolTip();
}

void RectControl::SetTooltip(const String& tooltip) {
  RequireGuiThread();
  Widget()->setToolTip(tooltip);
}

String RectControl::FontName() const {
  RequireGuiThread();
  return fontName_;
}

void RectControl::SetFontName(const String& name) {
  RequireGuiThread();
  fontName_ = name;
  ApplyFont();
}

float RectControl::FontSize() const {
  RequireGuiThread();
  return fontSize_;
}

void RectControl::SetFontSize(float size) {
  RequireGuiThread();
  fontSize_ = size;
  ApplyFont();
}

std::uint8_t RectControl::FontUnit() const {
  RequireGuiThread();
  return fontUnit_;
}

void RectControl::SetFontUnit(std::uint8_t unit) {
  RequireGuiThread();
  fontUnit_ = unit;
  ApplyFont();
}

bool RectControl::Bold() const {
  RequireGuiThread();
  return bold_;
}

void RectControl::SetBold(bool bold) {
  RequireGuiThread();
  bold_ = bold;
  ApplyFont();
}

bool RectControl::Italic() const {
  RequireGuiThread();
  return italic_;
}

void RectControl::SetItalic(bool italic) {
  RequireGuiThread();
  italic_ = italic;
  ApplyFont();
}

bool RectControl::Underline() const {
  RequireGuiThread();
  return underline_;
}

void RectControl::SetUnderline(bool underline) {
  RequireGuiThread();
  underline_ = underline;
  ApplyFont();
}

void RectControl::SetFocus() {
  RequireGuiThread();
  Widget()->setFocus(Qt::OtherFocusReason);
}

void RectControl::Refresh(bool immediately) {
  RequireGuiThread();
  QWidget* w = Widget();
  if (immediately) {
    // repaint paints before returning; update only queues a paint, which Qt may merge with others.
    w->repaint();
  } else {
    w->update();
  }
}

// Every font setter stores its field and then comes here, so the whole font is rebuilt from all
// six fields on each change.
void RectControl::ApplyFont() {
  Widget()->setFont(ControlFont(fontName_, fontSize_, fontUnit_, bold_, italic_, underline_));
}

void RectControl::DeclareCommonProperties(ClassInfo& info) {
  using namespace properties;
  Text(info, "Name", &Control::SetName);
  Int64(info, "Left", &RectControl::SetLeft);
  Int64(info, "Top", &RectControl::SetTop);
  Int64(info, "Width", &RectControl::SetWidth);
  Int64(info, "Height", &RectControl::SetHeight);
  Int64(info, "TabIndex", &RectControl::SetTabIndex);
  Boolean(info, "Enabled", &RectControl::SetEnabled);
  Boolean(info, "Visible", &RectControl::SetVisible);
  Text(info, "Tooltip", &RectControl::SetTooltip);
  Text(info, "FontName", &RectControl::SetFontName);
  info.AddProperty<RectControl, float>(QStringLiteral("FontSize"), PropertyType::Single,
                                       [](RectControl& c, float v) { c.SetFontSize(v); });
  info.AddProperty<RectControl, std::uint8_t>(
      QStringLiteral("FontUnit"), PropertyType::Enum8,
      [](RectControl& c, std::uint8_t v) { c.SetFontUnit(v); });
  Boolean(info, "Bold", &RectControl::SetBold);
  Boolean(info, "Italic", &RectControl::SetItalic);
  Boolean(info, "Underline", &RectControl::SetUnderline);
  info.AddProperty<RectControl, bool>(QStringLiteral("TabStop"), PropertyType::Boolean,
                                      [](RectControl& c, bool stop) {
                                        RequireGuiThread();
                                        QWidget* w = c.Widget();
                                        // False keeps click focus but drops tab focus. A widget
                                        // made with NoFocus, such as a canvas, stays unfocusable,
                                        // and true changes nothing.
                                        if (!stop && w->focusPolicy() != Qt::NoFocus) {
                                          w->setFocusPolicy(Qt::ClickFocus);
                                        }
                                      });
  // Settings that act only on other platforms, in the layout editor, or when the
  // window changes its size, which ours never does.
  for (const char* name : {"Index", "TabPanelIndex"}) Ignored(info, name, PropertyType::Int64);
  for (const char* name : {"LockLeft", "LockTop", "LockRight", "LockBottom", "AllowAutoDeactivate",
                           "Transparent", "AllowFocusRing"}) {
    Ignored(info, name, PropertyType::Boolean);
  }
  Ignored(info, "InitialParent", PropertyType::Text);
}

const ClassInfo& RectControl::ClassRecord() {
  return ClassRecordFor(QStringLiteral("RectControl"), &Control::ClassRecord(),
                        [](ClassInfo& info) { DeclareCommonProperties(info); });
}

}  // namespace fw
