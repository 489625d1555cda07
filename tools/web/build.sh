#!/usr/bin/env bash
# Builds the game for the browser into build-web/, which holds only what a
# web server serves: the page, drabina.js, drabina.wasm, drabina/ (the
# drawer), the manifest and icons, the service worker stamped with this
# build's files (tools/web/stamp_service_worker.py), and the source
# archive; beside each file that compresses, its .br and .gz for hosts
# that send those (tools/web/precompress.mjs). drabina.js's local names are
# shortened (terser, from tools/web/package.json). What the build makes on the way stays in build-web-work/ beside
# it (WEB_BUILD_DIR names the served folder, WEB_WORK_DIR the other), with
# the empty program that tools/web/measure.sh times on the same runtime.
# Installs what is missing (tools/web/debian-packages.txt), and builds
# libjpeg-turbo for WebAssembly from Debian's own source package, the
# version the desktop build links, so that pictures decode to the same
# pixels.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
out=${WEB_BUILD_DIR:-$root/build-web}
work=${WEB_WORK_DIR:-${out%/}-work}
# Debian's emscripten finds its JavaScript helpers (acorn) there, whatever node the machine has.
export NODE_PATH=/usr/share/nodejs

npm=()
command -v npm >/dev/null || npm=(npm)  # unless the machine's node came with it
tools/install-packages.sh tools/web/debian-packages.txt "${npm[@]}"

# libjpeg-turbo's source, with Debian's patches, from the archive.
jpeg_version=$(dpkg-query -W -f='${source:Upstream-Version}' libturbojpeg0)
jpeg=$work/libjpeg-turbo-$jpeg_version
if [ ! -f "$jpeg/install/lib/libturbojpeg.a" ]; then
  # Fetched through an apt configuration of this build's own, beside the
  # machine's: its Debian entries as source entries, with their own lists,
  # so the machine's apt configuration is left as it was.
  apt=$work/apt
  rm -rf "$apt" "$work/source"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$work/source"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$apt/sources.list.d/debian-src.sources"
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/sources.list.d/debian-src.list"
  fi
  own_apt=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources.list.d"
           -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache")
  apt-get "${own_apt[@]}" update -qq
  (cd "$work/source" && apt-get "${own_apt[@]}" source --download-only \
    "libjpeg-turbo=$(dpkg-query -W -f='${source:Version}' libturbojpeg0)" >"$apt/source.log" 2>&1) ||
    { cat "$apt/source.log" >&2; exit 1; }
  rm -rf "$jpeg" && mkdir -p "$jpeg"
  dpkg-source --no-check -x "$work"/source/libjpeg-turbo_*.dsc "$jpeg/src" >/dev/null
  # The type sizes are given: CMake's own probe misreads them under emscripten.
  emcmake cmake -S "$jpeg/src" -B "$jpeg/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$jpeg/install" \
    -DWITH_SIMD=0 -DENABLE_SHARED=0 -DWITH_JAVA=0 -DWITH_TURBOJPEG=1 \
    -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4 >/dev/null
  cmake --build "$jpeg/build" -j"$(nproc)" --target turbojpeg-static >/dev/null
  mkdir -p "$jpeg/install/lib" "$jpeg/install/include"
  cp "$jpeg/build/libturbojpeg.a" "$jpeg/install/lib/"
  cp "$jpeg/src/turbojpeg.h" "$jpeg/install/include/"
fi

emcmake cmake -S . -B "$work/game" -DCMAKE_BUILD_TYPE=Release -DTURBOJPEG_ROOT="$jpeg/install" \
  ${CMAKE_OPTIONS:-} >/dev/null
cmake --build "$work/game" -j"$(nproc)" --target drabina drabina_empty_page

# The served set, put together in the work folder and then put in the
# served folder's place, so nothing of an older build stays beside it.
page=$work/game/platform/host/web
site=$work/site
rm -rf "$site" && mkdir -p "$site"
cp -r "$page"/{index.html,drabina.js,drabina.wasm,drabina,manifest.webmanifest,service_worker.js,icons} "$site/"
# drabina.js with its local names shortened, a fifth fewer bytes on the way
# to the first picture; the names the page and the runtime share stay.
(cd tools/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
tools/web/node_modules/.bin/terser "$site/drabina.js" --mangle --output "$site/drabina.js"
# The page links to the source it was built from.
git archive --format=tar.gz -o "$site/drabina-zrodla.tar.gz" HEAD || echo "not a git checkout: no source archive beside the page"
python3 tools/web/stamp_service_worker.py "$site"
node tools/web/precompress.mjs "$site" >/dev/null
if [ -e "$out" ] && [ ! -f "$out/index.html" ] && [ -n "$(ls -A "$out")" ]; then
  echo "$out holds something other than a browser build: not replacing it" >&2
  exit 1
fi
rm -rf "$out"
cp -r "$site" "$out"
echo "built $out: $(du -sb "$out" | cut -f1) bytes"
