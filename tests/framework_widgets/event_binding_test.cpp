/*
 * Checks how event handlers bind to controls. A delegate is accepted only when both its signature
 * text and its handler's function type fit the event number on that control. The text is compared
 * without regard to spacing or letter case. A nil control or a nil delegate raises
 * NilObjectException. Two more tests check that a popup's change handler runs for each user choice
 * but not for the program's own selection, and that an exception thrown from a click handler is
 * reported on standard error while the window stays open and keeps delivering input.
 */
#include <QComboBox>

#include "test_window.h"

namespace fw::testing {
namespace {

using CellHandler = std::function<void(Ref<Listbox>, std::int64_t, std::int64_t)>;

// One row of the case table: the event number to bind, a factory that builds a fresh delegate for
// each attempt, and whether binding must succeed.
struct BindingCase {
  const char* name;
  int event;
  std::function<Ref<Delegate>()> make;
  bool accepted;
};

// Always wraps a three-argument void handler, whatever the text says. A case can therefore fail on
// the text alone, or, as in RightTextWrongType, on the handler type while the text is right.
Ref<Delegate> Cell(const char* signature) {
  return RuntimeCreateDelegate(CellHandler([](Ref<Listbox>, std::int64_t, std::int64_t) {}),
                               QString::fromLatin1(signature), 1);
}

TEST_F(GuiTest, EventBindingChecksSignatureTextAndHandlerTypeAgainstTheEvent) {
  auto window = Open();
  const BindingCase cases[] = {
      {"Matching", ControlEvent::kListboxCellLostFocus,
       [] { return Cell("( Listbox, Integer, Integer )"); }, true},
      {"SpacingDoesNotMatter", ControlEvent::kListboxCellTextChange,
       [] { return Cell("(Listbox,Integer,Integer)"); }, true},
      {"CaseDoesNotMatter", ControlEvent::kListboxCellLostFocus,
       [] { return Cell("( LISTBOX, integer, Integer )"); }, true},
      {"OtherText", ControlEvent::kListboxCellLostFocus, [] { return Cell("( Listbox )"); }, false},
      {"OtherEventNumber", ControlEvent::kListboxChange,
       [] { return Cell("( Listbox, Integer, Integer )"); }, false},
      {"UndeclaredEvent", 99, [] { return Cell("( Listbox, Integer, Integer )"); }, false},
      {"RightTextWrongType", ControlEvent::kListboxCellClick,
       [] { return Cell("( Listbox, Integer, Integer, Integer, Integer ) as Boolean"); }, false},
      {"ChangeTakesTheListbox", ControlEvent::kListboxChange,
       [] {
         return RuntimeCreateDelegate(std::function<void(Ref<Listbox>)>([](Ref<Listbox>) {}),
                                      QStringLiteral("( Listbox )"), 1);
       },
       true},
  };
  // SCOPED_TRACE tags any failure with the case name. Rejected bindings must raise
  // UnsupportedOperationException; any other exception type fails the expectation.
  for (const BindingCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.accepted) {
      EXPECT_NO_THROW(RuntimeAddEventHandler(window->Table(), c.event, c.make()));
    } else {
      EXPECT_THROW(RuntimeAddEventHandler(window->Table(), c.event, c.make()),
                   UnsupportedOperationException);
    }
  }
  // A nil control and a nil delegate are each refused with NilObjectException rather than
  // UnsupportedOperationException.
  EXPECT_THROW(RuntimeAddEventHandler(nullptr, 2, Cell("( Listbox )")), NilObjectException);
  EXPECT_THROW(RuntimeAddEventHandler(window->Table(), 2, nullptr), NilObjectException);
  // The Listbox signature does not fit a PushButton's Action.
  EXPECT_THROW(RuntimeAddEventHandler(
                   window->Button(), ControlEvent::kPushButtonAction,
                   RuntimeCreateDelegate(std::function<void(Ref<Listbox>)>([](Ref<Listbox>) {}),
                                         QStringLiteral("( PushButton )"), 1)),
               UnsupportedOperationException);
}

TEST_F(GuiTest, PopupChangeComesForEveryUserChoiceAndNeverForTheProgramsSelection) {
  int changes = 0;
  auto window = Open([&changes](TestWindow& w) {
    RuntimeAddEventHandler(w.Popup(), ControlEvent::kPopupMenuChange,
                           RuntimeCreateDelegate(std::function<void(Ref<PopupMenu>)>(
                                                     [&changes](Ref<PopupMenu>) { ++changes; }),
                                                 QStringLiteral("( PopupMenu )"), 1));
  });
  auto popup = window->Popup();
  // A selection made by the program must not count as a change.
  popup->SetSelectedRowIndex(1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(popup->SelectedRowIndex(), 1);
  auto* box = static_cast<QComboBox*>(popup->QtWidget());
  emit box->activated(1);  // the user picks the row already selected
  EXPECT_EQ(changes, 1);
  popup->SetFocus();
  // Keys go to the focused widget, so the test waits for the combo box to hold focus. Pressing Up
  // then moves the selection from row 1 to row 0, which must count as the second change.
  ASSERT_TRUE(WaitUntil([&] { return box->hasFocus(); }));
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(popup->SelectedRowIndex(), 0);
}

TEST_F(GuiTest, HandlerExceptionsStayInsideTheFramework) {
  int calls = 0;
  auto window = Open([&calls](TestWindow& w) {
    RuntimeAddEventHandler(
        w.Button(), ControlEvent::kPushButtonAction,
        RuntimeCreateDelegate(std::function<void(Ref<PushButton>)>([&calls](Ref<PushButton>) {
                                ++calls;
                                // The handler raises on every call, so each of the three
                                // deliveries below must have its exception caught inside the
                                // framework rather than escaping QTest's event delivery.
                                RaiseNilObjectException();
                              }),
                              QStringLiteral("( PushButton )"), 1));
  });
  QWidget* frame = window->ContentArea()->window();
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(QTest::mouseClick(window->Button()->QtWidget(), Qt::LeftButton));
  // The window goes on answering its user: another click and its Return key still reach
  // the button.
  EXPECT_NO_THROW(QTest::mouseClick(window->Button()->QtWidget(), Qt::LeftButton));
  EXPECT_NO_THROW(QTest::keyClick(frame, Qt::Key_Return));
  // The two clicks and the Return key each ran the handler once, giving 3 calls. The captured
  // error output must name the unhandled exception.
  const std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(calls, 3);
  EXPECT_NE(report.find("Unhandled NilObjectException"), std::string::npos) << report;
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(OpenWindows().size(), 1u);
}

}  // namespace
}  // namespace fw::testing
