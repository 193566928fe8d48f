#include "framework/windows/window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/controls/property_setters.h"
#include "framework/controls/push_button.h"
#include "framework/runtime/bound_events.h"
#include "framework/runtime/exceptions.h"

namespace fw {

namespace {

constexpr char kTakesReturn[] = "kestravaTakesReturn";
const char kMenuHandlerSignature[] = "(  ) as Boolean";

// The runtime holds every open window until it closes.
std::vector<Ref<Window>>& OpenWindowList() {
  static std::vector<Ref<Window>> windows;
  return windows;
}

String WithoutSpaces(const String& text) {
  String result;
  for (QChar c : text) {
    if (!c.isSpace()) result.append(c);
  }
  return result;
}

struct MenuEntry {
  QAction* action;
  Ref<MenuItem> item;
  bool isMenu;
};

}  // namespace

// The top-level Qt widget of a window: the menu bar above the content area. It hands
// the window its close, the Return key for the default button and the menu shortcuts.
class Window::Frame : public QWidget {
 public:
  explicit Frame(Window* owner) : owner_(owner) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    layout->setMenuBar(menuBar);
    content = new QWidget(this);
    layout->addWidget(content);
    shortcuts = new ShortcutFilter(this);
    qApp->installEventFilter(shortcuts);
  }

  // The window is gone; the widget only waits for its deletion.
  void Detach() {
    owner_ = nullptr;
    qApp->removeEventFilter(shortcuts);
  }
  bool InEvent() const { return depth_ > 0; }

  QMenuBar* menuBar;
  QWidget* content;
  std::vector<MenuEntry> entries;

 protected:
  bool event(QEvent* e) override {
    // The event may delete the frame (a deferred delete after a close from inside one
    // of its own events): touch nothing of it afterwards unless it is still alive.
    QPointer<Frame> alive(this);
    ++depth_;
    const bool result = QWidget::event(e);
    if (alive) --depth_;
    return result;
  }

  void closeEvent(QCloseEvent* e) override {
    e->accept();
    if (owner_ != nullptr) owner_->Closed();
  }

  void keyPressEvent(QKeyEvent* e) override {
    const bool isReturn = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const auto modifiers = e->modifiers() & ~Qt::KeypadModifier;
    if (isReturn && modifiers == Qt::NoModifier && owner_ != nullptr && !FocusTakesReturn() &&
        owner_->PressDefaultButton()) {
      e->accept();
      return;
    }
    QWidget::keyPressEvent(e);
  }

 private:
  // A menu shortcut of this window wins over a text widget's own use of the key:
  // Control+C runs the window's copy handler wherever the focus is.
  class ShortcutFilter : public QObject {
   public:
    explicit ShortcutFilter(Frame* frame) : QObject(frame), frame_(frame) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
      if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget == nullptr || widget->window() != frame_ || frame_->owner_ == nullptr) {
        return false;
      }
      const auto* key = static_cast<QKeyEvent*>(e);
      const QKeySequence pressed(key->keyCombination());
      for (const MenuEntry& entry : frame_->entries) {
        QAction* action = entry.action;
        if (entry.isMenu || action->shortcut().isEmpty() || action->shortcut() != pressed ||
            !action->isEnabled() || !action->isVisible()) {
          continue;
        }
        // Taking the override makes Qt deliver the key as a key press, which runs the
        // action here instead of in the focused widget.
        if (e->type() == QEvent::KeyPress) action->trigger();
        e->accept();
        return true;
      }
      return false;
    }

   private:
    Frame* frame_;
  };

  bool FocusTakesReturn() const {
    for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != this;
         w = w->parentWidget()) {
      if (w->property(kTakesReturn).toBool()) return true;
    }
    return false;
  }

  Window* owner_;
  int depth_ = 0;
  ShortcutFilter* shortcuts;
};

void Window::DestroyFrame(Frame* frame) {
  // Once Qt has gone, so have its widgets: the frame must not be touched.
  if (frame == nullptr || QCoreApplication::instance() == nullptr) return;
  frame->Detach();
  // A window closed from inside one of its own events is deleted once that returns.
  if (frame->InEvent()) {
    frame->hide();
    frame->deleteLater();
  } else {
    delete frame;
  }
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
  for (const auto& [name, control] : controls) control->_RaiseOpen();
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
  control->_SetName(name);
  if (control->_Window().get() != this) {
    control->_SetWindow(std::static_pointer_cast<Window>(shared_from_this()));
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
  if (WithoutSpaces(handler->Signature())
              .compare(WithoutSpaces(QLatin1String(kMenuHandlerSignature)), Qt::CaseInsensitive) !=
          0 ||
      handler->As<MenuHandler>() == nullptr) {
    throw UnsupportedOperationException(
        QStringLiteral("The menu handler for %1 must be \"%2\", not \"%3\"")
            .arg(itemName, QLatin1String(kMenuHandlerSignature), handler->Signature()));
  }
  menuHandlers_[itemName] = handler;
  UpdateMenuStates();
}

bool Window::_HasMenuHandler(const String& itemName) const {
  return menuHandlers_.count(itemName) != 0;
}

void Window::_RunMenuHandler(const String& itemName) {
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
      if (auto window = weak.lock()) window->_RunMenuHandler(name);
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
    const bool enabled = quits || !entry.item->AutoEnabled() || _HasMenuHandler(entry.item->Name());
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

QWidget* Window::_ContentArea() const {
  return F()->content;
}

void Window::_SetDefaultButton(PushButton* button, bool isDefault) {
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
  std::vector<std::pair<std::int64_t, QWidget*>> order;
  for (const auto& [name, control] : controls_) {
    auto rect = std::dynamic_pointer_cast<RectControl>(control);
    if (rect) order.emplace_back(rect->TabIndex(), control->_Widget());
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
