#!/usr/bin/env bash
# The committed bitmaps, icon and compiled-in pixel data are what
# tools/draw-resources/draw_resources.py draws: draws them afresh into a scratch folder and
# compares the bytes.
set -euo pipefail
cd "$(dirname "$0")/../.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 tools/draw-resources/draw_resources.py --out "$scratch"
status=0
cmp "$scratch/pixels.cpp" resources/pixels.cpp || status=1
diff -rq "$scratch/bitmaps" resources/bitmaps || status=1
[ $status -eq 0 ] || echo "resources/pixels.cpp or resources/bitmaps is not what the script draws"
exit $status
