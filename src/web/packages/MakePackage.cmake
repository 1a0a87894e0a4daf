# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=dir -DFOLDER=dir -DZIP=file [-DMANIFEST=imsmanifest.xml.in
#       "-DSCHEMAS=a.xsd;b.xsd;..."] -P MakePackage.cmake
# Zips the files of FOLDER into ZIP, FOLDER's own files at the zip's root. With MANIFEST, FOLDER
# is made a SCORM 1.2 content package first: the package format's SCHEMAS are copied into it and
# its imsmanifest.xml is written from MANIFEST, which lists every file of the SCO (all but the
# manifest and the schemas). The zip's entries are in the order of their names and dated by the
# source, so that two builds of one commit make the same zip.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/SourceDateEpoch.cmake)

if(MANIFEST)
    set(control imsmanifest.xml)
    foreach(schema IN LISTS SCHEMAS)
        cmake_path(GET schema FILENAME name)
        file(COPY_FILE ${schema} ${FOLDER}/${name} ONLY_IF_DIFFERENT)
        list(APPEND control ${name})
    endforeach()
    file(GLOB_RECURSE sco_files LIST_DIRECTORIES false RELATIVE ${FOLDER} ${FOLDER}/*)
    list(REMOVE_ITEM sco_files ${control})
    list(SORT sco_files)
    set(listed "")
    foreach(name IN LISTS sco_files)
        string(APPEND listed "\n      <file href=\"${name}\"/>")
    endforeach()
    file(READ ${MANIFEST} manifest)
    # The template's licence notice and notes stay in the source.
    string(REGEX REPLACE "<!--[^>]*-->\n" "" manifest "${manifest}")
    string(REPLACE "@SCO_FILES@" "${listed}" manifest "${manifest}")
    file(WRITE ${FOLDER}/imsmanifest.xml "${manifest}")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${FOLDER} ${FOLDER}/*)
list(SORT files)
string(TIMESTAMP stamp "%Y-%m-%d %H:%M:%S UTC" UTC)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP}.part --format=zip --mtime=${stamp}
                        -- ${files}
                WORKING_DIRECTORY ${FOLDER}
                COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${ZIP}.part ${ZIP})
