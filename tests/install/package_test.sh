#!/usr/bin/env bash
# The game installed as a player installs it. Builds the Debian package with
# cpack, checks it with lintian, checks its menu entry, metadata, manual pages
# and icons, installs it with apt-get (its Depends come from the archive as a
# player's would), then plays the installed /usr/games/drabina in an X
# server (Xvfb + xdotool) with HOME in a scratch folder and the player's own
# questions (every answer A) in ~/.local/share/drabina/pytania/: twelve
# clicks on A win only if those are the questions asked. The table must land
# in ~/.local/share/drabina/higscore.dat, the shared data must not change,
# and the package must remove cleanly, leaving the player's folder alone.
# Installing into the machine needs root: it runs as root (CI's throw-away
# machine) or with sudo that asks no password, and is skipped (77) otherwise.
#   package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || { echo "skipped: installing a package needs root or sudo without a password"; exit 77; }
  sudo=(sudo -n)
fi
if dpkg-query -W -f='${Status}' drabina 2>/dev/null | grep -q 'install ok installed'; then
  echo "FAIL: drabina is installed on this machine already; remove it before this test" >&2
  exit 1
fi

work=$(mktemp -d)
chmod 755 "$work"  # apt's sandbox user reads the package from here
xvfb_pid= game_pid= installed=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$installed" ] && "${sudo[@]}" apt-get remove --purge -y -qq drabina >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export DEBIAN_FRONTEND=noninteractive

# The package.
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.txt" 2>&1) || fail "cpack: $(cat "$work/cpack.txt")"
deb=$(echo "$work"/package/drabina_*_amd64.deb)
[ -f "$deb" ] || fail "no drabina_VERSION_amd64.deb in $(ls "$work/package")"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "section $(field Section)"
[[ "$(field Depends)" == *libsdl2-2.0-0* ]] || fail "Depends lacks SDL2: $(field Depends)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
echo "ok: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB, Depends: $(field Depends)"
# Tags kept on purpose are named, with the reason, in lintian-kept.txt.
lintian --fail-on error,warning --suppress-tags-from-file "$source_dir/tests/install/lintian-kept.txt" "$deb" \
  >"$work/lintian.txt" 2>"$work/lintian-errors.txt" || fail "lintian: $(cat "$work/lintian.txt" "$work/lintian-errors.txt")"
[ ! -s "$work/lintian.txt" ] || fail "lintian: $(cat "$work/lintian.txt")"
echo "ok: lintian"

# The menu entry, the metadata and the manual pages as the package holds
# them (a machine may be set to leave manual pages out when installing).
tree="$work/tree"
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree/usr/share/applications/drabina.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=/usr/games/drabina' "$tree/usr/share/applications/drabina.desktop" || fail "the menu entry's Exec"
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml >"$work/appstream.txt" 2>&1 ||
  fail "appstreamcli: $(cat "$work/appstream.txt")"
for page in man6/drabina.6.gz man6/drabina-replay.6.gz man1/drabina-pytania.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tree/usr/share/man/$page" 2>&1 >/dev/null) || fail "man $page"
  [ -z "$warnings" ] || fail "man $page: $warnings"
done
for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
  [ "$(file -b "$tree/usr/share/icons/hicolor/$size/apps/drabina.png")" = "PNG image data, ${size/x/ x }, 8-bit/color RGBA, non-interlaced" ] ||
    fail "the $size icon: $(file -b "$tree/usr/share/icons/hicolor/$size/apps/drabina.png")"
done
[ -s "$tree/usr/share/icons/hicolor/scalable/apps/drabina.svg" ] || fail "no scalable icon"
echo "ok: the menu entry, the metadata, the manual pages and the icons"

"${sudo[@]}" apt-get install -y -qq "$deb" >"$work/apt.txt" 2>&1 || fail "apt-get install: $(cat "$work/apt.txt")"
installed=1
[ -x /usr/games/drabina ] && [ -x /usr/games/drabina-replay ] && [ -x /usr/games/drabina-pytania ] ||
  fail "the programs are not where they belong"
shared=/usr/share/games/drabina
snapshot() { find "$shared" -printf '%p %s %T@ %m\n' | sort; }
snapshot >"$work/shared-before.txt"

/usr/games/drabina-pytania check "$shared"/pytania/*.apl >"$work/pytania.txt" 2>&1 ||
  fail "the installed drabina-pytania: $(cat "$work/pytania.txt")"
echo "ok: the installed drabina-pytania finds the game's font"

# The player, with questions of their own.
export HOME="$work/home"
unset XDG_DATA_HOME
own="$HOME/.local/share/drabina"
mkdir -p "$own/pytania"
cp "$source_dir"/tests/e2e/pytania/*.apl "$own/pytania/"

source "$source_dir/tests/support/xvfb.sh"
start_xvfb 1024x768 || fail "the X server did not start"
xdotool mousemove 0 0

cd "$work"
/usr/games/drabina >"$work/output.txt" 2>&1 &
game_pid=$!
window=$(timeout 10 xdotool search --sync --name '^Drabina$' | head -1) || fail "no window"
# A game that ended early has no window to click; the checks below say so.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null || true; }
sleep 8  # the intro
click 300 160
sleep 0.5
xdotool type --delay 50 ala
xdotool key Return
sleep 0.5
for _ in $(seq 12); do click 150 400; done
sleep 1
click 300 300  # the prize, as the X server test leaves it
click 300 290
sleep 0.5
click 300 300
click 300 420  # Koniec
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid" || fail "drabina ended with code $?"
game_pid=

expected_table=$(printf 'ALA\n12\n'; for _ in $(seq 9); do printf '             \n0\n'; done)
[ -f "$own/higscore.dat" ] || fail "no table in $own: $(ls -la "$own"; cat "$work/output.txt")"
cmp <(printf '%s\n' "$expected_table") "$own/higscore.dat" ||
  fail "the table is not the twelve-answer win with the player's questions: $(od -c "$own/higscore.dat" | head)"
# The lock file stays beside the table: removed, a copy could lock a file
# another copy no longer finds.
[ "$(cd "$own" && find . -type f | sort | tr '\n' ' ')" = "./higscore.dat ./higscore.dat.lock ./pytania/latwe.apl ./pytania/najtrudniejsze.apl ./pytania/trudniejsze.apl " ] ||
  fail "the player's folder holds $(cd "$own" && find . | tr '\n' ' ')"
snapshot | cmp -s - "$work/shared-before.txt" || fail "the shared data changed: $(snapshot | diff "$work/shared-before.txt" - || true)"
[ ! -s "$work/output.txt" ] || fail "unexpected output: $(cat "$work/output.txt")"
echo "ok: a whole game with the player's questions, the table in $own, the shared data untouched"

"${sudo[@]}" apt-get remove --purge -y -qq drabina >"$work/apt.txt" 2>&1 || fail "apt-get remove: $(cat "$work/apt.txt")"
installed=
! dpkg-query -W -f='${Status}' drabina 2>/dev/null | grep -q 'install ok installed' || fail "still installed"
for gone in /usr/games/drabina /usr/games/drabina-pytania "$shared" /usr/share/applications/drabina.desktop /usr/share/doc/drabina; do
  [ ! -e "$gone" ] || fail "$gone is left after removing the package"
done
[ -f "$own/higscore.dat" ] || fail "removing the package took the player's table"
echo "ok: removed cleanly, the player's table kept"
