#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++, JavaScript or TypeScript source of the project is not formatted as
# .clang-format says, or a style sheet not as css-beautify writes it (Debian's node-js-beautify,
# with the options below). The version is pinned: formatting differs between clang-format
# releases, and Debian 12 ships 14.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.js' '*.ts')
    mapfile -t styles < <(git ls-files '*.css')
else
    mapfile -t sources < <(find src tests tools bench -name '*.cpp' -o -name '*.h' -o -name '*.js' \
        -o -name '*.ts')
    mapfile -t styles < <(find src -name '*.css')
fi
if [ ${#sources[@]} -eq 0 ]; then
    echo "check-format: no sources found" >&2
    exit 1
fi
if ! "$formatter" --dry-run --Werror "${sources[@]}"; then
    echo "check-format: run '$formatter -i' on the files above" >&2
    exit 1
fi

# css-beautify runs under Node and needs Debian's JavaScript modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
css_style=(--indent-size 4 --end-with-newline --newline-between-rules --space-around-combinator
    --no-selector-separator-newline)
unformatted=0
for style in "${styles[@]}"; do
    if ! css-beautify "${css_style[@]}" "$style" | cmp -s - "$style"; then
        echo "$style: not formatted as css-beautify ${css_style[*]} writes it" >&2
        unformatted=1
    fi
done
if [ "$unformatted" -ne 0 ]; then
    echo "check-format: run 'css-beautify ${css_style[*]} -r' on the files above" >&2
    exit 1
fi
echo "check-format: ${#sources[@]} sources and ${#styles[@]} style sheets formatted"
