#!/usr/bin/env bash
# What the browser build and its tests need beyond the Debian packages: npm (when node came
# without it), and playwright-core and terser (which minifies the page's scripts) at the
# versions tests/web/package-lock.json pins.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v npm >/dev/null 2>&1; then
  # Not in the package list: where node came with its own npm, Debian's would conflict.
  echo "Installing: npm"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get install -y -qq npm
  else
    sudo apt-get install -y -qq npm
  fi
fi
same=$(node -p "const lock = require('./tests/web/package-lock.json').packages;
  ['playwright-core', 'terser'].every((p) => { try {
    return require('./tests/web/node_modules/' + p + '/package.json').version === lock['node_modules/' + p].version;
  } catch (e) { return false; } })")
if [ "$same" != "true" ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
