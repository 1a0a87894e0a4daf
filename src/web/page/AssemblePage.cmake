# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPAGE=dir "-DSCRIPTS=a.js;b.js;..." -DMODULE=kordalin.js -DICON=icon.svg -DFONTS=dir
#       [-DICONS=dir] -DNODE_MODULES=dir "-DVENDORED=name:file;..." -DPRIVACY=statement.html
#       -DOUT=path -DEDITION=single|folder -P AssemblePage.cmake
# The page script is SCRIPTS joined in their order into one script, in a function of its own so
# that nothing of it but what it sets on `window` is global; only the first keeps its licence
# header, and none its JSDoc comments. The first of them (guard.js) also runs on its own, as
# the page's first script. Before them stand the npm packages of VENDORED, each an ES module's
# file (NODE_MODULES/name/file) with its licence before it, as the constant `name` that holds
# what the module exports.
# single: writes OUT (one HTML file holding the styles with the fonts, the module with its
#         WebAssembly, the page script and the icon); folder: writes OUT/index.html beside the
#         styles, the page script (kordalin-page.js), the fonts with their licences and the icon as
#         files of their own (the module and its .wasm are already there), and what makes it a
#         web app: the manifest, the home-screen lines of web-app.html and the icons' bitmaps
#         from ICONS (OfflineFolder.cmake then gives its files their version and the service
#         worker). FONTS is what src/web/fonts/make-web-fonts.py made.
# Either way the page holds PRIVACY, the privacy statement in HTML, in its dialog, and its
# security policy allows no request beyond its own files, and no script but its own: the
# folder's by their address, the single file's by their hashes.
cmake_minimum_required(VERSION 3.25)

# The policy's source for an inline element holding `text`: its SHA-256 digest in Base64.
function(policy_hash text out)
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    string(SHA256 hex "${text}")
    set(base64 "")
    # Three bytes (six hex digits) make four letters; the digest's last two bytes make three
    # and the padding.
    foreach(at RANGE 0 63 6)
        string(SUBSTRING "${hex}" ${at} 6 group)
        string(LENGTH "${group}" digits)
        string(SUBSTRING "${group}000000" 0 6 group)
        math(EXPR bits "0x${group}")
        math(EXPR letters "(${digits} * 4 + 5) / 6")
        foreach(shift 18 12 6 0)
            if(letters GREATER 0)
                math(EXPR index "(${bits} >> ${shift}) & 63")
                string(SUBSTRING "${alphabet}" ${index} 1 letter)
                string(APPEND base64 "${letter}")
                math(EXPR letters "${letters} - 1")
            endif()
        endforeach()
    endforeach()
    set(${out} "'sha256-${base64}='" PARENT_SCOPE)
endfunction()

