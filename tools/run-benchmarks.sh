#!/usr/bin/env bash
# Builds the benchmarks (bench/*.cpp, one program) as the programs are built (-O2), runs every
# one of them and writes their times, with the machine they ran on, into docs/performance.md.
#   tools/run-benchmarks.sh [BUILD_DIR]     (default: build-bench)
set -euo pipefail

cd "$(dirname "$0")/.."
readonly build=${1:-build-bench}
readonly report=docs/performance.md
readonly repetitions=5

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDONDON_SANITIZE=OFF \
  -DDONDON_BUILD_TESTS=OFF -DDONDON_BUILD_WINDOW=OFF -DDONDON_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target dondon_bench -j 6 | tail -n 1; echo
[ -x "$build/dondon_bench" ] || {
  echo "run-benchmarks: no benchmark program was built (is libbenchmark-dev installed?)" >&2
  exit 1
}

mkdir -p docs
results=$(mktemp)
trap 'rm -f "$results"' EXIT
load_before=$(cut -d' ' -f1 /proc/loadavg)
"$build/dondon_bench" --benchmark_repetitions=$repetitions --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$results"
load_after=$(cut -d' ' -f1 /proc/loadavg)

# The bench file that registers a benchmark, and the first line of that file's own comment.
source_of() {
  grep -lE "BENCHMARK[_A-Z]*\($1[,)]|\"$1/" bench/*.cpp | head -n 1 || true
}
summary_of() {
  local summary
  summary=$(sed -n '1,/^[^/]/s|^// \{0,1\}||p' "$1" | tr '\n' ' ' | sed 's/ *$//')
  echo "${summary:-(the file has no opening comment)}"
}
# The median of every benchmark from the JSON report, one line each: name, real time, CPU time,
# time unit, the limits and the benchmark's own counters, separated by tabs; figures without an
# exponent. A benchmark states its goal in counters named limit_*: limit_time for its time per
# run (in its unit), limit_NAME for its counter NAME.
medians() {
  awk '
    function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    function figure(v) { v += 0; return sprintf(v >= 100 ? "%.0f" : v >= 10 ? "%.1f" : v >= 1 ? "%.2f" : "%.2g", v) }
    function counter(key, v) {
      if (key == "bytes_per_second") return figure(v / 1e6) " MB/s"
      if (key == "items_per_second") return figure(v) " items/s"
      return key "=" figure(v)
    }
    /^    \{/ { name = ""; median = 0; real = cpu = unit = counters = limits = ""; delete seen; delete held; next }
    /"run_name":/ { name = value($0); next }
    /"aggregate_name": "median"/ { median = 1; next }
    /"real_time":/ { real = value($0); next }
    /"cpu_time":/ { cpu = value($0); next }
    /"time_unit":/ { unit = value($0); next }
    /^      "[A-Za-z0-9_]+": [-0-9.e+]+,?$/ {
      key = $1; gsub(/[":]/, "", key)
      if (key ~ /^limit_/) {
        limit = substr(key, 7)
        held[limit] = value($0) + 0
        limits = limits (limits == "" ? "" : ", ") (limit == "time" ? "" : limit " ") "≤ " figure(value($0)) (limit == "time" ? " UNIT" : "")
      } else if (key !~ /^(family_index|per_family_instance_index|repetitions|repetition_index|threads|iterations)$/)
        { counters = counters (counters == "" ? "" : ", ") counter(key, value($0)); seen[key] = value($0) + 0 }
      next
    }
    /^    \}/ {
      if (!median) next
      gsub(/UNIT/, unit, limits)
      # A figure past its limit is marked, so that the table cannot read as all held.
      over = ""
      for (limit in held) {
        measured = limit == "time" ? real + 0 : (limit in seen ? seen[limit] : "")
        if (measured != "" && measured > held[limit]) over = over (over == "" ? "" : ", ") limit
      }
      if (over != "") limits = limits " — **over: " over "**"
      printf "%s\t%s\t%s\t%s\t%s\t%s\n", name, figure(real), figure(cpu), unit, (limits == "" ? "none set" : limits), counters
    }
  ' "$1"
}

lscpu_field() {
  lscpu | sed -n "s/^$1: *//p" | head -n 1
}
model=$(lscpu_field 'Model name')
cpus=$(lscpu_field 'CPU(s)')
threads=$(lscpu_field 'Thread(s) per core')
cores_per_socket=$(lscpu_field 'Core(s) per socket')
sockets=$(lscpu_field 'Socket(s)')
compiler=$(c++ --version | head -n 1)

{
  echo "# Performance"
  echo
  echo "Made by \`tools/run-benchmarks.sh\`, which builds \`bench/\` as the programs are built"
  echo "(-O2) and runs every benchmark in it; run it again to bring this page up to date."
  echo
  echo "- Machine: $model; $cpus logical CPUs: $sockets socket × $cores_per_socket cores ×" \
    "$threads threads per core"
  echo "- System: Debian $(cat /etc/debian_version), $(uname -r); $compiler"
  echo "- Run on $(date -u '+%Y-%m-%d %H:%M UTC'); load average $load_before before and" \
    "$load_after after (the machine is shared, so other work may slow single runs)"
  echo "- Each time is the median of $repetitions repetitions; one run is one call of the measured work."
  echo "- The limit is the goal each figure is held to, measured in the same run as the floor it"
  echo "  is compared with where there is one: a memset of the frame (memset_us), /bin/true"
  echo "  started the same way (true_ms), cp (cp_ms)."
  echo
  echo "| Benchmark | Time per run | CPU time per run | Limit | Counters | Source |"
  echo "|---|---:|---:|---|---|---|"
  medians "$results" | while IFS=$'\t' read -r name real cpu unit limits counters; do
    echo "| $name | $real $unit | $cpu $unit | $limits | $counters | $(source_of "${name%%/*}") |"
  done
  echo
  echo "What each source measures:"
  echo
  for file in bench/*.cpp; do
    echo "- \`$file\`: $(summary_of "$file")"
  done
} >"$report"
echo "run-benchmarks: wrote $report"
