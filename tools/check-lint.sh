#!/usr/bin/env bash
# Lints the page's scripts, its service worker, the browser tests and the
# web tools with ESLint's recommended rules (tools/web/eslint.config.mjs,
# ESLint pinned in tools/web/package.json): a name a file is not given
# fails as undefined.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v npm >/dev/null || tools/install-packages.sh /dev/null npm  # unless the machine's node came with it
(cd tools/web && npm ci --no-audit --no-fund --loglevel=error)
tools/web/node_modules/.bin/eslint --config tools/web/eslint.config.mjs platform/host/web tests/web tools/web
