#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source of the project is not formatted as .clang-format says. The version is
# pinned: formatting differs between clang-format releases, and Debian 12 ships 14.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t sources < <(find src tests tools bench -name '*.cpp' -o -name '*.h')
fi
if [ ${#sources[@]} -eq 0 ]; then
    echo "check-format: no sources found" >&2
    exit 1
fi
if ! "$formatter" --dry-run --Werror "${sources[@]}"; then
    echo "check-format: run '$formatter -i' on the files above" >&2
    exit 1
fi
echo "check-format: ${#sources[@]} files formatted"
