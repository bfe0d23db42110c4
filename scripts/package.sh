#!/usr/bin/env bash
# Builds the Debian package DIR/kelvo_<version>_amd64.deb: a Release build with Debian's
# hardening flags and without the tests, whose test step must still pass, packed by CPack.
#   scripts/package.sh [DIR]   (DIR: dist; the build goes to $KELVO_PACKAGE_BUILD or build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
out=$(realpath -m "${1:-dist}")
build=$(realpath -m "${KELVO_PACKAGE_BUILD:-build-package}")

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DKELVO_TESTS=OFF -DKELVO_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j "$(nproc)"
cmake --build "$build" --target test >/dev/null
(cd "$build" && cpack >/dev/null)

version=$(awk -F'"' '/^set\(CPACK_PACKAGE_VERSION /{print $2}' "$build/CPackConfig.cmake")
deb="kelvo_${version}_amd64.deb"
mkdir -p "$out"
cp "$build/$deb" "$out/$deb"
echo "$out/$deb"
