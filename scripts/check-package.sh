#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package from a release build and lets lintian judge it: not one error,
# warning or information tag (the hardening notes among them) may remain. Run by test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/package
# The maintainer is whoever builds a package (DEBFULLNAME and DEBEMAIL, as Debian's tools take
# them); this one is built to be checked and thrown away, and says so where nobody is named.
maintainer="${DEBFULLNAME:-Kordalin package check} <${DEBEMAIL:-package-check@kordalin.invalid}>"
# The package needs the program and its desktop files only, not the tests that "all" builds.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORD_BENCH=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "-DKORD_PACKAGE_MAINTAINER=$maintainer" >/dev/null
cmake --build "$build" -j"$(nproc)" --target kordalin desktop_integration
rm -f "$build"/kordalin_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls "$build"/kordalin_*.deb)
report=$(lintian --allow-root --tag-display-limit 0 --display-info "$package" 2>&1 |
    grep -E '^[EWI]: ' || true)
if [ -n "$report" ]; then
    echo "$report"
    echo "check-package: lintian reports the above for $package" >&2
    exit 1
fi
echo "check-package: lintian reports nothing for $package"
