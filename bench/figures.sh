#!/usr/bin/env bash
# The figures the README quotes, as Markdown tables, from the output of one
# `make bench` run (bench/run.sh keeps it in BUILD_DIR/bench.log).
# usage: figures.sh LOG > bench/figures.md
# A figure whose line is missing from the log stops the script, so that a
# bench that changed its output cannot leave a stale or empty figure behind.
set -euo pipefail
log=$1

awk '
function fail(what) {
  print "figures.sh: no " what " in the log" > "/dev/stderr"
  failed = 1
  exit 1
}
function need(key, what) {
  if (!(key in got)) fail(what)
  return got[key]
}
# 1234567 as 1,234,567.
function thousands(n,    s, out) {
  s = sprintf("%d", n)
  out = ""
  while (length(s) > 3) {
    out = "," substr(s, length(s) - 2) out
    s = substr(s, 1, length(s) - 3)
  }
  return s out
}
function verdict(word) {
  return word == "met" ? "met" : "not met"
}
function range(low, high, digits) {
  return sprintf("%." digits "fx to %." digits "fx", low, high)
}
# The verdict after the last ": " of a goal line: "met" or "NOT met".
function goalText(    v) {
  v = $0
  sub(/.*: /, "", v)
  return v
}
function field(line, name,    n, parts, k, kv) {
  n = split(line, parts, " ")
  for (k = 1; k <= n; ++k) {
    split(parts[k], kv, "=")
    if (kv[1] == name) return kv[2]
  }
  return ""
}

/^ratio / {
  sets[++setCount] = $0
  next
}
/^growth / {
  growth[++growthCount] = $0
  next
}
/^floor-instructions / {
  floorIr[$2] = $3
  next
}
/best GLPK: / {
  x = $NF
  sub(/x$/, "", x)
  x += 0
  if (glpkCount++ == 0 || x < glpkLow) glpkLow = x
  if (glpkCount == 1 || x > glpkHigh) glpkHigh = x
  next
}
/^  ratio: .*x the floor/ { v = $2; sub(/x$/, "", v); got["startup-ratio"] = v; next }
/with the C\+\+ runtime shared: .*x the floor/ {
  v = $0
  sub(/.*\(/, "", v)
  sub(/x the floor\).*/, "", v)
  got["startup-shared"] = v
  next
}
/goal, at most 1.3x the floor: / { got["startup-goal"] = goalText(); next }
# The start-up wall times: to the echo of the key typed at the prompt.
function echoed(    v) {
  v = $0
  sub(/.*key echoed at +/, "", v)
  sub(/ ms.*/, "", v)
  return v
}
/\/bench\/minimal_curses +median.*key echoed at/ { got["wall-minimal"] = echoed(); next }
/\/transport_shared_runtime +median.*key echoed at/ { got["wall-shared"] = echoed(); next }
/\/transport +median.*key echoed at/ { got["wall-program"] = echoed(); next }
/^  ratio to the key.s echo: / { v = $6; sub(/x$/, "", v); got["wall-ratio"] = v; next }
/goal, within 1.25x of the floor: / { got["wall-goal"] = goalText(); next }
/^  transport_shared_runtime +[0-9]+ +[0-9]+$/ { got["size-shared"] = $3; next }
# The program as a command: each block names what it compares.
/^--solution three-by-three.txt / { command = "solution3"; next }
/^--solution five-by-five.txt / { command = "solution5"; next }
/^--variants 30 / { command = "variants"; next }
/^  the reference +median / { got[command "-reference"] = $4; next }
/^  the program +median / { got[command "-program"] = $4; next }
/^  ratio: .*x the reference$/ { v = $2; sub(/x$/, "", v); got[command "-ratio"] = v; next }
/goal, within 1.15x of the reference: / { got[command "-goal"] = goalText(); next }
/^  minimal_curses +[0-9]+ +[0-9]+$/ { got["size-minimal"] = $3; next }
/^  transport +[0-9]+ +[0-9]+$/ { got["size-program"] = $3; next }
/^after the keys .* bytes per changed cell$/ { got["bytes"] = $(NF - 4); next }
/goal, at most 4 bytes per changed cell on average: / { got["bytes-goal"] = goalText(); next }
/goal, no full repaint where only part changed: / { got["repaint-goal"] = goalText(); next }
/goal, no CPU while waiting: / { got["idle-goal"] = goalText(); next }
/first prompt to the final key of the 3 x 3 run: / { got["alloc"] = $NF; next }
/goal, none from the end of terminal set-up to the final key: / { got["alloc-goal"] = goalText(); next }
/worked solution, text .* problems\/s/ { got["text-rate"] = $4; got["text-times"] = $6; next }
/worked solution, md .* problems\/s/ { got["md-rate"] = $4; got["md-times"] = $6; next }
/worked solution, html .* problems\/s/ { got["html-rate"] = $4; got["html-times"] = $6; next }
/^  variants +[0-9]+ variants\/s/ { got["variant-rate"] = $2; next }
/^  a variant +[0-9.]+x the solver/ { got["variant-times"] = $3; next }
/^page size: / { got["page-size"] = $3; got["empty-size"] = $7; got["size-times"] = $9; next }
/^page first prompt: / {
  got["open-page"] = $5; got["open-empty"] = $9; got["open-times"] = $11
  sub(/;$/, "", got["open-times"])
  got["open-goal"] = goalText()
  next
}
/^page first prompt beside the minimal emscripten page: / {
  got["open-program"] = $10; got["open-minimal"] = $14; got["open-minimal-times"] = $16
  sub(/;$/, "", got["open-minimal-times"])
  got["open-minimal-goal"] = goalText()
  next
}
/^minimal emscripten page size: / { got["minimal-size"] = $5; next }
/^page key to paint: / {
  got["key-page"] = $6; got["key-empty"] = $10; got["key-times"] = $12
  sub(/;$/, "", got["key-times"])
  got["key-goal"] = goalText()
  next
}

