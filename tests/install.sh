#!/usr/bin/env bash
# install.sh CMAKE BUILD: installs the game to a temporary prefix, moves the prefix, and checks that the game there
# reads the data installed beside it and nothing of the source tree, and that only the game is installed; then that
# a build in a moved checkout reads the data of the checkout where it now stands.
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

# A checkout that was moved, with its build folder inside it, still plays from its own data.
build_name=$(realpath --relative-to="$(dirname "$0")/.." "$build")
[[ $build_name != ../* ]] || exit 0  # a build folder outside the tree moves with nothing
mkdir -p "$folder/checkout/$build_name"
cp "$build/quendrel" "$folder/checkout/$build_name/"
cp -r "$(dirname "$0")/../data" "$folder/checkout/data"
rm "$folder/checkout/data/levels/quendrel_1.1.save"
"$folder/checkout/$build_name/quendrel" --save-dir "$folder/save2" tool dots_export_info >/dev/null
list=$folder/save2/quendrel_levels_turns_number.csv
grep -q '^quendrel_1\.2\.save;' "$list" || fail "the moved checkout's game lists no levels"
! grep -q '^quendrel_1\.1\.save;' "$list" || fail "the moved checkout's game read the tree's old place"
