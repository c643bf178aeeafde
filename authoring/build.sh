#!/usr/bin/env bash
# build.sh: installs the authoring tools, then rebuilds everything in data/ that authoring/ makes. Pictures take
# about ten minutes. The results are committed, so playing and testing need none of this.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install.sh authoring
for part in story levels sound pictures puzzle_art economy_art; do
  echo "authoring/$part" >&2
  /usr/bin/python3 -B "authoring/$part/build.py"
done
