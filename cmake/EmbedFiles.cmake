# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DOUT=file.cpp -DFILES="a;b" -P EmbedFiles.cmake: writes a C++ source that holds the
# files' bytes as kord::web::embeddedFiles(), each named by its file name.
cmake_minimum_required(VERSION 3.25)
set(arrays "")
set(entries "")
set(index 0)
foreach(path IN LISTS FILES)
    get_filename_component(name ${path} NAME)
    file(READ ${path} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
    string(APPEND arrays "const unsigned char file${index}[] = {\n${bytes}};\n")
    string(APPEND entries "    {\"${name}\", file${index}},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUT}.new "// Made by EmbedFiles.cmake from the assets; do not edit.\n#include \"EmbeddedFiles.h\"\n\nnamespace kord::web {\nnamespace {\n${arrays}const EmbeddedFile kFiles[] = {\n${entries}};\n} // namespace\n\nstd::span<const EmbeddedFile> embeddedFiles() {\n    return kFiles;\n}\n\n} // namespace kord::web\n")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
