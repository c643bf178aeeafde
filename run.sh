#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: ./run.sh --help
set -euo pipefail
root=$(dirname "$(realpath "$0")")

"$root/scripts/install.sh" play
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset release -DQUENDREL_TESTS=OFF >&2
cmake --build "$root/build" --target quendrel >&2
exec "$root/build/quendrel" "$@"
