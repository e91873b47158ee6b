#!/usr/bin/env bash
# Installs what is missing, builds, and starts the calculator's window.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "start.sh: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
    exit 1
fi
scripts/install-deps.sh
scripts/build.sh
exec build/quillet
