#!/usr/bin/env bash
# Builds Absentia's browser edition: installs what is missing
# (scripts/setup.sh --web), compiles the calculations and absentia-cli's
# command table to WebAssembly in build-web, copies the engine to
# web/build/absentia-engine.js, then assembles the page with
# web/build-page.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh" --web
# Debian's emscripten finds its JavaScript tools (acorn, ...) here.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$root" -B "$root/build-web" -DCMAKE_BUILD_TYPE=Release -DABSENTIA_GUI=OFF -DABSENTIA_TESTS=OFF \
  >/dev/null
cmake --build "$root/build-web" -j "$(nproc)" --target absentia-engine
mkdir -p "$root/web/build"
cp "$root/build-web/web/engine/absentia-engine.js" "$root/web/build/absentia-engine.js"
if [ -f "$root/web/build-page.sh" ]; then bash "$root/web/build-page.sh"; fi
