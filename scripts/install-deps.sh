#!/usr/bin/env bash
# Installs the Debian 12 packages that the project needs: with "run", only what building and
# running the two programs needs; otherwise also what testing, fuzzing, benchmarking and
# packaging need. Installs only what is missing; running it again changes nothing.
#
#   scripts/install-deps.sh [run]
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config libxcb1-dev libedit-dev libfontconfig-dev
    # window
    qt6-base-dev qt6-base-dev-tools libgl-dev libvulkan-dev fonts-liberation
    qt6-wayland qt6-translations-l10n
)
[ "${1:-}" = run ] || packages+=(
    # tests, sanitizers and fuzzing
    libgtest-dev libgmock-dev clang libclang-rt-14-dev
    # system tests: a display, a window manager, a user's hands, ps for memory, man to
    # render the manual pages (neither is on a minimal system)
    xvfb xauth xdotool openbox x11-utils imagemagick xclip tesseract-ocr tesseract-ocr-rus
    procps man-db
    # benchmarks
    libbenchmark-dev libmuparser-dev libx11-dev
    # packaging (file for CPack's shlibdeps, binutils for strip), its checks, the installed
    # program, Wayland
    lintian desktop-file-utils appstream dpkg-dev python3 file binutils weston
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
