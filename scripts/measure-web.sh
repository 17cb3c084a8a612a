#!/usr/bin/env bash
# Measures the browser build against its budgets: the gzip size of everything the page
# loads, navigation to the first frame (cold), main-thread time per frame in steady play
# on a 844x390 phone at three device pixels a pixel, and the JS heap.
# Usage: scripts/measure-web.sh   (builds build-web/ first)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh web
scripts/web-test-deps.sh
scripts/build-web.sh build-web >/dev/null
exec node tests/web/measure.mjs build-web/site
