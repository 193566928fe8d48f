#!/usr/bin/env bash
# Fails when an object file of a test defines a function or variable that an object
# file of a project library defines too. Only strong external definitions count (nm's
# T, D, B, R): inline functions, template instances and inline variables are weak or
# unique (W, V, u) and may be defined in many objects by design; `main` is every
# program's own.
#
# Usage: check_single_definitions.sh LIBRARY_OBJECT_LIST TEST_OBJECT_LIST
# (each a file with one object path a line).
set -euo pipefail
export LC_ALL=C

if [ $# -ne 2 ]; then
  echo "usage: $0 LIBRARY_OBJECT_LIST TEST_OBJECT_LIST" >&2
  exit 2
fi
if ! command -v nm >/dev/null; then
  echo "nm (binutils) is needed for this check" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Writes "symbol<TAB>object" for each strong external definition in the listed objects.
strong_definitions() {
  local list=$1 object
  while IFS= read -r object; do
    [ -n "$object" ] || continue
    if [ ! -f "$object" ]; then
      echo "missing object file (build the project first): $object" >&2
      return 1
    fi
    nm --defined-only --extern-only -P "$object" |
      awk -v object="$object" '$2 ~ /^[TDBR]$/ && $1 != "main" { print $1 "\t" object }'
  done <"$list"
}

strong_definitions "$1" | sort -u >"$work/library"
strong_definitions "$2" | sort -u >"$work/test"
if [ ! -s "$work/library" ] || [ ! -s "$work/test" ]; then
  echo "no definitions found: the object lists are empty or unreadable" >&2
  exit 1
fi

cut -f1 "$work/library" | sort -u >"$work/library_symbols"
join -t $'\t' "$work/library_symbols" "$work/test" >"$work/twice" || true
if [ -s "$work/twice" ]; then
  echo "Test objects define what a project library defines already:"
  while IFS=$'\t' read -r symbol object; do
    printf '  %s\n    in %s\n' "$(c++filt "$symbol")" "$object"
  done <"$work/twice"
  exit 1
fi
echo "No test object defines a function or variable of a project library" \
  "($(wc -l <"$work/library_symbols") library definitions," \
  "$(cut -f1 "$work/test" | sort -u | wc -l) test definitions compared)."
