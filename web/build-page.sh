#!/usr/bin/env bash
# Builds the page into web/dist/absentia.html once the engine is in
# web/build/absentia-engine.js (scripts/web.sh builds it, then calls this).
# npm ci runs only when web/node_modules is missing or older than the lockfile.
set -euo pipefail
web="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [[ ! -f "$web/node_modules/.package-lock.json" || "$web/package-lock.json" -nt "$web/node_modules/.package-lock.json" ]]; then
    # puppeteer-core never downloads a browser; the tests use Debian's chromium.
    (cd "$web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
node "$web/tools/assemble.mjs" "$@"
