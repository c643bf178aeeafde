#!/usr/bin/env bash
# run.sh DRIVER JOURNEY: plays a journey on a fresh save, with the options of its "# options:" line.
set -euo pipefail
read -ra options <<<"$(sed -n '1s/^# options://p' "$2")"
LC_ALL=C exec "$1" script "$2" --seed 1 "${options[@]}"
