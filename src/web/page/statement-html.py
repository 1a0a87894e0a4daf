# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""python3 statement-html.py STATEMENT.md OUT.html: the privacy statement (Markdown) as the HTML
that the page shows in its dialog, its headings from level 2 on below the page's own. Needs
Debian's python3-markdown."""

import sys

import markdown

with open(sys.argv[1], encoding="utf-8") as source:
    statement = source.read()
html = markdown.markdown(statement, extensions=["tables", "toc"],
                         extension_configs={"toc": {"baselevel": 2}})
with open(sys.argv[2], "w", encoding="utf-8") as out:
    out.write(html + "\n")
