#!/usr/bin/env bash
# tools/install-packages.sh LIST [PACKAGE ...]: installs the Debian packages
# named in LIST (one a line, # for comments) and on the command line that
# are not installed yet, through sudo when not root.
set -euo pipefail
list=$1
shift
mapfile -t wanted < <(grep -v '^\s*#' "$list" | grep -v '^\s*$')
wanted+=("$@")
missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
((${#missing[@]})) || exit 0
echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
