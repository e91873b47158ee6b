#!/usr/bin/env bash
# Checks a built quillet-rv Debian package: lintian finds no error (its warnings are shown),
# the desktop entry and the AppStream metainfo inside it validate, the manual pages render
# without warnings, and the package holds every file a desktop install needs, each named
# after the one application id. Exits 1 when any check fails, naming each failure.
#
#   tests/packaging/check_package.sh build/quillet-rv_<version>_<arch>.deb
set -euo pipefail
deb=${1:?usage: check_package.sh PACKAGE.deb}
[ -f "$deb" ] || { echo "check_package: no such file: $deb" >&2; exit 2; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
failures=()
fail() { failures+=("$*"); }

echo "== lintian"
lintian --fail-on error "$deb" || fail "lintian reports errors"

echo "== control"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quillet-rv ] || fail "package name is $(field Package), not quillet-rv"
[ "$(field Section)" = utils ] || fail "section is $(field Section), not utils"
for dep in qt6-wayland qt6-translations-l10n fonts-liberation libqt6widgets6; do
    field Depends | tr ',' '\n' | grep -qE "^ *$dep( |\$)" || fail "Depends lacks $dep"
done

echo "== files"
need() { [ -f "$root/$1" ] || fail "missing $1"; }
for program in quillet quillet-eval; do
    [ -x "$root/usr/bin/$program" ] || fail "missing or not executable: usr/bin/$program"
done
desktops=("$root"/usr/share/applications/*.desktop)
[ ${#desktops[@]} -eq 1 ] && [ -f "${desktops[0]}" ] || fail "not exactly one desktop entry"
id=$(basename "${desktops[0]}" .desktop)
echo "application id: $id"
need "usr/share/metainfo/$id.metainfo.xml"
grep -qx "Icon=$id" "${desktops[0]}" || fail "the desktop entry's Icon is not $id"
for size in 16 22 24 32 48 64 128 256; do
    icon=usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    need "$icon"
    [ -f "$root/$icon" ] || continue
    # The PNG's own width and height, big-endian at bytes 16 to 23.
    read -r -a b < <(od -An -tu1 -j16 -N8 "$root/$icon")
    width=$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))
    height=$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))
    [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] ||
        fail "$icon is ${width}x${height}"
done
for page in quillet quillet-eval; do need "usr/share/man/man1/$page.1.gz"; done
for doc in quillet-help.html copyright changelog.gz; do need "usr/share/doc/quillet-rv/$doc"; done
need usr/share/quillet-rv/quillet-help.html

echo "== desktop entry"
desktop-file-validate "${desktops[0]}" || fail "desktop-file-validate refuses the desktop entry"
grep -qx "Exec=quillet" "${desktops[0]}" || fail "the desktop entry does not run quillet"

echo "== metainfo"
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses the metainfo"
    grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $id.desktop"
fi

echo "== manual pages"
for page in quillet quillet-eval; do
    file=$root/usr/share/man/man1/$page.1.gz
    [ -f "$file" ] || continue
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page warns: $warnings"
done

echo "== help page"
help=$root/usr/share/quillet-rv/quillet-help.html
if [ -f "$help" ]; then
    # Self-contained: nothing to load from elsewhere, nothing to run.
    if grep -qiE '<script|<link|<img|<iframe|<object|src=|url\(' "$help"; then
        fail "the help page loads or runs something"
    fi
    grep -q '<meta charset="utf-8">' "$help" || fail "the help page declares no UTF-8"
fi

if [ ${#failures[@]} -gt 0 ]; then
    printf 'FAILED: %s\n' "${failures[@]}"
    exit 1
fi
echo "== the package is complete"
