#!/usr/bin/env bash
# The committed icons are what tools/draw-resources/draw_icons.py draws: draws them afresh
# into a scratch folder and compares the bytes.
set -euo pipefail
cd "$(dirname "$0")/../.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 tools/draw-resources/draw_icons.py --out "$scratch"
status=0
for drawn in "$scratch"/*.png; do
    committed=data/icons/${drawn##*/}
    cmp -s "$drawn" "$committed" || { echo "$committed differs from what the script draws"; status=1; }
done
[ "$(ls data/icons/*.png | wc -l)" -eq "$(ls "$scratch"/*.png | wc -l)" ] ||
    { echo "data/icons holds icons that the script does not draw"; status=1; }
exit $status
