#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Options go to ctest: ./test.sh -R puzzle
set -euo pipefail
cd "$(dirname "$0")"

scripts/install.sh play test
scripts/sources.sh | xargs clang-format --dry-run --Werror
cmake --preset release -DQUENDREL_TESTS=ON
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
