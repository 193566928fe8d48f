#!/usr/bin/env bash
# The real program started where no X display can be opened: with DISPLAY unset, and
# with a display number on which no server listens, each through the X11 plug-in named
# explicitly and through Qt's default. Qt's plug-in would abort the process with advice
# to reinstall; the program must report the display in one line on standard error and
# exit with status 1.
set -uo pipefail
program=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS=disabled:
# No Wayland hint may steer Qt away from X11; each case sets QT_QPA_PLATFORM itself, so
# an offscreen platform in the caller's environment cannot make the program start.
unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_QPA_PLATFORM
ulimit -c 0

# A display number that no server holds: no lock file, no socket in the file system or
# in the abstract namespace.
no_server=
for n in $(seq 97 299); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ] &&
     ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; then
    no_server=:$n
    break
  fi
done
[ -n "$no_server" ] || { echo "no free display number"; exit 1; }

failures=0
check() {  # name, expected text on standard error, then the env arguments
  local name=$1 expected=$2
  shift 2
  local status=0
  env "$@" timeout 30 "$program" >"$work/stdout.txt" 2>"$work/stderr.txt" || status=$?
  local lines
  lines=$(wc -l <"$work/stderr.txt")
  local problem=
  if [ "$status" -ne 1 ]; then
    problem="exit status $status, expected 1"
  elif [ "$lines" -ne 1 ]; then
    problem="$lines lines on standard error, expected 1"
  elif ! grep -qF -- "$expected" "$work/stderr.txt"; then
    problem="standard error does not name $expected"
  elif grep -qi "reinstall" "$work/stderr.txt"; then
    problem="standard error advises to reinstall"
  fi
  if [ -n "$problem" ]; then
    echo "FAILED $name: $problem"
    sed 's/^/  stderr: /' "$work/stderr.txt"
    failures=$((failures + 1))
  else
    echo "passed $name: $(cat "$work/stderr.txt")"
  fi
}

for platform in xcb default; do
  platform_env=()
  if [ "$platform" = xcb ]; then platform_env=(QT_QPA_PLATFORM=xcb); fi
  check "DISPLAY unset, $platform platform" "DISPLAY is not set" -u DISPLAY "${platform_env[@]}"
  check "DISPLAY=$no_server, $platform platform" "\"$no_server\"" DISPLAY="$no_server" \
    "${platform_env[@]}"
done
exit $((failures > 0))
