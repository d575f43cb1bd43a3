#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes one target, or every target four at a time, for SECONDS each (default 60):
#   scripts/fuzz.sh [TARGET] [SECONDS]
# Builds the clang "fuzz" preset first, installing clang when it is missing. New
# inputs go to build/fuzz/corpus/TARGET (the checked-in seeds in fuzz/corpus/TARGET
# are only read); a crash or a hang leaves its input in build/fuzz/crashes/TARGET:
# add that file to fuzz/corpus/TARGET with the fix, so the corpus test keeps it fixed.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-all}
seconds=${2:-60}

missing=()
for p in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 4

targets=()
if [ "$target" = all ]; then
  for source in fuzz/corpus/*/; do
    targets+=("$(basename "$source")")
  done
else
  targets=("$target")
fi

run() {
  local name=$1
  local binary=build/fuzz/fuzz/fuzz_$name
  [ -x "$binary" ] || { echo "no fuzz target $name" >&2; return 2; }
  mkdir -p "build/fuzz/corpus/$name" "build/fuzz/crashes/$name"
  local status=0
  "$binary" -max_total_time="$seconds" -timeout=10 -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/crashes/$name/" "build/fuzz/corpus/$name" "fuzz/corpus/$name" \
    >"build/fuzz/$name.log" 2>&1 || status=$?
  local executions
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$name.log" | grep -o '[0-9]*$' || echo "?")
  if [ $status -eq 0 ]; then
    echo "$name: $executions executions in ${seconds}s, nothing found"
  else
    echo "$name: FOUND a fault after $executions executions; see build/fuzz/$name.log and build/fuzz/crashes/$name/"
  fi
  return $status
}

failed=0
running=0
for name in "${targets[@]}"; do
  run "$name" &
  running=$((running + 1))
  if [ $running -ge 4 ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ $running -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
