# Sourced by the fixture scripts. expect_lines LIST TEXT WORD: says "WORD: <line>" for each line of the file LIST
# that is not a whole line of TEXT; fails when any is missing.
expect_lines() {
  missing=0
  while IFS= read -r line; do
    [ -z "$line" ] && continue
    if ! printf '%s\n' "$2" | grep -qxF -- "$line"; then
      echo "$3: $line"
      missing=1
    fi
  done < "$1"
  return $missing
}
