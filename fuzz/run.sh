#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time each.
# usage: fuzz/run.sh <build folder> <seconds per target>
# New inputs go to <build>/fuzz-corpus/<name>/ (the seeds in fuzz/corpus/
# stay as they are); a crash leaves its input in <build>/fuzz-crashes/ and
# each run's output is in <build>/fuzz-logs/<name>.log.
set -euo pipefail

build=${1:?build folder}
seconds=${2:-10}
source_dir=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$build/fuzz-crashes" "$build/fuzz-logs"

failed=()
ran=0
for target in "$build"/fuzz/fuzz_*; do
  [[ -x "$target" ]] || continue
  name=${target##*/fuzz_}
  seeds="$source_dir/corpus/$name"
  work="$build/fuzz-corpus/$name"
  mkdir -p "$work"
  corpora=("$work")
  [[ -d "$seeds" ]] && corpora+=("$seeds")
  echo "fuzz: $name (${seconds}s)"
  ran=$((ran + 1))
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
       -artifact_prefix="$build/fuzz-crashes/$name-" "${corpora[@]}" >"$build/fuzz-logs/$name.log" 2>&1; then
    echo "fuzz: $name FAILED, see $build/fuzz-logs/$name.log"
    failed+=("$name")
  fi
done
if [[ $ran -eq 0 ]]; then
  echo "fuzz: no fuzz targets in $build/fuzz"
  exit 1
fi
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: failed: ${failed[*]}"
  exit 1
fi
echo "fuzz: every target ran clean"
