#include "framework/windows/window.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "framework/controls/property_setters.h"
#include "framework/controls/push_button.h"
#include "framework/runtime/bound_events.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/no_destructor.h"
#include "framework/windows/window_frame.h"

namespace fw {

namespace {

const char kMenuHandlerSignature[] = "(  ) as Boolean";

// The runtime holds every open window until it closes.
std::vector<Ref<Window>>& OpenWindowList() {
  static NoDestructor<std::vector<Ref<Window>>> windows;
  return *windows;
}

}  // namespace

void Window::DestroyFrame(Frame* frame) {
  // Qt deletes no top-level widget, not even when it goes: a frame lives until it is
  // deleted. Shut-down (RuntimeExit) carries out the deferred deletions before it
  // deletes Qt, so a frame goes with its window; one whose window is still held after
  // that can no longer be deleted and is left.
  if (frame == nullptr || QCoreApplication::instance() == nullptr) return;
  frame->Detach();
  // A window may be released from inside an event of any widget in it, with or without
  // a running event loop; that event goes on in the frame's widgets afterwards. So the
  // frame only hides now; the event loop deletes it once it is back outside that event,
  // or shut-down does.
  frame->hide();
  frame->deleteLater();
}

Window::Window() : frame_(nullptr, &Window::DestroyFrame) {}

Window::~Window() {
  // The controls go first: their widgets live inside the frame.
  controls_.clear();
}

Window::Frame* Window::F() const {
  if (!frame_) {
    auto* self = const_cast<Window*>(this);
    self->frame_.reset(new Frame(self));
    self->ApplyWindowFlags();
    self->ApplySize();
  }
  return frame_.get();
}

void Window::Constructor() {
  RequireGuiThread();
  F();
  RaiseBoundEvent(*this, QStringLiteral("_Layout"));
  RaiseBoundEvent(*this, QStringLiteral("CreateControls"));
  // Each control's Open comes after all its handlers are bound, in creation order.
  const auto controls = controls_;
  for (const auto& [name, control] : controls) control->RaiseOpen();
  ApplyTabOrder();
  Ref<Object> self = shared_from_this();
  RaiseBoundEvent(*this, QStringLiteral("AddMenuHandlers"), self);
  UpdateMenuStates();
  auto& open = OpenWindowList();
  if (std::find(open.begin(), open.end(), self) == open.end()) {
    open.push_back(std::static_pointer_cast<Window>(self));
  }
  if (visible_) F()->show();
  RaiseBoundEvent(*this, QStringLiteral("Open"));
}

void Window::_AddControl(const String& name, const Ref<Control>& control) {
  RequireGuiThread();
  if (!control) RaiseNilObjectException();
  control->SetName(name);
  if (control->OwnerWindow().get() != this) {
    control->SetOwnerWindow(std::static_pointer_cast<Window>(shared_from_this()));
  }
  for (auto& [held, existing] : controls_) {
    if (held == name) {
      existing = control;
      return;
    }
  }
  controls_.emplace_back(name, control);
}

Ref<Control> Window::_ControlByName(const String& name) const {
  RequireGuiThread();
  for (const auto& [held, control] : controls_) {
    if (held == name) return control;
  }
  return nullptr;
}

void Window::_AddMenuHandler(const String& itemName, const Ref<Delegate>& handler) {
  RequireGuiThread();
  if (!handler) RaiseNilObjectException();
  if (!handler->HasSignature(QLatin1String(kMenuHandlerSignature)) ||
      handler->As<MenuHandler>() == nullptr) {
    throw UnsupportedOperationException(
        QStringLiteral("The menu handler for %1 must be \"%2\", not \"%3\"")
            .arg(itemName, QLatin1String(kMenuHandlerSignature), handler->Signature()));
  }
  menuHandlers_[itemName] = handler;
  UpdateMenuStates();
}

bool Window::HasMenuHandler(const String& itemName) const {
  return menuHandlers_.count(itemName) != 0;
}

void Window::RunMenuHandler(const String& itemName) {
  RequireGuiThread();
  auto found = menuHandlers_.find(itemName);
  if (found == menuHandlers_.end()) return;
  const Ref<Delegate> handler = found->second;
  if (const MenuHandler* call = handler->As<MenuHandler>()) {
    CallProtected([call] { (*call)(); });
  }
}

String Window::Title() const {
  RequireGuiThread();
  return F()->windowTitle();
}

void Window::SetTitle(const String& title) {
  RequireGuiThread();
  F()->setWindowTitle(title);
}

Ref<fw::MenuBar> Window::MenuBar() const {
  RequireGuiThread();
  return menuBar_;
}

void Window::SetMenuBar(const Ref<fw::MenuBar>& menuBar) {
  RequireGuiThread();
  menuBar_ = menuBar;
  RebuildMenuBar();
}

void Window::RebuildMenuBar() {
  Frame* frame = F();
  frame->menuBar->clear();
  frame->entries.clear();
  std::weak_ptr<Window> weak = std::static_pointer_cast<Window>(shared_from_this());

  std::function<void(QWidget*, const Ref<MenuItem>&)> add = [&](QWidget* into,
                                                                const Ref<MenuItem>& item) {
    auto* bar = qobject_cast<QMenuBar*>(into);
    auto* menu = qobject_cast<QMenu*>(into);
    if (item->IsSeparator()) {
      QAction* separator = bar != nullptr ? bar->addSeparator() : menu->addSeparator();
      frame->entries.push_back({separator, item, true});
      return;
    }
    if (item->Count() > 0) {
      QMenu* sub = bar != nullptr ? bar->addMenu(item->Text()) : menu->addMenu(item->Text());
      // A separator at the top or bottom of a menu is drawn like any other. The default
      // style draws one as a faint line two pixels high, which merges with the menu's frame
      // there: it gets room of its own and a line that shows.
      sub->setSeparatorsCollapsible(false);
      sub->setStyleSheet(QStringLiteral(
          "QMenu::separator { height: 1px; margin: 4px 6px; background: palette(mid); }"));
      QObject::connect(sub, &QMenu::aboutToShow, sub, [weak] {
        if (auto window = weak.lock()) window->UpdateMenuStates();
      });
      frame->entries.push_back({sub->menuAction(), item, true});
      for (int i = 0; i < item->Count(); ++i) add(sub, item->Item(i));
      return;
    }
    QAction* action = bar != nullptr ? bar->addAction(item->Text()) : menu->addAction(item->Text());
    action->setShortcut(QKeySequence::fromString(item->Shortcut(), QKeySequence::PortableText));
    const bool quits = item->Class().IsA(QuitMenuItem::ClassRecord());
    const String name = item->Name();
    QObject::connect(action, &QAction::triggered, action, [weak, name, quits] {
      if (quits) {
        // Closing every window releases them; quitting returns from the event loop
        // with exit code 0.
        QApplication::closeAllWindows();
        QCoreApplication::quit();
        return;
      }
      if (auto window = weak.lock()) window->RunMenuHandler(name);
    });
    frame->entries.push_back({action, item, false});
  };

  if (menuBar_) {
    for (int i = 0; i < menuBar_->Count(); ++i) add(frame->menuBar, menuBar_->Item(i));
  }
  frame->menuBar->setVisible(menuBar_ && menuBar_->Count() > 0 && menuBarVisible_);
  UpdateMenuStates();
}

void Window::UpdateMenuStates() {
  if (!frame_) return;
  for (const MenuEntry& entry : frame_->entries) {
    entry.action->setVisible(entry.item->Visible());
    if (entry.isMenu) continue;
    entry.action->setText(entry.item->Text());
    const bool quits = entry.item->Class().IsA(QuitMenuItem::ClassRecord());
    const bool enabled = quits || !entry.item->AutoEnabled() || HasMenuHandler(entry.item->Name());
    entry.action->setEnabled(enabled);
  }
}

std::int64_t Window::Width() const {
  RequireGuiThread();
  return width_;
}

void Window::SetWidth(std::int64_t width) {
  RequireGuiThread();
  width_ = std::clamp<std::int64_t>(width, 1, 32000);
  ApplySize();
}

std::int64_t Window::Height() const {
  RequireGuiThread();
  return height_;
}

void Window::SetHeight(std::int64_t height) {
  RequireGuiThread();
  height_ = std::clamp<std::int64_t>(height, 1, 32000);
  ApplySize();
}

bool Window::Resizeable() const {
  RequireGuiThread();
  return resizeable_;
}

void Window::SetResizeable(bool resizeable) {
  RequireGuiThread();
  resizeable_ = resizeable;
  ApplySize();
  ApplyWindowFlags();
}

void Window::ApplySize() {
  if (!frame_) return;
  QWidget* content = frame_->content;
  if (resizeable_) {
    content->setMinimumSize(1, 1);
    content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    frame_->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    content->resize(int(width_), int(height_));
    frame_->adjustSize();
  } else {
    // The content area keeps its size; the frame grows by the menu bar above it.
    content->setFixedSize(int(width_), int(height_));
    frame_->layout()->setSizeConstraint(QLayout::SetFixedSize);
  }
}

bool Window::Visible() const {
  RequireGuiThread();
  return visible_;
}

void Window::SetVisible(bool visible) {
  RequireGuiThread();
  visible_ = visible;
  // Before Constructor the window only remembers; it is shown once it is built.
  auto& open = OpenWindowList();
  const bool isOpen = std::any_of(open.begin(), open.end(),
                                  [this](const Ref<Window>& w) { return w.get() == this; });
  if (isOpen) F()->setVisible(visible);
}

void Window::SetHasCloseButton(bool has) {
  RequireGuiThread();
  hasCloseButton_ = has;
  ApplyWindowFlags();
}

void Window::SetHasMinimizeButton(bool has) {
  RequireGuiThread();
  hasMinimizeButton_ = has;
  ApplyWindowFlags();
}

void Window::SetHasMaximizeButton(bool has) {
  RequireGuiThread();
  hasMaximizeButton_ = has;
  ApplyWindowFlags();
}

void Window::ApplyWindowFlags() {
  if (!frame_) return;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (hasCloseButton_) flags |= Qt::WindowCloseButtonHint;
  if (hasMinimizeButton_) flags |= Qt::WindowMinimizeButtonHint;
  if (hasMaximizeButton_ && resizeable_) flags |= Qt::WindowMaximizeButtonHint;
  const bool shown = frame_->isVisible();
  frame_->setWindowFlags(flags);
  if (shown) frame_->show();
}

void Window::SetBackgroundColor(Color color) {
  RequireGuiThread();
  backgroundColor_ = color;
  SetHasBackgroundColor(hasBackgroundColor_);
}

void Window::SetHasBackgroundColor(bool has) {
  RequireGuiThread();
  hasBackgroundColor_ = has;
  QWidget* content = F()->content;
  content->setAutoFillBackground(has);
  QPalette palette = content->palette();
  if (has) {
    palette.setColor(QPalette::Window, QColor(backgroundColor_.Red(), backgroundColor_.Green(),
                                              backgroundColor_.Blue()));
  } else {
    palette = QPalette();
  }
  content->setPalette(palette);
}

void Window::SetMenuBarVisible(bool visible) {
  RequireGuiThread();
  menuBarVisible_ = visible;
  F()->menuBar->setVisible(menuBar_ && menuBar_->Count() > 0 && visible);
}

void Window::Close() {
  RequireGuiThread();
  if (frame_) frame_->close();
}

Ref<PushButton> Window::DefaultButton() const {
  RequireGuiThread();
  return defaultButton_.lock();
}

QWidget* Window::ContentArea() const {
  return F()->content;
}

void Window::SetDefaultButton(PushButton* button, bool isDefault) {
  Ref<PushButton> current = defaultButton_.lock();
  if (isDefault) {
    auto chosen = std::static_pointer_cast<PushButton>(button->shared_from_this());
    defaultButton_ = chosen;
    // One default button per window: the one before gives up its look.
    if (current && current != chosen) current->SetDefault(false);
  } else if (current.get() == button) {
    defaultButton_.reset();
  }
}

bool Window::PressDefaultButton() {
  Ref<PushButton> button = defaultButton_.lock();
  if (!button || !button->Enabled() || !button->Visible()) return false;
  button->Push();
  return true;
}

void Window::ApplyTabOrder() {
  // Qt skips a pair in which one widget takes no focus, so only the controls that take
  // it by Tab are chained; labels and the like between them would break the chain.
  std::vector<std::pair<std::int64_t, QWidget*>> order;
  for (const auto& [name, control] : controls_) {
    auto rect = std::dynamic_pointer_cast<RectControl>(control);
    if (!rect) continue;
    QWidget* widget = control->QtWidget();
    if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
      order.emplace_back(rect->TabIndex(), widget);
    }
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1].second, order[i].second);
  }
}

