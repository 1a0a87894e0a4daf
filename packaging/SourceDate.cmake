# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later

# Fills in the manual page and the Debian changelog (cmake -P, at every build), dated by the
# source rather than by the day of the build, so that two builds of one commit are the same:
# SOURCE_DATE_EPOCH where it is set (CMake's timestamps follow it), else the time of the last
# commit, else now. Run at build time, a new commit dates the next build.
#
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DPROJECT_VERSION=... -DKORD_PACKAGE_MAINTAINER=...
#         -P SourceDate.cmake

include(${SOURCE_DIR}/cmake/SourceDateEpoch.cmake)
string(TIMESTAMP KORD_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP KORD_MANUAL_DATE "%Y-%m-%d" UTC)

# configure_file leaves a file that would not change untouched: nothing after it runs again.
foreach(file kordalin.1 changelog)
    configure_file(${SOURCE_DIR}/packaging/${file}.in ${BINARY_DIR}/${file} @ONLY)
endforeach()
