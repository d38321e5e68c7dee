#!/usr/bin/env bash
# Every measurement of `make bench`, shown as it goes and kept in
# BUILD_DIR/bench.log; when all have run, bench/figures.md is written anew
# from that log, the one file the README's figures come from.
# usage: run.sh BUILD_DIR PAGE MINIMAL_PAGE (the pages that make web and
# make bench build)
set -euo pipefail
build=$(realpath "$1")
page=$(realpath "$2")
minimal_page=$(realpath "$3")
root=$(dirname "$(dirname "$(realpath "$0")")")
log="$build/bench.log"
{
  "$root/bench/terminal/measure.sh" "$build"
  echo
  "$root/bench/commands.sh" "$build"
  echo
  "$build/bench/solution_bench"
  echo
  "$build/bench/variants_bench"
  echo
  "$build/bench/solver_bench"
  echo
  node "$root/bench/web/page_bench.mjs" "$page" "$minimal_page"
} 2>&1 | tee "$log"
"$root/bench/figures.sh" "$log" > "$build/figures.md"
mv "$build/figures.md" "$root/bench/figures.md"
echo
echo "bench/figures.md written from $log; the README quotes its tables (make test checks)"
