#!/usr/bin/env bash
# A first run on a fresh data folder, as a new player starts: the log holds no error and
# no warning from boot through the airport, its first flights and the shutdown.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work

"$airline" run --data-dir "$work/data" --frames 1200 >out.txt 2>&1 || { echo "the run failed:"; cat out.txt; exit 1; }
if grep -E '^\[(error|warning)\]' out.txt >bad.txt; then
    echo "the run logged errors or warnings:"; cat bad.txt; exit 1
fi
grep -q . out.txt || { echo "the run wrote no log at all"; exit 1; }
echo "ok"
