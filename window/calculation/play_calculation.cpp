#include "window/calculation/play_calculation.h"

#include "framework/text/number_format.h"
#include "framework/text/number_reader.h"
#include "framework/text/number_text.h"
#include "framework/text/runtime_math.h"
#include "framework/text/string_routines.h"

namespace kestrava {
namespace {

using fw::String;

// Values above their threshold are taken as mil and converted to millimetres.
constexpr double kLengthMilThreshold = 2;
constexpr double kRadiusMilThreshold = 0.001;
constexpr double kMillimetresPerMil = 0.0254;

String MillimetrePart(double millimetres) {
  return QStringLiteral("  (") + fw::StringStrDouble(millimetres) + QStringLiteral(" mm)");
}

// A row whose value is a plain length: its text, its millimetre part when it was given in
// mil, and its line end. Returns the value in millimetres.
double LengthRow(const String& text, const String& line_end, std::vector<String>& pieces) {
  double value = fw::StringVal(text);
  pieces.push_back(text);
  if (value > kLengthMilThreshold) {
    value = value * kMillimetresPerMil;
    pieces.push_back(MillimetrePart(value));
  }
  pieces.push_back(line_end);
  return value;
}

// The corner radius from the measured diagonal across the rounded corners: three successive
// approximations, each correcting the diagonal of the sharp-cornered rectangle by the corners
// cut off with the previous radius.
void DeriveRadiusFromDiagonal(PlayCalculation& c) {
  const double H = c.H;
  const double B = c.B;
  const double T = c.T;
  c.E0 = fw::RuntimeSqrt(fw::RuntimePow(H, 2) + fw::RuntimePow(B, 2));
  c.R1 = (c.E0 - T) / 0.828427;
  c.E1 = fw::RuntimeSqrt(fw::RuntimePow(H - 2 * c.R1, 2) + fw::RuntimePow(B - 2 * c.R1, 2));
  c.R2 = ((c.E1 + (2 * c.R1) * fw::RuntimeSqrt(2)) - T) / 0.828427;
  c.E2 = fw::RuntimeSqrt(fw::RuntimePow(H - 2 * c.R2, 2) + fw::RuntimePow(B - 2 * c.R2, 2));
  c.R3 = ((c.E2 + (2 * c.R2) * fw::RuntimeSqrt(2)) - T) / 0.828427;
  if (B > H * 1.1) {
    c.R = c.R3 * 0.997;
  } else {
    c.R = c.R3;
  }
}

String OutcomeLine(PlayCalculation& c, const String& line_end) {
  c.W = 2 * c.R;
  c.C = fw::RuntimeSqrt(fw::RuntimePow(c.B - c.W, 2) + fw::RuntimePow(c.H - c.W, 2));
  // Strict comparisons throughout: a NaN on either side never passes a test.
  if (!(c.S > c.H)) {
    c.outcome = PlayOutcome::kCannotBeInserted;
    return QStringLiteral("  wire cannot be inserted....") + line_end + line_end;
  }
  c.U = (c.S - c.W) / c.C;
  if (c.U > 1) {
    c.outcome = PlayOutcome::kRotates;
    return QStringLiteral("  wire rotates....") + line_end + line_end;
  }
  c.V = (c.H - c.W) / c.C;
  if (c.V > 1) {
    c.outcome = PlayOutcome::kRotates;
    return QStringLiteral("  wire rotates....") + line_end + line_end;
  }
  c.outcome = PlayOutcome::kPlayAngle;
  c.P = ((fw::RuntimeASin(c.U) - fw::RuntimeASin(c.V)) * 180) / 3.141592;
  if (c.B > c.H * 1.1) {
    c.Q = c.C + (c.W * 0.998);
  } else {
    c.Q = c.W + c.C;
  }
  String line;
  line.reserve(64);
  line += QStringLiteral("r = ");
  line += fw::StringFormat(c.R, QStringLiteral("####.0000"));
  line += QStringLiteral(" mm  diag = ");
  line += fw::StringFormat(c.Q, QStringLiteral("##.0000"));
  line += QStringLiteral(" mm   play = ");
  line += fw::StringFormat(c.P, QStringLiteral("###.00"));
  line += QChar(u'\u00B0');
  line += line_end;
  line += line_end;
  return line;
}

}  // namespace

PlayCalculation CalculatePlay(const std::array<String, 4>& value_texts, int64_t diag) {
  const String line_end = fw::StringDBCSChr(13) + fw::StringDBCSChr(10);
  PlayCalculation c;
  c.pieces.reserve(13);

  c.H = LengthRow(value_texts[kHeightRow], line_end, c.pieces);
  c.B = LengthRow(value_texts[kBreadthRow], line_end, c.pieces);

  const String& third = value_texts[kRadiusOrDiagonalRow];
  c.T = fw::StringVal(third);
  c.pieces.push_back(third);
  if (diag == 1) {
    if (c.T > kLengthMilThreshold) {
      c.T = c.T * kMillimetresPerMil;
      c.pieces.push_back(MillimetrePart(c.T));
    }
    DeriveRadiusFromDiagonal(c);
  } else {
    c.R = c.T;
    if (c.T > kRadiusMilThreshold) {
      c.R = c.T * kMillimetresPerMil;
      c.pieces.push_back(MillimetrePart(c.R));
    }
  }
  c.pieces.push_back(line_end);

  c.S = LengthRow(value_texts[kSlotRow], line_end, c.pieces);
  c.pieces.push_back(OutcomeLine(c, line_end));
  return c;
}

}  // namespace kestrava
