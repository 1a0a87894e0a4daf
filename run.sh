#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts Kordalin. Without a display it
# writes pictures of the screens instead and says where they are.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
kord_ensure_packages

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target kordalin kordalin-snapshot

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$build/src/kordalin"
fi

out=snapshots
echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): writing pictures instead."
"$build/tools/snapshot/kordalin-snapshot" --out "$out" tools/snapshot/tour.txt
echo "Pictures of the screens are in $PWD/$out:"
ls "$out"/*.png
