#!/bin/sh
# The game must refuse to start on a fixture folder: it ends with an error, names on standard error each fault that
# the folder's refused.txt lists, and writes nothing into its save folder.
# Usage: expect_refusal.sh DRIVER FIXTURE
driver=$1
fixture=$2
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
errors=$(echo "wait 60" | "$driver" --data-dir "$fixture" --save-dir "$save" script - 2>&1 >/dev/null)
status=$?
# The first line of the message follows the program's name.
errors=$(printf '%s\n' "$errors" | sed 's/^quendrel[a-z-]*: //')
failed=0
if [ "$status" -eq 0 ]; then
  echo "the game started on $fixture"
  failed=1
fi
. "$(dirname "$0")/expected_lines.sh"
expect_lines "$fixture/refused.txt" "$errors" "not named" || failed=1
written=$(ls -A "$save")
if [ -n "$written" ]; then
  echo "the game wrote into its save folder: $written"
  failed=1
fi
if [ "$failed" -ne 0 ]; then
  echo "--- the game said on standard error:"
  echo "$errors"
fi
exit $failed
