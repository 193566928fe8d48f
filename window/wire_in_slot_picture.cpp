#include "window/wire_in_slot_picture.h"

#include "framework/runtime/finalizers.h"
#include "framework/runtime/no_destructor.h"

namespace kestrava {

namespace {
bool firstUse = false;
fw::NoDestructor<fw::Ref<fw::Picture>> cachedPicture;
}  // namespace

fw::Ref<fw::Picture> WireInSlotPicture() {
  if (!firstUse) {
    firstUse = true;
    cachedPicture->reset();
    // The cache is released before the runtime shuts Qt down.
    fw::RuntimeAddFinalizer([] { cachedPicture->reset(); });
  }
  if (!*cachedPicture) {
    *cachedPicture = fw::RuntimeGetPictureFromResourceManager(QStringLiteral("Wire in slot.tiff"));
  }
  return *cachedPicture;
}

}  // namespace kestrava
