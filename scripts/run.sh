#!/usr/bin/env bash
# Sets up the machine, builds Team Manager and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTM_BUILD_TESTS=OFF
cmake --build "$root/build-release" --target teammanager
exec "$root/build-release/teammanager" "$@"
