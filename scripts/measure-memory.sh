#!/usr/bin/env bash
# Measures the headless driver's memory over a long session: GAMES short games (Go, the
# first level runs out, Again), its resident size read after 10 games and after the last,
# and the most it ever held (the art's library and the stage make most of it). A driver
# that keeps nothing per game ends within 1 MB of where it stood after 10.
# Usage: scripts/measure-memory.sh [BUILD_DIR] [GAMES]   (defaults: build, 1000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
games=${2:-1000}
bin="$build/birdclaw-headless"
[ -x "$bin" ] || { echo "no $bin: build first (cmake --build $build)" >&2; exit 1; }
python3 - "$bin" "$games" <<'PY'
import subprocess, sys, threading
binary, games = sys.argv[1], int(sys.argv[2])
p = subprocess.Popen([binary, "--seed", "7"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                     text=True, bufsize=1)
game = ("click AppRoot/menustart/go\ntick 1500\n"
        "click AppRoot/Zaidimas/Levelis1/Lentele/asd/Again\ntick\n")

answered = threading.Semaphore(0)

def drain():
    # Output is read all the time, so the driver never waits on a full pipe.
    for line in p.stdout:
        if line.startswith("{"):
            answered.release()

threading.Thread(target=drain, daemon=True).start()

def status_kb(*keys):
    # A dump is answered only after every line before it ran, so the sizes are read then.
    p.stdin.write("dump AppRoot/menustart\n")
    p.stdin.flush()
    answered.acquire()
    found = {}
    with open(f"/proc/{p.pid}/status") as f:
        for line in f:
            key = line.split(":")[0]
            if key in keys:
                found[key] = int(line.split()[1])
    return [found[k] for k in keys]

at = {}
for n in range(1, games + 1):
    p.stdin.write(game)
    if n in (10, games):
        at[n], peak = status_kb("VmRSS", "VmHWM")
p.stdin.close()
p.wait()
grew = (at[games] - at[10]) / 1024
print(f"resident after 10 games: {at[10] / 1024:.1f} MB, after {games}: "
      f"{at[games] / 1024:.1f} MB, grew {grew:+.2f} MB; peak {peak / 1024:.1f} MB")
sys.exit(0 if grew < 1 else 1)
PY
