// The base classes of the window controls. A Control belongs to one window and is
// shown by a Qt widget that the framework keeps to itself; program code reaches it only
// through these members. RectControl adds the position, size, focus and font settings
// that every control of a window shares.
//
// Controls raise numbered events (ControlEvent). A program binds a delegate to an event
// with RuntimeAddEventHandler (event_binding.h); the control then runs it through
// CallProtected with itself (typed as its own class) and the event's values. Handler
// arguments are taken by value: `void Handler(Ref<fw::Listbox> sender, std::int64_t row)`.
// Every public member runs on the GUI thread only.
#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "framework/runtime/class_info.h"
#include "framework/runtime/delegate.h"
#include "framework/runtime/object.h"
#include "framework/runtime/protected_call.h"
#include "framework/text/string.h"

class QWidget;

namespace fw {

class Window;

// Event numbers: a class numbers its events by their place in its list of events, which
// begins with Control's three, continues with RectControl's thirteen and then has the
// class's own events from 16 on in alphabetical order.
namespace ControlEvent {
inline constexpr int kOpen = 2;
inline constexpr int kFirstOwn = 16;
inline constexpr int kPushButtonAction = 16;
inline constexpr int kPopupMenuChange = 16;
inline constexpr int kListboxCellClick = 18;
inline constexpr int kListboxCellLostFocus = 21;
inline constexpr int kListboxCellTextChange = 22;
inline constexpr int kListboxChange = 24;
}  // namespace ControlEvent

class Control : public Object {
 public:
  Control();
  ~Control() override;

  // The control's name as its window holds it (set by the window and the `Name` key).
  String Name() const;

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }

  // Framework internals: the window that made the control, and the handler bound to
  // an event number (replacing any earlier one).
  void SetOwnerWindow(const std::weak_ptr<Window>& window);
  Ref<Window> OwnerWindow() const;
  void SetName(const String& name);
  void SetEventHandler(int number, const Ref<Delegate>& handler);
  // Raises the control's Open event; the window does so once its controls exist.
  virtual void RaiseOpen() = 0;
  QWidget* QtWidget() const { return Widget(); }

 protected:
  // The handler of `number` called with `args`; nothing when none is bound or the
  // handler raised (CallProtected has then reported the exception).
  template <class R, class... A>
  std::optional<R> RaiseEventWithResult(int number, A... args);
  template <class... A>
  void RaiseEvent(int number, A... args);

  // The control's widget, made on first use inside its window's content area.
  QWidget* Widget() const;
  virtual QWidget* CreateWidget(QWidget* parent) = 0;

 private:
  std::weak_ptr<Window> window_;
  String name_;
  std::map<int, Ref<Delegate>> handlers_;
  mutable QPointer<QWidget> widget_;
};

class RectControl : public Control {
 public:
  // Constructs the control with its class's defaults.
  void Constructor();

  std::int64_t Left() const;
  void SetLeft(std::int64_t left);
  std::int64_t Top() const;
  void SetTop(std::int64_t top);
  std::int64_t Width() const;
  void SetWidth(std::int64_t width);
  std::int64_t Height() const;
  void SetHeight(std::int64_t height);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Visible() const;
  void SetVisible(bool visible);
  std::int64_t TabIndex() const;
  void SetTabIndex(std::int64_t index);
  String Tooltip() const;
  void SetTooltip(const String& tooltip);

  // Font settings: "System" with size 0 is the framework's own choice (system_font.h).
  String FontName() const;
  void SetFontName(const String& name);
  float FontSize() const;
  void SetFontSize(float size);
  std::uint8_t FontUnit() const;
  void SetFontUnit(std::uint8_t unit);
  bool Bold() const;
  void SetBold(bool bold);
  bool Italic() const;
  void SetItalic(bool italic);
  bool Underline() const;
  void SetUnderline(bool underline);

  void SetFocus();
  // Repaints the control; `immediately` repaints before returning.
  void Refresh(bool immediately);

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }

 protected:
  // Declares the keys that every control's design-time table may hold.
  static void DeclareCommonProperties(ClassInfo& info);
  void ApplyFont();

 private:
  std::int64_t tabIndex_ = 0;
  String fontName_ = QStringLiteral("System");
  float fontSize_ = 0;
  std::uint8_t fontUnit_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
};

template <class R, class... A>
std::optional<R> Control::RaiseEventWithResult(int number, A... args) {
  auto found = handlers_.find(number);
  if (found == handlers_.end()) return std::nullopt;
  // A copy, so that a handler that rebinds the event cannot pull it from under us.
  const Ref<Delegate> handler = found->second;
  const auto* call = handler->As<std::function<R(A...)>>();
  if (call == nullptr) return std::nullopt;
  std::optional<R> result;
  CallProtected([&] { result = (*call)(args...); });
  return result;
}

template <class... A>
void Control::RaiseEvent(int number, A... args) {
  auto found = handlers_.find(number);
  if (found == handlers_.end()) return;
  const Ref<Delegate> handler = found->second;
  const auto* call = handler->As<std::function<void(A...)>>();
  if (call == nullptr) return;
  CallProtected([&] { (*call)(args...); });
}

}  // namespace fw
