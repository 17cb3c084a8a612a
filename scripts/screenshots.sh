#!/usr/bin/env bash
# Regenerates docs/screenshots/ from scripted play: the headless driver plays a whole game
# with a simple aiming player and takes a `shot` of every screen; the window itself, under
# SDL's dummy video driver, takes the advert card and the rating dialog.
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
import json, math, subprocess, sys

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


def value(item):
    kind = item["fields"]["Kas"]
    if kind == "Deze":
        return 90  # the boxes' draws are forced to the best reward
    if kind in ("Medis", "Kitka"):
        return 0
    return item["fields"]["Kaina"]


def live_items(level):
    for it in level["children"]:
        f = it.get("fields", {})
        if it["name"].startswith("P") and "Kas" in f:
            if it["currentLabel"] != "tuscia" and not f["arPagauta"]:
                yield it


def claw_state(level):
    claw = child(level, "Gaudytojas")
    if claw is None:
        return None
    return claw, claw["x"], claw["y"], child(claw, "Sniuras")["rotation"]


def angle_aim(level):
    """Fire when the rope points at an item worth having and no tree or junk is in the way."""
    state = claw_state(level)
    if state is None or state[0]["frame"] != 1:
        return False
    _, px, py, rot = state
    r = math.radians(rot)
    dx, dy = -math.sin(r), math.cos(r)
    target, nearest = False, None
    for it in live_items(level):
        ox, oy = it["x"] - px, it["y"] - py
        theta = math.degrees(math.atan2(-ox, oy))
        if value(it) >= 10 and abs(theta - rot) < 2.0:
            target = True
        along, across = ox * dx + oy * dy, abs(ox * dy - oy * dx)
        if along > 0 and across < 22 and (nearest is None or along < nearest[0]):
            nearest = (along, it)
    if nearest and nearest[1]["fields"]["Kas"] in ("Medis", "Kitka"):
        return False
    return target


def box_of(it):
    vista = child(it, "vista")
    return (vista and vista.get("bounds")) or it.get("bounds")


def ray_box(px, py, dx, dy, b):
    """How far along the ray it enters the box, or None."""
    t0, t1 = 0.0, 1e9
    for p, d, lo, hi in ((px, dx, b[0], b[2]), (py, dy, b[1], b[3])):
        if abs(d) < 1e-12:
            if p < lo or p > hi:
                return None
        else:
            a, c = sorted(((lo - p) / d, (hi - p) / d))
            t0, t1 = max(t0, a), min(t1, c)
            if t0 > t1:
                return None
    return t0


def first_hit(items, px, py, rot):
    r = math.radians(rot)
    dx, dy = -math.sin(r), math.cos(r)
    best = None
    for it in items:
        b = box_of(it)
        t = b and ray_box(px, py, dx, dy, b)
        if t is not None and (best is None or t < best[0]):
            best = (t, it)
    return best


def pay_rate(hit):
    """Points per tick of a catch: out at 30 pixels a tick, back at the item's speed."""
    t, it = hit
    speed, v = abs(it["fields"]["greitis"]), value(it)
    if speed == 0 or v <= 0:
        return 0.0
    return v / (max(t - 100, 0) / 30.0 + t / speed + 3)


class RayAim:
    """Fire when the first item the rope would meet pays about as well as the best one in
    reach; the reach is the swing seen so far in the level."""

    def __init__(self):
        self.level, self.lo, self.hi = None, 0.0, 0.0

    def __call__(self, level):
        state = claw_state(level)
        if state is None:
            return False
        claw, px, py, rot = state
        if claw["frame"] != 1:
            return False
        if level["name"] != self.level:
            self.level, self.lo, self.hi = level["name"], rot, rot
        self.lo, self.hi = min(self.lo, rot), max(self.hi, rot)
        items = list(live_items(level))
        best = 0.0
        for it in items:
            b = box_of(it)
            if not b:
                continue
            theta = math.degrees(math.atan2(-((b[0] + b[2]) / 2 - px), (b[1] + b[3]) / 2 - py))
            if not self.lo - 2 <= theta <= self.hi + 2:
                continue
            h = first_hit(items, px, py, theta)
            if h and h[1] is it:
                best = max(best, pay_rate(h))
        h = first_hit(items, px, py, rot)
        return bool(h) and best > 0 and pay_rate(h) >= 0.75 * best


def board_frame(level, name):
    b = child(level, name)
    return b["frame"] if b else 1


# ---- a whole game: menu, level 1, a catch, level complete and market on the way; the
# victory when the player wins it. Each way of aiming is tried until one wins.
pending = {"menu", "level1", "catch", "level_complete", "market"}


def play_game(aim):
    g = Game()
    g.send("random " + " ".join(["0.95"] * 600))
    g.send("tick 30")
    if "menu" in pending:
        g.shot("menu")
        pending.discard("menu")
    g.send("click AppRoot/menustart/go")
    level_ticks = reeling = 0
    market11 = None
    while True:
        z = g.dump("AppRoot/Zaidimas")
        frame = z["frame"]
        if frame == 24:
            g.send("tick 60")
            g.shot("victory")
            played = list(g.played)
            g.close()
            return played, market11, True
        if frame % 2 == 0:
            market = frame // 2
            if market == 11:
                market11 = len(g.played)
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
            return played, market11, False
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
        if aim(level):
            g.send("key Down")
        g.send("tick 1")


for aim in (RayAim(), angle_aim):
    played, market11, won = play_game(aim)
    if won:
        break

# ---- the same game up to market 11, where everything is bought; level 12 then falls
# short of its goal: the final board
if won:
    g = Game()
    for line in played[:market11]:
        if not line.startswith("shot"):
            g.send(line)
    for good in ("Pasaga", "Kolba", "Kiausis", "Sienas"):
        g.send("click AppRoot/Zaidimas/turgus11/" + good)
    g.send("click AppRoot/Zaidimas/turgus11/button_2")
    for _ in range(2000):
        g.send("tick 1")
        level = g.dump("AppRoot/Zaidimas/Levelis12")
        if level and board_frame(level, "finalas") == 45:
            g.shot("final_board")
            break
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
    print("No player won the whole game: victory.png and final_board.png are left as they were.")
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
echo "Screenshots in $out/:"
ls "$out"
[ ! -f "$work/incomplete" ] || exit 3
