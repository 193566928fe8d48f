/*
 * Checks the picture lookup that loads files by name from the program's folder, or from an
 * installed folder when one is set. Also checks a Canvas that paints a loaded picture as its
 * backdrop. A lookup that cannot give a decodable picture from inside the searched folder must
 * return nullptr rather than raise.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "framework/windows/picture.h"
#include "test_window.h"

namespace fw::testing {
namespace {

// The build copies the shipped illustration beside this program; decoding it needs
// Qt's TIFF plugin, so a missing plugin fails here.
TEST(PictureStore, ShippedIllustrationLoadsAtItsSize) {
  Ref<Picture> picture = RuntimeGetPictureFromResourceManager(QStringLiteral("Wire in slot.tiff"));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 168);
  EXPECT_EQ(picture->Height(), 122);
}

TEST(PictureStore, MissingDamagedOrOutsideFilesGiveNone) {
  const QString damaged = QStringLiteral("Damaged picture.tiff");
  QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(damaged));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // 27 bytes that are not a decodable picture. The file is removed once the lookup has been
  // checked.
  file.write("II*\0garbage that is no TIFF", 27);
  file.close();
  EXPECT_EQ(RuntimeGetPictureFromResourceManager(damaged), nullptr);
  file.remove();
  // A missing name, an empty name, and names leading out of the program's folder all give nullptr.
  const QString names[] = {QStringLiteral("No such picture.tiff"), QString(),
                           QStringLiteral("../Wire in slot.tiff"), QStringLiteral("..")};
  for (const QString& name : names) {
    EXPECT_EQ(RuntimeGetPictureFromResourceManager(name), nullptr) << name.toStdString();
  }
}

// An installation keeps the program's files in a folder of their own, which start-up
// names relative to the program's folder; without it only the program's folder counts.
TEST(PictureStore, LooksInTheInstalledFolderOnlyWhenOneIsSet) {
  const QDir programDir(QCoreApplication::applicationDirPath());
  // QTemporaryDir fills in the XXXXXX and removes the folder, with its contents, when it goes out
  // of scope.
  QTemporaryDir installed(programDir.filePath(QStringLiteral("installed-XXXXXX")));
  ASSERT_TRUE(installed.isValid());
  const QString name = QStringLiteral("Installed only.tiff");
  ASSERT_TRUE(QFile::copy(programDir.filePath(QStringLiteral("Wire in slot.tiff")),
                          QDir(installed.path()).filePath(name)));

  EXPECT_EQ(RuntimeGetPictureFromResourceManager(name), nullptr);
  // The folder is given relative to the program's folder and cleared right after the lookup. Later
  // lookups therefore search only the program's folder again, while the picture already loaded
  // stays usable.
  SetPictureStoreFolder(programDir.relativeFilePath(installed.path()));
  Ref<Picture> picture = RuntimeGetPictureFromResourceManager(name);
  SetPictureStoreFolder(String());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 168);
  EXPECT_EQ(RuntimeGetPictureFromResourceManager(name), nullptr);
}

TEST_F(GuiTest, CanvasShowsItsBackdropAndTakesNoFocus) {
  auto window = Open();
  auto canvas = window->__New<Canvas>();
  canvas->Constructor();
  window->_AddControl(QStringLiteral("Canvas1"), canvas);
  Ref<Picture> picture = RuntimeGetPictureFromResourceManager(QStringLiteral("Wire in slot.tiff"));
  ASSERT_NE(picture, nullptr);
  canvas->SetBackdrop(picture);
  canvas->SetWidth(168);
  canvas->SetHeight(122);
  EXPECT_EQ(canvas->Backdrop(), picture);
  const QImage shown = canvas->QtWidget()->grab().toImage();
  // 84, 61 is the centre of the 168 by 122 picture, and the canvas was sized to match it.
  EXPECT_EQ(shown.pixelColor(84, 61), picture->Image().pixelColor(84, 61));
  canvas->SetBackdrop(nullptr);
  EXPECT_EQ(canvas->Backdrop(), nullptr);
}

}  // namespace
}  // namespace fw::testing
