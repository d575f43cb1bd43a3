#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process start-up on an X server of its own (Xvfb), timed by hyperfine: the
# program as a user runs it, beside a data file made for the run by the catalogue tool,
# against the minimal Qt program (the same 640 x 480 window and 28 buttons) in the same
# run. Three spans from exec: to the main window mapped, to its first paint drawn, and
# to the end of an orderly exit right after that paint. Then peak RSS of both.
# Usage: bench/startup.sh [build dir, default build/release]
# ROUNDS (10) of RUNS (5) timed runs after WARMUP (2) per program and span; RSS_RUNS (5)
# peak RSS samples. The pooled times of each span are kept, in hyperfine's JSON shape,
# in <build dir>/bench/startup/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
rounds=${ROUNDS:-10}
runs=${RUNS:-5}
warmup=${WARMUP:-2}
rss_runs=${RSS_RUNS:-5}

program="$build/bin/verimund"
minimal="$build/bench/vrm_startup_minimal"
hook="$build/bench/libvrm_startup_hook.so"
datafile="$build/catalogue/vrm_datafile"
for file in "$program" "$minimal" "$hook" "$datafile"; do
  [ -e "$file" ] || { echo "$file is missing: build the release preset first" >&2; exit 1; }
done
for tool in hyperfine jq Xvfb /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
minimal=$(realpath "$minimal")
hook=$(realpath "$hook")
results="$build/bench/startup"
mkdir -p "$results"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The program opens the data file beside itself: a copy runs beside the run's own file,
# so the build's file with its user's edits is never touched.
mkdir "$work/program"
cp "$program" "$work/program/verimund"
program="$work/program/verimund"
"$datafile" build "$work/program/Vrmd98.vrm" catalogue/source/*.txt >/dev/null

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY QT_QPA_PLATFORM=xcb

# The single-instance lock and socket go in the runtime folder; each timed run starts
# with none there, as a first start does, although the map and paint spans end the
# program without removing them.
export TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime"
fresh="rm -rf '$TMPDIR' '$XDG_RUNTIME_DIR' && mkdir '$TMPDIR' && mkdir -m 700 '$XDG_RUNTIME_DIR'"
eval "$fresh"

timed() { echo "VRM_STARTUP_STAGE=$1 LD_PRELOAD='$hook' '$2'"; }

# Each program must reach its own window and end well, or the times mean nothing.
for target in "$minimal" "$program"; do
  eval "$fresh"
  rm -f "$work/report"
  status=0
  VRM_STARTUP_STAGE=exit VRM_STARTUP_REPORT="$work/report" LD_PRELOAD="$hook" "$target" 2>"$work/stderr" || status=$?
  if [ "$status" -ne 0 ] || [ ! -s "$work/report" ]; then
    echo "${target##*/} did not reach its first window and end (status $status):" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  echo "${target##*/} times the window \"$(head -n 1 "$work/report")\""
done

# hyperfine runs one program's runs after the other's, so a change in the machine's load
# would fall on one side: short rounds alternate the programs and spans, and are pooled.
for round in $(seq "$rounds"); do
  for stage in map paint exit; do
    hyperfine --warmup "$warmup" --runs "$runs" --prepare "$fresh" --style none \
      --export-json "$work/$stage.$round.json" \
      -n minimal "$(timed "$stage" "$minimal")" -n verimund "$(timed "$stage" "$program")" \
      >/dev/null 2>"$work/hyperfine.log" || { cat "$work/hyperfine.log" >&2; exit 1; }
  done
done

echo "start-up under Xvfb, hyperfine, $rounds rounds of $runs runs after $warmup warm-ups (ms)"
printf '  %-6s %15s %5s %7s %15s %5s %7s %15s %6s\n' \
  span "verimund: mean" sd median "minimal: mean" sd median "ratio: medians" means
for stage in map paint exit; do
  jq -s '{results: [map(.results[]) | group_by(.command)[] | (map(.times[]) | sort) as $t
    | ($t | add / length) as $mean
    | {command: .[0].command, mean: $mean, median: (($t[(($t | length) - 1) / 2 | floor] + $t[($t | length) / 2 | floor]) / 2),
       stddev: (($t | map((. - $mean) * (. - $mean)) | add) / (($t | length) - 1) | sqrt), times: $t}]}' \
    "$work/$stage".*.json >"$results/$stage.json"
  jq -r --arg stage "$stage" '.results | map({key: .command, value: .}) | from_entries as $r
    | [$stage, ($r.verimund, $r.minimal | .mean, .stddev, .median | . * 1000),
       $r.verimund.median / $r.minimal.median, $r.verimund.mean / $r.minimal.mean] | @tsv' "$results/$stage.json" |
    awk -F '\t' '{ printf "  %-6s %15.1f %5.1f %7.1f %15.1f %5.1f %7.1f %15.3f %6.3f\n", $1, $2, $3, $4, $5, $6, $7, $8, $9 }'
done

# Peak resident set over the whole process, to the end of its exit, interleaved.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
: >"$work/rss.verimund"
: >"$work/rss.minimal"
for _ in $(seq "$rss_runs"); do
  for name in minimal verimund; do
    eval "$fresh"
    target=$minimal
    [ "$name" = verimund ] && target=$program
    VRM_STARTUP_STAGE=exit LD_PRELOAD="$hook" /usr/bin/time -f %M -o "$work/rss" "$target" 2>/dev/null
    cat "$work/rss" >>"$work/rss.$name"
  done
done
ours=$(median <"$work/rss.verimund")
floor=$(median <"$work/rss.minimal")
awk -v a="$ours" -v b="$floor" -v n="$rss_runs" 'BEGIN {
  printf "peak RSS, median of %d runs: verimund %.1f MiB, minimal %.1f MiB, ratio %.3f\n", n, a / 1024, b / 1024, a / b
}'
echo "hyperfine's results: $results/{map,paint,exit}.json"
