# For the scripts that play against a separately started airline-server: sourced after
# `airline` is set. Makes the work folder, stops the server and removes the folder at exit;
# `start_server [server options]` starts it on a free port and sets `pid` and `url`.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
server_bin="$(dirname "$airline")/airline-server"
test -x "$server_bin" || { echo "no airline-server next to $airline"; exit 1; }
work="$(mktemp -d)"
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

start_server() {
    # Port 0: the server picks a free port and prints its base address.
    "$server_bin" --port 0 --db "$work/server.db" "$@" > "$work/server.out" 2> "$work/server.err" &
    pid=$!
    url=""
    for _ in $(seq 1 100); do
        url="$(grep -o 'http://127\.0\.0\.1:[0-9]*/[^ ]*' "$work/server.out" | head -1 || true)"
        [ -n "$url" ] && break
        kill -0 "$pid" 2>/dev/null || fail "airline-server ended" "$work/server.err"
        sleep 0.1
    done
    test -n "$url" || fail "airline-server did not come up" "$work/server.err"
}
