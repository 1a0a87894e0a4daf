#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the format and the licence headers, builds with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test (on Qt's offscreen
# platform: no display needed; the tests that run the real program in real windows start an
# Xvfb and openbox of their own), compiles the portable core to WebAssembly and runs its tests
# under Node (the snapshot tour among them, byte for byte as the native core writes it), then
# builds the browser edition and its packages and tests them in headless Chromium (with npm's
# scorm-again as the learning platform), then builds the Debian package and has lintian check it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh

# ./test.sh --quick: the edit-test loop. The native build without sanitizers and the native tests
# without those that start X servers, soak the program or rebuild parts of the tree (they stay in
# the full run); no WebAssembly, browser or package. The golden pictures are in it.
if [ "${1:-}" = "--quick" ]; then
    kord_ensure_packages python3
    build=build/quick
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORD_BENCH=OFF >/dev/null
    cmake --build "$build" -j"$(nproc)"
    QT_QPA_PLATFORM=offscreen exec ctest --test-dir "$build" --output-on-failure -j"$(nproc)" \
        -E '^(tst_soak|screen_reader_client|tst_realwindow|tst_fieldfaults|tst_waylandsession|tst_firstclose|tst_screenfit|tst_install|probe_.*)$'
fi
kord_ensure_packages clang-format-14 node-js-beautify desktop-file-utils appstream man-db xvfb xdotool \
    openbox x11-utils dbus-x11 qt6-wayland weston xwayland reuse lintian dpkg-dev emscripten \
    node-typescript fonttools woff2 librsvg2-bin python3-markdown chromium chromium-driver python3 \
    python3-selenium python3-pyatspi at-spi2-core fonts-dejavu-core zbar-tools libxml2-utils \
    poppler-utils
scripts/check-format.sh
reuse lint --quiet || { reuse lint; exit 1; }

build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORD_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

# Emscripten's optimiser is run by Node and needs Debian's JavaScript modules, which a Node
# from outside Debian finds only through NODE_PATH; Node is named as the emulator because
# Emscripten's default one passes an option today's Node refuses.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
kord_npm_ci
wasm=build/wasm
emcmake cmake -S . -B "$wasm" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
    -DKORD_NATIVE_SNAPSHOT="$PWD/$build/tools/snapshot/kordalin-snapshot" >/dev/null
cmake --build "$wasm" -j"$(nproc)"
ctest --test-dir "$wasm" --output-on-failure -j"$(nproc)"
scripts/check-package.sh
