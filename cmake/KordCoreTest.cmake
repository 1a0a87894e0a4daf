# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later

# The portable core's tests are GoogleTest programs (Debian's googletest sources, built with the
# project's own flags), so that they link no Qt: the same tests run natively and, compiled to
# WebAssembly, under Node.
set(gtest_disable_pthreads ON CACHE BOOL "The core's tests run on one thread" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# kord_add_core_test(NAME LAYER targets... SOURCES files...): one GoogleTest executable under
# CTest that links the core layers it tests and nothing else; under Emscripten it runs in Node.
function(kord_add_core_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LAYER;SOURCES")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LAYER} gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE KORD_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    if(EMSCRIPTEN)
        kord_node_tool(${name})
    endif()
    add_test(NAME ${name} COMMAND ${name})
endfunction()
