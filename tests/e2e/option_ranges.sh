#!/usr/bin/env bash
# Numeric options out of their range and far-future times are refused with one
# line, before anything runs or is written to the data folder.
set -euo pipefail
airline="$1"
server="$(dirname "$airline")/airline-server"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

refused() {
    local out
    if out="$("$@" 2>&1 </dev/null)"; then echo "accepted: $*"; exit 1; fi
    if [ "$(printf '%s\n' "$out" | grep -vc '^Run with --help')" -ne 1 ] || [ ${#out} -gt 200 ]; then
        echo "not a one-line refusal for $*:"; printf '%s\n' "$out"; exit 1
    fi
}
run=("$airline" run --data-dir "$work/data" --frames 1)
refused "$server" --db ':memory:' --port 99999
refused "$server" --db ':memory:' --session-minutes 0
refused "$airline" run --data-dir "$work/data" --frames 99999999999999999999
refused "${run[@]}" --seed 18446744073709551616
refused "${run[@]}" --seed -1
refused "${run[@]}" --game-minutes 1e30
refused "${run[@]}" --away 999999999999999
refused "${run[@]}" --away -1
refused "${run[@]}" --start-time 9999-12-31T23:59:59Z
refused "${run[@]}" --start-time 8999-12-31T23:59:00Z --away 120
test ! -e "$work/data/virtual-clock.json" || { echo "a refused time reached virtual-clock.json"; exit 1; }
echo "ok"
