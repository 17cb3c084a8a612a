#!/usr/bin/env python3
"""The driver built for node gives byte-identical output to the native one.

usage: same_output.py NATIVE_DRIVER NODE_DRIVER_JS SCENARIO_DIR
Runs every scenario script and a few whole games by autoplay (with a dump of the whole
display every ten seconds of play) through both, and compares standard output, standard
error and the exit status.
"""
import os
import subprocess
import sys
import tempfile


def run(cmd, script):
    p = subprocess.run(cmd + ["--script", script], capture_output=True, timeout=600)
    return p.returncode, p.stdout, p.stderr


def main():
    native, node_js, scenarios = sys.argv[1:4]
    options = ["--cpu", "x86_64"]
    cases = []
    for name in sorted(os.listdir(scenarios)):
        if name.endswith(".txt"):
            cases.append((name, os.path.join(scenarios, name), "7"))
    tmp = tempfile.mkdtemp(prefix="birdclaw-same-")
    game = os.path.join(tmp, "whole_game.txt")
    with open(game, "w") as f:
        f.write("".join("autoplay 240\ndump\n" for _ in range(100)))
    for seed in ("1", "7", "2024"):
        cases.append((f"whole game, seed {seed}", game, seed))
    errors = os.path.join(tmp, "errors.txt")
    with open(errors, "w") as f:
        f.write("tick 2\nclick AppRoot/nothing/here\n")
    cases.append(("a line that cannot be run", errors, "7"))
    shot = os.path.join(tmp, "shot.txt")
    with open(shot, "w") as f:
        f.write("tick 1\nshot " + os.path.join(tmp, "x.png") + "\n")

    failed = 0
    for label, script, seed in cases:
        a = run([native, "--seed", seed] + options, script)
        b = run(["node", node_js, "--seed", seed] + options, script)
        if a == b:
            print(f"same: {label} ({len(a[1])} bytes of output, exit {a[0]})")
            continue
        failed += 1
        print(f"DIFFERENT: {label}: exit {a[0]} vs {b[0]}")
        for i, (x, y) in enumerate(zip(a[1].splitlines(), b[1].splitlines())):
            if x != y:
                print(f"  first different line {i + 1}:\n  native {x[:300]!r}\n  node   {y[:300]!r}")
                break
        if a[2] != b[2]:
            print(f"  stderr native {a[2][:300]!r}\n  stderr node   {b[2][:300]!r}")

    # Pictures need cairo, which the node build has not: it says so.
    code, _, err = run(["node", node_js] + options, shot)
    if code != 2 or b"no picture writer" not in err:
        failed += 1
        print(f"shot in node: expected a clear refusal, got exit {code}, {err[:200]!r}")
    else:
        print("shot in node: refused with " + err.decode().strip())
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
