#!/usr/bin/env bash
# Installs the Debian packages of scripts/debian-packages.txt that are missing.
# Usage: scripts/ensure-deps.sh [NAME ...]: the packages of scripts/packages/NAME.txt too
# (a NAME without a list is a package).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wanted=$(grep -v '^\s*#' "$here/debian-packages.txt" | grep -v '^\s*$')
for name in "$@"; do
  if [ -f "$here/packages/$name.txt" ]; then
    wanted="$wanted $(grep -v '^\s*#' "$here/packages/$name.txt" | grep -v '^\s*$')"
  else
    wanted="$wanted $name"
  fi
done
missing=()
for p in $wanted; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "Cannot install packages (not root, no sudo). Run:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
