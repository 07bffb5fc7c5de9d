#!/usr/bin/env bash
# The same two world days of a new game, once in a folder on the ordinary disk and
# once in memory (/dev/shm, where it exists): both wall times are printed. The
# saves the game asks for are the same in both runs; what reaches the disk may
# differ, and the files end with the same latest state.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
work="$(mktemp -d)"
shm=""
cleanup() { rm -rf "$work"; if [ -n "$shm" ]; then rm -rf "$shm"; fi; }
trap cleanup EXIT
cd "$work"

wall() { value "$1" "r['wall_seconds']"; }
# "file writes" per save file, in the report's order.
asked() { value "$1" "'\n'.join(f\"{s['file']} {s['writes']}\" for s in r['saves'])"; }

play() {  # folder, report
    "$airline" run --data-dir "$1" --guide off --game-days 2 --start-time 2024-03-01T08:00:00Z --seed 7 \
        --report "$2" > "$2.log" 2>&1 || fail "the run in $1 failed" "$2.log"
    [ "$(num "$2" game_minutes)" -ge 2880 ] || fail "the run in $1 did not play two world days" "$2"
    has "$2" '"disk_writes":[1-9]' || fail "the report of $1 counts no file written" "$2"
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
