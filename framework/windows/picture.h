// Pictures and the picture store. A Picture holds a decoded image; the store finds a
// picture file by name beside the program or where an install puts it.
#pragma once

#include <QImage>
#include <cstdint>

#include "framework/runtime/object.h"
#include "framework/text/string.h"

namespace fw {

class Canvas;

class Picture : public Object {
 public:
  std::int64_t Width() const;
  std::int64_t Height() const;

  static const ClassInfo& ClassRecord();
  const ClassInfo& Class() const override { return ClassRecord(); }

  // Framework internals: the picture made from a decoded image, and the image.
  static Ref<Picture> FromImage(QImage image);
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

// The folder, relative to the program's, where an installation keeps the program's
// files; start-up sets it from what the program declares. Empty: none.
void SetPictureStoreFolder(const String& relativeFolder);

// The picture of that file name, looked up beside the program and then in the folder
// set above; none when it is missing or cannot be decoded.
Ref<Picture> RuntimeGetPictureFromResourceManager(const String& name);

}  // namespace fw
