#!/bin/sh
# The content check must fail on a fixture folder, and name each fault that the folder's expected.txt lists.
# Usage: expect_faults.sh DRIVER FIXTURE [CHECK OPTIONS...]
driver=$1
fixture=$2
shift 2
output=$("$driver" --data-dir "$fixture" check "$@" 2>&1)
status=$?
if [ "$status" -ne 1 ]; then
  echo "the check ended with $status, not 1, on $fixture"
  echo "$output"
  exit 1
fi
. "$(dirname "$0")/expected_lines.sh"
missing=0
expect_lines "$fixture/expected.txt" "$output" "not reported" || missing=1
if [ "$missing" -ne 0 ]; then
  echo "--- the check said:"
  echo "$output"
fi
exit $missing
