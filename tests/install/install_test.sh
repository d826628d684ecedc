#!/usr/bin/env bash
# Installs the built program into a scratch prefix and checks that a desktop
# finds it there: the program, its desktop entry and its icon in the theme.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/quillmere" ] || fail "no program in bin/"
entry="$prefix/share/applications/quillmere.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Name=Quillmere' "$entry" || fail "the desktop entry does not name the program"
grep -qx 'Exec=quillmere' "$entry" || fail "the desktop entry does not start the program"
grep -qx 'Icon=quillmere' "$entry" || fail "the desktop entry names no icon"
icon="$prefix/share/icons/hicolor/32x32/apps/quillmere.png"
[ -f "$icon" ] || fail "no icon in the hicolor theme"
# A PNG whose header says 32 x 32.
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the icon is not a PNG"
[ "$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ')" = " 0 0 0 32 0 0 0 32" ] || fail "the icon is not 32 x 32"
echo "install: program, desktop entry and icon in place"
