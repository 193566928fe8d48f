// Appending report blocks to the result area, press after press: 10,000 presses of
// "Calculate" through the calculator's own handler on its own window, beside the same
// pieces appended straight to a Qt plain-text editor of the same size and font. The
// handler reads the whole text and writes it back for every piece; this shows what
// that costs as the text grows, at the 1,000th and the 10,000th press.
//
// Each benchmark is one long run, timed press by press. Counters:
//   us_per_press_at_1000 / _10000  mean time of the 100 presses ending at that press
//   total_s                        the whole run
// The argument `events` 1 lets the event loop run (painting included) after every
// press, as between a user's presses; 0 measures the appending alone.
// After the runs the whole-run ratios (calculator / direct) are printed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "framework/application/application.h"
#include "framework/controls/system_font.h"
#include "framework/runtime/bound_events.h"
#include "framework/runtime/finalizers.h"
#include "framework/startup/runtime_startup.h"
#include "startup/startup.h"
#include "window/calculation/play_calculation.h"
#include "window/window1.h"

namespace kestrava {
namespace {

constexpr int kPresses = 10000;
constexpr int kWindow = 100;  // presses averaged for one per-press figure
constexpr int kEarlyPress = 1000;

using Clock = std::chrono::steady_clock;

// Whole-run seconds by variant and `events` argument, for the ratios printed at the end.
std::map<std::pair<bool, int>, double> wholeRuns;

struct PressTimes {
  std::vector<double> seconds;

  double MeanEndingAt(int press) const {
    double sum = 0;
    for (int i = press - kWindow; i < press; ++i) sum += seconds[std::size_t(i)];
    return sum / kWindow;
  }
  double Total() const {
    double sum = 0;
    for (double s : seconds) sum += s;
    return sum;
  }
};

template <class Press>
PressTimes TimePresses(Press press, bool runEvents) {
  PressTimes times;
  times.seconds.reserve(kPresses);
  for (int i = 0; i < kPresses; ++i) {
    const Clock::time_point start = Clock::now();
    press();
    if (runEvents) QCoreApplication::processEvents();
    times.seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  return times;
}

void Report(benchmark::State& state, const PressTimes& times, bool calculator) {
  state.SetIterationTime(times.Total());
  state.counters["us_per_press_at_1000"] = times.MeanEndingAt(kEarlyPress) * 1e6;
  state.counters["us_per_press_at_10000"] = times.MeanEndingAt(kPresses) * 1e6;
  state.counters["total_s"] = times.Total();
  wholeRuns[{calculator, int(state.range(0))}] = times.Total();
}

void BM_CalculatorPresses(benchmark::State& state) {
  const bool runEvents = state.range(0) != 0;
  for (auto _ : state) {
    fw::Ref<Window1> window = Window1Instance();
    fw::Ref<fw::PushButton> button = window->PushButton1();
    window->EditField1()->SetText(fw::String());
    QCoreApplication::processEvents();
    const PressTimes times = TimePresses([&] { button->Push(); }, runEvents);
    const fw::String text = window->EditField1()->Text();
    if (text.count(QStringLiteral("\r\n\r\n")) != kPresses) {
      state.SkipWithError("the handler did not append one block per press");
    }
    Report(state, times, true);
    state.counters["final_chars"] = double(text.size());
    window->Close();
    QCoreApplication::processEvents();
  }
}

// The same pieces into a bare editor with the result area's rectangle, font and
// scroll bars, in a shown window of its own.
void BM_DirectAppend(benchmark::State& state) {
  const bool runEvents = state.range(0) != 0;
  const std::array<fw::String, 4> initialRows = {QStringLiteral("16"), QStringLiteral("22"),
                                                 QStringLiteral("2"), QStringLiteral("18.5")};
  const std::vector<fw::String> pieces = CalculatePlay(initialRows, 0).pieces;
  for (auto _ : state) {
    QWidget frame;
    frame.setFixedSize(525, 443);
    auto* editor = new QPlainTextEdit(&frame);
    editor->setGeometry(227, 51, 278, 321);
    editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setFont(fw::ControlFont(QStringLiteral("System"), 0, 0, false, false, false));
    frame.show();
    QCoreApplication::processEvents();
    const PressTimes times = TimePresses(
        [&] {
          for (const fw::String& piece : pieces) {
            editor->moveCursor(QTextCursor::End);
            editor->insertPlainText(piece);
          }
        },
        runEvents);
    Report(state, times, false);
    state.counters["final_chars"] = double(editor->document()->characterCount());
    state.counters["pieces_per_press"] = double(pieces.size());
  }
}

BENCHMARK(BM_DirectAppend)
    ->ArgName("events")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_CalculatorPresses)
    ->ArgName("events")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kestrava

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The program's own start, up to the application object and its Open event; the
  // window is made by each run.
  kestrava::InitializeRuntime(nullptr, nullptr, QString(), 1);
  kestrava::CreateApplicationObject();
  fw::RaiseBoundEvent(*fw::getAppObject(), QStringLiteral("Open"));

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  for (int events : {0, 1}) {
    const auto calculator = kestrava::wholeRuns.find({true, events});
    const auto direct = kestrava::wholeRuns.find({false, events});
    if (calculator == kestrava::wholeRuns.end() || direct == kestrava::wholeRuns.end()) continue;
    std::printf("whole run, events=%d: calculator %.3f s, direct %.3f s, ratio %.2fx\n", events,
                calculator->second, direct->second, calculator->second / direct->second);
  }

  fw::RuntimePerformFinalizers();
  // The runtime's exit code counts a run without its event loop as a failed start;
  // here the event loop was never meant to run.
  fw::RuntimeExit();
  return 0;
}
