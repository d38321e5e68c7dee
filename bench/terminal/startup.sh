#!/usr/bin/env bash
# Instructions from exec to the first prompt on the terminal, the program
# against a curses program that only sets up the terminal and writes the same
# prompt.
#
# Each runs under callgrind in an 80 x 25 tmux pane, collecting from the
# first instruction (the dynamic loader's) on. Once the prompt stands in the
# pane and the process is blocked in its key wait (poll or read, three looks
# in a row 20 ms apart), callgrind_control dumps the counts so far: that dump
# is the figure. Ctrl+C then ends the process; what it runs after the dump is
# not counted.
#
# The program is built with the C++ runtime linked in; with SHARED_RUNTIME,
# the same program built with the runtime shared is counted too, as the
# reason for linking it in.
#
# usage: startup.sh PROGRAM MINIMAL_CURSES WORKDIR [SHARED_RUNTIME]
set -euo pipefail
program=$(realpath "$1")
minimal=$(realpath "$2")
work=$3
linked=${4:+$(realpath "$4")}
here=$(dirname "$(realpath "$0")")
. "$here/common.sh"
mkdir -p "$work"
prompt="Tasimaldaushi sanin engiz"

# Instructions (Ir) up to the first key wait of the given program.
count_to_prompt() {
  local name=$1 target=$2 pid dump tries=0
  rm -f "$work/$name".cg*
  start_pane "valgrind --tool=callgrind --log-file='$work/$name.vglog' \
--callgrind-out-file='$work/$name.cg' '$target'"
  pid=$(program_pid)
  until "${TMUX_CMD[@]}" capture-pane -p -t bench | grep -q "$prompt"; do
    tries=$((tries + 1))
    [ $tries -lt 1500 ] || { echo "startup.sh: no prompt from $name" >&2; return 1; }
    sleep 0.02
  done
  settle "$pid" || { echo "startup.sh: $name never waits for a key" >&2; return 1; }
  callgrind_control --dump=first-prompt "$pid" >/dev/null 2>&1
  dump="$work/$name.cg.1"
  tries=0
  until [ -s "$dump" ] && grep -q '^totals:' "$dump"; do
    tries=$((tries + 1))
    [ $tries -lt 500 ] || { echo "startup.sh: no dump from $name" >&2; return 1; }
    sleep 0.02
  done
  "${TMUX_CMD[@]}" send-keys -t bench C-c
  wait_until_gone "$pid"
  stop_server
  awk '/^totals:/ { print $2 }' "$dump"
}

# Ir by shared object in a dump, largest first.
by_object() {
  callgrind_annotate --threshold=100 "$1" 2>/dev/null |
    awk '/^ *[0-9,]+ .*\[/ {
           n = $1; gsub(",", "", n);
           obj = $0; sub(/.*\[/, "", obj); sub(/\].*/, "", obj);
           sub(/.*\//, "", obj); sum[obj] += n }
         END { for (o in sum) printf "  %12d  %s\n", sum[o], o }' |
    sort -rn | head -n 6
}

floor=$(count_to_prompt minimal "$minimal")
ours=$(count_to_prompt program "$program")
echo "start-up, exec to the first prompt, instructions counted by callgrind:"
printf "  minimal curses program: %12d Ir\n" "$floor"
by_object "$work/minimal.cg.1"
printf "  the program:            %12d Ir\n" "$ours"
by_object "$work/program.cg.1"
ratio=$(awk -v a="$ours" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')
echo "  ratio: ${ratio}x the floor"
if [ -n "$linked" ]; then
  theirs=$(count_to_prompt shared "$linked")
  printf "  the program with the C++ runtime shared: %12d Ir (%sx the floor)\n" "$theirs" \
    "$(awk -v a="$theirs" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')"
fi
if awk -v r="$ratio" 'BEGIN { exit !(r <= 1.3) }'; then
  echo "  goal, at most 1.3x the floor: met"
else
  echo "  goal, at most 1.3x the floor: NOT met"
fi
