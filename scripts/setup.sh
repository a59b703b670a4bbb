#!/usr/bin/env bash
# Installs the Debian 12 packages Absentia needs to build, test and run,
# the browser edition's included; with --fuzz, also the clang toolchain of
# the fuzzers (scripts/fuzz.sh); with --web, only what the browser edition
# needs (scripts/web.sh).
# Safe to run again: only missing packages are installed.
set -euo pipefail

# Qt Charts' CMake package needs Qt OpenGL's, which qt6-charts-dev leaves out.
# xdotool and poppler-utils are for looking at the windows and the printed
# reports as a user would (keys and clicks on Xvfb, PDFs as pictures, their
# fonts and text).
PACKAGES=(
  g++ cmake make pkgconf
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
  libcli11-dev nlohmann-json3-dev locales
  fonts-liberation2 fonts-dejavu-core fontconfig
  xvfb xauth x11-apps imagemagick openbox x11-utils xdotool poppler-utils
  # The Debian package (scripts/package.sh) and its test: the packaging and
  # checking tools, the icon renderer, the manual page reader.
  dpkg-dev file lintian desktop-file-utils appstream shared-mime-info librsvg2-bin
  groff-base man-db
  # The browser edition's tests and benchmark drive Debian's headless Chromium.
  chromium
)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The browser edition: emscripten compiles the calculations to WebAssembly,
# with the headers of CLI11 and nlohmann-json; Node.js runs its tests and
# npm the page's build. A machine that already has a node (another
# distribution's) keeps it.
WEB_PACKAGES=(cmake make emscripten libcli11-dev nlohmann-json3-dev)
if ! command -v node >/dev/null; then WEB_PACKAGES+=(nodejs); fi
if ! command -v npm >/dev/null; then WEB_PACKAGES+=(npm); fi
PACKAGES+=("${WEB_PACKAGES[@]}")
if [ "${1:-}" = "--fuzz" ]; then PACKAGES+=("${FUZZ_PACKAGES[@]}"); fi
if [ "${1:-}" = "--web" ]; then PACKAGES=("${WEB_PACKAGES[@]}"); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then SUDO=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another install on the same machine holds dpkg's lock for a while: wait for it.
APT=(apt-get -o DPkg::Lock::Timeout=900)
"${SUDO[@]}" "${APT[@]}" update -qq
"${SUDO[@]}" "${APT[@]}" install -y -qq --no-install-recommends "${missing[@]}"
