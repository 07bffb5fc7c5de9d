#!/usr/bin/env bash
# Installs the game into a temporary prefix, moves the installed folder
# elsewhere and plays 600 frames there: nothing points back at the build.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
build="$(dirname "$airline")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# `cmake --install` writes its manifest into the build folder; the install script is run from
# a copy that writes it here instead, so the test leaves the build as it found it.
sed "s|file(WRITE \"[^\"]*/\${CMAKE_INSTALL_MANIFEST}\"|file(WRITE \"$work/\${CMAKE_INSTALL_MANIFEST}\"|" \
    "$build/cmake_install.cmake" > "$work/install.cmake"
grep -q "file(WRITE \"$work/" "$work/install.cmake" || { echo "the install script's manifest line moved"; exit 1; }
cmake -DCMAKE_INSTALL_PREFIX="$work/prefix" -P "$work/install.cmake" >/dev/null
mv "$work/prefix" "$work/moved"
test -x "$work/moved/bin/airline-server" || { echo "airline-server not installed"; exit 1; }
cd "$work"
"$work/moved/bin/airline" run --data-dir "$work/data" --frames 600 --start-time 2024-03-01T08:00:00Z \
    --report "$work/r.json" >"$work/log" 2>&1 || { echo "the moved game did not run:"; tail -20 "$work/log"; exit 1; }
grep -q '"frames":600' <(tr -d ' \n' < "$work/r.json") || { echo "no 600-frame report"; cat "$work/r.json"; exit 1; }
grep -q '"state":5' <(tr -d ' \n' < "$work/r.json") || { echo "the moved game did not reach the airport"; exit 1; }

# --content-dir points elsewhere; a folder without content is refused in one line.
cp -r "$work/moved/share/airline/content" "$work/elsewhere"
rm -rf "$work/moved/share/airline/content"
if "$work/moved/bin/airline" run --data-dir "$work/data" --frames 1 2>"$work/err"; then
    echo "ran without content"; exit 1
fi
grep -q "give --content-dir" "$work/err" || { echo "no hint at --content-dir:"; cat "$work/err"; exit 1; }
"$work/moved/bin/airline" run --data-dir "$work/data" --content-dir "$work/elsewhere" --frames 60 \
    --report "$work/r2.json" >"$work/log" 2>&1 || { echo "--content-dir did not run:"; tail -20 "$work/log"; exit 1; }
if "$work/moved/bin/airline" run --data-dir "$work/data" --content-dir "$work/nothing" --frames 1 2>/dev/null; then
    echo "a --content-dir without content was accepted"; exit 1
fi
echo "ok"
