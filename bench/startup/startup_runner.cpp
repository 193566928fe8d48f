// Start-up runner: launches each given program many times on the X display in
// $DISPLAY, rounds interleaved, and measures for every launch
//   - the time from just before the process is spawned until the X server maps a
//     top-level window whose _NET_WM_PID is that process (the window is shown), and
//   - the process's peak resident memory (ru_maxrss), after it has been left
//     `settle` milliseconds to paint its first frame and then ended with SIGTERM,
//   - and its CPU time (user + system) over that whole life.
// Neither program needs a switch or a hook: the map is seen from outside, on the
// root window's substructure events, the same way for both.
//
// Usage: kestrava_startup_runner [--runs N] [--settle-ms M] [--timeout-ms T] PROGRAM...
// Prints one line per launch, then the median of each program and, for every program
// after the first, its ratio to the first (the baseline).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int runs = 30;
  int settleMs = 300;
  int timeoutMs = 20000;
  std::vector<std::string> programs;
};

struct Launch {
  double shownMs = 0;
  long peakKb = 0;
  // CPU time of the whole life, the idle settle included: less disturbed than the
  // wall-clock time by other load on the machine.
  double cpuMs = 0;
};

double Milliseconds(const timeval& t) {
  return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    int* target = nullptr;
    if (arg == "--runs") target = &options.runs;
    if (arg == "--settle-ms") target = &options.settleMs;
    if (arg == "--timeout-ms") target = &options.timeoutMs;
    if (target != nullptr) {
      if (i + 1 >= argc) return std::nullopt;
      const std::optional<int> value = ParseInt(argv[++i]);
      if (!value) return std::nullopt;
      *target = *value;
    } else {
      options.programs.emplace_back(arg);
    }
  }
  if (options.programs.empty() || options.runs < 1) return std::nullopt;
  return options;
}

class Display {
 public:
  Display() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    const char name[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
    if (atom != nullptr) pidAtom_ = atom->atom;
    std::free(atom);
    xcb_flush(connection_);
  }
  ~Display() { xcb_disconnect(connection_); }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  bool Usable() const { return !xcb_connection_has_error(connection_) && pidAtom_ != XCB_NONE; }

  // Drops the events left over from the launch before.
  void Drain() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
  }

  // Waits until a top-level window of process `pid` is mapped; false on timeout or when
  // the process has already ended.
  bool WaitForMap(pid_t pid, Clock::time_point deadline) {
    const int fd = xcb_get_file_descriptor(connection_);
    while (true) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const bool map = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window =
            map ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : XCB_NONE;
        std::free(event);
        if (map && WindowPid(window) == pid) return true;
      }
      if (xcb_connection_has_error(connection_)) return false;
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) return false;
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      pollfd wanted{fd, POLLIN, 0};
      // A short wait, so that a program that dies before it shows is noticed.
      poll(&wanted, 1, int(std::min<long long>(left, 50)));
    }
  }

 private:
  long WindowPid(xcb_window_t window) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    long pid = -1;
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
      std::uint32_t value = 0;
      std::memcpy(&value, xcb_get_property_value(reply), sizeof value);
      pid = long(value);
    }
    std::free(reply);
    return pid;
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_NONE;
  xcb_atom_t pidAtom_ = XCB_NONE;
};

std::optional<Launch> Measure(Display& display, const std::string& program,
                              const Options& options) {
  display.Drain();
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Qt's messages would only mix with the figures.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(spawned));
    return std::nullopt;
  }
  const bool shown = display.WaitForMap(pid, start + std::chrono::milliseconds(options.timeoutMs));
  const Clock::time_point mapped = Clock::now();
  if (shown) std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return std::nullopt;
  if (!shown) {
    std::fprintf(stderr, "%s showed no window\n", program.c_str());
    return std::nullopt;
  }
  return Launch{std::chrono::duration<double, std::milli>(mapped - start).count(), usage.ru_maxrss,
                Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime)};
}

template <class T>
double Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? double(values[n / 2])
                    : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: %s [--runs N] [--settle-ms M] [--timeout-ms T] BASELINE PROGRAM...\n",
                 argv[0]);
    return 2;
  }
  Display display;
  if (!display.Usable()) {
    std::fprintf(stderr, "no usable X display in $DISPLAY\n");
    return 1;
  }

  const std::size_t count = options->programs.size();
  std::vector<std::vector<double>> shown(count);
  std::vector<std::vector<long>> peak(count);
  std::vector<std::vector<double>> cpu(count);
  // One launch of each program before measuring, so that both find the same warm
  // file cache and font cache.
  for (const std::string& program : options->programs) {
    if (!Measure(display, program, *options)) return 1;
  }
  for (int run = 0; run < options->runs; ++run) {
    // The order alternates from round to round: neither program always goes first.
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t index = run % 2 == 0 ? k : count - 1 - k;
      const std::optional<Launch> launch = Measure(display, options->programs[index], *options);
      if (!launch) return 1;
      shown[index].push_back(launch->shownMs);
      peak[index].push_back(launch->peakKb);
      cpu[index].push_back(launch->cpuMs);
      std::printf("run %2d  %-28s shown %8.2f ms  peak %7ld KiB  cpu %7.2f ms\n", run + 1,
                  BaseName(options->programs[index]).c_str(), launch->shownMs, launch->peakKb,
                  launch->cpuMs);
    }
  }

  std::printf("\nmedians over %d launches each:\n", options->runs);
  const double baseShown = Median(shown[0]);
  const double basePeak = Median(peak[0]);
  const double baseCpu = Median(cpu[0]);
  for (std::size_t i = 0; i < count; ++i) {
    const double s = Median(shown[i]);
    const double p = Median(peak[i]);
    const double c = Median(cpu[i]);
    std::printf("%-28s shown %8.2f ms  peak %9.0f KiB  cpu %7.2f ms",
                BaseName(options->programs[i]).c_str(), s, p, c);
    if (i > 0) {
      std::printf("   ratio to baseline: time %.3fx  memory %.3fx  cpu %.3fx", s / baseShown,
                  p / basePeak, c / baseCpu);
    }
    std::printf("\n");
  }
  return 0;
}
