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
missing=0
while IFS= read -r line; do
  [ -z "$line" ] && continue
  if ! printf '%s\n' "$output" | grep -qxF -- "$line"; then
    echo "not reported: $line"
    missing=1
  fi
done < "$fixture/expected.txt"
if [ "$missing" -ne 0 ]; then
  echo "--- the check said:"
  echo "$output"
fi
exit $missing
