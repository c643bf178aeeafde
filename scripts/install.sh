#!/usr/bin/env bash
# install.sh GROUP...: installs what is missing of those groups of packages.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for group in "$@"; do
  for package in $(sed -n "/^\[$group\]/,/^$/p" packages.txt | grep '^[a-z]'); do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
done
((${#missing[@]})) || exit 0

if ! command -v apt-get >/dev/null; then
  echo "This is not Debian: see to it that you have the equivalents of ${missing[*]}" >&2
  exit 0
fi
as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
