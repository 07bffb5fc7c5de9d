#!/usr/bin/env bash
# The layers' include check on a copy of the source tree, with the build's own layer table:
# each case adds one file (and, where it says so, one tolerated line) and expects the check
# to pass or to stop naming the file and line.
#   tests/layers/walls_test.sh PYTHON SOURCE_DIR LAYER...
set -euo pipefail
python="$1"
source_dir="$2"
shift 2
layers=("$@")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir/src" "$work/src"
cp "$source_dir/scripts/layer-crossings.txt" "$work/crossings.txt"

failures=0
check() {
  "$python" "$source_dir/scripts/check-layers.py" --root "$work/src" --tolerate "$work/tolerated.txt" "${layers[@]}" \
    >"$work/out" 2>&1
}

# name | file added | its one line | tolerated line added ("" for none) | expected: pass, or a text of the fault
cases=(
  "the tree as it stands|||pass"
  "gui includes a screen|src/gui/WallProbe.cpp|#include \"screens/main/MainUIFrame.h\"||src/gui/WallProbe.cpp:1: includes screens/main/MainUIFrame.h of the screens layer"
  "a screen includes gui|src/screens/WallProbe.cpp|#include \"gui/GUIFrameMgr.h\"||pass"
  "online reaches a screen by a relative path|src/online/WallProbe.cpp|#include \"../screens/activity/LoginFrame.h\"||src/online/WallProbe.cpp:1: includes ../screens/activity/LoginFrame.h of the screens layer"
  "online includes a screen by angle brackets|src/online/WallProbe.cpp|#include <screens/activity/LoginFrame.h>||src/online/WallProbe.cpp:1: includes screens/activity/LoginFrame.h of the screens layer"
  "the rules' part of app includes the application's root|src/app/Clock.h|#include \"app/App.h\"||src/app/Clock.h:1: includes app/App.h of the root layer; the rules layer may use engine, protocol, platform"
  "gui reaches the application's root|src/gui/WallProbe.cpp|#include \"app/Game.h\"||pass"
  "gui includes a game state|src/gui/WallProbe.cpp|#include \"app/BuildState.h\"||src/gui/WallProbe.cpp:1: includes app/BuildState.h of the app layer"
  "the root includes the application|src/app/Game.h|#include \"app/GameStateMgr.h\"||src/app/Game.h:1: includes app/GameStateMgr.h of the app layer"
  "the model includes the scene|src/model/WallProbe.cpp|#include \"scene/LevelInfo.h\"||src/model/WallProbe.cpp:1: includes scene/LevelInfo.h of the scene layer"
  "the engine includes the rules|src/engine/WallProbe.cpp|#include \"model/DataSysMgr.h\"||the engine layer may use no other layer"
  "the server includes the game's gui|src/server/WallProbe.cpp|#include \"gui/GUIFrameMgr.h\"||the server layer may use engine, protocol"
  "the scene includes gui|src/scene/WallProbe.cpp|#include \"gui/GUIFrameMgr.h\"||pass"
  "the server's main includes the commands' codes|src/server/server_main.cpp|#include \"cli/ExitCodes.h\"||pass"
  "a tolerated crossing|src/gui/WallProbe.cpp|#include \"screens/main/MainUIFrame.h\"|src/gui/WallProbe.cpp screens/main/MainUIFrame.h|pass"
  "a tolerated line that crosses no more|||src/gui/WallProbe.cpp screens/main/MainUIFrame.h|src/gui/WallProbe.cpp no longer includes screens/main/MainUIFrame.h across a wall"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name file line tolerated expected <<<"$row"
  cp "$work/crossings.txt" "$work/tolerated.txt"
  [ -n "$tolerated" ] && echo "$tolerated" >>"$work/tolerated.txt"
  backup=""
  if [ -n "$file" ]; then
    if [ -f "$work/$file" ]; then backup="$work/backup"; cp "$work/$file" "$backup"; fi
    { echo "$line"; [ -n "$backup" ] && cat "$backup"; } >"$work/$file.new"
    mv "$work/$file.new" "$work/$file"
  fi
  if check; then status=pass; else status=fail; fi
  if [ "$expected" = pass ]; then
    [ "$status" = pass ] || { echo "FAIL: $name: the check stopped:"; cat "$work/out"; failures=$((failures + 1)); }
  elif [ "$status" = pass ]; then
    echo "FAIL: $name: the check passed"; failures=$((failures + 1))
  elif ! grep -qF -- "$expected" "$work/out"; then
    echo "FAIL: $name: the check stopped without '$expected':"; cat "$work/out"; failures=$((failures + 1))
  fi
  if [ -n "$file" ]; then
    if [ -n "$backup" ]; then mv "$backup" "$work/$file"; else rm "$work/$file"; fi
  fi
done
echo "$(( ${#cases[@]} - failures )) passed, $failures failed"
[ "$failures" -eq 0 ]
