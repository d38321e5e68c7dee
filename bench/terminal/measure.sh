#!/usr/bin/env bash
# All measurements made on a real terminal (tmux), for `make bench`.
# usage: measure.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
root=$(dirname "$(dirname "$(dirname "$(realpath "$0")")")")
here="$root/bench/terminal"
if [ ! -f "$root/src/terminal/terminal.cpp" ]; then
  echo "terminal measurements: not done, the program has no terminal layer yet"
  exit 0
fi
work="$build/bench/terminal-work"
echo
"$here/startup.sh" "$build/transport" "$build/bench/minimal_curses" "$work/startup" \
  "$build/bench/transport_shared_runtime"
echo
echo "start-up, wall time from starting the program on a new 80 x 25 terminal to its first prompt,"
echo "and to the echo of a key typed the moment the prompt is in:"
"$build/bench/startup_wall" 101 "$build/bench/minimal_curses" "$build/transport" \
  "$build/bench/transport_shared_runtime"
echo
echo "size of the executable (bytes): as make install installs it, and stripped:"
for binary in "$build/transport" "$build/bench/transport_shared_runtime" \
  "$build/bench/minimal_curses"; do
  strip -o "$work/stripped" "$binary"
  printf "  %-40s %9d %9d\n" "$(basename "$binary")" "$(stat -c %s "$binary")" \
    "$(stat -c %s "$work/stripped")"
done
rm -f "$work/stripped"
echo
echo "bytes sent at each key wait of the 3 x 3 run:"
"$here/bytes.sh" "$build/transport" "$build/bench/terminal_waits" "$work/bytes"
echo
"$here/idle.sh" "$build/transport" "$build/bench/terminal_waits"
echo
"$here/alloc.sh" "$build/transport" "$build/bench/terminal_waits" "$work/alloc"
