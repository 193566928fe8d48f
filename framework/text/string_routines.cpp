#include "framework/text/string_routines.h"

#include <QStringView>

namespace fw {
namespace {

// True when UTF-16 index i is the second half of a surrogate pair, so it starts no character.
bool IsInsidePair(QStringView text, qsizetype i) {
  return i > 0 && i < text.size() && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate();
}

// UTF-16 index of the character with 0-based number `chars`, or text.size() when the text
// has no more characters than that.
qsizetype UnitIndexOfChar(QStringView text, int64_t chars) {
  qsizetype i = 0;
  const qsizetype size = text.size();
  while (chars > 0 && i < size) {
    if (text[i].isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
      i += 2;
    } else {
      ++i;
    }
    --chars;
  }
  return i;
}

// Number of characters in the first `units` UTF-16 units of `text`.
int64_t CharsBefore(QStringView text, qsizetype units) {
  int64_t chars = 0;
  for (qsizetype i = 0; i < units; ++i) {
    if (!IsInsidePair(text, i)) ++chars;
  }
  return chars;
}

}  // namespace

int64_t StringInStr(int64_t start, const String& text, const String& find) {
  if (find.isEmpty()) return 0;
  const QStringView view(text);
  qsizetype from = start > 1 ? UnitIndexOfChar(view, start - 1) : 0;
  while (from < view.size()) {
    const qsizetype hit = view.indexOf(find, from);
    if (hit < 0) return 0;
    // A match that starts or ends between the halves of a pair is no match of characters.
    if (!IsInsidePair(view, hit) && !IsInsidePair(view, hit + find.size())) {
      return CharsBefore(view, hit) + 1;
    }
    from = hit + 1;
  }
  return 0;
}

String StringDBCSLeft(const String& text, int64_t n) {
  if (n <= 0) return String();
  return text.left(UnitIndexOfChar(text, n));
}

String StringDBCSMid2(const String& text, int64_t p) {
  if (p <= 1) return text;
  const qsizetype from = UnitIndexOfChar(text, p - 1);
  return text.mid(from);
}

int64_t StringDBCSLen(const String& text) {
  return CharsBefore(text, text.size());
}

String StringDBCSChr(int64_t code) {
  const bool scalar = code >= 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
  const char32_t c = scalar ? static_cast<char32_t>(code) : char32_t{0xFFFD};
  return String::fromUcs4(&c, 1);
}

}  // namespace fw
