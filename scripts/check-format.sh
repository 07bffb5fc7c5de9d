#!/usr/bin/env bash
# Checks that the C++ files under src/ tests/ bench/ fuzz/ follow .clang-format
# and names those that do not; with --fix, rewrites them in place.
#   scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
format="${CLANG_FORMAT:-clang-format}"
command -v "$format" >/dev/null || { echo "no $format; run scripts/setup.sh" >&2; exit 2; }

fix=0
case "${1:-}" in
  --fix) fix=1 ;;
  "") ;;
  *) echo "usage: scripts/check-format.sh [--fix]" >&2; exit 2 ;;
esac

dirs=(src tests bench fuzz)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # Tracked files and new ones that are not ignored.
  mapfile -t files < <(git ls-files -co --exclude-standard -- "${dirs[@]/%//*.cpp}" "${dirs[@]/%//*.h}")
else
  mapfile -t files < <(find "${dirs[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
fi
[ ${#files[@]} -gt 0 ] || exit 0

if [ $fix -eq 1 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P 3 "$format" -i -style=file
  exit 0
fi

# Each file that needs a change gets diagnostics that start with its name.
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
  { xargs -0 -n 50 -P 3 "$format" -style=file --dry-run --Werror 2>&1 >/dev/null || true; } |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ ${#bad[@]} -gt 0 ]; then
  printf '%s\n' "${bad[@]}"
  echo "${#bad[@]} file(s) do not follow .clang-format; run scripts/check-format.sh --fix" >&2
  exit 1
fi
