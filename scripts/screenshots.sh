#!/usr/bin/env bash
# Regenerates docs/screenshots/ from scripted play: the headless driver plays a whole game
# with its scripted player (`autoplay`) and takes a `shot` of every screen; the window itself, under
# SDL's dummy video driver, takes the advert card and the rating dialog; a few seconds of the
# driver's own frames make the animated preview (preview.png).
# Usage: scripts/screenshots.sh BUILD_DIR        (./play --screenshots does this)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/screenshots.sh BUILD_DIR}
headless="$build/birdclaw-headless"
window="$build/birdclaw"
out=docs/screenshots
[ -x "$headless" ] || { echo "no $headless: build first" >&2; exit 1; }
command -v python3 >/dev/null || { echo "python3 is needed to steer the player" >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$headless" "$out" "$work" <<'PY'
import json, subprocess, sys

headless, out, work = sys.argv[1:4]


class Game:
    """The headless driver on a pipe; every command but dumps is kept for replays."""

    def __init__(self):
        self.p = subprocess.Popen([headless, "--seed", "7"], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True, bufsize=1)
        self.played = []

    def send(self, line):
        self.played.append(line)
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()

    def dump(self, path):
        self.p.stdin.write("dump " + path + "\n")
        self.p.stdin.flush()
        while True:
            line = self.p.stdout.readline()
            if not line:
                sys.exit("the driver ended early")
            if line.startswith("{") or line.startswith("null"):
                return json.loads(line)

    def shot(self, name):
        self.send("shot %s/%s.png" % (out, name))

    def close(self):
        self.p.stdin.close()
        if self.p.wait() != 0:
            sys.exit("the driver failed on a line; see above")


def child(clip, name):
    return next((c for c in clip.get("children", []) if c["name"] == name), None)


def board_frame(level, name):
    b = child(level, name)
    return b["frame"] if b else 1


# ---- a whole game: menu, level 1, a catch, level complete and market on the way; the
# victory when the player wins it. The driver's scripted player aims.
pending = {"menu", "level1", "catch", "level_complete", "market"}


def play_game():
    g = Game()
    g.send("random " + " ".join(["0.95"] * 600))  # boxes give their best points
    g.send("tick 30")
    if "menu" in pending:
        g.shot("menu")
        pending.discard("menu")
    g.send("click AppRoot/menustart/go")
    level_ticks = reeling = 0
    while True:
        z = g.dump("AppRoot/Zaidimas")
        frame = z["frame"]
        if frame == 24:
            g.send("tick 60")
            g.shot("victory")
            played = list(g.played)
            g.close()
            return played, True
        if frame % 2 == 0:
            market = frame // 2
            if "market" in pending:
                g.send("tick 12")
                g.send("over AppRoot/Zaidimas/turgus1/Kolba")
                g.send("tick 4")
                g.shot("market")
                g.send("out AppRoot/Zaidimas/turgus1/Kolba")
                pending.discard("market")
            g.send("click AppRoot/Zaidimas/turgus%d/button_2" % market)
            g.send("tick 2")
            continue
        number = (frame + 1) // 2
        level = g.dump("AppRoot/Zaidimas/Levelis%d" % number)
        if board_frame(level, "Lentele") > 1 or board_frame(level, "finalas") > 1:
            print("this player lost level %d with %d points" % (number, z["fields"]["Score"]))
            played = list(g.played)
            g.close()
            return played, False
        level_ticks += 1
        if "level1" in pending and level_ticks == 150:
            g.shot("level1")
            pending.discard("level1")
        if "catch" in pending and level["fields"].get("Traukia"):
            reeling += 1
            if reeling == 10:
                g.shot("catch")
                pending.discard("catch")
        if "level_complete" in pending and board_frame(level, "MadeIt") == 40:
            g.shot("level_complete")
            pending.discard("level_complete")
        g.send("autoplay 1")


played, won = play_game()

# ---- a thrifty game: the player stops catching once a level's goal is reached, and does
# not play level 12 at all, so it ends on the final board
g = Game()
g.send("tick 24")
g.send("click AppRoot/menustart/go")
for _ in range(40000):
    z = g.dump("AppRoot/Zaidimas")
    if z["frame"] % 2 == 0:
        g.send("click AppRoot/Zaidimas/turgus%d/button_2" % (z["frame"] // 2))
        g.send("tick 1")
        continue
    number = (z["frame"] + 1) // 2
    level = g.dump("AppRoot/Zaidimas/Levelis%d" % number)
    if board_frame(level, "finalas") == 45:
        g.shot("final_board")
        break
    score, goal = (int(child(level, n)["text"]) for n in ("Score", "Goal"))
    g.send("autoplay 1" if number < 12 and score < goal + 10 else "tick 1")
else:
    print("level 12 did not end on the final board")
g.close()

# ---- a game lost in level 1: the game-over board
g = Game()
g.send("tick 24")
g.send("click AppRoot/menustart/go")
for _ in range(2000):
    g.send("tick 1")
    level = g.dump("AppRoot/Zaidimas/Levelis1")
    if board_frame(level, "Lentele") == 45:
        g.shot("game_over")
        break
else:
    sys.exit("level 1 did not end on the game-over board")
g.close()

# ---- for the window: level 1 won, up to the first market (its advert card), and a game
# lost in level 1 (the rating dialog over the game-over board)
first_market = next((i for i, l in enumerate(played) if "turgus1/button_2" in l), None)
if first_market is not None:
    with open(work + "/advert.txt", "w") as f:
        for line in played[:first_market]:
            if not line.startswith(("shot", "over", "out")):
                f.write(line + "\n")
        f.write("tick 72\nshot %s/advert.png\n" % out)
with open(work + "/rating.txt", "w") as f:
    f.write("tick 24\nclick AppRoot/menustart/go\ntick 1600\nshot %s/rating.png\n" % out)
if not won:
    print("The player did not win the whole game: victory.png is left as it was.")
    open(work + "/incomplete", "w").close()
PY

if [ -x "$window" ]; then
  echo "Playing two games in the window at real speed (about a minute and a half)..."
  export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
  pids=()
  for s in advert rating; do
    if [ -f "$work/$s.txt" ]; then
      "$window" --seed 7 --script "$work/$s.txt" >/dev/null 2>&1 &
      pids+=($!)
    fi
  done
  for p in "${pids[@]}"; do wait "$p"; done
else
  echo "no $window: the overlays' screenshots are left as they were" >&2
fi
# ---- the animated preview at the top of README: three and a half seconds of level 1 as
# the scripted player plays it, a shot every other tick (12 a second), packed by
# scripts/preview.py
mkdir -p "$work/preview"
{
  echo "random $(printf '0.95 %.0s' $(seq 100))"
  echo "tick 30"
  echo "click AppRoot/menustart/go"
  echo "autoplay 50"
  for i in $(seq -w 1 42); do
    echo "autoplay 2"
    echo "shot $work/preview/f$i.png"
  done
} >"$work/preview.txt"
"$headless" --seed 7 --script "$work/preview.txt" >/dev/null
python3 scripts/preview.py "$out/preview.png" 12 "$work"/preview/f*.png

echo "Screenshots in $out/:"
ls "$out"
[ ! -f "$work/incomplete" ] || exit 3
