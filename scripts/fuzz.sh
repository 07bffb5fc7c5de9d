#!/usr/bin/env bash
# Runs one fuzz target from a fresh corpus on its seeds. Extra arguments go to
# libFuzzer, e.g. -max_total_time=60.
#   scripts/fuzz.sh save_reader|design_table|form_decoder|http_request [libFuzzer options]
# Build first: cmake --preset fuzz && cmake --build --preset fuzz
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
name="${1:?name of the fuzz target, without _fuzz}"
shift
fuzzer="$root/build/fuzz/${name}_fuzz"
work="$root/build/fuzz/$name"
[ -x "$fuzzer" ] || { echo "no $fuzzer; build the fuzz preset first" >&2; exit 1; }

rm -rf "$work/corpus" "$work/seeds"
mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts"

# The save fixture syntax (tests/fixtures/save/README.md) to bytes.
decode() {
  perl -ne '
    while (/\G\s*(?:(#.*)|"([ -!#-~]*)"|([0-9A-Fa-f]{2}))/gc) {
      next if defined $1;
      print defined $2 ? join("", map { pack("v", ord) } split //, $2) : chr(hex $3);
    }
    /\G\s*$/gc or die "bad fixture syntax at line $.: $_";
  ' "$1"
}

case "$name" in
  save_reader)
    # Each save fixture under all three record selectors.
    for f in "$root"/tests/fixtures/save/*.hex; do
      base="$(basename "$f" .hex)"
      for selector in 0 1 2; do
        { printf "\\x0$selector"; decode "$f"; } > "$work/seeds/$selector-$base"
      done
    done
    ;;
  design_table)
    # Each shipped table under its own selector: the target's table order is the folder's, bytewise.
    i=0
    for f in $(cd "$root/content/Json" && LC_ALL=C ls -- *.json); do
      { printf "\\x$(printf %02x "$i")"; cat "$root/content/Json/$f"; } > "$work/seeds/$i-${f%.json}"
      i=$((i + 1))
    done
    ;;
esac
if [ -d "$root/fuzz/seeds/$name" ]; then cp "$root/fuzz/seeds/$name"/* "$work/seeds/"; fi

cd "$work"
exec "$fuzzer" -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" "$work/seeds"
