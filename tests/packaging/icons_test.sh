#!/usr/bin/env bash
# The committed icons are what tools/draw-resources/draw_icons.py draws: draws them afresh
# into a scratch folder and compares the bytes.
set -euo pipefail
cd "$(dirname "$0")/../.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 tools/draw-resources/draw_icons.py --out "$scratch"
diff -rq "$scratch" data/icons || { echo "data/icons is not what the script draws"; exit 1; }
