/*
 * Reads and writes the text of the system clipboard in QClipboard's Clipboard mode, not the X11
 * selection, each after RequireGuiThread; the class record adds nothing to Object's.
 */
#include "framework/windows/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "framework/runtime/class_info.h"
#include "framework/runtime/gui_thread.h"

namespace fw {

String Clipboard::Text() const {
  RequireGuiThread();
  return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void Clipboard::SetText(const String& text) {
  RequireGuiThread();
  QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

const ClassInfo& Clipboard::ClassRecord() {
  return ClassRecordFor(QStringLiteral("Clipboard"), &Object::ClassRecord(), [](ClassInfo&) {});
}

}  // namespace fw
