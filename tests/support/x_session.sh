# Sourced by the tests that run the real program on a private Xvfb display: the tool
# check, a private session that cleans up after itself, the X server, and the window.

# A missing tool fails the test under CI and skips it (status 77) elsewhere.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "missing tool: $tool"
      if [ "${CI:-}" = true ]; then exit 1; fi
      exit 77
    fi
  done
}

# A work folder ($work) with a private runtime folder and no session bus (Qt would try
# to reach one); every process added to `pids` is ended when the script exits.
start_private_session() {
  work=$(mktemp -d)
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  pids=()
  trap end_private_session EXIT
}

end_private_session() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}

# Qt's X11 plug-in, whatever platform or session the caller's environment names; a
# program that dies leaves no core file.
use_x11_platform() {
  unset WAYLAND_DISPLAY XDG_SESSION_TYPE
  export QT_QPA_PLATFORM=xcb
  ulimit -c 0
}

# Starts Xvfb on a display it picks itself, logging to $1, with any further arguments
# given to Xvfb; exports DISPLAY and sets xvfb_pid.
start_xvfb() {
  local display= log=$1
  shift
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" >"$log" 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  read -r -t 20 display <&3 || true
  exec 3<&-
  [ -n "$display" ] || { echo "Xvfb did not start"; cat "$log"; return 1; }
  export DISPLAY=:$display
}

# Prints the id of the calculator's window once it is shown (titled $1), or nothing
# after 20 s.
find_window() {
  timeout 20 xdotool search --sync --name "^${1//./\\.}\$" | head -n 1
}
