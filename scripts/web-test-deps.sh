#!/usr/bin/env bash
# What the browser tests need beyond the Debian packages: npm (when node came without it)
# and playwright-core at the version tests/web/package-lock.json pins.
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
installed=$(node -p "try { require('./tests/web/node_modules/playwright-core/package.json').version } catch (e) { '' }")
pinned=$(node -p "require('./tests/web/package-lock.json').packages['node_modules/playwright-core'].version")
if [ "$installed" != "$pinned" ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
