#!/usr/bin/env bash
# The same two world days of a new game, once in a folder on the ordinary disk and
# once in memory (/dev/shm, where it exists): both wall times are printed. The
# saves the game asks for are the same in both runs; what reaches the disk may
# differ, and the files end with the same latest state.
set -euo pipefail
airline="$1"
work="$(mktemp -d)"
shm=""
cleanup() { rm -rf "$work"; if [ -n "$shm" ]; then rm -rf "$shm"; fi; }
trap cleanup EXIT
cd "$work"

flat() { tr -d ' \n\t' < "$1"; }
num() { grep -o "\"$2\":-\\?[0-9]*" <<<"$(flat "$1")" | head -1 | cut -d: -f2; }
wall() { grep -o '"wall_seconds":[0-9.e-]*' <<<"$(flat "$1")" | cut -d: -f2; }
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }
# "file writes" per save file, in the report's order.
asked() { grep -o '"file":"[^"]*","writes":[0-9]*' <<<"$(flat "$1")" | sed 's/"file":"\([^"]*\)","writes":/\1 /'; }

play() {  # folder, report
    "$airline" run --data-dir "$1" --guide off --game-days 2 --start-time 2024-03-01T08:00:00Z --seed 7 \
        --report "$2" > "$2.log" 2>&1 || fail "the run in $1 failed" "$2.log"
    [ "$(num "$2" game_minutes)" -ge 2880 ] || fail "the run in $1 did not play two world days" "$2"
    grep -q '"disk_writes":[1-9]' <<<"$(flat "$2")" || fail "the report of $1 counts no file written" "$2"
}

play "$work/disk" disk.json
echo "ordinary disk: $(wall disk.json) s"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    shm="$(mktemp -d /dev/shm/airline-e2e-XXXXXX)"
    play "$shm/data" shm.json
    echo "memory (/dev/shm): $(wall shm.json) s"
    [ "$(asked disk.json)" = "$(asked shm.json)" ] || fail "the saves asked for differ between the two runs: $(asked disk.json) / $(asked shm.json)"
    for f in myData.sav myTime.sav myData.bak myTime.bak passengers.sav; do
        cmp -s "$work/disk/res/guest/0/save/World0/$f" "$shm/data/res/guest/0/save/World0/$f" ||
            fail "$f differs between the two runs"
    done
else
    echo "no /dev/shm: the run in memory is left out"
fi
