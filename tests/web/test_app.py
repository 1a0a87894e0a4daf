# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition as a web app, with its own fonts, and at its ends: the served folder is
installable as Chromium itself reports it, starts without the network after the first visit, and
takes a new build at the next start, all of it or none; the labels are set in the page's own
faces on a machine without fonts, every line whole and as wide as the layout made it; the
program runs in the memory it starts with; where it cannot start, the sentence for the cause;
after it ended, a way to start it again.

Environment, besides test_web's: KORD_CMAKE and KORD_OFFLINE_FOLDER (cmake and
src/web/page/OfflineFolder.cmake, which the update tests run on a changed folder), KORD_WORKER
(the service worker's source)."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

from browser import SINGLE_FILE, SITE_DIR, Browser, Server
from fontTools.ttLib import TTFont
from test_web import SINGLE_URL, BrowserTest, tour_plan, walk_tour

CMAKE = os.environ.get("KORD_CMAKE", "cmake")
OFFLINE_FOLDER = os.environ.get("KORD_OFFLINE_FOLDER", "")
WORKER = os.environ.get("KORD_WORKER", "")
INTRO = "Lichtwellenleiter Vorspann"

# The service worker's registration once it serves: its active worker activated.
SERVING = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.ready.then(registration => {
    const worker = registration.active;
    if (worker.state === 'activated') return done(true);
    worker.addEventListener('statechange', () => worker.state === 'activated' && done(true));
});
"""

# Has the browser look for a new build now, and answers how it ended: 'installed' (kept whole,
# for the next start), 'redundant' (given up), 'none' (nothing new).
UPDATE = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.getRegistration().then(registration => registration.update().then(() => {
    const worker = registration.installing || registration.waiting;
    if (!worker) return done('none');
    const ended = () => ['installed', 'redundant'].includes(worker.state) && done(worker.state);
    if (!ended()) worker.addEventListener('statechange', ended);
})).catch(error => done('failed: ' + error));
"""

# The build of the page shown and the versions its files were asked for by.
FILES_SHOWN = """
return [document.documentElement.dataset.version,
        performance.getEntriesByType('resource').map(entry => entry.name)
            .filter(name => name.includes('?v=')).map(name => name.split('?v=')[1])];
"""


def served_copy(test):
    """A copy of the page's folder on a server of its own: the folder and the server."""
    folder = tempfile.mkdtemp(prefix="kordalin-site-")
    test.addCleanup(shutil.rmtree, folder, ignore_errors=True)
    shutil.copytree(SITE_DIR, folder, dirs_exist_ok=True)
    server = Server(folder)
    test.addCleanup(server.close)
    return folder, server


def rebuild(folder, change):
    """Changes the page's style sheet (a changed build) and gives the folder its new version,
    as the build does; returns the version."""
    with open(os.path.join(folder, "kordalin.css"), "a", encoding="utf-8") as f:
        f.write(change)
    subprocess.run([CMAKE, "-DSITE=" + folder, "-DWORKER=" + WORKER, "-P", OFFLINE_FOLDER],
                   check=True)
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
        return f.read().split('data-version="')[1].split('"')[0]


class WebApp(BrowserTest):
    ICONS = [  # purpose, size of the icons the manifest must have
        ("any", 192), ("any", 512), ("maskable", 512),
    ]

    def test_chromium_reports_the_folder_installable(self):
        """Chromium's own verdict on the served folder, then the manifest's German names,
        display, start and icons (each of them loaded at its size), and the iOS home-screen
        lines with their icon."""
        _, server = served_copy(self)
        browser = self.start(server.url)
        errors = browser.wait_until(
            lambda: browser.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
            what="Chromium's installability verdict")
        self.assertEqual(errors["installabilityErrors"], [])
        manifest = browser.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        data = json.loads(manifest["data"])
        self.assertIn("Lichtwellenleiter", data["name"])
        self.assertEqual(data["short_name"], "Kordalin")
        self.assertEqual(data["lang"], "de")
        self.assertIn(data["display"], ("standalone", "fullscreen"))
        self.assertEqual(data["start_url"], "./")
        for purpose, size in self.ICONS:
            with self.subTest(icon=(purpose, size)):
                icon = next(icon for icon in data["icons"] if icon["purpose"] == purpose and
                            icon["sizes"] == "%dx%d" % (size, size))
                self.assertEqual(self.loaded_size(icon["src"]), [size, size])
        head = browser.js("""return [...document.head.querySelectorAll('meta[name^=apple], '
                                    + 'link[rel=apple-touch-icon]')]
                                .map(e => e.getAttribute('name') || e.getAttribute('rel'))""")
        self.assertIn("apple-mobile-web-app-capable", head)
        self.assertIn("apple-mobile-web-app-title", head)
        touch = browser.js("return document.querySelector('link[rel=apple-touch-icon]').href")
        self.assertEqual(self.loaded_size(touch), [180, 180])
        self.assertNoConsoleErrors()

    def loaded_size(self, address):
        return self.browser.driver.execute_async_script("""
            const done = arguments[1];
            const image = new Image();
            image.onload = () => done([image.naturalWidth, image.naturalHeight]);
            image.onerror = () => done(null);
            image.src = new URL(arguments[0], location.href).href;""", address)


class Offline(BrowserTest):
    def visit(self, server):
        """The first start of the served page, once its service worker serves."""
        browser = self.start(server.url + "?clock=stepped")
        browser.driver.execute_async_script(SERVING)
        return browser

    def test_the_second_start_needs_no_network(self):
        """After the first visit, with the network off and the server gone, the page starts
        from what the browser kept, every file of it."""
        _, server = served_copy(self)
        browser = self.visit(server)
        version, _ = browser.js(FILES_SHOWN)
        server.close()
        # What the browser's own cache holds would start the page too.
        browser.driver.execute_cdp_cmd("Network.clearBrowserCache", {})
        browser.driver.set_network_conditions(offline=True, latency=0, download_throughput=0,
                                              upload_throughput=0)
        browser.open(server.url + "?clock=stepped")
        self.assertEqual(browser.caption(), INTRO)
        shown, files = browser.js(FILES_SHOWN)
        self.assertEqual(shown, version)
        self.assertEqual(set(files), {version})
        self.assertGreaterEqual(len(files), 6)
        browser.key("Enter")
        self.assertEqual(browser.caption(), "Programm Kordalin")

    def test_a_new_build_takes_over_at_the_next_start(self):
        """A changed build on the server: the start after it is found still shows the build
        kept (all its files), the browser keeps the new one meanwhile, and the next start shows
        the new build, every file of it."""
        folder, server = served_copy(self)
        browser = self.visit(server)
        old, _ = browser.js(FILES_SHOWN)
        new = rebuild(folder, "\n/* changed */\n")
        self.assertNotEqual(new, old)
        browser.open(server.url + "?clock=stepped")
        shown, files = browser.js(FILES_SHOWN)
        self.assertEqual((shown, set(files)), (old, {old}))
        self.assertEqual(browser.driver.execute_async_script(UPDATE), "installed")
        browser.open(server.url + "?clock=stepped")
        shown, files = browser.js(FILES_SHOWN)
        self.assertEqual((shown, set(files)), (new, {new}))
        self.assertEqual(browser.caption(), INTRO)
        self.assertNoConsoleErrors()

    def test_a_build_with_a_damaged_file_never_takes_over(self):
        """A new build whose module the server gives damaged is never kept: every start goes
        on with the whole old build."""
        folder, server = served_copy(self)
        browser = self.visit(server)
        old, _ = browser.js(FILES_SHOWN)
        rebuild(folder, "\n/* changed */\n")
        with open(os.path.join(folder, "kordalin.wasm"), "r+b") as f:
            f.seek(1000)
            f.write(b"\xff" * 64)
        self.assertEqual(browser.driver.execute_async_script(UPDATE), "redundant")
        for _ in range(2):
            browser.open(server.url + "?clock=stepped")
            shown, files = browser.js(FILES_SHOWN)
            self.assertEqual((shown, set(files)), (old, {old}))
            self.assertEqual(browser.caption(), INTRO)


# A fontconfig configuration with DejaVu alone (Debian's fonts-dejavu-core): a machine without
# Arial and Liberation Sans, whose stand-in has other widths. (Chromium without any font at all
# fails to load the first web font it needs.)
STAND_IN_ONLY = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>%s</cachedir></fontconfig>
"""

# Each label line of the form on the stage, measured in the form's own pixels: its text, the
# width the layout gave it, the width its letters take as shown and without the fitting, the
# right end of its last letter and of the label's box, its font family.
LABEL_LINES = """
const layer = [...document.querySelectorAll('#stage > .form')].find(f => !f.hidden);
const scale = layer.getBoundingClientRect().width / layer.offsetWidth;
const lines = [];
for (const label of layer.querySelectorAll('.label:not([hidden])')) {
    const box = label.getBoundingClientRect();
    for (const line of label.querySelectorAll(':scope > div')) {
        const text = line.firstChild;
        if (!text || !line.textContent.trim()) continue;
        const range = document.createRange();
        range.selectNodeContents(line);
        const letters = range.getBoundingClientRect();
        const spacing = line.style.letterSpacing;
        line.style.letterSpacing = '0px';
        const natural = range.getBoundingClientRect().width;
        line.style.letterSpacing = spacing;
        range.setStart(text, text.length - 1);
        const last = range.getBoundingClientRect();
        lines.push({text: line.textContent, laidOut: parseFloat(line.style.width),
                    width: letters.width / scale, natural: natural / scale,
                    lastRight: (last.right - box.left) / scale, labelRight: box.width / scale,
                    family: getComputedStyle(line).fontFamily});
    }
}
return lines;
"""

FACES_LOADED = """
return [...document.fonts].map(face => [face.family.replace(/"/g, ''), face.weight, face.status]);
"""

# Every text of the form on the stage in the face that shows it: [family, text].
TEXTS = """
const layer = [...document.querySelectorAll('#stage > .form')].find(f => !f.hidden);
return [...layer.querySelectorAll('.label > div, .button, .statictext')]
    .filter(e => e.textContent.trim())
    .map(e => [getComputedStyle(e).fontFamily.split(',')[0].replace(/"/g, ''), e.textContent]);
"""


# How far a line's width in the layout may be from its width in the page's face: the layout's
# hinted widths make a line up to 5 % narrower at some sizes; DejaVu Sans, the stand-in, is 13 %
# wider than Liberation Sans.
FACE_FIT = 0.07


class Fonts(BrowserTest):
    def test_every_label_line_whole_in_the_pages_faces(self):
        """On a machine without Arial and Liberation Sans, every shot of the tour: the labels, buttons and texts
        are set in the page's faces, which have every letter they show; each label line is as
        wide as the layout made it, its last letter inside its label (chapter 1's "Brech-"
        keeps its hyphen), and its letters at the layout's widths within a fraction of a pixel
        each (a stand-in font would be far off)."""
        work = tempfile.mkdtemp(prefix="kordalin-fonts-")
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        config = os.path.join(work, "fonts.conf")
        with open(config, "w", encoding="utf-8") as f:
            f.write(STAND_IN_ONLY % os.path.join(work, "cache"))
        browser = Browser(environment=dict(os.environ, FONTCONFIG_FILE=config))
        self.browser = browser
        self.addCleanup(browser.close)
        browser.open(SINGLE_URL + "?clock=stepped")
        self.assertEqual(sorted(map(tuple, browser.js(FACES_LOADED))),
                         [("Kordalin Sans", "400", "loaded"), ("Kordalin Sans", "700", "loaded"),
                          ("Kordalin Symbol", "400", "loaded")])
        letters = {family: set(TTFont(os.path.join(SITE_DIR, name)).getBestCmap())
                   for family, name in (("Kordalin Sans", "kordalin-sans.woff2"),
                                        ("Kordalin Symbol", "kordalin-symbol.woff2"))}
        seen = []

        def shot(name):
            with self.subTest(shot=name):
                for family, text in browser.js(TEXTS):
                    self.assertIn(family, letters, text)
                    missing = {c for c in text if ord(c) not in letters[family]}
                    self.assertEqual(missing, set(), "%s: %r" % (family, text))
                for line in browser.js(LABEL_LINES):
                    seen.append(line["text"])
                    self.assertTrue(line["family"].startswith('"Kordalin '), line)
                    self.assertAlmostEqual(line["width"], line["laidOut"], delta=0.5, msg=line)
                    self.assertLessEqual(line["lastRight"], line["labelRight"], line)
                    self.assertLessEqual(abs(line["width"] - line["natural"]),
                                         FACE_FIT * line["natural"], line)

        walk_tour(browser, tour_plan(), shot)
        self.assertTrue(any(text.endswith("die Brech-") for text in seen), seen)
        self.assertNoConsoleErrors()


class Memory(BrowserTest):
    def test_the_tour_runs_in_the_memory_the_program_starts_with(self):
        """Every screen and every diagram of the tour, and the module's memory never grows
        beyond what it starts with (the README states it)."""
        browser = self.start(SINGLE_URL + "?clock=stepped")
        first = browser.js("return window.kordalin.memorySize()")
        self.assertEqual(first, 8 * 1024 * 1024)
        grown = []

        def shot(name):
            grown.append((name, browser.js("return window.kordalin.memorySize()")))

        walk_tour(browser, tour_plan(), shot)
        self.assertEqual([name for name, size in grown if size != first], [])


class DeadEnds(BrowserTest):
    def assertSentence(self, words):
        """The page shows, in place of the program, the sentence with `words`."""
        self.browser.wait_for(
            "!document.getElementById('message').hidden && "
            "(!document.getElementById('app') || document.getElementById('app').hidden) && "
            "document.getElementById('message').textContent.includes(arguments[0])",
            what="the sentence with '%s'" % words, arguments=[words])

    CUT = "Die Datei kordalin.html ist unvollständig oder beschädigt"
    # Where kordalin.html is cut off: a way into the part that begins with the text given.
    TRUNCATED = [("in the styles", "<style>", 0.5), ("in the module", "var createKordalin", 0.5),
                 ("in the page script", "(function () {\n'use strict';", 0.5)]

    def test_a_truncated_file_says_so_by_its_end(self):
        """A kordalin.html cut short anywhere says so as soon as the browser has read it all:
        by the time the page's load event ended, not when a timer gives up."""
        work = tempfile.mkdtemp(prefix="kordalin-cut-")
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        with open(SINGLE_FILE, "rb") as f:
            whole = f.read()
        self.browser = Browser()
        self.addCleanup(self.browser.close)
        for where, part, share in self.TRUNCATED:
            with self.subTest(cut=where):
                begin = whole.index(part.encode())
                end = whole.find(b"</", begin)
                path = os.path.join(work, "kordalin-%d.html" % begin)
                with open(path, "wb") as f:
                    f.write(whole[:begin + int((end - begin) * share)])
                self.browser.open("file://" + path, wait_ready=False)
                self.browser.wait_for("document.readyState === 'complete' && "
                                      "performance.getEntriesByType('navigation')[0]"
                                      ".loadEventEnd > 0", what="the page to be read")
                self.assertIn(self.CUT, self.browser.js(
                    "return document.getElementById('message').textContent"))
                self.assertSentence(self.CUT)

    FAILURES = [  # what keeps it from starting, how the test arranges it, the sentence's words
        # V8 without its compilers, as hardened modes run it, has no WebAssembly.
        ("WebAssembly switched off", {"flags": ["--js-flags=--jitless"]},
         "führt kein WebAssembly aus"),
        ("a browser too old", {"before_load": "delete String.prototype.replaceAll; "
                                              "delete window.WebAssembly;"}, "zu alt"),
        ("a policy without WebAssembly", {"headers": {"Content-Security-Policy": "script-src 'self'"}},
         "Sicherheitsrichtlinie"),
        ("a module cut short", {"cut": "kordalin.wasm"}, "fehlt oder ist beschädigt"),
        ("a module the server replaced by its error page", {"error page": "kordalin.wasm"},
         "fehlt oder ist beschädigt"),
        ("a damaged page script", {"damage": "kordalin-page.js"}, "fehlt oder ist beschädigt"),
    ]

    def test_each_failure_says_what_helps(self):
        for cause, arrangement, words in self.FAILURES:
            with self.subTest(cause=cause):
                folder = tempfile.mkdtemp(prefix="kordalin-site-")
                self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
                shutil.copytree(SITE_DIR, folder, dirs_exist_ok=True)
                for how, name in arrangement.items():
                    path = os.path.join(folder, str(name))
                    if how == "damage":
                        with open(path, "r+b") as f:
                            f.seek(os.path.getsize(path) // 2)
                            f.write(b"\xff" * 64)
                    elif how == "cut":
                        os.truncate(path, os.path.getsize(path) // 2)
                    elif how == "error page":
                        with open(path, "w", encoding="utf-8") as f:
                            f.write("<html><body>404 Not Found</body></html>\n")
                server = Server(folder, headers=arrangement.get("headers"))
                self.addCleanup(server.close)
                self.browser = Browser(flags=arrangement.get("flags", ()),
                                       before_load=arrangement.get("before_load"))
                try:
                    self.browser.open(server.url, wait_ready=False)
                    self.assertSentence(words)
                finally:
                    self.browser.close()

    def test_after_ending_it_starts_again(self):
        """"Beenden" on the intro: the sentence and the title say that the program ended, and
        "Neu starten", which has the focus, starts it again."""
        browser = self.start(SINGLE_URL + "?clock=stepped")
        browser.press("Beenden")
        self.assertSentence("Kordalin ist beendet.")
        self.assertEqual(browser.js("return document.title"), "Kordalin ist beendet.")
        self.assertEqual(browser.js("return document.activeElement.textContent"), "Neu starten")
        browser.key("Enter")
        browser.wait_for("window.kordalin && window.kordalin.ready", what="the program again")
        self.assertEqual(browser.caption(), INTRO)
        self.assertNoConsoleErrors()


if __name__ == "__main__":
    unittest.main()
