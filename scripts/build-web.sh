#!/usr/bin/env bash
# Builds the browser build into build-web/ (or the folder given): the page in site/ and
# the driver for node. Usage: scripts/build-web.sh [DIR] [cmake options ...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-web}
shift || true
# Debian's emscripten runs its JavaScript tools with node, whose modules Debian keeps here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Debian's cache is prebuilt and frozen: another one would need downloads.
unset EM_CACHE
# (emcmake says on standard error how it runs cmake: only cmake's own messages are kept.)
emcmake cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null \
  2> >(grep -v '^configure:' >&2 || true)
cmake --build "$dir" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
