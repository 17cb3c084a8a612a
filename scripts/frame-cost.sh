#!/usr/bin/env bash
# What a window frame of level 1 in play costs to draw, counted in instructions by valgrind:
# building the draw list and drawing it with cairo, over the 600 frames of the benchmark
# BM_WindowFrameOfALevel/iterations:600. Unlike time, the count is the same from run to run
# and from build to build of the same code (two builds of the same code were seen to differ
# in time by a tenth, from where their code lies): compare drawing changes with it, and
# their time in the window with scripts/measure.sh. With --play, the 1,200 frames of
# BM_WindowFrameOfPlay instead, where a shot is fired every two seconds as in the window
# that script measures.
# Usage: scripts/frame-cost.sh [--play] BUILD_DIR [OTHER_BUILD_DIR]   (Release builds)
set -euo pipefail
cd "$(dirname "$0")/.."
name=BM_WindowFrameOfALevel frames=600
if [ "${1:-}" = --play ]; then
  name=BM_WindowFrameOfPlay frames=1200
  shift
fi
[ $# -ge 1 ] && [ $# -le 2 ] || {
  echo "usage: scripts/frame-cost.sh [--play] BUILD_DIR [OTHER_BUILD_DIR]" >&2
  exit 1
}
command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cost() {
  local bench="$1/bench/birdclaw-bench" out="$tmp/$2.out"
  [ -x "$bench" ] || { echo "no $bench: build first (cmake --build $1)" >&2; exit 1; }
  # Only what drawing runs: the ticks between frames and the level's setting up are left out.
  valgrind --tool=callgrind --callgrind-out-file="$out" \
    --toggle-collect='bc::drawStage*' --toggle-collect='bc::CairoCanvas::take*' \
    "$bench" --benchmark_filter="$name/iterations:$frames\$" >/dev/null 2>&1
  callgrind_annotate "$out" 2>/dev/null | awk -v frames="$frames" -v build="$1" -v name="$name" '
    /PROGRAM TOTALS/ { gsub(",", "", $1); total = $1 + 0 }
    /memset/ && !memset { gsub(",", "", $1); memset = $1 }
    END {
      if (total == 0) {
        print build ": nothing counted (a build without " name "/iterations:" frames "?)" > "/dev/stderr"
        exit 1
      }
      printf "%.0f %.0f\n", total / frames, memset / frames
    }'
}

counts=()
for build in "$@"; do
  costs=$(cost "$build" "${#counts[@]}")
  read -r count memset <<<"$costs"
  printf '%s: %s instructions a frame (clearing memory: %s)\n' "$build" "$count" "$memset"
  counts+=("$count")
done
if [ ${#counts[@]} -eq 2 ]; then
  python3 -c "import sys; print(f'{sys.argv[1]} against {sys.argv[2]}: {int(sys.argv[3]) / int(sys.argv[4]):.3f}')" \
    "$1" "$2" "${counts[0]}" "${counts[1]}"
fi
