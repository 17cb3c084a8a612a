#!/usr/bin/env bash
# Installs the Debian packages of the lists scripts/packages/NAME.txt that are missing.
# Usage: scripts/ensure-deps.sh NAME...        (no NAME: every list)
#   play   building and playing the window and the headless driver
#   test   tests, benchmarks, package checks
#   web    the browser build
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=()
if [ $# -eq 0 ]; then
  lists=("$here"/packages/*.txt)
else
  for name in "$@"; do
    f="$here/packages/$name.txt"
    [ -f "$f" ] || { echo "ensure-deps: no package list '$name' (scripts/packages/$name.txt)" >&2; exit 2; }
    lists+=("$f")
  done
fi
mapfile -t wanted < <(sed -e 's/#.*//' -e 's/\s//g' "${lists[@]}" | grep -v '^$' | sort -u)
[ ${#wanted[@]} -eq 0 ] && exit 0
# One dpkg-query for all of them keeps a start with nothing missing quick.
mapfile -t installed < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${wanted[@]}" 2>/dev/null |
  awk '$1 == "ii" { sub(/:.*/, "", $2); print $2 }')
missing=()
for p in "${wanted[@]}"; do
  found=0
  for q in "${installed[@]}"; do [ "$p" = "$q" ] && { found=1; break; }; done
  [ $found -eq 1 ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
# Another apt run holding the lock is waited for rather than failed on.
apt=(apt-get -qq -o DPkg::Lock::Timeout=600)
if [ "$(id -u)" -eq 0 ]; then
  "${apt[@]}" update && DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo "${apt[@]}" update && sudo DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y "${missing[@]}"
else
  echo "Cannot install packages (not root, no sudo). Run:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
