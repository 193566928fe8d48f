// Report blocks per second for the table's initial rows, through the real number and text
// routines, beside a baseline that only formats the same numbers and the outcome line with
// std::snprintf into a character buffer.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>

#include "window/calculation/play_calculation.h"

namespace {

const std::array<fw::String, 4> kInitialRows = {"16", "22", "2", "18.5"};

void BM_ReportBlock(benchmark::State& state) {
  const int64_t diag = state.range(0);
  for (auto _ : state) {
    kestrava::PlayCalculation result = kestrava::CalculatePlay(kInitialRows, diag);
    benchmark::DoNotOptimize(result.pieces.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReportBlock)->ArgName("diag")->Arg(0)->Arg(1);

// The same lines as the report for the initial rows, from numbers computed beforehand.
void BM_SnprintfBaseline(benchmark::State& state) {
  const int64_t diag = state.range(0);
  const kestrava::PlayCalculation numbers = kestrava::CalculatePlay(kInitialRows, diag);
  const char* texts[4] = {"16", "22", "2", "18.5"};
  const double values[4] = {numbers.H, numbers.B, diag == 1 ? numbers.T : numbers.R, numbers.S};
  const bool converted[4] = {true, true, diag != 1, true};
  char buffer[512];
  for (auto _ : state) {
    int at = 0;
    for (int row = 0; row < 4; ++row) {
      double value = values[row];
      benchmark::DoNotOptimize(value);
      at += converted[row] ? std::snprintf(buffer + at, sizeof buffer - at, "%s  (%g mm)\r\n",
                                           texts[row], value)
                           : std::snprintf(buffer + at, sizeof buffer - at, "%s\r\n", texts[row]);
    }
    double r = numbers.R, q = numbers.Q, p = numbers.P;
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(q);
    benchmark::DoNotOptimize(p);
    at += std::snprintf(buffer + at, sizeof buffer - at,
                        "r = %.4f mm  diag = %.4f mm   play = %.2f\u00B0\r\n\r\n", r, q, p);
    benchmark::DoNotOptimize(buffer);
    benchmark::DoNotOptimize(at);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SnprintfBaseline)->ArgName("diag")->Arg(0)->Arg(1);

}  // namespace
