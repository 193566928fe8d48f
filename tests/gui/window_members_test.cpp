// The window's members as the program's code meets them: its state at start, the event
// query, the control and menu-item accessors, and the illustration in the drawing area.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <set>

#include <gtest/gtest-spi.h>

#include "app/menu_bar1.h"
#include "framework/runtime/class_info.h"
#include "framework/runtime/exceptions.h"
#include "framework/runtime/protected_call.h"
#include "program_fixture.h"
#include "startup/startup.h"
#include "window/wire_in_slot_picture.h"

namespace kestrava::testing {
namespace {

using WindowMembersTest = ProgramTest;

// The tests run the program as it ships: with its own protected-call routine, not the
// framework's default one.
TEST_F(WindowMembersTest, ProgramRunsWithItsOwnProtectedCallRoutine) {
  EXPECT_EQ(fw::RuntimeExceptionHelper(), &ProtectedCallHelper);
}

TEST_F(WindowMembersTest, NewWindowStartsInCornerRadiusModeWithRecordedCellZero) {
  EXPECT_EQ(window->diag, 0);
  EXPECT_EQ(window->last_changed_cell_row, 0);
  EXPECT_EQ(window->last_changed_cell_col, 0);

  // The members would read zero on a fresh window even without the class's per-instance
  // initialiser, which the framework runs on every new window. So run it on a window
  // that the user has switched to the diagonal: it must bring the mode back to corner
  // radius, and only the mode.
  ChooseMode(1);
  ClickCell(2, 0);
  ASSERT_TRUE(WaitUntil([this] { return window->last_changed_cell_row == 2; }));
  ASSERT_EQ(window->diag, 1);
  Window1::ClassRecord().InitializeInstance(*window);
  EXPECT_EQ(window->diag, 0);
  EXPECT_EQ(window->last_changed_cell_row, 2);
  EXPECT_EQ(window->last_changed_cell_col, 0);
}

struct EventAnswer {
  const char* event;
  bool implemented;
};

class EventQueryTest : public ProgramTest, public ::testing::WithParamInterface<EventAnswer> {};

// The framework asks through the class's registration; the method answers the same.
TEST_P(EventQueryTest, AnswersForTheEventsTheClassBinds) {
  const QString event = QString::fromLatin1(GetParam().event);
  EXPECT_EQ(fw::RuntimeIsEventImplemented(*window, event), GetParam().implemented);
  EXPECT_EQ(window->IsEventImplemented(event), GetParam().implemented);
}

INSTANTIATE_TEST_SUITE_P(Events, EventQueryTest,
                         ::testing::Values(EventAnswer{"_Layout", true},
                                           EventAnswer{"CreateControls", true},
                                           EventAnswer{"AddMenuHandlers", true},
                                           EventAnswer{"Open", true}, EventAnswer{"Close", false},
                                           EventAnswer{"CancelClose", false},
                                           EventAnswer{"Paint", false}),
                         [](const auto& info) {
                           std::string name = info.param.event;
                           if (name.front() == '_') name.erase(0, 1);
                           return name;
                         });

TEST_F(WindowMembersTest, ControlAccessorsReturnTheSameObjectTwice) {
  EXPECT_EQ(window->ListBox1(), window->ListBox1());
  EXPECT_EQ(window->EditField1(), window->EditField1());
  EXPECT_EQ(window->StaticText1(), window->StaticText1());
  EXPECT_EQ(window->StaticText2(), window->StaticText2());
  EXPECT_EQ(window->PushButton1(), window->PushButton1());
  EXPECT_EQ(window->StaticText3(), window->StaticText3());
  EXPECT_EQ(window->StaticText4(), window->StaticText4());
  EXPECT_EQ(window->PopupMenu1(), window->PopupMenu1());
  EXPECT_EQ(window->Canvas1(), window->Canvas1());
  // Each accessor finds its own control, none of them twice.
  std::set<fw::Control*> distinct{
      window->ListBox1().get(),    window->EditField1().get(),  window->StaticText1().get(),
      window->StaticText2().get(), window->PushButton1().get(), window->StaticText3().get(),
      window->StaticText4().get(), window->PopupMenu1().get(),  window->Canvas1().get()};
  distinct.erase(nullptr);
  EXPECT_EQ(distinct.size(), 9u);
}

TEST_F(WindowMembersTest, MenuAccessorsFindTheItemsOfTheSharedMenuBar) {
  fw::Ref<MenuBar1> bar = MenuBar1Instance();
  ASSERT_TRUE(bar);
  EXPECT_EQ(window->MenuBar(), bar);

  fw::Ref<fw::MenuItem> file = bar->Item(0);
  fw::Ref<fw::MenuItem> edit = bar->Item(1);
  ASSERT_TRUE(file && edit);
  EXPECT_EQ(window->FileMenu(), file);
  EXPECT_EQ(window->EditMenu(), edit);
  EXPECT_EQ(window->FileQuit(), file->Item(0));
  EXPECT_EQ(window->FileQuit()->Text(), "E&xit");
  EXPECT_NE(std::dynamic_pointer_cast<fw::QuitMenuItem>(file->Item(0)), nullptr);
  EXPECT_EQ(window->UntitledMenu1(), edit->Item(0)) << "the first separator";
  EXPECT_EQ(window->UntitledMenu0(), edit->Item(edit->Count() - 1)) << "the last separator";
  EXPECT_EQ(window->UntitledMenu1()->Text(), "-");
  EXPECT_EQ(window->UntitledMenu0()->Text(), "-");
  EXPECT_EQ(window->EditCopy()->Text(), "&Copy result window");
  EXPECT_EQ(window->EditClear()->Text(), "Clear result window");
  // Looked up afresh each time, and the same item.
  EXPECT_EQ(window->EditCopy(), window->EditCopy());
}

TEST_F(WindowMembersTest, MenuAccessorOnAWindowWithoutMenuBarRaisesNilObjectException) {
  window->SetMenuBar(nullptr);
  EXPECT_THROW(window->FileQuit(), fw::NilObjectException);
  EXPECT_THROW(window->EditMenu(), fw::NilObjectException);
  EXPECT_THROW(window->UntitledMenu0(), fw::NilObjectException);
}

// Every accessor reached through a window that is none raises, for control and menu
// item alike.
TEST_F(WindowMembersTest, AccessorsOnNoWindowRaiseNilObjectException) {
  const fw::Ref<Window1> none;
  EXPECT_THROW(Access(none, &Window1::ListBox1), fw::NilObjectException);
  EXPECT_THROW(Access(none, &Window1::EditField1), fw::NilObjectException);
  EXPECT_THROW(Access(none, &Window1::StaticText3), fw::NilObjectException);
  EXPECT_THROW(Access(none, &Window1::Canvas1), fw::NilObjectException);
  EXPECT_THROW(Access(none, &Window1::EditCopy), fw::NilObjectException);
  EXPECT_THROW(Access(none, &Window1::FileQuit), fw::NilObjectException);
  EXPECT_EQ(Access(window, &Window1::ListBox1), window->ListBox1());
}

TEST_F(WindowMembersTest, IllustrationLoadsAt168By122AndIsKept) {
  fw::Ref<fw::Picture> picture = WireInSlotPicture();
  ASSERT_TRUE(picture) << "the picture store gave no picture: is the TIFF plugin installed?";
  EXPECT_EQ(picture->Width(), 168);
  EXPECT_EQ(picture->Height(), 122);
  EXPECT_EQ(WireInSlotPicture(), picture);
  EXPECT_EQ(window->Canvas1()->Backdrop(), picture);
}

TEST_F(WindowMembersTest, DrawingAreaIsDisabledTakesNoFocusAndIgnoresClicks) {
  QWidget* canvas = window->Canvas1()->QtWidget();
  EXPECT_FALSE(canvas->isEnabled());
  EXPECT_EQ(canvas->focusPolicy(), Qt::NoFocus);
  ClickCell(1, 0);
  QWidget* focusBefore = QApplication::focusWidget();
  QTest::mouseClick(canvas, Qt::LeftButton);
  WaitUntilQueueIsEmpty();
  EXPECT_EQ(QApplication::focusWidget(), focusBefore);
  EXPECT_EQ(window->last_changed_cell_row, 1) << "the click reached the table";
  EXPECT_TRUE(ResultText().isEmpty());
}

}  // namespace
}  // namespace kestrava::testing

namespace kestrava::testing {
namespace {

// The fixture's watchdog: a modal dialog would block a test, so it fails the test
// instead and closes the dialog.
TEST_F(WindowMembersTest, WatchdogFailsTheTestWhenAModalDialogAppears) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Question"), QStringLiteral("?"));
  box.setWindowModality(Qt::ApplicationModal);
  EXPECT_NONFATAL_FAILURE(
      {
        box.show();
        (void)QTest::qWaitFor([&box] { return !box.isVisible(); }, 2000);
      },
      "a modal dialog appeared");
  EXPECT_FALSE(box.isVisible());
}

}  // namespace
}  // namespace kestrava::testing
