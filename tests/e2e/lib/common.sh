# The helpers every e2e script shares, sourced at its top:
#   source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
e2e_lib="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# A fresh folder, `work`, made the current one and removed at exit (kept when KEEP is set).
enter_work() {
    work="$(mktemp -d)"
    trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
    cd "$work"
}
# Ends the script on a failed check: the reason, then the file that shows it (its last $3
# lines when given: a long play's log).
fail() {
    echo "$1"
    if [ -n "${3:-}" ]; then tail -n "$3" "${2:-/dev/null}"; else cat "${2:-/dev/null}"; fi
    exit 1
}

# A JSON file without its white space, for greps over its text.
flat() { tr -d ' \n\t' < "$1"; }
# Whether the flat text of file $1 holds the pattern $2.
has() { grep -q -- "$2" <<<"$(flat "$1")"; }
# The first whole number, or text, that key $2 holds anywhere in file $1 (empty when none).
num() { grep -o "\"$2\":-\\?[0-9]*" <<<"$(flat "$1")" | head -1 | cut -d: -f2; }
text() { grep -o "\"$2\":\"[^\"]*\"" <<<"$(flat "$1")" | head -1 | cut -d'"' -f4; }

# A Python expression $2 over the JSON file $1 (read as `r`): `value` prints it as Python
# does (True, text without quotes), `json_value` as JSON (true, "text", null).
value() { python3 "$e2e_lib/json_value.py" python "$1" "$2"; }
json_value() { python3 "$e2e_lib/json_value.py" json "$1" "$2"; }
# Field $3 of snapshot $2 of report $1, as JSON.
snap() { json_value "$1" "r['snapshots']['$2']['$3']"; }
# The whole snapshot $2 of report $1 as flat JSON text, for greps over it.
snapshot() { json_value "$1" "r['snapshots']['$2']" | tr -d ' \n\t'; }
