// The play of a rectangular wire in a slot: from the four value texts of the parameter table
// and the mode, the report block that one press of "Calculate" appends, one piece per write.
// The block's lines are the four entered texts (each with its millimetre value when it was
// given in mil) and the outcome line, followed by an empty line. The calculation is pure; the
// window reads the cells and appends the pieces.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "framework/text/string.h"

namespace kestrava {

enum class PlayOutcome {
  kCannotBeInserted,  // the slot is not wider than the wire's height
  kRotates,           // the wire turns freely in the slot
  kPlayAngle,         // the wire has a play angle, reported with its corner radius and diagonal
};

// Where the value texts come from: the rows of the parameter table, and its columns of
// labels and of values.
enum PlayRow : int { kHeightRow = 0, kBreadthRow = 1, kRadiusOrDiagonalRow = 2, kSlotRow = 3 };
enum ParameterColumn : int { kLabelColumn = 0, kValueColumn = 1 };

struct PlayCalculation {
  static constexpr double kNotComputed = std::numeric_limits<double>::quiet_NaN();

  // The report block in order: 9 to 13 pieces, each appended by one write.
  std::vector<fw::String> pieces;
  PlayOutcome outcome = PlayOutcome::kCannotBeInserted;

  // The quantities in millimetres (degrees for P), kept so that the numbers behind the report
  // can be checked exactly; NaN for those this calculation did not reach.
  double H = kNotComputed;  // wire height
  double B = kNotComputed;  // wire breadth
  double T = kNotComputed;  // the third row's value: corner radius or measured diagonal
  double S = kNotComputed;  // slot width
  double R = kNotComputed;  // corner radius used for the outcome
  double W = kNotComputed;  // 2 x R
  double C = kNotComputed;  // diagonal of the rectangle H - W by B - W
  double U = kNotComputed;  // arc-sine arguments
  double V = kNotComputed;
  double P = kNotComputed;  // play angle
  double Q = kNotComputed;  // reported diagonal
  // The successive approximations of the corner radius in diagonal mode.
  double E0 = kNotComputed;
  double E1 = kNotComputed;
  double E2 = kNotComputed;
  double R1 = kNotComputed;
  double R2 = kNotComputed;
  double R3 = kNotComputed;
};

// `value_texts` are indexed by PlayRow. `diag` 1 means the third row holds the measured
// diagonal; any other value means it holds the corner radius.
PlayCalculation CalculatePlay(const std::array<fw::String, 4>& value_texts, int64_t diag);

}  // namespace kestrava
