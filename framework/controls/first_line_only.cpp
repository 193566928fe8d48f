#include "framework/controls/first_line_only.h"

namespace fw::internal {

namespace {

bool IsLineEnd(QChar c) {
  return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator ||
         c == QChar::ParagraphSeparator;
}

}  // namespace

QValidator::State FirstLineOnly::validate(QString& input, int& pos) const {
  qsizetype end = 0;
  while (end < input.size() && !IsLineEnd(input[end])) ++end;
  if (end == input.size()) return Acceptable;
  // The field held no line end before, so this one came with the inserted text, which
  // ends at the cursor: what follows the cursor was there before and stays.
  const QString after = pos > end ? input.mid(pos) : QString();
  input = input.left(end) + after;
  pos = int(end);
  return Acceptable;
}

}  // namespace fw::internal
