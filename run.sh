#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds a release build and starts Kordalin, passing on the command
# line (./run.sh --chapter 3). Without a display it writes pictures of the screens instead and
# says where they are. ./run.sh --web builds the browser edition instead and serves it on
# 127.0.0.1 (port 8000, or KORD_WEB_PORT); ./run.sh --web --bind ADDRESS serves it on ADDRESS,
# for the devices of the network there (a classroom).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh

if [ "${1:-}" = "--web" ]; then
    kord_ensure_packages emscripten node-typescript python3 python3-markdown fonttools woff2 librsvg2-bin
    # Emscripten's optimiser runs under Node and needs Debian's JavaScript modules.
    export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
    kord_npm_ci
    build=build/web
    emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j"$(nproc)" --target kordalin-web
    echo "The single file to copy or upload: $PWD/$build/web/kordalin.html"
    echo "For a learning platform (SCORM 1.2): $PWD/$build/web/kordalin-scorm12.zip"
    echo "For a web server (index.html at its root): $PWD/$build/web/kordalin-web.zip"
    exec scripts/serve-web.sh "${@:2}" "$build/web/site"
fi

kord_ensure_packages

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target kordalin kordalin-snapshot

# The program itself finds out whether a display can be reached (DISPLAY may be set to a
# server that is gone): without one it ends at once with status 1 and says so in one line.
said=$(mktemp)
trap 'rm -f "$said"' EXIT
status=0
{ "$build/kordalin" "$@" 2>&1 1>&3 3>&- | tee "$said" >&2; } 3>&1 || status=$?
if [ "$status" -ne 1 ] || ! grep -q '^kordalin: No display' "$said"; then
    exit "$status"
fi

out=snapshots
echo "Writing pictures of the screens instead."
"$build/tools/snapshot/kordalin-snapshot" --out "$out" tools/snapshot/tour.txt
echo "Pictures of the screens are in $PWD/$out:"
ls "$out"/*.png
