#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time each.
# usage: fuzz/run.sh <build folder> <seconds per target> [parallel runs]
# The targets are independent single-threaded processes: they run side by
# side, as many at once as the third argument says (default: the processors),
# at most 8, which bounds the memory the sanitized runs take, so the stage
# takes a few times the seconds of one target, not those of all of them.
# New inputs go to <build>/fuzz-corpus/<name>/ (the seeds in fuzz/corpus/
# stay as they are); a crash leaves its input in <build>/fuzz-crashes/ and
# each run's output is in <build>/fuzz-logs/<name>.log.
set -euo pipefail

build=${1:?build folder}
seconds=${2:-10}
parallel=${3:-$(nproc)}
if (( parallel > 8 )); then parallel=8; fi
if (( parallel < 1 )); then parallel=1; fi
source_dir=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build/fuzz-crashes" "$build/fuzz-logs"

# One target's run; its exit status is the run's.
fuzz_one() {
  local target=$1 name=$2
  local seeds="$source_dir/corpus/$name"
  local work="$build/fuzz-corpus/$name"
  mkdir -p "$work"
  local corpora=("$work")
  [[ -d "$seeds" ]] && corpora+=("$seeds")
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -artifact_prefix="$build/fuzz-crashes/$name-" "${corpora[@]}" >"$build/fuzz-logs/$name.log" 2>&1
}

declare -A names=()
failed=()
ran=0
# Reaps one finished run and notes a failure.
reap() {
  local pid status=0
  wait -n -p pid || status=$?
  if [[ $status -ne 0 ]]; then
    echo "fuzz: ${names[$pid]} FAILED, see $build/fuzz-logs/${names[$pid]}.log"
    failed+=("${names[$pid]}")
  fi
  unset "names[$pid]"
}
for target in "$build"/fuzz/fuzz_*; do
  [[ -x "$target" ]] || continue
  name=${target##*/fuzz_}
  while [[ ${#names[@]} -ge $parallel ]]; do reap; done
  echo "fuzz: $name (${seconds}s)"
  ran=$((ran + 1))
  fuzz_one "$target" "$name" &
  names[$!]=$name
done
while [[ ${#names[@]} -gt 0 ]]; do reap; done
if [[ $ran -eq 0 ]]; then
  echo "fuzz: no fuzz targets in $build/fuzz"
  exit 1
fi
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: failed: ${failed[*]}"
  exit 1
fi
echo "fuzz: every target ran clean"
