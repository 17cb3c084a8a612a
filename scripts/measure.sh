#!/usr/bin/env bash
# Prints the speed and memory figures of the game in one table: the rules' cost (level 2's
# tick, headless ticks a second, a whole autoplayed game), drawing (the first frame after a
# screen change: on a first visit, after frames that spent their spare time on the next
# screens' text as the window's do, and the same with nothing made ahead; on a return; a
# full redraw at 1920x1080), and the window while level 1 plays under Xvfb with SDL's
# software renderer (CPU against a bare SDL window presenting 60 frames a second in the same
# conditions, peak memory); with --test also how long ./test takes. The window and the bare
# window run in turn, PAIRS times (--pairs, default 3): one run of either varies by a fifth
# or more on a shared machine, so the window's rows give the median of the pairs and their
# range.
# Usage: scripts/measure.sh [BUILD_DIR] [SECONDS] [--test] [--pairs N]   (defaults: build, 20)
# BUILD_DIR should be a Release build (cmake -DCMAKE_BUILD_TYPE=Release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
seconds=20
with_test=0
pairs=3
positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    --test) with_test=1 ;;
    --pairs) pairs=${2:?--pairs needs a count}; shift ;;
    *) positional+=("$1") ;;
  esac
  shift
done
[[ "$pairs" =~ ^[1-9][0-9]*$ ]] || { echo "--pairs needs a count of 1 or more" >&2; exit 1; }
[ ${#positional[@]} -gt 0 ] && build=${positional[0]}
[ ${#positional[@]} -gt 1 ] && seconds=${positional[1]}
for bin in birdclaw birdclaw-bare-window bench/birdclaw-bench; do
  [ -x "$build/$bin" ] || { echo "no $build/$bin: build first (cmake --build $build)" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (apt-get install xvfb)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$build/bench/birdclaw-bench" --benchmark_format=json \
  --benchmark_filter='TickOfLevel2|TickOfALevelInPlay|WholeGameByAutoplay|FirstFrameAfterScreenChange|FirstFrameAfterScreenChangeNothingAhead|FirstFrameOnReturnToAScreen|FullRedrawAt1080p' \
  > "$tmp/bench.json" 2>/dev/null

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

# Both windows in one X server, in turn, so they see the same conditions.
xvfb-run -a -s '-screen 0 1280x800x24' \
  env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy \
  bash -c '
    for i in $(seq "$4"); do
      /usr/bin/time -f "%U %S %e %M" -o "$1/game.$i.time" "$2/birdclaw" --seed 7 \
        --report-timing --script "$1/play.txt" >"$1/out" 2>"$1/err" || { cat "$1/err" >&2; exit 1; }
      /usr/bin/time -f "%U %S %e %M" -o "$1/bare.$i.time" "$2/birdclaw-bare-window" "$3" \
        >/dev/null 2>&1
    done
  ' measure "$tmp" "$build" "$seconds" "$pairs"

test_seconds=""
if [ "$with_test" = 1 ]; then
  start=$(date +%s%N)
  ./test >"$tmp/test.log" 2>&1 || { tail -20 "$tmp/test.log" >&2; exit 1; }
  test_seconds=$(( ($(date +%s%N) - start) / 1000000000 ))
fi

python3 - "$tmp" "$test_seconds" "$pairs" <<'PY'
import json, statistics, sys
tmp, test_seconds, pairs = sys.argv[1], sys.argv[2], int(sys.argv[3])
bench = {b["name"].split("/")[0]: b for b in json.load(open(f"{tmp}/bench.json"))["benchmarks"]}
def cpu(name, unit):
    b = bench[name]
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1}[b["time_unit"]]
    return b["cpu_time"] * scale / {"us": 1e-6, "ms": 1e-3}[unit]
def usage(name):
    user, sys_, elapsed, peak = open(f"{tmp}/{name}.time").read().split()
    return (float(user) + float(sys_)) / float(elapsed), int(peak) / 1024
def spread(values, fmt, unit):
    mid = fmt.format(statistics.median(values)) + unit
    if len(values) == 1:
        return mid
    return f"{mid} ({fmt.format(min(values))}-{fmt.format(max(values))})"
runs = [(usage(f"game.{i}"), usage(f"bare.{i}")) for i in range(1, pairs + 1)]
ratios = [game[0] / bare[0] for game, bare in runs]
game_cpu = statistics.median(game[0] for game, _ in runs)
bare_cpu = statistics.median(bare[0] for _, bare in runs)
peaks = [game[1] for game, _ in runs]
rows = [
    ("one tick of level 2 in play (22 items)", f"{cpu('BM_TickOfLevel2', 'us'):.2f} us", "1 us"),
    ("headless ticks a second, level 1 in play",
     f"{1 / (cpu('BM_TickOfALevelInPlay', 'us') * 1e-6):,.0f}", "1,000,000"),
    ("a whole 12-level game by autoplay", f"{cpu('BM_WholeGameByAutoplay', 'ms'):.0f} ms", "30 ms"),
    ("first frame after a screen change, 800x480",
     f"{cpu('BM_FirstFrameAfterScreenChange', 'ms'):.2f} ms", "2 ms"),
    ("the same with nothing made ahead in spare time",
     f"{cpu('BM_FirstFrameAfterScreenChangeNothingAhead', 'ms'):.2f} ms", "-"),
    ("the same on a return to a screen shown before",
     f"{cpu('BM_FirstFrameOnReturnToAScreen', 'ms'):.2f} ms", "2 ms"),
    ("full redraw at 1920x1080", f"{cpu('BM_FullRedrawAt1080p', 'ms'):.2f} ms", "3 ms"),
    ("window CPU against a bare SDL window at 60 fps",
     f"{spread(ratios, '{:.2f}', 'x')}, {game_cpu * 100:.1f} % vs {bare_cpu * 100:.1f} % of a core",
     "1.5x"),
    ("peak memory of the window", f"{spread(peaks, '{:.1f}', ' MB')}", "25 MB"),
]
if test_seconds:
    rows.append(("./test", f"{float(test_seconds):.0f} s", "60 s"))
w = max(len(r[0]) for r in rows)
v = max(len(r[1]) for r in rows)
print(f"| {'figure'.ljust(w)} | {'measured'.ljust(v)} | target |")
print(f"|{'-' * (w + 2)}|{'-' * (v + 2)}|--------|")
for name, value, target in rows:
    print(f"| {name.ljust(w)} | {value.ljust(v)} | {target} |")
PY
grep -h 'first frame\|frames shown' "$tmp/err" || true
