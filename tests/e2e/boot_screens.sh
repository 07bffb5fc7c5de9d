#!/usr/bin/env bash
# Boots the headless game for 1200 frames and checks that it walked boot,
# loading, download and loading into the login state, with every screen built
# in the fixed order: login, loading, the message box, then the 39 game screens.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work

"$airline" run --data-dir "$work/data" --frames 1200 --seed 3 --start-time 2024-03-01T08:00:00Z --report r.json
test -s r.json || { echo "no report written"; exit 1; }

check() { has r.json "$1" || fail "report lacks $1:" r.json; }
# boot, loading, download, loading, then the login state (which goes on from there)
check '"states_entered":\[1,2,4,2,3'
check '"state":[35]'
built='8,2,1,1000,499,4,5,10,7,12,3,600,15,16,64,104,21,24,25,29,27,22,23,26,30,31,60,61,62,65,66,63,28,101,32,33,9,103,71,72,70,14'
check "\"frames_built\":\\[$built\\]"
echo "ok"
