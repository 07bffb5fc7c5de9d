#!/usr/bin/env bash
# The player is never locked out of their own game by the login credential file. On the
# game's own server, whose database sits in the data folder, a deleted, cut, zero-filled,
# flipped or blocked credential costs nothing: each next run loads the save and logs in to
# the same account, which takes the new credential. A separate server keeps the credential
# as the key: a wrong one ends the run at the login with exit code 4, a report that says
# the login was refused, plain words on what to do, and the save as it was.
set -euo pipefail
airline="$1"
source "$(dirname "${BASH_SOURCE[0]}")/lib/server.sh"
cd "$work"
# The accounts of a data folder's own server, and whether its one account holds the
# digest of the folder's credential file.
accounts() {
    python3 - "$1" <<'PY'
import hashlib, os, sqlite3, sys
folder = sys.argv[1]
rows = sqlite3.connect(os.path.join(folder, "server.db")).execute("SELECT id, credential FROM accounts").fetchall()
path = os.path.join(folder, "credential")
held = open(path).read().strip() if os.path.isfile(path) else ""
digest = hashlib.sha256(held.encode()).hexdigest()
print(len(rows), rows[0][0] if rows else 0, "holds" if rows and rows[0][1] == digest else "other")
PY
}
# Every file of the save, with its digest.
save_sums() { (cd "$1/res" && find . -type f -name '*.sav*' -print0 | sort -z | xargs -0 sha256sum); }

echo '[{"guide": "follow"}]' > follow.json
"$airline" run --data-dir d --guide on --game-minutes 180 --script follow.json --seed 3 \
    --start-time 2024-03-01T08:00:00Z --report first.json > first.log 2>&1 || fail "the guided game failed" first.log
[ "$(text first.json login)" = logged_in ] || fail "the guided game did not log in" first.json
read -r count account holds <<<"$(accounts d)"
[ "$count" = 1 ] && [ "$holds" = holds ] || fail "the guided game's server holds $count accounts ($holds)" first.json
# Neither the account number nor the device id reaches the events file, under any name.
[ "$(grep -c '"100001"' d/events.jsonl)" = 0 ] || fail "the account id reached the events file" d/events.jsonl
if grep -q "$(cat d/device-id)" d/events.jsonl; then fail "the device id reached the events file" d/events.jsonl; fi
minutes="$(num first.json saved_game_minutes)"
[ -n "$minutes" ] && [ "$minutes" -gt 0 ] || fail "the guided game saved no game time" first.json

damage() {
    case "$1" in
        deleted) rm -rf d/credential ;;
        cut) head -c 20 d/credential > cut && mv cut d/credential ;;
        zero-filled) head -c "$(stat -c %s d/credential)" /dev/zero > zero && mv zero d/credential ;;
        flipped) python3 -c "
import sys
b = bytearray(open('d/credential', 'rb').read()); b[0] ^= 1; open('d/credential', 'wb').write(b)" ;;
        folder) rm -f d/credential && mkdir -p d/credential/inside ;;
    esac
}
for how in deleted cut zero-filled flipped folder; do
    [ -f d/credential ] || fail "before '$how' the folder holds no credential file"
    damage "$how"
    rc=0
    "$airline" run --data-dir d --frames 600 --seed 3 --report "$how.json" > "$how.log" 2>&1 || rc=$?
    [ "$rc" = 0 ] || fail "the run after a $how credential exited with $rc" "$how.log"
    has "$how.json" '"loaded_save":true' || fail "the save was not loaded after a $how credential" "$how.json"
    [ "$(text "$how.json" login)" = logged_in ] || fail "no login after a $how credential" "$how.json"
    [ "$(num "$how.json" saved_game_minutes)" -ge "$minutes" ] ||
        fail "the game after a $how credential is not the saved one" "$how.json"
    minutes="$(num "$how.json" saved_game_minutes)"
    read -r count same holds <<<"$(accounts d)"
    [ "$count" = 1 ] && [ "$same" = "$account" ] || fail "a $how credential made another account ($count)" "$how.json"
    [ "$holds" = holds ] || fail "the account did not take the new credential after a $how one" "$how.log"
done
test -d d/credential.damaged || fail "the folder that stood in for the credential was not set aside"
[ "$(grep -c '"100001"' d/events.jsonl)" = 0 ] || fail "the account id reached the events file" d/events.jsonl

# A separate server: the credential stays the key.
start_server
"$airline" run --data-dir s --server "$url" --guide off --game-minutes 60 --seed 5 \
    --start-time 2024-03-01T08:00:00Z --report s1.json > s1.log 2>&1 || fail "the run on the server failed" s1.log
[ "$(text s1.json login)" = logged_in ] || fail "no login on the separate server" s1.json
before="$(save_sums s)"
[ -n "$before" ] || fail "the run on the server left no save" s1.json
head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n' > s/credential
rc=0
"$airline" run --data-dir s --server "$url" --game-minutes 60 --seed 5 --report s2.json > s2.log 2>&1 || rc=$?
[ "$rc" = 4 ] || fail "a refused login exited with $rc" s2.log
[ "$(text s2.json login)" = refused ] || fail "the report does not say the login was refused" s2.json
has s2.json '"login_error":"thegameserverrefusedthelogin' || fail "no login_error" s2.json
grep -q "copy device-id and credential" s2.log || fail "the run does not say what to do" s2.log
[ "$(save_sums s)" = "$before" ] || fail "the refused run changed the save" s2.log
grep -q "refused tryLogin" server.err server.out || fail "the server did not refuse the login" server.err
echo "ok"
