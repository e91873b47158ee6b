#!/usr/bin/env bash
# Installs what building and running the window needs, builds the two programs (no tests, no
# benchmarks), and starts the calculator's window.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "start.sh: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
    exit 1
fi
scripts/install-deps.sh run
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLET_TESTS=OFF \
    -DQUILLET_BENCH=OFF >/dev/null
cmake --build build-run --target quillet quillet-eval
exec build-run/quillet
