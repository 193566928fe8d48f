// The window when the illustration is missing beside the program: it opens with an
// empty drawing area and no message, and the picture is asked for again later.
#include <QFile>
#include <QImage>
#include <QTest>

#include "program_fixture.h"
#include "window/wire_in_slot_picture.h"

namespace kestrava::testing {
namespace {

using MissingPictureTest = ProgramTest;

TEST_F(MissingPictureTest, WindowOpensWithEmptyDrawingAreaAndThePictureIsAskedForAgain) {
  const QString besideProgram =
      QCoreApplication::applicationDirPath() + QStringLiteral("/Wire in slot.tiff");
  ASSERT_FALSE(QFile::exists(besideProgram)) << "this test needs the picture to be missing";

  EXPECT_TRUE(Frame()->isVisible());
  EXPECT_FALSE(window->Canvas1()->Backdrop());
  const QImage shown = window->Canvas1()->QtWidget()->grab().toImage();
  ASSERT_FALSE(shown.isNull());
  const QRgb first = shown.pixel(0, 0);
  bool uniform = true;
  for (int y = 0; y < shown.height() && uniform; ++y) {
    for (int x = 0; x < shown.width() && uniform; ++x) uniform = shown.pixel(x, y) == first;
  }
  EXPECT_TRUE(uniform) << "the drawing area shows something";
  // Everything else is in place.
  EXPECT_EQ(window->ListBox1()->Cell(3, 1), "18.5");
  EXPECT_EQ(window->PopupMenu1()->SelectedRowIndex(), 0);

  EXPECT_FALSE(WireInSlotPicture());
  EXPECT_FALSE(WireInSlotPicture());

  // Once the file is there, the next call finds it: nothing was cached.
  struct RemoveAfterwards {
    QString path;
    ~RemoveAfterwards() { QFile::remove(path); }
  } cleanup{besideProgram};
  ASSERT_TRUE(QFile::copy(QStringLiteral(KESTRAVA_PICTURE_SOURCE), besideProgram));
  fw::Ref<fw::Picture> picture = WireInSlotPicture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 168);
  EXPECT_EQ(picture->Height(), 122);
  EXPECT_EQ(WireInSlotPicture(), picture);
}

}  // namespace
}  // namespace kestrava::testing
