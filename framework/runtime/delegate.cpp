/*
 * Compares delegate signatures with all whitespace removed and case ignored, and registers the
 * Delegate class with Object as its base.
 */
#include "framework/runtime/delegate.h"

namespace fw {

namespace {

String WithoutSpaces(const String& text) {
  String result;
  for (QChar c : text) {
    if (!c.isSpace()) result.append(c);
  }
  return result;
}

}  // namespace

bool Delegate::HasSignature(const String& signature) const {
  return WithoutSpaces(signature_).compare(WithoutSpaces(signature), Qt::CaseInsensitive) == 0;
}

const ClassInfo& Delegate::ClassRecord() {
  // Object's record registers first if it is missing.
  return ClassRecordFor(QStringLiteral("Delegate"), &Object::ClassRecord(), [](ClassInfo&) {});
}

}  // namespace fw
