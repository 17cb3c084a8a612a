#!/usr/bin/env bash
# Records the golden runs under tests/golden/ afresh. Only for a change that is meant to
# alter play (a new level layout, a rule change): speed work and look-only changes must keep
# the recorded files as they are. Review `git diff tests/golden` before committing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-golden}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBIRDCLAW_BENCH=OFF >/dev/null
cmake --build "$build" -j 8 --target birdclaw-headless test_golden
BIRDCLAW_RECORD_GOLDEN=1 "$build/tests/test_golden"
git status --short tests/golden
