#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's size and its time to the first screen.

Usage: bench/web/first-screen.py WEB_DIR [RUNS]
WEB_DIR is a build's web folder (kordalin.html, site/ and the two zip packages). Prints the
sizes of the single file and of the folder, plain and gzip-compressed, and of the two packages
as they are and unpacked, then opens kordalin.html from disk RUNS times
(default 20) in Debian's headless Chromium, each time in a new tab of a fresh browser profile,
and prints the minimum, median and maximum time from the start of the navigation to the frame
that shows the intro."""

import gzip
import os
import statistics
import sys
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "web"))
os.environ.setdefault("KORD_WEB_DIR", sys.argv[1] if len(sys.argv) > 1 else "")

from browser import Browser  # noqa: E402


def sizes(paths):
    plain = sum(os.path.getsize(path) for path in paths)
    packed = 0
    for path in paths:
        with open(path, "rb") as f:
            packed += len(gzip.compress(f.read(), compresslevel=9))
    return plain, packed


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    web = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    single = os.path.join(web, "kordalin.html")
    site = os.path.join(web, "site")
    folder = [os.path.join(site, name) for name in sorted(os.listdir(site))]
    for what, paths in (("kordalin.html", [single]), ("site/ (%d files)" % len(folder), folder)):
        plain, packed = sizes(paths)
        print("%-22s %8.1f kB plain, %7.1f kB gzip -9" % (what, plain / 1000, packed / 1000))
    for package in ("kordalin-scorm12.zip", "kordalin-web.zip"):
        with zipfile.ZipFile(os.path.join(web, package)) as files:
            unpacked = sum(member.file_size for member in files.infolist())
        print("%-22s %8.1f kB, %7.1f kB unpacked" % (
            package, os.path.getsize(os.path.join(web, package)) / 1000, unpacked / 1000))

    browser = Browser()
    times = []
    try:
        for _ in range(runs):
            browser.driver.switch_to.new_window("tab")
            browser.open("file://" + os.path.abspath(single))
            times.append(browser.wait_for("window.kordalin.firstScreen", what="the first screen"))
            browser.driver.close()
            browser.driver.switch_to.window(browser.driver.window_handles[0])
    finally:
        browser.close()
    print("first screen over %d runs: min %.0f ms, median %.0f ms, max %.0f ms"
          % (runs, min(times), statistics.median(times), max(times)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
