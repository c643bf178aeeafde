#!/usr/bin/env bash
# install.sh CMAKE BUILD: installs the game to a temporary prefix, moves the prefix, and checks that the game there
# reads the data installed beside it and nothing of the source tree, and that only the game is installed.
set -euo pipefail
cmake=$1
build=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() { echo "install test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$folder/prefix" >/dev/null
[[ -d $folder/prefix ]] || fail "nothing was installed"
mv "$folder/prefix" "$folder/moved"
prefix=$folder/moved
[[ $(ls "$prefix/bin") == quendrel ]] || fail "bin/ holds $(ls "$prefix/bin" | tr '\n' ' '), not the game alone"
[[ -f $prefix/share/quendrel/LICENSES.md ]] || fail "no share/quendrel/LICENSES.md"

# A level taken out of the installed data, but still in the tree's, must be missing from the game's list.
rm "$prefix/share/quendrel/levels/quendrel_1.1.save"
"$prefix/bin/quendrel" --save-dir "$folder/save" tool dots_export_info >/dev/null
list=$folder/save/quendrel_levels_turns_number.csv
grep -q '^quendrel_1\.2\.save;' "$list" || fail "the installed game lists no levels"
! grep -q '^quendrel_1\.1\.save;' "$list" || fail "the installed game read the source tree's levels"
