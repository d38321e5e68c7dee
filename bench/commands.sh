#!/usr/bin/env bash
# The program as a command, against the reference a user would compare it
# with: `--solution FILE` against `cat` of the same output, and `--variants 30`
# against `cp` of the same files followed by `sync -f` on the folder (the
# program syncs its folder before it gives it its name). Every output goes to
# a file on the build's disk, and is checked equal to the reference's first.
# usage: commands.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
root=$(dirname "$(dirname "$(realpath "$0")")")
program="$build/transport"
wall="$build/bench/command_wall"
work="$build/bench/command-work"
rm -rf "$work"
mkdir -p "$work"

for name in three-by-three five-by-five; do
  case $name in
    three-by-three) file="$root/examples/three-by-three.txt" ;;
    five-by-five) file="$root/bench/five-by-five.txt" ;;
  esac
  "$program" --solution "$file" > "$work/$name.expected"
  "$program" --solution "$file" > "$work/$name.program"
  cat "$work/$name.expected" > "$work/$name.cat"
  cmp -s "$work/$name.program" "$work/$name.cat" ||
    { echo "commands.sh: the worked solution of $name is not the same twice" >&2; exit 1; }
  echo "--solution $name.txt (text, $(stat -c %s "$work/$name.expected") bytes) against cat of the same output, to a file:"
  "$wall" 101 1.15 "cat $work/$name.expected >$work/$name.cat" \
    "$program --solution $file >$work/$name.program"
  echo
done

"$program" --variants 30 --out "$work/set-expected"
echo "--variants 30 ($(find "$work/set-expected" -type f | wc -l) files) against cp of the same files and sync -f on the folder:"
"$wall" 51 1.15 "!rm -rf $work/set-cp && cp -r $work/set-expected $work/set-cp && sync -f $work/set-cp" \
  "!rm -rf $work/set-program && $program --variants 30 --out $work/set-program"
diff -r "$work/set-expected" "$work/set-program" > /dev/null ||
  { echo "commands.sh: --variants 30 did not write the same files twice" >&2; exit 1; }
rm -rf "$work"
