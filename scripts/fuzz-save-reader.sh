#!/usr/bin/env bash
# Runs the save-reader fuzz target on the save fixtures; see scripts/fuzz.sh.
exec bash "$(dirname "$0")/fuzz.sh" save_reader "$@"
