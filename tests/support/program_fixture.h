// The program's GUI tests: the real program started in-process as start-up does it and
// a fresh calculator window for each test, on top of the GUI tests' shared base
// (offscreen Qt, condition waits, the modal-dialog watchdog), with helpers that act as
// a user would: clicks and keys on the window's widgets, never writes to the controls
// behind them.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <ostream>

#include "gui_fixture.h"
#include "window/window1.h"

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace kestrava::testing {

// Starts the program up to its open application object (the runtime, every class, the
// application object with its version, the application's Open event); the window is
// opened by each test. StopProgram runs the finalisers and shuts the runtime down.
void StartProgram();
void StopProgram();

using testing_support::WaitUntil;
using testing_support::WaitUntilQueueIsEmpty;

// How a user leaves a cell's editor.
enum class Leave { kTab, kReturn, kClickLabelCell };

class ProgramTest : public testing_support::GuiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The window's widgets as the user sees them.
  QWidget* Frame() const;
  QAbstractItemView* Table() const;
  QPlainTextEdit* ResultArea() const;
  QPushButton* CalculateButton() const;
  QComboBox* Selector() const;
  // The widget that shows the window's control of that name, or none.
  QWidget* ControlWidget(const char* name) const;
  // The open cell editor, or none.
  QLineEdit* CellEditor() const;

  void ClickCell(int row, int column);
  // Clicks the value cell of `row`, replaces its text by typing `text`; the editor stays open.
  void TypeIntoValueCell(int row, const QString& text);
  // Leaves the open editor and waits until it has closed.
  void LeaveEditor(Leave how);
  // Types `text` into the value cell of `row` and leaves the cell.
  void EnterValue(int row, const QString& text, Leave how = Leave::kTab);
  // Picks a row of the mode selector from its drop-down list.
  void ChooseMode(int index);
  void ClickCalculate();
  // Presses a key on whatever widget has the keyboard focus.
  void PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Opens the menu `menuText` on the window's menu bar and clicks its item `itemText`.
  void ChooseMenuItem(const QString& menuText, const QString& itemText);

  QString Cell(int row, int column) const { return window->ListBox1()->Cell(row, column); }
  QString ResultText() const { return window->EditField1()->Text(); }

  fw::Ref<Window1> window;
};

}  // namespace kestrava::testing
