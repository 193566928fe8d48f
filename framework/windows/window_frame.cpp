#include "framework/windows/window_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>

#include "framework/controls/takes_return.h"

namespace fw {

// A menu shortcut of the window wins over a text widget's own use of the key:
// Control+C runs the window's copy handler wherever the focus is.
class Window::Frame::ShortcutFilter : public QObject {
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

Window::Frame::Frame(Window* owner) : owner_(owner) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar = new QMenuBar(this);
  menuBar->setNativeMenuBar(false);
  layout->setMenuBar(menuBar);
  content = new QWidget(this);
  layout->addWidget(content);
  shortcuts_ = new ShortcutFilter(this);
  qApp->installEventFilter(shortcuts_);
}

void Window::Frame::Detach() {
  owner_ = nullptr;
  qApp->removeEventFilter(shortcuts_);
}

void Window::Frame::closeEvent(QCloseEvent* e) {
  e->accept();
  if (owner_ != nullptr) owner_->Closed();
}

void Window::Frame::keyPressEvent(QKeyEvent* e) {
  const bool isReturn = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const auto modifiers = e->modifiers() & ~Qt::KeypadModifier;
  if (isReturn && modifiers == Qt::NoModifier && owner_ != nullptr &&
      !internal::TakesReturn(QApplication::focusWidget(), this) && owner_->PressDefaultButton()) {
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

}  // namespace fw
