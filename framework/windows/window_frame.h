// Framework internals: the top-level Qt widget of a Window, the menu bar above the
// content area that holds the controls. It hands its window the close, the Return key
// for the default button and the menu shortcuts; the window keeps every other setting.
#pragma once

#include <QWidget>
#include <vector>

#include "framework/menus/menu_item.h"
#include "framework/windows/window.h"

class QAction;
class QMenuBar;

namespace fw {

// One action of the menu bar as built for the screen, with the item it shows.
struct MenuEntry {
  QAction* action;
  Ref<MenuItem> item;
  bool isMenu;
};

class Window::Frame : public QWidget {
 public:
  explicit Frame(Window* owner);

  // The window is gone; the widget only waits for its deletion.
  void Detach();

  QMenuBar* menuBar;
  QWidget* content;
  std::vector<MenuEntry> entries;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  class ShortcutFilter;

  Window* owner_;
  ShortcutFilter* shortcuts_;
};

}  // namespace fw
