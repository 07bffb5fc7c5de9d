#!/usr/bin/env bash
# Boots the headless game for 600 frames in a fresh data folder and checks the report.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work

"$airline" --help | grep -q 'run' || { echo "help does not list the run command"; exit 1; }

"$airline" run --data-dir "$work/data" --frames 600 --seed 7 --start-time 2024-03-01T08:00:00Z --report r.json
test -s r.json || { echo "no report written"; exit 1; }

check() { has r.json "$1" || fail "report lacks $1:" r.json; }
check '"frames":600'
check '"state":5'
check '"state_name":"ST_BUILDING"'
# The dialogs open at the end, by template name (none after a quiet start).
check '"dialogs_open":\[\]'
# boot, loading, download, loading, login, loading, airport
check '"states_entered":\[1,2,4,2,3,2,5\]'
for key in world_year world_month world_day world_hour world_minute; do
    check "\"clock\":{.*\"$key\":-\\?[0-9]\\+"
done
test -f "$work/data/virtual-clock.json" || { echo "the run did not record where its clock ended"; exit 1; }
# Start-up makes the local bundle folder and its checksum folder, though nothing downloads into them.
test -d "$work/data/res/checksum" || { echo "start-up did not create the local bundle folders"; exit 1; }

# A bad start time is refused, not run.
if "$airline" run --data-dir "$work/data" --frames 1 --start-time not-a-time 2>/dev/null; then
    echo "a malformed --start-time was accepted"; exit 1
fi
echo "ok"
