// The framework's character-based text routines: search, left and middle parts, length and
// the text of one character code. Positions are 1-based and count code points, not UTF-16
// units; an unpaired surrogate counts as one character of its own. Every routine accepts any
// text and any number and gives a defined result.
#pragma once

#include <cstdint>

#include "framework/text/string.h"

namespace fw {

// Position of the first occurrence of `find` in `text` at or after character `start`
// (0 or 1 both mean from the beginning), 0 when there is none or `find` is empty.
int64_t StringInStr(int64_t start, const String& text, const String& find);

// The first `n` characters of `text` (all of it when n is larger, empty when n <= 0).
String StringDBCSLeft(const String& text, int64_t n);

// The characters of `text` from the p-th to the end: all of it when p <= 1, empty when p is
// beyond the last character.
String StringDBCSMid2(const String& text, int64_t p);

// The number of characters of `text`.
int64_t StringDBCSLen(const String& text);

// The one-character text of a code point; a code that is no Unicode scalar value gives U+FFFD.
String StringDBCSChr(int64_t code);

}  // namespace fw
