// Windows: a top-level window with a menu bar above a content area that holds the
// controls. The Qt widgets stay inside the framework; a Window owns its widget.
//
// Building a window (Constructor) raises the events that its class binds by name, in
// this order: `_Layout`, `CreateControls`, then each control's Open in the order the
// controls were added, `AddMenuHandlers` (argument: the window as Ref<Object>), then the
// window is shown and `Open` is raised. An exception from these passes to the caller.
// Tab visits the controls that take the focus in the order of their TabIndex.
// Bound methods take their arguments by value: `void AddMenuHandlers(Ref<fw::Object>)`.
//
// The runtime holds every open window; closing one releases it. Every public member
// runs on the GUI thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/controls/control.h"
#include "framework/menus/menu_item.h"
#include "framework/runtime/delegate.h"
#include "framework/runtime/gui_thread.h"
#include "framework/runtime/new_object.h"
#include "framework/runtime/property_value.h"

namespace fw {

class PushButton;

class Window : public Object {
 public:
  // A menu handler: no arguments, Boolean result, signature text "(  ) as Boolean".
  using MenuHandler = std::function<bool()>;

  Window();
  ~Window() override;

  // Builds the window through its bound events and shows it.
  void Constructor();

  // A new control of class T belonging to this window, not yet constructed; for a
  // class that is no control (Clipboard) a new object of that class.
  template <class T>
  Ref<T> __New();
  // The window holds `control` under `name` from now on; none raises NilObjectException.
  void _AddControl(const String& name, const Ref<Control>& control);
  // The control held under `name`, or none.
  Ref<Control> _ControlByName(const String& name) const;
  // Choosing the menu item named `itemName` in this window runs `handler`; none raises
  // NilObjectException, another signature UnsupportedOperationException.
  void _AddMenuHandler(const String& itemName, const Ref<Delegate>& handler);

  String Title() const;
  void SetTitle(const String& title);
  Ref<fw::MenuBar> MenuBar() const;
  // Shows `menuBar` as the window's menu bar; none removes it.
  void SetMenuBar(const Ref<fw::MenuBar>& menuBar);

  // The content area below the menu bar, in pixels.
  std::int64_t Width() const;
  void SetWidth(std::int64_t width);
  std::int64_t Height() const;
  void SetHeight(std::int64_t height);
  bool Resizeable() const;
  void SetResizeable(bool resizeable);
  bool Visible() const;
  void SetVisible(bool visible);
  void SetHasCloseButton(bool has);
  void SetHasMinimizeButton(bool has);
  void SetHasMaximizeButton(bool has);
  void SetBackgroundColor(Color color);
  void SetHasBackgroundColor(bool has);
  void SetMenuBarVisible(bool visible);

  // Closes the window; the runtime then releases it.
  void Close();
  // The button that Return presses, or none.
  Ref<PushButton> DefaultButton() const;

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }

  // Framework internals.
  QWidget* ContentArea() const;
  void SetDefaultButton(PushButton* button, bool isDefault);
  // Runs the handler this window registered for the item named `itemName`.
  void RunMenuHandler(const String& itemName);
  bool HasMenuHandler(const String& itemName) const;

 private:
  class Frame;
  friend class Frame;
  static void DestroyFrame(Frame* frame);
  // The window's Qt widget, made on first use.
  Frame* F() const;
  void Closed();
  void ApplyWindowFlags();
  void ApplySize();
  void RebuildMenuBar();
  void UpdateMenuStates();
  void ApplyTabOrder();
  bool PressDefaultButton();

  std::unique_ptr<Frame, void (*)(Frame*)> frame_;
  Ref<fw::MenuBar> menuBar_;
  std::vector<std::pair<String, Ref<Control>>> controls_;
  std::map<String, Ref<Delegate>> menuHandlers_;
  std::weak_ptr<PushButton> defaultButton_;
  std::int64_t width_ = 300;
  std::int64_t height_ = 300;
  bool resizeable_ = true;
  bool visible_ = true;
  bool hasCloseButton_ = true;
  bool hasMinimizeButton_ = true;
  bool hasMaximizeButton_ = true;
  bool menuBarVisible_ = true;
  bool hasBackgroundColor_ = false;
  Color backgroundColor_ = Color::FromRGB(255, 255, 255);
};

template <class T>
Ref<T> Window::__New() {
  RequireGuiThread();
  Ref<T> object = RuntimeNewObject<T>();
  if constexpr (std::is_base_of_v<Control, T>) {
    object->SetOwnerWindow(std::static_pointer_cast<Window>(shared_from_this()));
  }
  return object;
}

// The open window whose class is registered as `className`, or none.
Ref<Window> RuntimeGetImplicitWindow(const String& className);
// The windows that are open now, oldest first.
std::vector<Ref<Window>> OpenWindows();
// The icon that every window of the application shows; a file that cannot be read
// leaves the icon as it is.
void SetWindowIcon(const String& path);

}  // namespace fw
