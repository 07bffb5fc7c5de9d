#!/usr/bin/env bash
# The two-day run and its continuation against a separately started airline-server.
set -euo pipefail
airline="$1"
src="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib/server.sh"
start_server
bash "$src/tests/e2e/run_game_days.sh" "$airline" "$src" "$url"
