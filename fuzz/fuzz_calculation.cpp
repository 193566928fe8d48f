// libFuzzer target for the pure calculation: any four cell texts in any mode, each text
// also passed through the re-check the Calculate button applies first.
//
// Input layout, chosen so that seeds stay readable text files:
//   byte 0      the mode: its low seven bits minus '0' give `diag` ('0' corner radius,
//               '1' diagonal, anything else some other value); its top bit says the
//               texts are UTF-16 rather than UTF-8, which reaches lone surrogates
//   the rest    the four texts, separated by line feeds; the fourth takes any further
//               line feeds, and missing texts are empty
#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "window/calculation/play_calculation.h"
#include "window/calculation/recheck.h"

namespace {

constexpr std::uint8_t kUtf16Flag = 0x80;
constexpr std::uint8_t kModeBits = 0x7f;

// A broken promise of the calculation's contract; libFuzzer reports it as a crash.
void Check(bool holds) {
  if (!holds) std::abort();
}

fw::String DecodeTexts(const std::uint8_t* data, std::size_t size, bool utf16) {
  if (utf16) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(data),
                              static_cast<qsizetype>(size / 2));
  }
  return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void CheckRecheck(const fw::String& text) {
  const kestrava::RecheckResult result = kestrava::RecheckCellText(text);
  if (!text.contains(u',')) Check(!result.replacement && !result.repaint);
  if (result.repaint) Check(result.replacement == QStringLiteral("###"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  const std::int64_t diag = std::int64_t(mode & kModeBits) - '0';
  // UTF-16 needs its code units aligned; copy the bytes when they are not.
  QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const fw::String all = DecodeTexts(reinterpret_cast<const std::uint8_t*>(rest.constData()),
                                     static_cast<std::size_t>(rest.size()), mode & kUtf16Flag);

  std::array<fw::String, 4> texts;
  qsizetype from = 0;
  for (std::size_t row = 0; row < texts.size(); ++row) {
    const qsizetype end = row + 1 < texts.size() ? all.indexOf(u'\n', from) : -1;
    texts[row] = all.mid(from, end < 0 ? -1 : end - from);
    if (end < 0) break;
    from = end + 1;
  }

  for (const fw::String& text : texts) CheckRecheck(text);

  const kestrava::PlayCalculation play = kestrava::CalculatePlay(texts, diag);
  // Four value lines, each possibly with its millimetre part, and the outcome line.
  Check(play.pieces.size() >= 9 && play.pieces.size() <= 13);
  Check(play.pieces.front() == texts[0]);
  Check(play.pieces.back().endsWith(QStringLiteral("\r\n\r\n")));
  return 0;
}
