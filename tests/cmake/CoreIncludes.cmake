# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DFOLDER=src/core -P CoreIncludes.cmake: fails, naming each file and line, where a source
# under FOLDER includes a Qt or Emscripten header. The include roots keep Qt out of the core's
# reach in the native build, but in the WebAssembly build Emscripten's headers are system
# headers that every layer sees: this scan holds the core to standard C++ in both.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE sources ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(found "")
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt|emscripten)")
    foreach(line IN LISTS includes)
        string(APPEND found "${source}: ${line}\n")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "platform headers in the portable core:\n${found}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources of ${FOLDER} include no Qt or Emscripten header")
