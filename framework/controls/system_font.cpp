#include "framework/controls/system_font.h"

#include <QApplication>
#include <QByteArray>
#include <QFontDatabase>
#include <QResource>

#include "framework/runtime/exceptions.h"

namespace fw {

namespace {
// The face behind "System": narrow enough that the window's texts fit their labels.
constexpr char kSystemFace[] = "DejaVu Sans Condensed";
constexpr int kDefaultPixelSize = 12;
// The face's regular and bold cuts, built into the framework (framework/CMakeLists.txt):
// a machine without them would put a wider face into the fixed rectangles.
constexpr const char* kEmbeddedFaces[] = {":/fonts/DejaVuSansCondensed.ttf",
                                          ":/fonts/DejaVuSansCondensed-Bold.ttf"};

int RegisterWithQt(const QByteArray& face) {
  return QFontDatabase::addApplicationFontFromData(face);
}

FaceRegistration faceRegistration = &RegisterWithQt;
bool facesLoaded = false;

void LoadEmbeddedFaces() {
  if (facesLoaded) return;
  for (const char* face : kEmbeddedFaces) {
    // Stored uncompressed, so the face is read in place from the program's image
    // rather than unpacked into a copy of its own at every start.
    const QResource resource(QString::fromLatin1(face));
    if (faceRegistration(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                 qsizetype(resource.size()))) < 0) {
      throw RuntimeException(QStringLiteral("the built-in font \"%1\" (%2) could not be loaded")
                                 .arg(QLatin1String(kSystemFace), QLatin1String(face)));
    }
  }
  facesLoaded = true;
}
}  // namespace

QFont ControlFont(const String& name, float size, std::uint8_t /*unit*/, bool bold, bool italic,
                  bool underline) {
  LoadEmbeddedFaces();
  QFont font;
  const bool system =
      name.isEmpty() || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0;
  font.setFamily(system ? QString::fromLatin1(kSystemFace) : name);
  // Every unit is taken as pixels: the sizes were chosen for the controls' pixel
  // rectangles, and points would grow them with the screen's resolution.
  int pixels = kDefaultPixelSize;
  if (size >= 1 && size <= 400) pixels = static_cast<int>(size + 0.5f);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  // Hinting only up and down: the glyphs keep the advances they were designed with,
  // which full hinting would round up to whole pixels, one line of text at a time
  // growing past its rectangle. This also overrides the desktop's hinting style.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

void UseSystemFontEverywhere() {
  QApplication::setFont(ControlFont(QStringLiteral("System"), 0, 0, false, false, false));
}

void SetFaceRegistrationForTesting(FaceRegistration registration) {
  faceRegistration = registration != nullptr ? registration : &RegisterWithQt;
}

}  // namespace fw