void Window::Closed() {
  // Keeps this window alive until the end of this call, when the runtime lets it go.
  Ref<Object> self = shared_from_this();
  auto& open = OpenWindowList();
  open.erase(std::remove_if(open.begin(), open.end(),
                            [this](const Ref<Window>& w) { return w.get() == this; }),
             open.end());
}

const ClassInfo& Window::ClassRecord() {
  return ClassRecordFor(QStringLiteral("Window"), &Object::ClassRecord(), [](ClassInfo& info) {
    using namespace properties;
    Int64(info, "Width", &Window::SetWidth);
    Int64(info, "Height", &Window::SetHeight);
    Text(info, "Title", &Window::SetTitle);
    Boolean(info, "HasCloseButton", &Window::SetHasCloseButton);
    Boolean(info, "HasMinimizeButton", &Window::SetHasMinimizeButton);
    Boolean(info, "HasMaximizeButton", &Window::SetHasMaximizeButton);
    Boolean(info, "Resizeable", &Window::SetResizeable);
    Boolean(info, "Visible", &Window::SetVisible);
    Boolean(info, "HasBackgroundColor", &Window::SetHasBackgroundColor);
    ColorValue(info, "BackgroundColor", &Window::SetBackgroundColor);
    Boolean(info, "MenuBarVisible", &Window::SetMenuBarVisible);
    // The window keeps one fixed size and its place is the window system's choice;
    // the rest acts only on other platforms.
    for (const char* name :
         {"MinimumWidth", "MinimumHeight", "MaximumWidth", "MaximumHeight", "MacProcId"}) {
      Ignored(info, name, PropertyType::Int64);
    }
    for (const char* name : {"Type", "DefaultLocation"}) {
      Ignored(info, name, PropertyType::Enum64);
    }
    for (const char* name : {"HasFullScreenButton", "Composite", "FullScreen", "LiveResize"}) {
      Ignored(info, name, PropertyType::Boolean);
    }
  });
}

Ref<Window> RuntimeGetImplicitWindow(const String& className) {
  RequireGuiThread();
  for (const Ref<Window>& window : OpenWindowList()) {
    if (window->Class().Name() == className) return window;
  }
  return nullptr;
}

std::vector<Ref<Window>> OpenWindows() {
  RequireGuiThread();
  return OpenWindowList();
}

void SetWindowIcon(const String& path) {
  RequireGuiThread();
  if (!QFileInfo(path).isFile()) return;
  const QIcon icon(path);
  if (icon.availableSizes().isEmpty()) return;
  QApplication::setWindowIcon(icon);
}

}  // namespace fw
