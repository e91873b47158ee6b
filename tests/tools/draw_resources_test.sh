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
for drawn in "$scratch"/pixels.cpp "$scratch"/bitmaps/*; do
    committed=resources/${drawn#"$scratch"/}
    cmp -s "$drawn" "$committed" || { echo "$committed differs from what the script draws"; status=1; }
done
[ "$(ls resources/bitmaps | wc -l)" -eq "$(ls "$scratch"/bitmaps | wc -l)" ] ||
    { echo "resources/bitmaps holds files that the script does not draw"; status=1; }
exit $status
