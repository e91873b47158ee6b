#!/usr/bin/env bash
# Builds the Debian package quillet-rv: a Release build without tests and benchmarks in
# build-deb/, compiled with Debian's hardening flags, installed under /usr and packed by
# CPack; the package lands in build/ as quillet-rv_<version>_<arch>.deb, whose path it
# prints. QUILLET_JOBS sets the build's parallel jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DQUILLET_TESTS=OFF -DQUILLET_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-deb --parallel "${QUILLET_JOBS:-$(nproc)}"
rm -f build-deb/*.deb
(cd build-deb && cpack -G DEB >/dev/null)

mkdir -p build
deb=$(find build-deb -maxdepth 1 -name 'quillet-rv_*.deb')
mv "$deb" build/
echo "build/${deb##*/}"
