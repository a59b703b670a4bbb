#!/usr/bin/env bash
# Builds the Debian package absentia_<version>_amd64.deb into the root of the
# clone: installs what is missing, builds Absentia in Release with Debian's
# hardening flags in build-package/ (without the tests) and packs it with
# CPack. Install it with: sudo apt install ./absentia_<version>_amd64.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build-package"
# Debian's build flags (fortified functions, stack protector, read-only
# relocations); the Release flags that follow them keep their optimisation.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DABSENTIA_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/package/absentia_*.deb
(cd "$build" && cpack -B "$build/package")
for deb in "$build"/package/absentia_*.deb; do
  cp "$deb" "$root/"
  echo "Built $root/$(basename "$deb")"
done
