#!/usr/bin/env bash
# Numeric options out of their range and far-future times are refused with one
# line, before anything runs or is written to the data folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
server="$(dirname "$airline")/airline-server"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

refused() {
    local out code=0
    out="$("$@" 2>&1 </dev/null)" || code=$?
    [ "$code" != 0 ] || { echo "accepted: $*"; exit 1; }
    # One exit code for every refusal before the start, the command line's own and the game's.
    [ "$code" = 2 ] || { echo "refused with exit code $code, not 2: $*"; printf '%s\n' "$out"; exit 1; }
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
# An empty name is not a missing option, and two cloud steps are one too many.
refused "${run[@]}" --report ''
refused "${run[@]}" --start-time ''
refused "$airline" run --data-dir '' --frames 1
refused "$airline" play --data-dir '' --frames 1
refused "${run[@]}" --cloud-upload ''
refused "${run[@]}" --cloud-upload a --cloud-restore b
refused "$server" --db ':memory:' --max-storage-mb 0
refused "$server" --db ':memory:' --bogus
refused "$airline" run --bogus
refused "$airline"
test ! -e "$work/data/virtual-clock.json" || { echo "a refused time reached virtual-clock.json"; exit 1; }

# Frame counts end within the playable span: at most 60 frames a world minute from 1970 to 9000.
refused "$airline" run --data-dir "$work/data" --frames 221845392001
refused "$airline" run --data-dir "$work/data" --frames 9223372036854775807
refused "$airline" play --data-dir "$work/data" --frames 221845392001
# A script's numbers keep to their ranges too, checked before the game starts (exit code 3).
script_refused() {
    local out code=0
    printf '%s' "$1" > "$work/script.json"
    out="$("$airline" run --data-dir "$work/data" --frames 1 --script "$work/script.json" 2>&1 </dev/null)" || code=$?
    [ "$code" = 3 ] || { echo "script accepted (exit $code): $1"; printf '%s\n' "$out"; exit 1; }
    grep -q "$2" <<<"$out" || { echo "no \"$2\" in the refusal of $1:"; printf '%s\n' "$out"; exit 1; }
}
script_refused '[{"wait": {"frames": 1, "max_frames": 9223372036854775808}}]' 'wait.max_frames'
script_refused '[{"wait": {"frames": 1, "max_frames": 4611686018427387904}}]' 'at most 221845392000'
script_refused '[{"wait": {"frames": 221845392001}}]' 'wait.frames'
script_refused '[{"wait": {"seconds": 1e300}}]' 'wait.seconds'
script_refused '[{"wait": {"state": 4294967296}}]' 'wait.state'
script_refused '[{"tap": "x", "hold_seconds": 1e20}]' 'hold_seconds'
script_refused '[{"drag": "x", "by": [1e9, 0]}]' 'by'
script_refused '[{"message": "X", "param": 18446744073709551615}]' 'param'
script_refused '[{"message": "X", "param": 1e39}]' 'param'
# A picture goes only to a regular file in a folder that exists, refused before the window opens.
mkdir -p "$work/pictures"
play=("$airline" play --data-dir "$work/data" --frames 1)
refused "${play[@]}" --screenshot ''
refused "${play[@]}" --screenshot /dev/full
refused "${play[@]}" --screenshot "$work/pictures"
refused "${play[@]}" --screenshot "$work/pictures/"
refused "${play[@]}" --screenshot "$work/no-such-folder/shot.png"
test -c /dev/full || { echo "/dev/full is no longer a device"; exit 1; }
# The server's salt has a minimum length and an alphabet.
refused "$server" --db ':memory:' --salt short
refused "$server" --db ':memory:' --salt ABCDEFGHIJKL
refused "$server" --db ':memory:' --send-timeout 0
echo "ok"