END {
  if (failed) exit 1
  if (setCount == 0) fail("ratio lines of the solver benchmark")
  if (glpkCount == 0) fail("best GLPK lines")

  print "# Figures of `make bench`"
  print ""
  print "Written anew by every `make bench` (`bench/figures.sh`, from the run'"'"'s output)"
  print "and committed; the README quotes these tables, and `make test` checks that it"
  print "says what this file says. See `bench/PERFORMANCE.md` for how each is measured."
  print ""
  print "Per problem set, each solver'"'"'s time (or instructions) over the program'"'"'s:"
  print "above 1 the program is faster."
  print ""
  # The columns in the order of the first ratio line, so that a figure a
  # later bench adds to that line comes with it.
  n = split(sets[1], parts, " ")
  header = "| set |"
  rule = "|---|"
  columns = 0
  for (k = 3; k <= n; ++k) {
    split(parts[k], kv, "=")
    names[++columns] = kv[1]
    header = header " " kv[1] " |"
    rule = rule "---|"
  }
  # The instructions per problem of the floor itself, where they were counted.
  split(sets[1], parts, " ")
  withFloorIr = (parts[2] in floorIr)
  if (withFloorIr) {
    header = header " floor instructions per problem |"
    rule = rule "---|"
  }
  print header
  print rule
  lemonTime = 1; lemonInstr = 1; floorTime = 1; floorInstr = 1
  for (s = 1; s <= setCount; ++s) {
    split(sets[s], parts, " ")
    row = "| " parts[2] " |"
    for (c = 1; c <= columns; ++c) {
      v = field(sets[s], names[c])
      if (v == "") fail(names[c] " for set " parts[2])
      row = row " " v " |"
    }
    if (withFloorIr) {
      if (!(parts[2] in floorIr)) fail("floor instructions for set " parts[2])
      row = row " " thousands(floorIr[parts[2]]) " |"
    }
    print row
    lt = field(sets[s], "lemon") + 0
    li = field(sets[s], "instructions-lemon") + 0
    ft = field(sets[s], "floor") + 0
    fi = field(sets[s], "instructions-floor") + 0
    if (s == 1 || lt < ltLow) ltLow = lt
    if (s == 1 || lt > ltHigh) ltHigh = lt
    if (s == 1 || li < liLow) liLow = li
    if (s == 1 || li > liHigh) liHigh = li
    if (s == 1 || ft < ftLow) ftLow = ft
    if (s == 1 || ft > ftHigh) ftHigh = ft
    if (s == 1 || fi < fiLow) fiLow = fi
    if (s == 1 || fi > fiHigh) fiHigh = fi
  }
  print ""

  sizeProgram = need("size-program", "stripped size of the program")
  sizeMinimal = need("size-minimal", "stripped size of the minimal program")
  everySet = setCount == 1 ? "the one set" : "all " setCount " sets"
  print "| figure | goal | result |"
  print "|---|---|---|"
  printf "| solver against the best LEMON solver, per problem set | faster, in time and instructions | %s: %s in time, %s in instructions |\n", \
    ((ltLow > 1 && liLow > 1) ? "met on " everySet : "not met"), range(ltLow, ltHigh, 2), range(liLow, liHigh, 2)
  # The floor figures are the floor over the program: the program takes
  # their inverse times the floor.
  printf "| solver against the same-tables floor, per problem set | within 1.5x, in time and instructions | %s: %s in time, %s in instructions |\n", \
    ((1 / ftLow <= 1.5 && 1 / fiLow <= 1.5) ? "met on " everySet : "not met"), \
    range(1 / ftHigh, 1 / ftLow, 2), range(1 / fiHigh, 1 / fiLow, 2)
  printf "| solver against GLPK'"'"'s simplex at its best, per problem set | at least 100x faster | %s: %s |\n", \
    (glpkLow >= 100 ? "met" : "not met"), range(glpkLow, glpkHigh, 1)
  printf "| heap allocations, first prompt to final key (screen model and real terminal) | none | %s: %s |\n", \
    verdict(need("alloc-goal", "allocation goal")), need("alloc", "allocation count")
  printf "| start-up wall time to the first prompt, a key typed there echoed, against a minimal curses program (median) | within 1.25x | %s: %s ms against %s ms, %sx (%s ms with the C++ runtime shared) |\n", \
    verdict(need("wall-goal", "start-up wall goal")), need("wall-program", "start-up wall time of the program"), \
    need("wall-minimal", "start-up wall time of the minimal program"), need("wall-ratio", "start-up wall ratio"), \
    need("wall-shared", "start-up wall time shared")
  printf "| start-up instructions against the same (callgrind) | at most 1.3x | %s: %sx, the C++ runtime linked in (%sx shared) |\n", \
    verdict(need("startup-goal", "start-up goal")), need("startup-ratio", "start-up ratio"), \
    need("startup-shared", "start-up ratio shared")
  printf "| size of the stripped binary | | %s bytes, %.1fx the minimal program (%s with the C++ runtime shared) |\n", \
    thousands(sizeProgram), sizeProgram / sizeMinimal, thousands(need("size-shared", "size shared"))
  printf "| `--solution` of the README'"'"'s 3 x 3 (text) to a file, beside `cat` of the same output (median) | within 1.15x | %s: %s ms against %s ms, %sx |\n", \
    verdict(need("solution3-goal", "3 x 3 solution goal")), need("solution3-program", "3 x 3 solution time"), \
    need("solution3-reference", "3 x 3 cat time"), need("solution3-ratio", "3 x 3 solution ratio")
  printf "| `--solution` of a 5 x 5 (text) to a file, beside `cat` of the same output (median) | within 1.15x | %s: %s ms against %s ms, %sx |\n", \
    verdict(need("solution5-goal", "5 x 5 solution goal")), need("solution5-program", "5 x 5 solution time"), \
    need("solution5-reference", "5 x 5 cat time"), need("solution5-ratio", "5 x 5 solution ratio")
  printf "| `--variants 30` to a folder, beside `cp` of the same files and `sync -f` (median) | within 1.15x | %s: %s ms against %s ms, %sx |\n", \
    verdict(need("variants-goal", "variants command goal")), need("variants-program", "variants command time"), \
    need("variants-reference", "cp and sync time"), need("variants-ratio", "variants command ratio")
  printf "| bytes sent per changed screen cell over a 3 x 3 run (tmux) | at most 4 | %s: %s |\n", \
    verdict(need("bytes-goal", "bytes goal")), need("bytes", "bytes per changed cell")
  printf "| full repaint where only part of the screen changed | none | %s |\n", \
    verdict(need("repaint-goal", "repaint goal"))
  idle = verdict(need("idle-goal", "idle goal"))
  printf "| CPU while waiting for a key | none | %s |\n", (idle == "met" ? "met: blocked in poll" : idle)
  printf "| worked solutions of seeded 5 x 5 problems written to /dev/null, beside the solver alone | none set | %s a second as text, %s as Markdown, %s as HTML: %s, %s and %s the solver'"'"'s time per problem |\n", \
    thousands(int(need("text-rate", "text rate") / 100 + 0.5) * 100), \
    thousands(int(need("md-rate", "Markdown rate") / 100 + 0.5) * 100), \
    thousands(int(need("html-rate", "HTML rate") / 100 + 0.5) * 100), \
    need("text-times", "text time"), need("md-times", "Markdown time"), \
    need("html-times", "HTML time")
  # Thirty variants of the defaults, asked for in well under a second: a
  # tenth of one is the bound.
  variantRate = need("variant-rate", "variants per second")
  printf "| variants of the defaults (30 of 3 x 4) found, their sheet and key written to /dev/null, beside the solver alone | 30 well under a second | %s: %s a second, a set of 30 in %.2f ms: %s the solver'"'"'s time per problem |\n", \
    (30 / variantRate < 0.1 ? "met" : "not met"), thousands(int(variantRate / 100 + 0.5) * 100), \
    30000 / variantRate, need("variant-times", "variant time")
  printf "| size of the web page (one file), beside an empty page | | %s bytes, %s an empty page'"'"'s %s |\n", \
    thousands(need("page-size", "page size")), need("size-times", "page size ratio"), \
    thousands(need("empty-size", "empty page size"))
  printf "| the page opened to its first prompt painted, beside an empty page (headless Chromium, median) | within 2x | %s: %s ms against %s ms, %s |\n", \
    verdict(need("open-goal", "page opening goal")), need("open-page", "page opening"), \
    need("open-empty", "empty page opening"), need("open-times", "page opening ratio")
  printf "| the page opened to its first prompt painted, beside a minimal emscripten page of the same compiler and flags (%s bytes; median) | within 1.5x | %s: %s ms against %s ms, %s |\n", \
    thousands(need("minimal-size", "minimal page size")), \
    verdict(need("open-minimal-goal", "page opening goal beside the minimal page")), \
    need("open-program", "page opening beside the minimal page"), \
    need("open-minimal", "minimal page opening"), need("open-minimal-times", "page opening ratio beside the minimal page")
  printf "| a key to its changed cells painted on the page, beside an empty page'"'"'s echo (median) | within one frame (16 ms) | %s: %s ms against %s ms, %s |\n", \
    verdict(need("key-goal", "key paint goal")), need("key-page", "key paint"), \
    need("key-empty", "empty page key paint"), need("key-times", "key paint ratio")
  if (growthCount == 0) fail("growth lines of the solver benchmark")
  print ""
  print "The cost growth: time per problem in microseconds (median of interleaved"
  print "repetitions), by size and by the number of tables the program takes, for the"
  print "program, its same-tables floor and the best LEMON solver of the size'"'"'s set."
  print ""
  print "| size | tables | problems | program | floor | LEMON |"
  print "|---|---|---|---|---|---|"
  for (g = 1; g <= growthCount; ++g) {
    split(growth[g], parts, " ")
    printf "| %s | %s | %s | %.3f | %.3f | %.3f |\n", parts[2], parts[3], parts[4], \
      field(growth[g], "program"), field(growth[g], "floor"), field(growth[g], "lemon")
  }
}
' "$log"
