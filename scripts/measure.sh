#!/usr/bin/env bash
# Measures the window while level 1 plays, under Xvfb with SDL's software renderer:
# the time to the first frame, CPU use in % of one core, and peak memory.
# Usage: scripts/measure.sh [BUILD_DIR] [SECONDS]   (defaults: build, 20)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-20}
bin="$build/birdclaw"
[ -x "$bin" ] || { echo "no $bin: build first (cmake --build $build)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (apt-get install xvfb)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Go, the goal banner, then a shot every two seconds for the rest of the time.
{
  echo "tick 24"
  echo "click AppRoot/menustart/go"
  ticks=$(( seconds * 24 - 24 ))
  while [ "$ticks" -gt 0 ]; do
    echo "tick 48"
    echo "key Down"
    ticks=$(( ticks - 48 ))
  done
} > "$tmp/play.txt"

xvfb-run -a -s '-screen 0 1280x800x24' \
  env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy \
  /usr/bin/time -f '%U %S %e %M' -o "$tmp/time" \
  "$bin" --seed 7 --report-timing --script "$tmp/play.txt" >"$tmp/out" 2>"$tmp/err" || {
    cat "$tmp/err" >&2
    exit 1
  }
read -r user sys elapsed peak_kb < "$tmp/time"
grep -h 'first frame' "$tmp/err" || true
awk -v u="$user" -v s="$sys" -v e="$elapsed" -v m="$peak_kb" 'BEGIN {
  printf "played %.1f s: CPU %.1f %% of one core, peak memory %.1f MB\n", e, (u + s) / e * 100, m / 1024
}'
