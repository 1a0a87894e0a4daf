# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSITE=dir -DWORKER=service-worker.js -P OfflineFolder.cmake
# Makes the folder edition in SITE one build that browsers keep whole: every address of a file in
# the page, the style sheet and the manifest names the build's version (?v= and 16 hex digits of
# a digest over all the files), so that no cache can give a page another build's file, the page
# says its version (data-version), and SITE/service-worker.js, written from WORKER, lists every
# file with the digest of its contents. Run again on a folder whose files changed, it gives them
# the new version.
cmake_minimum_required(VERSION 3.25)
set(page index.html)
set(worker service-worker.js)
# The files that name others.
set(naming ${page} kordalin.css kordalin.webmanifest)
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files ${page} ${worker})
list(SORT files)

# A naming file's text with the addresses' versions taken out.
function(read_unversioned name out)
    file(READ ${SITE}/${name} text)
    string(REGEX REPLACE "\\?v=[0-9a-f]+" "" text "${text}")
    string(REGEX REPLACE "data-version=\"[0-9a-f]*\"" "data-version=\"\"" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(summary "")
foreach(name IN LISTS files page)
    if(name IN_LIST naming)
        read_unversioned(${name} text)
        string(SHA256 digest "${text}")
    else()
        file(SHA256 ${SITE}/${name} digest)
    endif()
    string(APPEND summary "${name} ${digest}\n")
endforeach()
string(SHA256 version "${summary}")
string(SUBSTRING ${version} 0 16 version)

foreach(name IN LISTS naming)
    if(NOT EXISTS ${SITE}/${name})
        message(FATAL_ERROR "The folder has no ${name}")
    endif()
    read_unversioned(${name} text)
    foreach(file IN LISTS files)
        string(REPLACE "\"${file}\"" "\"${file}?v=${version}\"" text "${text}")
        string(REPLACE "(${file})" "(${file}?v=${version})" text "${text}")
    endforeach()
    string(REPLACE "data-version=\"\"" "data-version=\"${version}\"" text "${text}")
    file(WRITE ${SITE}/${name} "${text}")
endforeach()

file(SHA256 ${SITE}/${page} digest)
set(list "[\n    ['${page}', '${digest}'],\n")
foreach(name IN LISTS files)
    file(SHA256 ${SITE}/${name} digest)
    string(APPEND list "    ['${name}?v=${version}', '${digest}'],\n")
endforeach()
string(APPEND list "]")
file(READ ${WORKER} script)
foreach(mark IN ITEMS "'@VERSION@'" "/\\* @FILES@ \\*/ *\\[\\]")
    if(NOT script MATCHES "${mark}")
        message(FATAL_ERROR "${WORKER} has no ${mark} to fill in")
    endif()
endforeach()
string(REPLACE "'@VERSION@'" "'${version}'" script "${script}")
string(REGEX REPLACE "/\\* @FILES@ \\*/ *\\[\\]" "${list}" script "${script}")
file(WRITE ${SITE}/${worker} "${script}")
