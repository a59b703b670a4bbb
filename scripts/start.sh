#!/usr/bin/env bash
# Installs what is missing, builds Absentia in Release and starts the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j "$(nproc)"
program="$root/build/Absentia/absentia"
if [ ! -x "$program" ]; then
  echo "Built: $(ls "$root"/build/absentia-cli/absentia-cli 2>/dev/null || true)"
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No desktop display found. Built $program; start it on a desktop, or under Xvfb with:"
  echo "  xvfb-run -a $program"
  exit 0
fi
exec "$program" "$@"
