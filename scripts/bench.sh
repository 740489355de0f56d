#!/usr/bin/env bash
# Sets up the machine, builds the benchmark in Release (build-bench/) and runs
# it: each heavy action on a generated large season beside its floor, and
# start-up beside a bare Qt program. Arguments go to the benchmark
# (--runs N, --startup-runs N, --no-startup, --only TEXT, --strict, --small).
# Everything it writes goes to a temporary folder, never to your Documents.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DTM_BUILD_TESTS=OFF -DTM_BUILD_BENCH=ON
cmake --build "$root/build-bench" --target teammanager_bench
exec "$root/build-bench/bench/teammanager_bench" "$@"