file(READ ${PAGE}/index.html html)
file(READ ${PAGE}/kordalin.css css)
# A script's text without its licence header and its JSDoc comments, which are the types the
# build checks: the page runs without them.
function(read_script path out)
    file(READ ${path} text)
    string(REGEX REPLACE "^(// SPDX-[^\n]*\n)+" "" text "${text}")
    set(jsdoc "/\\*\\*([^*]|\\*+[^*/])*\\*+/")
    string(REGEX REPLACE "\n( *${jsdoc}\n)+" "\n" text "${text}")
    string(REGEX REPLACE "${jsdoc} " "" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(vendored "")
foreach(package IN LISTS VENDORED)
    string(REPLACE ":" ";" parts "${package}")
    list(GET parts 0 name)
    list(GET parts 1 module)
    file(READ ${NODE_MODULES}/${name}/${module} code)
    file(READ ${NODE_MODULES}/${name}/LICENSE licence)
    # The module's closing export statement becomes what its function returns.
    string(REGEX REPLACE "\nexport ({[^}]*});?[ \t\r\n]*$" "\nreturn \\1;\n" code "${code}")
    if(NOT code MATCHES "\nreturn {[^}]*};\n$")
        message(FATAL_ERROR "${name}/${module} does not end in the export statement of an ES module")
    endif()
    string(APPEND vendored "/*! ${name} (npm), ${module}:\n${licence}*/\n"
           "const ${name} = (function () {\n${code}})();\n")
endforeach()

list(GET SCRIPTS 0 first)
file(READ ${first} text)
string(REGEX MATCH "^(// SPDX-[^\n]*\n)+" header "${text}")
read_script(${first} guard)
set(script "${header}(function () {\n'use strict';\n${vendored}")
foreach(part IN LISTS SCRIPTS)
    read_script(${part} text)
    string(APPEND script "${text}")
endforeach()
string(APPEND script "})();\n")

# The page's own licence notice stays in the source; the page shows none.
string(REGEX REPLACE "<!--[^>]*-->\n" "" html "${html}")
string(REPLACE "@EDITION@" "${EDITION}" html "${html}")
# The privacy statement, in HTML, in its dialog.
file(READ ${PRIVACY} privacy)
string(REPLACE "@PRIVACY@" "${privacy}" html "${html}")

if(EDITION STREQUAL "single")
    file(READ ${FONTS}/kordalin-fonts-inline.css faces)
    string(PREPEND css "${faces}\n")
    file(READ ${MODULE} module)
    foreach(part IN ITEMS css guard script module)
        string(TOLOWER "${${part}}" lower)
        string(FIND "${lower}" "</script" closing)
        string(FIND "${lower}" "</style" closingStyle)
        if(NOT closing EQUAL -1 OR NOT closingStyle EQUAL -1)
            message(FATAL_ERROR "${part} would end its element early inside the page")
        endif()
    endforeach()
    file(READ ${ICON} icon)
    # An SVG as a data address: only the characters an address cannot hold are escaped.
    string(REPLACE "%" "%25" icon "${icon}")
    string(REPLACE "#" "%23" icon "${icon}")
    string(REPLACE "\"" "'" icon "${icon}")
    string(REPLACE "<" "%3C" icon "${icon}")
    string(REPLACE ">" "%3E" icon "${icon}")
    string(REGEX REPLACE "[\r\n\t ]+" " " icon "${icon}")
    policy_hash("\n${guard}" guard_hash)
    policy_hash("\n${module}" module_hash)
    policy_hash("\n${script}" script_hash)
    set(policy "default-src 'none'; script-src ${guard_hash} ${module_hash} ${script_hash} 'wasm-unsafe-eval'; connect-src data:; style-src 'unsafe-inline'; img-src data: blob:; font-src data:")
    string(REPLACE "@ICON@" "data:image/svg+xml,${icon}" html "${html}")
    string(REPLACE "@APP@\n" "" html "${html}")
    string(REPLACE "@GUARD@" "<script>\n${guard}</script>" html "${html}")
    string(REPLACE "@STYLES@" "<style>\n${css}</style>" html "${html}")
    string(REPLACE "@SCRIPTS@" "<script>\n${module}</script>\n<script>\n${script}</script>" html "${html}")
    string(REPLACE "@POLICY@" "${policy}" html "${html}")
    file(WRITE ${OUT} "${html}")
else()
    set(policy "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; connect-src 'self'; style-src 'self'; img-src 'self' data: blob:; font-src 'self'; manifest-src 'self'; worker-src 'self'")
    file(READ ${PAGE}/web-app.html app)
    string(REGEX REPLACE "<!--[^>]*-->\n" "" app "${app}")
    string(REPLACE "@APP@\n" "${app}" html "${html}")
    string(REPLACE "@ICON@" "kordalin.svg" html "${html}")
    string(REPLACE "@GUARD@" "<script src=\"kordalin-guard.js\"></script>" html "${html}")
    string(REPLACE "@STYLES@" "<link rel=\"stylesheet\" href=\"kordalin.css\">" html "${html}")
    string(REPLACE "@SCRIPTS@" "<script src=\"kordalin.js\"></script>\n<script src=\"kordalin-page.js\"></script>" html "${html}")
    string(REPLACE "@POLICY@" "${policy}" html "${html}")
    file(WRITE ${OUT}/index.html "${html}")
    file(READ ${FONTS}/kordalin-fonts.css faces)
    file(WRITE ${OUT}/kordalin.css "${faces}\n${css}")
    foreach(font IN ITEMS kordalin-sans.woff2 kordalin-sans-bold.woff2 kordalin-symbol.woff2
                          kordalin-fonts.txt)
        file(COPY_FILE ${FONTS}/${font} ${OUT}/${font} ONLY_IF_DIFFERENT)
    endforeach()
    file(WRITE ${OUT}/kordalin-page.js "${script}")
    file(WRITE ${OUT}/kordalin-guard.js "${header}${guard}")
    file(COPY_FILE ${ICON} ${OUT}/kordalin.svg ONLY_IF_DIFFERENT)
    file(COPY_FILE ${PAGE}/kordalin.webmanifest ${OUT}/kordalin.webmanifest)
    file(GLOB bitmaps ${ICONS}/*.png)
    file(COPY ${bitmaps} DESTINATION ${OUT})
endif()
