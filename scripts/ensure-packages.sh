#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Kordalin needs to build, test and run, where they are missing.
# Sourced by run.sh and test.sh.
set -euo pipefail

KORD_PACKAGES=(cmake g++ make pkg-config git qt6-base-dev libjpeg-dev libcanberra-dev
    qt6-svg-dev sound-theme-freedesktop fonts-liberation2 fonts-urw-base35 googletest)

kord_ensure_packages() {
    local missing=()
    local package
    for package in "${KORD_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing packages: ${missing[*]}; run as root or install sudo." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing missing Debian packages: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Installs the npm packages exactly as package-lock.json pins them into node_modules/ (with
# Debian's npm where the machine has none).
kord_npm_ci() {
    if ! command -v npm >/dev/null 2>&1; then
        kord_ensure_packages npm
    fi
    npm ci --no-audit --no-fund --loglevel=error
}
