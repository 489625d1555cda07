#!/usr/bin/env bash
# What each side sees of the platform, checked on what it includes: game
# code only the headers of the platform's calls, a host those and the
# host's side (platform_headers.txt); neither a header inside the platform
# (internal.h, registry.h, a call's own folder). A host's own folder and the
# shared pieces under platform/host/ are the hosts' to include. Fails naming
# each file, line and header.
#   platform_includes.sh SOURCE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$1"
list=$here/platform_headers.txt

declare -A seen_by
while read -r side header; do
  [ -f "$header" ] || { echo "tests/boundary/platform_headers.txt names $header, which is not there" >&2; exit 1; }
  seen_by[$header]=$side
done < <(grep -v -E '^[[:space:]]*(#|$)' "$list")

# Each file's platform includes as "FILE:LINE: HEADER".
includes() {
  find "$@" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 grep -H -n -o -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]platform/[^">]*' |
    sed -E 's/#[[:space:]]*include[[:space:]]*["<]//; s/:[[:space:]]*/: /2'
}

outside=()
while IFS= read -r found; do
  file=${found%%:*}
  header=${found##* }
  case $file in
    platform/host/*) [[ $header == platform/host/* || -n ${seen_by[$header]:-} ]] && continue ;;
    *) [[ ${seen_by[$header]:-} == game ]] && continue ;;
  esac
  outside+=("$found")
done < <(includes shell records screens quiz platform/host)

if ((${#outside[@]})); then
  {
    echo "Included past the platform's outside:"
    printf '  %s\n' "${outside[@]}"
    cat <<MESSAGE
Game code (shell/, records/, screens/, quiz/) sees the platform through the
headers of its calls; a host (platform/host/) through those and the host's
side, host.h, host_window.h, progdir.h and handed_out.h (README.md,
"Layout"). What a host needs from inside the platform is given through the
host's side; a header made for the outside goes into
tests/boundary/platform_headers.txt.
MESSAGE
  } >&2
  exit 1
fi
echo "game code and hosts include only the platform's headers made for them"
