#!/usr/bin/env bash
# Builds the Debian package: a Release build with Debian's hardening flags in
# build-package/, the programs in /usr/games, then cpack -G DEB, lintian and the
# package check. Prints where the package is.
#   scripts/package.sh            then: sudo apt install ./build-package/birdclaw_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh play test
dir=build-package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
# CMake reads CXXFLAGS and LDFLAGS but not CPPFLAGS (which holds _FORTIFY_SOURCE).
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DBIRDCLAW_TESTS=OFF -DBIRDCLAW_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DBIRDCLAW_INSTALL_BINDIR=games >/dev/null
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
rm -f "$dir"/birdclaw_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/birdclaw_*.deb)
lintian --fail-on error "$deb"
python3 tests/package/check_deb.py --source . --deb "$deb" >/dev/null
echo "$deb ($(du -k "$deb" | cut -f1) KiB)"
