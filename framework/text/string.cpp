#include "framework/text/string.h"

namespace fw {

String StringFromUtf8(QByteArrayView bytes) {
  // QString's decoder already maps every malformed sequence to U+FFFD.
  return QString::fromUtf8(bytes);
}

}  // namespace fw
