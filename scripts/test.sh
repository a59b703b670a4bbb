#!/usr/bin/env bash
# Installs what is missing, builds Absentia with its tests and runs them all.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DABSENTIA_TESTS=ON >/dev/null
cmake --build "$root/build" -j "$(nproc)"
# absentia-cli alone with the portable extended type, which the grid test
# (cli.PortableExtendedGrid) compares with the x87 one command line by command line.
cmake -S "$root" -B "$root/build-portable-cli" -DCMAKE_BUILD_TYPE=Release -DABSENTIA_GUI=OFF -DABSENTIA_TESTS=OFF \
  -DABSENTIA_PORTABLE_EXTENDED=ON >/dev/null
cmake --build "$root/build-portable-cli" -j "$(nproc)" --target absentia-cli
# The browser edition, whose engine the web.engine tests compare with this
# build's absentia-cli.
bash "$root/scripts/web.sh"
cd "$root/build"
ctest --output-on-failure -j "$(nproc)"
