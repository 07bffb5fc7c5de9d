#!/usr/bin/env bash
# Runs the save-reader fuzz target from a fresh corpus seeded with the save
# fixtures, each under all three record selectors. Extra arguments go to
# libFuzzer, e.g. -max_total_time=600.
# Build first: cmake --preset fuzz && cmake --build --preset fuzz --target save_reader_fuzz
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
fuzzer="$root/build/fuzz/save_reader_fuzz"
work="$root/build/fuzz/save_reader"
[ -x "$fuzzer" ] || { echo "no $fuzzer; build the fuzz preset first" >&2; exit 1; }

rm -rf "$work/corpus" "$work/seeds"
mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts"

# The fixture syntax (tests/fixtures/save/README.md) to bytes.
decode() {
  perl -ne '
    while (/\G\s*(?:(#.*)|"([ -!#-~]*)"|([0-9A-Fa-f]{2}))/gc) {
      next if defined $1;
      print defined $2 ? join("", map { pack("v", ord) } split //, $2) : chr(hex $3);
    }
    /\G\s*$/gc or die "bad fixture syntax at line $.: $_";
  ' "$1"
}

for f in "$root"/tests/fixtures/save/*.hex; do
  name="$(basename "$f" .hex)"
  for selector in 0 1 2; do
    { printf "\\x0$selector"; decode "$f"; } > "$work/seeds/$selector-$name"
  done
done

cd "$work"
exec "$fuzzer" -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" "$work/seeds"
