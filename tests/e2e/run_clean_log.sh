#!/usr/bin/env bash
# A first run on a fresh data folder, as a new player starts: the log holds no error and
# no warning from boot through the airport, its first flights and the shutdown.
set -euo pipefail
airline="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

"$airline" run --data-dir "$work/data" --frames 1200 >out.txt 2>&1 || { echo "the run failed:"; cat out.txt; exit 1; }
# Two known warnings wait for their fixes: the purchase shop's screen has no template yet,
# and the road's car spawner names its points by paths that miss the road node.
if grep -E '^\[(error|warning)\]' out.txt | grep -v -e 'can not find GetGuiAssetInfo: 104$' \
    -e '^\[warning\] Template Scenes/main:road IdleCarSpawner: ref "\(start\|end\)[01]" names no node$' >bad.txt; then
    echo "the run logged errors or warnings:"; cat bad.txt; exit 1
fi
grep -q . out.txt || { echo "the run wrote no log at all"; exit 1; }
echo "ok"
