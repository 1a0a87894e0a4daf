# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later

# Fills in the manual page and the Debian changelog (cmake -P, at every build), dated by the
# source rather than by the day of the build, so that two builds of one commit are the same:
# SOURCE_DATE_EPOCH where it is set (CMake's timestamps follow it), else the time of the last
# commit, else now. Run at build time, a new commit dates the next build.
#
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DPROJECT_VERSION=... -DKORD_PACKAGE_MAINTAINER=...
#         -P SourceDate.cmake

if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    execute_process(COMMAND git log -1 --format=%ct
                    WORKING_DIRECTORY ${SOURCE_DIR}
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_failed ERROR_QUIET)
    if(NOT git_failed AND commit_time MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    endif()
endif()
string(TIMESTAMP KORD_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP KORD_MANUAL_DATE "%Y-%m-%d" UTC)

# configure_file leaves a file that would not change untouched: nothing after it runs again.
foreach(file kordalin.1 changelog)
    configure_file(${SOURCE_DIR}/packaging/${file}.in ${BINARY_DIR}/${file} @ONLY)
endforeach()
