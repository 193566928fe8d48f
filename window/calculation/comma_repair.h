// The repair of a comma typed as the decimal mark, made when a table cell's editor closes:
// the first comma of the text becomes a point, "0." when it leads, and is dropped when it
// trails. Only the first comma is repaired per call; the next closing of the editor repairs
// the next one. Positions count characters, not UTF-16 units, so a character outside the
// Basic Multilingual Plane before the comma is one character like any other.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/text/string.h"

namespace kestrava {

// Where the first comma of a text stands; the re-check before a calculation and the repair
// differ only in what they make of a comma inside the number.
enum class CommaPlace { kNone, kLeading, kTrailing, kInner };

struct FirstComma {
  CommaPlace place = CommaPlace::kNone;
  std::int64_t position = 0;  // in characters, counted from 1; 0 when there is none
};

FirstComma FindFirstComma(const fw::String& text);

// The text with its first comma repaired; none when the text holds no comma and nothing is
// to be written.
std::optional<fw::String> RepairFirstComma(const fw::String& text);

}  // namespace kestrava
