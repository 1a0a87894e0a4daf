# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later

# For the scripts that date what they make by the source rather than by the day of the build,
# so that two builds of one commit are the same (cmake -P, with SOURCE_DIR set): where
# SOURCE_DATE_EPOCH is not set, it becomes the time of the last commit, which CMake's
# timestamps then follow; without a commit they are the time of the build.

if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    execute_process(COMMAND git log -1 --format=%ct
                    WORKING_DIRECTORY ${SOURCE_DIR}
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_failed ERROR_QUIET)
    if(NOT git_failed AND commit_time MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    endif()
endif()
