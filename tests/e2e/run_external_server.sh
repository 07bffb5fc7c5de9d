#!/usr/bin/env bash
# The two-day run and its continuation against a separately started airline-server.
set -euo pipefail
airline="$1"
src="$2"
server_bin="$(dirname "$airline")/airline-server"
test -x "$server_bin" || { echo "no airline-server next to $airline"; exit 1; }
work="$(mktemp -d)"
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
# Port 0: the server picks a free port and prints its base address.
"$server_bin" --port 0 --db "$work/server.db" > "$work/server.out" 2> "$work/server.err" &
pid=$!
url=""
for _ in $(seq 1 100); do
    url="$(grep -o 'http://127\.0\.0\.1:[0-9]*/[^ ]*' "$work/server.out" | head -1 || true)"
    [ -n "$url" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "airline-server ended"; cat "$work/server.err"; exit 1; }
    sleep 0.1
done
test -n "$url" || { echo "airline-server did not come up"; cat "$work/server.err"; exit 1; }
bash "$src/tests/e2e/run_game_days.sh" "$airline" "$src" "$url"
