# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later

# kord_layer(TARGET [UNDER PARENT]): makes the folder of the calling CMakeLists.txt includable as
# "<folder>/Header.h" (with UNDER, as "PARENT/<folder>/Header.h") by TARGET and everything that
# links it, and by nothing else: each call has an include root of its own.
function(kord_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "UNDER" "")
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if(ARG_UNDER)
        set(root ${PROJECT_BINARY_DIR}/layer-include/${ARG_UNDER}-${folder})
        set(parent ${root}/${ARG_UNDER})
    else()
        set(root ${PROJECT_BINARY_DIR}/layer-include/${folder})
        set(parent ${root})
    endif()
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${parent}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
