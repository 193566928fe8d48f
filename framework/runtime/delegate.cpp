#include "framework/runtime/delegate.h"

namespace fw {

const ClassInfo& Delegate::ClassRecord() {
  return ClassRecordFor(QStringLiteral("Delegate"), &Object::ClassRecord(), [](ClassInfo&) {});
}

}  // namespace fw
