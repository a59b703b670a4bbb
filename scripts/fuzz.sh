#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, and runs each in turn for the
# given number of seconds (default 60). One fuzzer at a time: the machine has
# two cores. Inputs that break a property are saved in build-fuzz/findings/.
#
#   bash scripts/fuzz.sh [SECONDS] [FUZZER...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
fuzzers=("$@")
if [ ${#fuzzers[@]} -eq 0 ]; then
  fuzzers=(fuzz_convert_real fuzz_format fuzz_count_range fuzz_prevalence_range fuzz_whole_number
           fuzz_herd_classes fuzz_scenario_reader)
fi

bash "$root/scripts/setup.sh" --fuzz

build="$root/build-fuzz"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DABSENTIA_FUZZ=ON -DABSENTIA_GUI=OFF -DABSENTIA_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target "${fuzzers[@]}"

failed=()
for fuzzer in "${fuzzers[@]}"; do
  corpus="$build/corpus/$fuzzer"
  findings="$build/findings/$fuzzer"
  mkdir -p "$corpus" "$findings"
  # A scenario file is a few kilobytes; the numbers and ranges fit in 64 bytes.
  max_len=64
  [ "$fuzzer" = fuzz_scenario_reader ] && max_len=4096
  echo "== $fuzzer for ${seconds}s"
  if ! "$build/fuzz/$fuzzer" "$corpus" "$root/fuzz/seeds/$fuzzer" \
    -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" -print_final_stats=1; then
    failed+=("$fuzzer")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Properties broken in: ${failed[*]} (inputs in $build/findings/)"
  exit 1
fi
echo "No property broken."
