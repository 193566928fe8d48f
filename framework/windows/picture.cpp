/*
 * Keeps decoded images as Picture objects and finds picture files by bare name.
 * SetPictureStoreFolder puts the install folder in file-level state that the lookup reads. The
 * lookup tries the program's folder, then that folder under it. It makes the Picture through
 * FromImage, which initialises the instance through the class record before the image is moved in.
 */
#include "framework/windows/picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "framework/runtime/class_info.h"

namespace fw {

namespace {
String installedFolder;
}  // namespace

void SetPictureStoreFolder(const String& relativeFolder) {
  installedFolder = relativeFolder;
}

std::int64_t Picture::Width() const {
  return image_.width();
}

std::int64_t Picture::Height() const {
  return image_.height();
}

Ref<Picture> Picture::FromImage(QImage image) {
  auto picture = std::make_shared<Picture>();
  ClassRecord().InitializeInstance(*picture);
  picture->image_ = std::move(image);
  return picture;
}

const ClassInfo& Picture::ClassRecord() {
  return ClassRecordFor(QStringLiteral("Picture"), &Object::ClassRecord(), [](ClassInfo&) {});
}

Ref<Picture> RuntimeGetPictureFromResourceManager(const String& name) {
  // A bare file name only: the store never reaches outside its folders.
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
      name == QLatin1String("..")) {
    return nullptr;
  }
  const QString programDir = QCoreApplication::applicationDirPath();
  QStringList folders = {programDir};
  if (!installedFolder.isEmpty()) folders.append(programDir + QLatin1Char('/') + installedFolder);
  for (const QString& folder : folders) {
    const QFileInfo file(QDir(folder), name);
    // Only the first folder that has the file is read; a damaged file there returns none without
    // trying the next folder.
    if (!file.isFile()) continue;
    QImageReader reader(file.absoluteFilePath());
    QImage image = reader.read();
    // A damaged file gives no picture, and no message either.
    return image.isNull() ? nullptr : Picture::FromImage(std::move(image));
  }
  return nullptr;
}

}  // namespace fw
