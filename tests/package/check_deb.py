#!/usr/bin/env python3
"""Checks a Debian package of the game, unpacked into a scratch root with dpkg -x: what the
desktop entry, the icon name and the AppStream metadata point to is there, the validators
pass, the package depends on what running needs and nothing to build with, and the
installed driver runs.

    check_deb.py --source DIR (--deb FILE | --build DIR)

With --build, the package is first made from that build folder with cpack."""
import argparse
import configparser
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
PROGRAM_DIRS = ["usr/games", "usr/bin"]

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
    return ok


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def program(root, name):
    for d in PROGRAM_DIRS:
        path = os.path.join(root, d, name)
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    return None


def check_entry(root, entry_path):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(entry_path)
    group = entry["Desktop Entry"]
    r = run(["desktop-file-validate", entry_path])
    check(r.returncode == 0 and not r.stdout.strip(), "desktop-file-validate: " + r.stdout)
    exe = group["Exec"].split()[0]
    check(program(root, os.path.basename(exe)) is not None,
          f"the entry's Exec {exe} is not in {' or '.join(PROGRAM_DIRS)}")
    return group["Icon"]


def check_icon(root, name):
    base = os.path.join(root, "usr/share/icons/hicolor")
    for size in ICON_SIZES:
        png = os.path.join(base, f"{size}x{size}/apps/{name}.png")
        if check(os.path.isfile(png), f"no {size}px icon {png}"):
            with open(png, "rb") as f:
                head = f.read(24)
            # A PNG's header holds its width and height.
            check(head[:8] == b"\x89PNG\r\n\x1a\n" and
                  int.from_bytes(head[16:20], "big") == size and
                  int.from_bytes(head[20:24], "big") == size,
                  f"{png} is not a {size}x{size} PNG")
    svg = os.path.join(base, f"scalable/apps/{name}.svg")
    if check(os.path.isfile(svg), f"no scalable icon {svg}"):
        check(ET.parse(svg).getroot().tag.endswith("svg"), f"{svg} is not an SVG")


def check_metainfo(root, source, entries, icon):
    files = glob.glob(os.path.join(root, "usr/share/metainfo/*.metainfo.xml"))
    if not check(len(files) == 1, f"one metainfo file expected, found {files}"):
        return
    r = run(["appstreamcli", "validate", "--no-net", files[0]])
    check(r.returncode == 0, "appstreamcli validate: " + r.stdout + r.stderr)
    component = ET.parse(files[0]).getroot()
    app_id = component.findtext("id")
    check(os.path.basename(files[0]) == f"{app_id}.metainfo.xml",
          f"metainfo file named after its id {app_id}")
    launchable = component.findtext("launchable")
    check(launchable in entries, f"launchable {launchable} is not among {entries}")
    check(component.findtext("icon") == icon, "metainfo's icon differs from the entry's")
    for binary in component.iter("binary"):
        check(program(root, binary.text) is not None, f"provided binary {binary.text} missing")
    images = [i.text for i in component.iter("image")]
    check(len(images) > 0, "no screenshots")
    for url in images:
        picture = os.path.join(source, "docs/screenshots", url.rsplit("/", 1)[-1])
        check(os.path.isfile(picture), f"screenshot {url} has no {picture}")
    check(component.find("releases/release").get("version") == version(source),
          "the release in the metadata is not the project's version")


def version(source):
    with open(os.path.join(source, "CMakeLists.txt")) as f:
        for line in f:
            if line.startswith("project(birdclaw VERSION"):
                return line.split()[2]
    return None


def check_control(deb):
    depends = run(["dpkg-deb", "-f", deb, "Depends"]).stdout
    names = [d.split()[0] for d in depends.replace("|", ",").split(",") if d.strip()]
    for needed in ["libsdl2-2.0-0", "libcairo2", "fonts-dejavu-core", "xdg-utils"]:
        check(needed in names, f"does not depend on {needed}: {depends}")
    check(not [n for n in names if n.endswith("-dev")], f"depends on a build package: {depends}")


def check_deb(deb, source):
    root = tempfile.mkdtemp(prefix="birdclaw-deb-")
    try:
        r = run(["dpkg", "-x", deb, root])
        if not check(r.returncode == 0, "dpkg -x: " + r.stderr):
            return
        check_control(deb)
        apps = os.path.join(root, "usr/share/applications")
        entries = sorted(os.listdir(apps)) if os.path.isdir(apps) else []
        if check(len(entries) == 1, f"one desktop entry expected, found {entries}"):
            icon = check_entry(root, os.path.join(apps, entries[0]))
            check_icon(root, icon)
            check_metainfo(root, source, entries, icon)
        for name in ["birdclaw", "birdclaw-headless"]:
            check(program(root, name) is not None, f"no program {name}")
            check(os.path.isfile(os.path.join(root, f"usr/share/man/man6/{name}.6.gz")),
                  f"no man page for {name}")
        for doc in ["copyright", "changelog.gz"]:
            check(os.path.isfile(os.path.join(root, "usr/share/doc/birdclaw", doc)),
                  f"no {doc} in the package's doc folder")
        driver = program(root, "birdclaw-headless")
        if driver:
            r = run([driver, "--version"])
            check(r.stdout == f"birdclaw-headless {version(source)}\n",
                  f"the installed driver says {r.stdout!r}")
        if shutil.which("lintian"):
            r = run(["lintian", "--fail-on", "error", deb])
            check(r.returncode == 0, "lintian: " + r.stdout + r.stderr)
    finally:
        shutil.rmtree(root, ignore_errors=True)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--source", required=True)
    p.add_argument("--deb")
    p.add_argument("--build")
    a = p.parse_args()
    work = None
    deb = a.deb
    try:
        if a.build:
            work = tempfile.mkdtemp(prefix="birdclaw-cpack-")
            r = run(["cpack", "-G", "DEB", "--config",
                     os.path.join(a.build, "CPackConfig.cmake"), "-B", work])
            if r.returncode != 0:
                print(r.stdout + r.stderr)
                return 1
            debs = glob.glob(os.path.join(work, "*.deb"))
            if len(debs) != 1:
                print(f"cpack made {debs}")
                return 1
            deb = debs[0]
        check_deb(deb, a.source)
    finally:
        if work:
            shutil.rmtree(work, ignore_errors=True)
    for f in failures:
        print("FAIL:", f)
    if not failures:
        print("package checked:", os.path.basename(deb))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
