# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the learner was, in headless Chromium: the address that names the screen shown, Back,
Forward and reload, links into a chapter or a diagram, the progress kept on the device (also
where the browser blocks or fills its storage), its encoding, the offer to go on, and the link
handed on by the clipboard or as a QR code (read back with Debian's zbarimg)."""

import os
import shutil
import subprocess
import tempfile
import unittest
from urllib.parse import urlsplit

from browser import SINGLE_FILE, SITE_DIR, Browser, Server
from test_web import BrowserTest
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

SINGLE_URL = "file://" + SINGLE_FILE
INTRO = "Lichtwellenleiter Vorspann"
TITLE = "Programm Kordalin"
MENU = "Lichtwellenleiter Menu"
CHAPTER3 = "Ausbreitung des Lichts in den Lichtwellenleitern"
CHAPTER4 = "Verbinden von Lichtwellenleitern"
CHAPTER5 = "Zusatzdämpfung an Koppelstellen"
CHAPTER6 = "Messverfahren an Lichtwellenleitern"
PROGRESS_KEY = "kordalin.fortschritt"


def place(chapter=0, diagram=""):
    return {"chapter": chapter, "diagram": diagram}


class WhereaboutsTest(BrowserTest):
    def place(self):
        return self.browser.js("return window.kordalin.place()")

    def fragment(self):
        return self.browser.js("return location.hash")

    def wait_for_place(self, expected):
        self.browser.wait_until(lambda: self.place() == expected,
                                what="the program to show %r" % (expected,))

    def run_to_end(self):
        """Lets the stepped clock run until the diagram's animation has ended."""
        for _ in range(1200):
            if not self.browser.js("return window.kordalin.timersRunning()"):
                return
            self.browser.advance(100)
        self.fail("the animation never ended")


class AddressAndHistory(WhereaboutsTest):
    CASES = [  # the address's end, the place and window shown, the fragment it then has
        ("#kapitel=3", place(3), CHAPTER3, "#kapitel=3"),
        ("#kapitel=3&diagramm=Stufenindexfaser", place(3, "Stufenindexfaser"), CHAPTER3,
         "#kapitel=3&diagramm=Stufenindexfaser"),
        ("#kapitel=6&diagramm=Numerische%20Apertur", place(6, "Numerische Apertur"), CHAPTER6,
         "#kapitel=6&diagramm=Numerische%20Apertur"),
        ("#kapitel=6&diagramm=Numerische+Apertur", place(6, "Numerische Apertur"), CHAPTER6,
         "#kapitel=6&diagramm=Numerische%20Apertur"),
        ("#diagramm=Schwei%C3%9Fen&kapitel=4", place(4, "Schweißen"), CHAPTER4,
         "#kapitel=4&diagramm=Schwei%C3%9Fen"),
        ("#kapitel=5&diagramm=Axialer%20Versatz", place(5, "Axialer Versatz"), CHAPTER5,
         "#kapitel=5&diagramm=Axialer%20Versatz"),
        ("&kapitel=5", place(5), CHAPTER5, "#kapitel=5"),  # the older ?kapitel=N
        ("", place(), INTRO, ""),
        ("#kapitel=7", place(), INTRO, ""),
        ("#kapitel=0", place(), INTRO, ""),
        ("#kapitel=-3", place(), INTRO, ""),
        ("#kapitel=99999999999999999999", place(), INTRO, ""),
        ("#kapitel=drei", place(), INTRO, ""),
        ("#kapitel=3&diagramm=Unsinn", place(), INTRO, ""),
        ("#kapitel=3&diagramm=stufenindexfaser", place(), INTRO, ""),
        ("#kapitel=3&diagramm=Fehlerortung", place(), INTRO, ""),
        ("#diagramm=Stufenindexfaser", place(), INTRO, ""),
        ("#kapitel=3&kapitel=4", place(), INTRO, ""),
        ("#kapitel=3&tempo=0.5", place(), INTRO, ""),
        ("#%E0%A4", place(), INTRO, ""),
    ]

    def test_an_address_starts_where_it_names_any_other_with_the_intro(self):
        self.browser = Browser()
        self.addCleanup(self.browser.close)
        for visit, (end, expected, caption, fragment) in enumerate(self.CASES):
            with self.subTest(address=end):
                # Each its own visit: an address that differs in its fragment alone would not
                # load the page anew.
                self.browser.open(SINGLE_URL + "?clock=stepped&visit=%d" % visit + end)
                self.assertEqual(self.place(), expected)
                self.assertEqual(self.browser.caption(), caption)
                self.assertEqual(self.fragment(), fragment)
                self.assertNotIn("kapitel", self.browser.js("return location.search"))
                shown = self.browser.js("return !!document.querySelector("
                                        "'.form:not([hidden]) [data-name=Image1]:not([hidden])')")
                self.assertEqual(shown, bool(expected["diagram"]) or caption == INTRO)
        self.assertNoConsoleErrors()

    def test_a_link_starts_the_diagram_as_its_button_does(self):
        browser = self.start(SINGLE_URL + "?clock=stepped#kapitel=3")
        browser.press("Gradientenindexfaser")
        browser.advance(5000)
        pressed = browser.surface_digest()
        browser.open(SINGLE_URL + "?clock=stepped&linked#kapitel=3&diagramm=Gradientenindexfaser")
        browser.advance(5000)
        self.assertEqual(browser.surface_digest(), pressed)
        self.assertFalse(browser.button("Gradientenindexfaser").is_enabled())
        self.assertNoConsoleErrors()

    def back(self):
        self.browser.driver.back()

    def forward(self):
        self.browser.driver.forward()

    def test_back_and_forward_walk_the_screens_passed(self):
        """The served folder, walked as a learner does: each step down adds an entry, another
        diagram of the chapter takes its entry, Back and Forward bring the program back and
        forth, and the program's own way up goes back through the entries."""
        server = Server(SITE_DIR)
        self.addCleanup(server.close)
        browser = self.start(server.url + "?clock=stepped")
        start_length = browser.js("return history.length")
        browser.key("Enter")
        browser.key("Enter")
        self.assertEqual(browser.caption(), MENU)
        self.assertEqual(self.fragment(), "")
        steps = [  # a press, the place and fragment after it, the entries added since the start
            ("BitBtn3", place(3), "#kapitel=3", 1),
            ("Stufenindexfaser", place(3, "Stufenindexfaser"), "#kapitel=3&diagramm=Stufenindexfaser", 2),
            ("Monomodefaser", place(3, "Monomodefaser"), "#kapitel=3&diagramm=Monomodefaser", 2),
        ]
        for press, expected, fragment, added in steps:
            with self.subTest(press=press):
                browser.press(press)
                self.assertEqual(self.place(), expected)
                self.assertEqual(self.fragment(), fragment)
                self.assertEqual(browser.js("return history.length"), start_length + added)
        walk = [  # Back or Forward, the place and window shown after it
            (self.back, place(3), CHAPTER3),
            (self.back, place(), MENU),
            (self.forward, place(3), CHAPTER3),
            (self.forward, place(3, "Monomodefaser"), CHAPTER3),
        ]
        for move, expected, caption in walk:
            with self.subTest(move=move.__name__, to=expected):
                move()
                self.wait_for_place(expected)
                self.assertEqual(browser.caption(), caption)
        # The program's own way up goes back through the entries: Forward leads down again.
        browser.press("Zurück")
        browser.wait_until(lambda: self.fragment() == "#kapitel=3", what="the page's entry")
        browser.close_window()
        browser.wait_until(lambda: self.fragment() == "", what="the menu's entry")
        self.assertEqual(browser.caption(), MENU)
        self.assertEqual(browser.js("return history.length"), start_length + 2)
        self.forward()
        self.wait_for_place(place(3))
        self.assertEqual(browser.caption(), CHAPTER3)
        self.assertNoConsoleErrors()

    def test_reload_returns_to_the_screen_shown(self):
        browser = self.start(SINGLE_URL + "?clock=stepped")
        browser.key("Enter")
        browser.key("Enter")
        browser.press("BitBtn6")
        browser.press("Numerische Apertur")
        browser.driver.refresh()
        browser.wait_for("window.kordalin && window.kordalin.ready", what="the program again")
        self.assertEqual(self.place(), place(6, "Numerische Apertur"))
        self.assertEqual(browser.caption(), CHAPTER6)
        # The visit starts anew here: the program's way up stays in this entry.
        length = browser.js("return history.length")
        browser.press("Zurück")
        self.assertEqual(self.fragment(), "#kapitel=6")
        self.assertEqual(browser.js("return history.length"), length)
        self.assertNoConsoleErrors()

    def test_a_fragment_typed_later_is_followed_a_bad_one_leads_to_the_menu(self):
        browser = self.start(SINGLE_URL + "?clock=stepped#kapitel=3")
        browser.js("location.hash = '#kapitel=5&diagramm=Faserabstand'")
        self.wait_for_place(place(5, "Faserabstand"))
        self.assertEqual(browser.caption(), CHAPTER5)
        browser.js("location.hash = '#kapitel=12'")
        self.wait_for_place(place())
        browser.wait_until(lambda: self.fragment() == "", what="the fragment to go")
        self.assertEqual(browser.caption(), MENU)
        self.assertNoConsoleErrors()


# Installed before the page's scripts: the browser's storage as a browser that blocks it, or
# whose storage is full, gives it.
BLOCKED_STORAGE = """
Object.defineProperty(window, 'localStorage', {
    get() { throw new DOMException('The operation is insecure.', 'SecurityError'); }
});"""
FULL_STORAGE = """
Storage.prototype.setItem = function () {
    throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
};"""
UNREADABLE_STORAGE = """
Storage.prototype.getItem = function () {
    throw new DOMException('The operation is insecure.', 'SecurityError');
};"""


class Progress(WhereaboutsTest):
    def see_step_index(self):
        browser = self.browser
        browser.open(SINGLE_URL + "?clock=stepped#kapitel=3&diagramm=Stufenindexfaser")
        self.run_to_end()
        self.assertEqual(browser.js("return window.kordalin.progress.seen()"),
                         ["3/Stufenindexfaser"])

    def resume_offer(self):
        return self.browser.js("const offer = document.getElementById('resume');"
                               "return offer.hidden ? null : offer.textContent")

    def test_kept_across_a_reload_and_offered_beside_the_stage(self):
        self.browser = Browser()
        self.addCleanup(self.browser.close)
        browser = self.browser
        self.see_step_index()
        kept = browser.js("return localStorage.getItem(arguments[0])", PROGRESS_KEY)
        self.assertEqual(browser.js("return window.kordalin.progress.decode(arguments[0])", kept),
                         {"seen": ["3/Stufenindexfaser"], "location": 3})
        browser.open(SINGLE_URL + "?clock=stepped")
        self.assertEqual(browser.js("return window.kordalin.progress.seen()"),
                         ["3/Stufenindexfaser"])
        self.assertEqual(browser.caption(), INTRO)
        self.assertEqual(self.resume_offer(), "Weiter bei Kapitel 3")
        # Enter goes the program's own way; the offer stands on the title and the menu too.
        browser.key("Enter")
        self.assertEqual(browser.caption(), TITLE)
        self.assertEqual(self.resume_offer(), "Weiter bei Kapitel 3")
        browser.key("Enter")
        self.assertEqual(browser.caption(), MENU)
        browser.driver.find_element(By.ID, "resume").click()
        self.assertEqual(self.place(), place(3))
        self.assertIsNone(self.resume_offer())
        browser.close_window()
        self.assertEqual(browser.caption(), MENU)
        self.assertIsNone(self.resume_offer())
        # Enter on the offer opens the chapter from the intro at once.
        browser.open(SINGLE_URL + "?clock=stepped")
        browser.js("document.getElementById('resume').focus()")
        browser.key("Enter")
        self.assertEqual(self.place(), place(3))
        self.assertNoConsoleErrors()

    def test_a_first_visit_offers_nothing(self):
        browser = self.start(SINGLE_URL + "?clock=stepped")
        self.assertIsNone(self.resume_offer())
        self.assertEqual(browser.js("return window.kordalin.progress.state()"),
                         {"seen": [], "location": 0})
        self.assertEqual(len(browser.js("return window.kordalin.progress.all()")), 17)

    STORAGE_FAULTS = [("blocked", BLOCKED_STORAGE), ("full", FULL_STORAGE),
                      ("unreadable", UNREADABLE_STORAGE)]

    def test_storage_that_fails_is_left_alone(self):
        """The visit keeps its progress all the same; the next one finds none, and nothing
        reaches the console."""
        for fault, script in self.STORAGE_FAULTS:
            with self.subTest(storage=fault):
                self.browser = Browser(before_load=script)
                try:
                    self.see_step_index()
                    self.assertEqual(self.browser.js("return window.kordalin.progress.location()"), 3)
                    self.browser.open(SINGLE_URL + "?clock=stepped")
                    self.assertIsNone(self.resume_offer())
                    self.assertEqual(self.browser.caption(), INTRO)
                    self.assertNoConsoleErrors()
                finally:
                    self.browser.close()

    STATES = [
        {"seen": [], "location": 0},
        {"seen": ["1/Start"], "location": 1},
        {"seen": ["3/Stufenindexfaser", "3/Monomodefaser", "6/Reflektometrie"], "location": 6},
    ]

    def warnings(self):
        return [entry for entry in self.browser.driver.get_log("browser")
                if entry["level"] == "WARNING" and "Kordalin" in entry["message"]]

    def test_the_encoding_reads_back_and_refuses_what_is_not_its_own(self):
        browser = self.start(SINGLE_URL + "?clock=stepped")
        everything = {"seen": browser.js("return window.kordalin.progress.all()"), "location": 4}
        for state in self.STATES + [everything]:
            with self.subTest(state=state):
                text = browser.js("return window.kordalin.progress.encode(arguments[0])", state)
                self.assertLess(len(text), 100)
                self.assertEqual(
                    browser.js("return window.kordalin.progress.decode(arguments[0])", text), state)
        whole = browser.js("return window.kordalin.progress.encode(arguments[0])", everything)
        self.assertEqual(whole, "K1/4/1-7-7-7-7-f.")
        refused = [whole[:n] for n in range(1, len(whole))] + [
            "Fortschritt", "K1/4/1-7-7-7-7-f.K1", " K1/4/1-7-7-7-7-f.", "K1/4/1-7-7-7-7-g.",
            "K1/9/0-0-0-0-0-0.", "K1/4/2-0-0-0-0-0.", "K1/4/0-0-0-0-0.", "K1/4/0-0-0-0-0-0-0.",
            "K1//0-0-0-0-0-0.", "K2/4/1-7-7-7-7-f.", "K17/1/whatever a later version writes",
        ]
        self.warnings()
        for text in refused:
            with self.subTest(text=text):
                self.assertIsNone(
                    browser.js("return window.kordalin.progress.decode(arguments[0])", text))
                self.assertEqual(len(self.warnings()), 1)
        self.assertIsNone(browser.js("return window.kordalin.progress.decode('')"))
        self.assertEqual(self.warnings(), [])
        self.assertNoConsoleErrors()

    def test_a_second_keeper_is_told_and_restores(self):
        browser = self.start(SINGLE_URL + "?clock=stepped#kapitel=2")
        browser.js("window.told = [];"
                   "window.kordalin.progress.subscribe(state => window.told.push(state));")
        browser.press("Monomode-LWL")
        self.assertEqual(browser.js("return window.told"),
                         [{"seen": ["2/Monomode-LWL"], "location": 2}])
        browser.js("window.kordalin.progress.restore(arguments[0])",
                   {"seen": ["1/Start", "9/Unsinn"], "location": 5})
        self.assertEqual(browser.js("return window.kordalin.progress.state()"),
                         {"seen": ["1/Start"], "location": 5})
        self.assertEqual(browser.js("return window.told.length"), 2)
        self.assertEqual(
            browser.js("return window.kordalin.progress.decode(localStorage.getItem(arguments[0]))",
                       PROGRESS_KEY),
            {"seen": ["1/Start"], "location": 5})
        self.assertNoConsoleErrors()


def menu_items(browser):
    ActionChains(browser.driver).context_click(
        browser.driver.find_element(By.ID, "stage")).perform()
    return browser.js("return [...document.querySelectorAll('#teaching-menu button')]"
                      ".map(b => b.firstChild.textContent)")


def choose(browser, label):
    browser.js("[...document.querySelectorAll('#teaching-menu button')]"
               ".find(b => b.firstChild.textContent === arguments[0]).click()", label)


def decode_qr_code(png):
    """The text of the QR code in the PNG picture `png`, as Debian's zbarimg reads it."""
    folder = tempfile.mkdtemp(prefix="kordalin-qr-")
    try:
        path = os.path.join(folder, "code.png")
        with open(path, "wb") as f:
            f.write(png)
        return subprocess.run(["zbarimg", "--quiet", "--raw", path], capture_output=True,
                              text=True, check=True).stdout.rstrip("\n")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


# Installed before the page's scripts: a clipboard that refuses the page.
REFUSING_CLIPBOARD = """
Object.defineProperty(navigator, 'clipboard', {value: {
    writeText: () => Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError'))
}});"""


class HandingTheLinkOn(WhereaboutsTest):
    def served(self, end, **options):
        server = Server(SITE_DIR)
        self.addCleanup(server.close)
        return self.start(server.url + "?clock=stepped" + end, **options)

    def dialog(self):
        return self.browser.js("""
            const dialog = document.getElementById('share');
            const field = dialog.querySelector('input');
            return dialog.hidden ? null : {text: dialog.querySelector('p').textContent,
                link: field.value, selected: document.activeElement === field &&
                    field.selectionStart === 0 && field.selectionEnd === field.value.length,
                code: !dialog.querySelector('canvas').hidden};""")

    @unittest.skipUnless(shutil.which("zbarimg"), "zbarimg (Debian: zbar-tools) is missing")
    def test_the_qr_code_reads_back_as_the_link(self):
        browser = self.served("#kapitel=3&diagramm=Stufenindexfaser")
        self.assertIn("Als QR-Code zeigen", menu_items(browser))
        choose(browser, "Als QR-Code zeigen")
        link = browser.js("return location.href")
        self.assertTrue(self.dialog()["code"])
        code = browser.driver.find_element(By.CSS_SELECTOR, "#share canvas")
        self.assertGreaterEqual(code.size["width"], 300)
        self.assertEqual(decode_qr_code(code.screenshot_as_png), link)
        self.assertEqual(urlsplit(link).fragment, "kapitel=3&diagramm=Stufenindexfaser")
        browser.key_text("p")  # the dialog's keys are its own
        self.assertFalse(browser.js("return window.kordalin.teachingState().paused"))
        ActionChains(browser.driver).send_keys("\ue00c").perform()  # Escape
        self.assertIsNone(self.dialog())
        self.assertEqual(browser.js("return performance.getEntriesByType('resource')"
                                    ".filter(r => !r.name.startsWith(location.origin)).length"), 0)
        self.assertNoConsoleErrors()

    def test_a_page_from_a_file_offers_no_qr_code(self):
        browser = self.start(SINGLE_URL + "?clock=stepped#kapitel=3")
        items = menu_items(browser)
        self.assertIn("Link zu dieser Stelle kopieren", items)
        self.assertNotIn("Als QR-Code zeigen", items)

    def test_the_link_is_copied_where_the_clipboard_allows_it(self):
        browser = self.served("#kapitel=4&diagramm=Schwei%C3%9Fen")
        origin = browser.js("return location.origin")
        browser.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        menu_items(browser)
        choose(browser, "Link zu dieser Stelle kopieren")
        browser.wait_until(self.dialog, what="the dialog")
        link = browser.js("return location.href")
        self.assertEqual(self.dialog(), {"text": "Der Link ist kopiert:", "link": link,
                                         "selected": True, "code": False})
        copied = browser.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], () => arguments[0](null))")
        self.assertEqual(copied, link)
        browser.driver.find_element(By.CSS_SELECTOR, "#share button").click()
        self.assertIsNone(self.dialog())
        self.assertNoConsoleErrors()

    def test_a_refused_clipboard_shows_the_link_to_copy(self):
        browser = self.start(SINGLE_URL + "?clock=stepped#kapitel=3", before_load=REFUSING_CLIPBOARD)
        menu_items(browser)
        choose(browser, "Link zu dieser Stelle kopieren")
        browser.wait_until(self.dialog, what="the dialog")
        self.assertEqual(self.dialog(), {"text": "Den Link bitte kopieren (Strg+C):",
                                         "link": browser.js("return location.href"),
                                         "selected": True, "code": False})
        self.assertNoConsoleErrors()
