// Draws the icon file and the illustration into the directory given as the only
// argument. Run by hand when the artwork changes; its output is kept in resources/.
#include "ico_writer.h"
#include "wire_in_slot.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <vector>

namespace {

constexpr const char* kIconFileName = "kestrava.ico";
constexpr const char* kIllustrationFileName = "Wire in slot.tiff";
const QSize kIllustrationSize(168, 122);

int fail(const QString& message) {
  std::fprintf(stderr, "kestrava_draw_artwork: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts need a GUI application, but no display is needed to draw into images.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  // Arguments are counted after the application is built, because QGuiApplication removes the Qt
  // options it recognizes from argc and argv.
  if (argc != 2) return fail(QStringLiteral("usage: kestrava_draw_artwork <output directory>"));
  const QDir output(QString::fromLocal8Bit(argv[1]));
  if (!output.exists()) return fail(QStringLiteral("no such directory: %1").arg(output.path()));

  // This is checked before anything is written, so a missing TIFF writer does not leave the icon
  // file behind alone.
  if (!QImageWriter::supportedImageFormats().contains("tiff")) {
    return fail(QStringLiteral("Qt has no TIFF writer here (install qt6-image-formats-plugins)"));
  }

  using artwork::IconDepth;
  // The directory lists the images in this order: the three 8-bit sizes first, then the four
  // 32-bit sizes.
  const std::vector<artwork::IconImage> icons = {
      {artwork::renderWireInSlot(QSize(48, 48)), IconDepth::Indexed8},
      {artwork::renderWireInSlot(QSize(32, 32)), IconDepth::Indexed8},
      {artwork::renderWireInSlot(QSize(16, 16)), IconDepth::Indexed8},
      {artwork::renderWireInSlot(QSize(256, 256)), IconDepth::Argb32},
      {artwork::renderWireInSlot(QSize(48, 48)), IconDepth::Argb32},
      {artwork::renderWireInSlot(QSize(32, 32)), IconDepth::Argb32},
      {artwork::renderWireInSlot(QSize(16, 16)), IconDepth::Argb32},
  };
  QFile iconFile(output.filePath(QString::fromLatin1(kIconFileName)));
  const QByteArray iconBytes = artwork::writeIco(icons);
  // A write that returns fewer bytes than the icon's size counts as a failure, just like an open
  // that fails.
  if (!iconFile.open(QIODevice::WriteOnly) || iconFile.write(iconBytes) != iconBytes.size()) {
    return fail(QStringLiteral("cannot write %1").arg(iconFile.fileName()));
  }
  iconFile.close();

  const QString illustrationPath = output.filePath(QString::fromLatin1(kIllustrationFileName));
  QImageWriter writer(illustrationPath, "tiff");
  // The illustration is drawn at 168 by 122, the same width and height as Canvas1 in the window's
  // control table.
  if (!writer.write(artwork::renderWireInSlot(kIllustrationSize))) {
    return fail(QStringLiteral("cannot write %1: %2").arg(illustrationPath, writer.errorString()));
  }
  return 0;
}
