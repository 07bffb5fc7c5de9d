#!/usr/bin/env bash
# The layer libraries' include trees: a one-line file compiled with a library's own include
# folders compiles when it includes a header the layer may use, and stops on one of a
# layer above, saying the header is not found.
#   tests/layers/include_walls_test.sh COMPILER LIBRARY=DIR[:DIR...]...
set -euo pipefail
compiler="$1"
shift
declare -A includes
for spec in "$@"; do includes["${spec%%=*}"]="${spec#*=}"; done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
# library | header included | expected: compiles, or stops
cases=(
  "gui|gui/GameStates.h|compiles"
  "gui|screens/main/MainUIFrame.h|stops"
  "gui|app/App.h|compiles"
  "gui|app/GameStateMgr.h|stops"
  "gui|online/OnlineListener.h|stops"
  "airline_rules|app/Clock.h|compiles"
  "airline_rules|app/Game.h|stops"
  "airline_rules|gui/GUIFrameMgr.h|stops"
  "scene|gui/GameStates.h|compiles"
  "serverlib|model/PBRoute.h|stops"
  "app|screens/ScreensSceneListener.h|compiles"
)
for row in "${cases[@]}"; do
  IFS='|' read -r library header expected <<<"$row"
  [ -n "${includes[$library]:-}" ] || { echo "FAIL: no include folders given for $library"; failures=$((failures + 1)); continue; }
  flags=()
  IFS=':' read -ra dirs <<<"${includes[$library]}"
  for dir in "${dirs[@]}"; do flags+=("-I$dir"); done
  printf '#include "%s"\n' "$header" >"$work/probe.cpp"
  if "$compiler" -std=c++20 -fsyntax-only "${flags[@]}" "$work/probe.cpp" >"$work/out" 2>&1; then status=compiles; else status=stops; fi
  if [ "$status" != "$expected" ]; then
    echo "FAIL: $library including $header $status:"; cat "$work/out"; failures=$((failures + 1))
  elif [ "$status" = stops ] && ! grep -qE "$header(: No such file|' file not found)" "$work/out"; then
    echo "FAIL: $library including $header stopped for another reason:"; cat "$work/out"; failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "include walls: ${#cases[@]} cases pass"
exit "$failures"
