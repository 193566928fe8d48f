/*
 * Example: "a" CR LF "b" LF gives rows a and b. Empty text gives no rows, because its one empty
 * piece is dropped.
 */
#include "framework/controls/initial_value_rows.h"

namespace fw::internal {

QStringList InitialValueRows(const String& text) {
  String normalized = text;
  normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QStringList rows = normalized.split(QLatin1Char('\n'));
  if (!rows.isEmpty() && rows.last().isEmpty()) rows.removeLast();
  return rows;
}

}  // namespace fw::internal
