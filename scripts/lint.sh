#!/usr/bin/env bash
# lint.sh [FILE...]: runs clang-tidy on those sources, or on all. Needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install.sh lint
if (($#)); then printf '%s\n' "$@"; else scripts/sources.sh; fi | grep '\.cpp$' |
  xargs -P "${JOBS:-$(nproc)}" -n 1 clang-tidy -p build --quiet --extra-arg=-Wno-unknown-warning-option \
    2> >(grep -v 'warnings\? generated' >&2)
