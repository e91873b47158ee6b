#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and widget tests, the
# system tests of the built program, the package's checks and the installed program's tests,
# the unit and widget tests under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

echo "== build and test (warnings are errors)"
scripts/build.sh -DQUILLET_WERROR=ON
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== system tests (the built program under Xvfb and openbox, driven by xdotool)"
bash tests/system/run.sh build/quillet

echo "== the package: built, checked, installed into a root-owned prefix and started"
deb=$(QUILLET_JOBS=$jobs bash scripts/package.sh | tail -n 1)
bash tests/packaging/check_package.sh "$deb"
if [ "$(id -u)" = 0 ]; then
    bash tests/system/installed.sh "$deb"
else
    echo "(the installed program's tests need root: skipped)"
fi

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DQUILLET_SANITIZE=ON -DQUILLET_BENCH=OFF \
    -DQUILLET_WERROR=ON >/dev/null
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzzing (${QUILLET_FUZZ_SECONDS:=60} s)"
scripts/fuzz.sh "$QUILLET_FUZZ_SECONDS"

echo "== all tests passed"
