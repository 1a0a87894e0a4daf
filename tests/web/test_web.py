# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition in headless Chromium: the snapshot tour pixel for pixel against the golden
pictures, the screen flow by keys and by clicks, the track bar's keys, the endless animation's stop
and continue, real-time pace, the accessible names, and the page's answers to faults.

Environment: KORD_WEB_DIR (the build's web folder), KORD_NODE and KORD_TOUR (Node and the
portable core's kordalin-tour in WebAssembly), KORD_TOUR_SCRIPT (the snapshot tour) and KORD_GOLDEN_PICTURES
(the folder of its golden pictures)."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "pictures"))
import pictures  # noqa: E402

from browser import LATENESS_PROBE, SINGLE_FILE, SITE_DIR, Browser, Server
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

TOUR = [os.environ.get("KORD_NODE", "node"), os.environ.get("KORD_TOUR", "")]
NATIVE_SNAPSHOT = os.environ.get("KORD_NATIVE_SNAPSHOT", "")
TOUR_SCRIPT = os.environ.get("KORD_TOUR_SCRIPT", "")
GOLDEN = os.environ.get("KORD_GOLDEN_PICTURES", "")
SINGLE_URL = "file://" + SINGLE_FILE
MENU = "Lichtwellenleiter Menu"


def tour_plan():
    """The snapshot tour's plain actions, each chapter's walk in place of 'chapters'."""
    return subprocess.run(TOUR + ["--plan", TOUR_SCRIPT], check=True, capture_output=True,
                          text=True).stdout.splitlines()


def dumped_controls(path):
    """The controls of a state dump, as the page's controls() gives them."""
    controls = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for line in lines[1:]:
        head, _, caption = line.partition(' "')
        name, kind, shown, enabled, _, place, _, size = head.split()
        left, top = place.split(",")
        width, height = size.split("x")
        controls.append({"name": name, "kind": kind, "visible": shown == "visible",
                         "enabled": enabled == "enabled", "left": int(left), "top": int(top),
                         "width": int(width), "height": int(height),
                         "caption": caption[:-1] if caption else ""})
    return lines[0].split('"')[1], controls


def comparable(controls):
    """Controls with their captions' blanks evened out (a label shows its caption in lines) and
    their enabled state where the page shows one (buttons and track bars)."""
    shown = []
    for control in controls:
        control = dict(control, caption=" ".join(control["caption"].split()))
        if control["kind"] not in ("button", "trackbar"):
            control.pop("enabled")
        shown.append(control)
    return shown


def walk_tour(browser, plan, shot):
    """Performs the tour's plain actions on the page, calling `shot(name)` at each shot."""
    for action in plan:
        verb, _, argument = action.partition(" ")
        if verb == "shot":
            shot(argument)
        elif verb == "press":
            browser.press(argument)
        elif verb == "enter":
            browser.key("Enter")
        elif verb == "tab":
            browser.key("Tab")
        elif verb == "close":
            browser.close_window()
        elif verb == "advance":
            browser.advance(int(argument))
        elif verb == "track":
            track_by_keys(browser, int(argument))
        else:
            raise AssertionError("the tour has an action the test does not know: " + action)


def track_by_keys(browser, position):
    slider = browser.js("return document.querySelector('.form:not([hidden]) .trackbar')")
    browser.js("arguments[0].focus()", slider)
    now = int(slider.get_attribute("aria-valuenow"))
    browser.key("Right" if position > now else "Left", abs(position - now))
    if int(slider.get_attribute("aria-valuenow")) != position:
        raise AssertionError("the track bar did not come to %d" % position)


class BrowserTest(unittest.TestCase):
    def start(self, url, **options):
        self.browser = Browser(**options)
        self.addCleanup(self.browser.close)
        self.browser.open(url)
        return self.browser

    def assertNoConsoleErrors(self):
        self.assertEqual(self.browser.errors(), [])


class SnapshotTour(BrowserTest):
    def test_every_stage_as_the_golden_pictures(self):
        """The single file from disk with the network off, on the stepped clock: each shot's
        surface pixels and controls are those of the golden pictures."""
        plan = tour_plan()
        browser = Browser()
        self.browser = browser
        self.addCleanup(browser.close)
        browser.driver.set_network_conditions(offline=True, latency=0, download_throughput=0,
                                              upload_throughput=0)
        browser.open(SINGLE_URL + "?clock=stepped")
        shots = []

        def shot(name):
            shots.append(name)
            with self.subTest(shot=name):
                self.check_shot(name)

        walk_tour(browser, plan, shot)
        self.assertGreater(len(shots), 40)
        self.assertEqual(browser.js("return performance.getEntriesByType('resource').length"), 0)
        self.assertNoConsoleErrors()

    def check_shot(self, name):
        golden = os.path.join(GOLDEN, name)
        caption, controls = dumped_controls(golden + ".txt")
        self.assertEqual(self.browser.caption(), caption)
        self.assertEqual(comparable(self.browser.controls()), comparable(controls))
        surface = self.browser.surface()
        expected = pictures.read_surface(golden + pictures.SURFACE)
        if expected is None:
            self.assertIsNone(surface)
            return
        self.assertIsNotNone(surface, "no surface on the page")
        difference = pictures.surface_difference(name, expected, surface)
        if difference:
            self.fail(difference)


class ScreenFlow(BrowserTest):
    def test_keyboard_alone(self):
        """Intro, title, menu, each chapter and back to the menu with Tab and Enter only."""
        browser = self.start(SINGLE_URL + "?clock=stepped")
        browser.key("Enter")
        browser.key("Enter")
        self.assertEqual(browser.caption(), MENU)
        for chapter in range(1, 7):
            with self.subTest(chapter=chapter):
                self.tab_to(lambda: browser.js("return document.activeElement.dataset.name") ==
                            "BitBtn%d" % chapter)
                browser.key("Enter")
                self.assertNotEqual(browser.caption(), MENU)
                self.tab_to(lambda: browser.focused_text().startswith("Zurück zum Men"))
                browser.key("Enter")
                self.assertEqual(browser.caption(), MENU)
        self.assertNoConsoleErrors()

    def tab_to(self, reached):
        for _ in range(40):
            if reached():
                return
            self.browser.key("Tab")
        self.fail("Tab never reached the control on " + self.browser.caption())

    def test_clicks_on_the_served_folder(self):
        """The folder edition from a web server, walked by clicks: the page's own buttons,
        the menu's picture buttons and the window's close button."""
        server = Server(SITE_DIR)
        self.addCleanup(server.close)
        browser = self.start(server.url + "?clock=stepped")
        self.assertEqual(browser.caption(), "Lichtwellenleiter Vorspann")
        browser.press("Fortsetzen")
        browser.press("Start")
        self.assertEqual(browser.caption(), MENU)
        browser.press("BitBtn3")
        self.assertEqual(browser.caption(), "Ausbreitung des Lichts in den Lichtwellenleitern")
        browser.close_window()
        self.assertEqual(browser.caption(), MENU)
        self.assertEqual(browser.js("return document.title"), MENU)
        browser.press("BitBtn7")
        self.assertEqual(browser.wait_for("!document.getElementById('message').hidden && "
                                          "document.getElementById('message').textContent"),
                         "Kordalin ist beendet.")
        self.assertNoConsoleErrors()


class ChapterFromTheAddress(BrowserTest):
    CASES = [  # ?kapitel=..., the window shown first
        ("3", "Ausbreitung des Lichts in den Lichtwellenleitern"),
        ("6", "Messverfahren an Lichtwellenleitern"),
        ("0", "Lichtwellenleiter Vorspann"),
        ("7", "Lichtwellenleiter Vorspann"),
        ("-2147483648", "Lichtwellenleiter Vorspann"),
        ("99999999999999999999", "Lichtwellenleiter Vorspann"),
        ("drei", "Lichtwellenleiter Vorspann"),
    ]

    def test_a_registered_chapter_opens_any_other_number_starts_the_intro(self):
        self.browser = Browser()
        self.addCleanup(self.browser.close)
        for number, caption in self.CASES:
            with self.subTest(kapitel=number):
                self.browser.open(SINGLE_URL + "?clock=stepped&kapitel=" + number)
                self.assertEqual(self.browser.caption(), caption)
        self.assertNoConsoleErrors()


def wait_under_way(browser):
    """Waits until the animation started by the last press has run 1.5 s of the program's time
    and drawn since."""
    browser.wait_for("window.kordalin.programTime() - window.kordalin.lastPress.program >= 1500 && "
                     "window.kordalin.lastSurfaceChange.program > window.kordalin.lastPress.program",
                     what="the animation to be under way")


def open_chapter(browser, chapter, *presses):
    browser.key("Enter")
    browser.key("Enter")
    browser.press("BitBtn%d" % chapter)
    for press in presses:
        browser.press(press)


class TrackBar(BrowserTest):
    KEYS = [  # key, position after it from 15, in the range 5 to 30
        ("Right", 16), ("Up", 16), ("Left", 14), ("Down", 14), ("PageUp", 17),
        ("PageDown", 13), ("End", 30), ("Home", 5),
    ]

    def test_keys_move_it_as_on_the_desktop(self):
        """Chapter 5's angle: each key moves the track bar, and the angle shown beside it, as
        the desktop's keys do (Up towards the maximum, Page Down a page towards the minimum)."""
        browser = self.start(SINGLE_URL + "?clock=stepped")
        open_chapter(browser, 5, "Button2")
        slider = browser.js("return document.querySelector('.form:not([hidden]) .trackbar')")
        angle = browser.js("return document.querySelector('.form:not([hidden]) .statictext')")
        self.assertEqual(slider.get_attribute("aria-label"), "Bitte zuerst auswählen: φA")
        for key, expected in self.KEYS:
            with self.subTest(key=key):
                browser.js("arguments[0].focus()", slider)
                browser.key("Home")
                browser.key("Right", 15 - 5)
                browser.key(key)
                self.assertEqual(int(slider.get_attribute("aria-valuenow")), expected)
                self.assertEqual(angle.text, "%d°" % expected)
        self.assertNoConsoleErrors()


def core_surface(script):
    """The surface the portable core shows after `script` (actions, one a line)."""
    out = tempfile.mkdtemp(prefix="kordalin-core-shot-")
    try:
        subprocess.run(TOUR + ["--out", out, "-"], input=script + "\nshot end\n", check=True,
                       text=True)
        return pictures.read_ppm(os.path.join(out, "end-surface.ppm"))
    finally:
        shutil.rmtree(out, ignore_errors=True)


class EndlessAnimation(BrowserTest):
    def test_stop_holds_it_and_continue_goes_on_where_it_was(self):
        """Chapter 6's fault location runs until stopped; stopped, time passes without a change;
        continued, it goes on as the portable core's does after the same stop."""
        browser = self.start(SINGLE_URL + "?clock=stepped")
        open_chapter(browser, 6, "Button3", "Button3")
        browser.advance(2900)
        browser.press("Stop")
        stopped = browser.surface_digest()
        browser.advance(5000)
        self.assertEqual(browser.surface_digest(), stopped)
        browser.press("Fortsetzen")
        browser.advance(1700)
        self.assertNotEqual(browser.surface_digest(), stopped)
        expected = core_surface("enter\nenter\npress BitBtn6\npress Button3\npress Button3\n"
                                  "advance 2900\npress Button3\nadvance 5000\npress Button3\n"
                                  "advance 1700")
        self.assertTrue(browser.surface() == expected, "not the portable core's picture")
        self.assertNoConsoleErrors()


def assert_keeps_pace(test, wall, late, expected):
    """`wall` ms of real time for an animation of `expected` ms keep to it within 1 %, plus at
    most the `late` ms by which the browser woke the program late. The program does not make
    those up (a tick more than an interval late is dropped, the timer a handler enables counts
    from the late handler), so a machine busy on every core lengthens an animation by up to that
    much; an idle one has next to none."""
    message = "%.1f ms in real time against %d ms, %.1f ms of them woken late" % (
        wall, expected, late)
    test.assertGreaterEqual(wall, expected - expected / 100, message)
    test.assertLessEqual(wall, expected + expected / 100 + late, message)


class RealTime(BrowserTest):
    # Two animations of chapter 3, each pressed on its page once the one before has ended.
    ANIMATIONS = ["Stufenindexfaser", "Gradientenindexfaser"]

    @staticmethod
    def run_animation(browser, caption, stepped):
        """The time from pressing `caption` to the animation's last change, and how late the
        browser woke the program meanwhile: in the program's time on the stepped clock (never
        late), in the page's on the real one (whose page has the LATENESS_PROBE)."""
        if stepped:
            browser.press(caption)
            while browser.js("return window.kordalin.timersRunning()"):
                browser.advance(10)
            late = 0
        else:
            browser.lateness()
            browser.press(caption)
            browser.wait_for("!window.kordalin.timersRunning()", what=caption + " to end")
            browser.next_frame()
            late = browser.lateness()
        clock = "program" if stepped else "wall"
        return browser.js("return window.kordalin.lastSurfaceChange[arguments[0]] - "
                          "window.kordalin.lastPress[arguments[0]]", clock), late

    def run_animations(self, browser, stepped):
        """The times of the animations, one after the other, and their lateness, summed."""
        open_chapter(browser, 3)
        times = [self.run_animation(browser, caption, stepped) for caption in self.ANIMATIONS]
        return sum(time for time, _ in times), sum(late for _, late in times)

    def test_wall_time_keeps_to_the_stepped_clock(self):
        browser = self.start(SINGLE_URL + "?clock=stepped")
        nominal, _ = self.run_animations(browser, stepped=True)
        stepped_picture = browser.surface_digest()
        browser.close()
        self.assertGreater(nominal, 2000)
        browser = self.start(SINGLE_URL, before_load=LATENESS_PROBE)
        wall, late = self.run_animations(browser, stepped=False)
        assert_keeps_pace(self, wall, late, nominal)
        self.assertEqual(browser.surface_digest(), stepped_picture)
        self.assertNoConsoleErrors()

    def test_a_hidden_page_stands_still_and_goes_on_where_it_was(self):
        """While the page is hidden the program's time stands still: the animation neither runs
        on unseen nor jumps ahead when the learner comes back."""
        browser = self.start(SINGLE_URL)
        open_chapter(browser, 3, "Stufenindexfaser")
        wait_under_way(browser)
        hide = ("const at = performance.now();"
                "Object.defineProperty(document, 'hidden', {value: arguments[0], configurable: true});"
                "document.dispatchEvent(new Event('visibilitychange'));"
                "return at;")
        browser.js(hide, True)
        browser.next_frame()
        hidden_at = browser.js("return window.kordalin.programTime()")
        picture = browser.surface_digest()
        # A program time running on unseen would move with its next 10 ms tick: the second only
        # shows the page live meanwhile, it does not decide the outcome.
        browser.let_page_run(1000)
        self.assertEqual(browser.js("return window.kordalin.programTime()"), hidden_at)
        self.assertEqual(browser.surface_digest(), picture)
        shown_at = browser.js(hide, False)
        browser.wait_for("window.kordalin.lastSurfaceChange.wall > %r" % shown_at,
                         what="the animation to go on")
        moved, now = browser.js("return [window.kordalin.programTime(), performance.now()]")
        # No jump over the hidden second: the program's time has moved on by at most the page's
        # time since it was shown (its milliseconds are whole, hence the one more).
        self.assertLessEqual(moved - hidden_at, now - shown_at + 1)
        self.assertNotEqual(browser.surface_digest(), picture)
        self.assertNoConsoleErrors()


class Teaching(BrowserTest):
    def state(self):
        return self.browser.js("return window.kordalin.teachingState()")

    def test_pause_step_and_continue_end_on_the_uninterrupted_picture(self):
        """P holds the program's time, N moves it on by one tick while held, P again goes on;
        the animation ends on the picture of an uninterrupted run."""
        browser = self.start(SINGLE_URL + "?clock=stepped&kapitel=3")
        browser.press("Stufenindexfaser")
        browser.advance(10000)
        uninterrupted = browser.surface_digest()
        browser.close()
        browser = self.start(SINGLE_URL + "?kapitel=3")
        browser.press("Stufenindexfaser")
        wait_under_way(browser)
        browser.key_text("p")
        browser.wait_for("window.kordalin.teachingState().paused", what="the pause")
        held = browser.js("return window.kordalin.programTime()")
        picture = browser.surface_digest()
        # Held time would move with the next 10 ms tick: the half second only shows the page
        # live meanwhile, it does not decide the outcome.
        browser.let_page_run(500)
        self.assertEqual(browser.js("return window.kordalin.programTime()"), held)
        self.assertEqual(browser.surface_digest(), picture)
        browser.key_text("n")
        stepped_to = browser.wait_for("window.kordalin.programTime() > %d && "
                                      "window.kordalin.programTime()" % held, what="the step")
        self.assertLessEqual(stepped_to, held + 10)
        self.assertNotEqual(browser.surface_digest(), picture)
        browser.key_text("p")
        browser.wait_for("!window.kordalin.teachingState().paused", what="the pause to end")
        browser.wait_for("!window.kordalin.timersRunning()", what="the animation to end")
        browser.next_frame()
        self.assertEqual(browser.surface_digest(), uninterrupted)
        self.assertNoConsoleErrors()

    def test_half_speed_takes_twice_the_time(self):
        browser = self.start(SINGLE_URL + "?clock=stepped&kapitel=3")
        nominal, _ = RealTime.run_animation(browser, "Stufenindexfaser", stepped=True)
        picture = browser.surface_digest()
        browser.close()
        browser = self.start(SINGLE_URL + "?kapitel=3&tempo=0.5", before_load=LATENESS_PROBE)
        self.assertEqual(self.state()["speed"], 0.5)
        wall, late = RealTime.run_animation(browser, "Stufenindexfaser", stepped=False)
        assert_keeps_pace(self, wall, late, 2 * nominal)
        self.assertEqual(browser.surface_digest(), picture)
        self.assertNoConsoleErrors()

    MENU = [  # label, key, enabled, checked (for the speeds)
        ("Anhalten", "P", True, None), ("Einzelschritt", "N", False, None),
        ("● Tempo 1×", "1", True, "true"), ("Tempo ½×", "2", True, "false"),
        ("Tempo ¼×", "4", True, "false"), ("Neu starten", "W", True, None),
        ("Vollbild", "F", True, None), ("Link zu dieser Stelle kopieren", "", True, None),
    ]

    def test_the_context_menu_lists_the_actions_and_sets_the_speed(self):
        browser = self.start(SINGLE_URL + "?kapitel=1")
        ActionChains(browser.driver).context_click(
            browser.driver.find_element(By.ID, "stage")).perform()
        items = browser.js("return [...document.querySelectorAll('#teaching-menu button')]"
                           ".map(b => [b.firstChild.textContent, b.lastChild.textContent, "
                           "!b.disabled, b.getAttribute('aria-checked')])")
        self.assertEqual([tuple(item) for item in items], self.MENU)
        browser.js("[...document.querySelectorAll('#teaching-menu button')][4].click()")
        self.assertEqual(self.state()["speed"], 0.25)
        self.assertTrue(browser.js("return document.getElementById('teaching-menu').hidden"))
        browser.key_text("1")
        self.assertEqual(self.state()["speed"], 1)
        self.assertNoConsoleErrors()

    def test_start_again_and_full_screen_by_keys(self):
        browser = self.start(SINGLE_URL + "?clock=stepped&kapitel=3")
        browser.press("Stufenindexfaser")
        browser.advance(3000)
        early = browser.surface_digest()
        browser.advance(7000)
        browser.key_text("w")
        browser.advance(3000)
        self.assertEqual(browser.surface_digest(), early)
        browser.key_text("f")
        browser.wait_for("document.fullscreenElement !== null", what="full screen")
        browser.wait_for("document.body.classList.contains('full-screen')")
        self.assertTrue(browser.js(
            "return getComputedStyle(document.getElementById('caption-bar')).display === 'none'"))
        browser.key_text("f")
        browser.wait_for("document.fullscreenElement === null", what="the window again")
        self.assertNoConsoleErrors()


class AccessibleNames(BrowserTest):
    def named_nodes(self):
        tree = self.browser.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        nodes = []
        for node in tree:
            if node.get("ignored"):
                continue
            role = node.get("role", {}).get("value")
            name = " ".join(node.get("name", {}).get("value", "").split())
            nodes.append((role, name))
        return nodes

    def assertEveryControlNamed(self):
        unnamed = [role for role, name in self.named_nodes()
                   if role in ("button", "slider", "image", "img") and not name.strip()]
        self.assertEqual(unnamed, [])

    def test_controls_have_names_and_the_surface_is_told(self):
        browser = self.start(SINGLE_URL + "?clock=stepped")
        browser.key("Enter")
        browser.key("Enter")
        self.assertEveryControlNamed()
        self.assertIn(("button", "1.Grundlagen der Wirkungsweise der Lichtwellenleiter"),
                      self.named_nodes())
        browser.press("BitBtn5")
        browser.press("Button2")
        self.assertEveryControlNamed()
        self.assertIn(("slider", "Bitte zuerst auswählen: φA"), self.named_nodes())
        browser.close_window()
        # A label reads its words whole where the layout broke them.
        browser.press("BitBtn3")
        names = [name for _, name in self.named_nodes()]
        self.assertTrue(any("finden die Lichtwellen auch" in name for name in names), names)
        self.assertFalse(any("Licht- wellen" in name for name in names), names)
        browser.close_window()
        browser.press("BitBtn1")
        browser.press("Start")
        browser.advance(30000)
        told = browser.js("return document.getElementById('announcer').textContent")
        image = browser.js("return document.querySelector("
                           "'.form:not([hidden]) [data-name=Image1]').getAttribute('aria-label')")
        # The live region says what the last look found new, for this described diagram the
        # announcement of its last step; the image reads the whole picture, its formulas as
        # formulas.
        self.assertIn("es besteht Totalreflexion", told)
        self.assertIn("Voraussetzung: n₁ > n₂", image.split("\n"))
        self.assertIn("sin β = 1 bzw. β = 90°", image)
        self.assertIn(("image", " ".join(image.split())), self.named_nodes())
        self.assertEveryControlNamed()
        self.assertNoConsoleErrors()


    def test_a_screen_shown_by_a_close_is_told(self):
        """Closing a chapter shows the menu, whose caption and page the live region says a
        second of the program's time later, though nothing on the menu ticks."""
        browser = self.start(SINGLE_URL + "?clock=stepped")
        browser.key("Enter")
        browser.key("Enter")
        browser.press("BitBtn3")
        browser.close_window()
        browser.advance(1000)
        told = browser.js("return document.getElementById('announcer').textContent")
        self.assertEqual(told.split("\n")[0], MENU)
        self.assertNoConsoleErrors()


# The pixels of the picture the browser shows on its own (a PNG file opened as the page;
# lossless), as [width, height, RGBA values].
PICTURE_PIXELS = """
const done = arguments[arguments.length - 1];
const image = document.querySelector('img');
const read = () => {
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    done([canvas.width, canvas.height,
          Array.from(context.getImageData(0, 0, canvas.width, canvas.height).data)]);
};
if (image.complete) read(); else image.onload = read;
"""


class Pictures(BrowserTest):
    def test_the_intro_photograph_as_the_desktop_decodes_it(self):
        """The browser decodes the built-in JPEG itself: each pixel of the photograph that no
        label covers is the one the desktop program shows (libjpeg-turbo)."""
        shots = tempfile.mkdtemp(prefix="kordalin-desktop-")
        self.addCleanup(shutil.rmtree, shots, ignore_errors=True)
        subprocess.run([NATIVE_SNAPSHOT, "--out", shots, "-e", "shot intro"], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        _, controls = dumped_controls(os.path.join(shots, "intro.txt"))
        photo = next(c for c in controls if c["name"] == "Image1")
        labels = [c for c in controls if c["kind"] == "label"]
        browser = Browser()
        self.browser = browser
        self.addCleanup(browser.close)
        browser.driver.get("file://" + os.path.join(shots, "intro.png"))
        width, height, desktop = browser.driver.execute_async_script(PICTURE_PIXELS)
        browser.open(SINGLE_URL + "?clock=stepped")
        shown_width, shown_height, shown = browser.js("""
            const canvas = document.querySelector('.form:not([hidden]) [data-name=Image1] canvas');
            const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
            return [canvas.width, canvas.height, Array.from(pixels.data)];""")
        self.assertEqual((shown_width, shown_height), (620, 401))
        compared = differing = 0
        for y in range(min(shown_height, photo["height"])):
            for x in range(min(shown_width, photo["width"])):
                left, top = photo["left"] + x, photo["top"] + y
                if any(l["left"] <= left < l["left"] + l["width"] and
                       l["top"] <= top < l["top"] + l["height"] for l in labels):
                    continue
                at, here = (top * width + left) * 4, (y * shown_width + x) * 4
                compared += 1
                differing += desktop[at:at + 3] != shown[here:here + 3]
        self.assertGreater(compared, 620 * 400 // 2)
        self.assertEqual(differing, 0)
        self.assertNoConsoleErrors()


class Faults(BrowserTest):
    def assertSentenceShown(self, words):
        """The page comes to show, in place of the program, the sentence with `words` (at first
        it says that it is loading)."""
        self.browser.wait_for(
            "!document.getElementById('message').hidden && "
            "document.getElementById('app').hidden && "
            "document.getElementById('message').textContent.includes(arguments[0])",
            what="the sentence with '%s'" % words, arguments=[words])

    def test_without_webassembly_one_sentence(self):
        self.browser = Browser(before_load="delete window.WebAssembly;")
        self.addCleanup(self.browser.close)
        self.browser.open(SINGLE_URL, wait_ready=False)
        self.assertSentenceShown("kein WebAssembly")

    def test_a_missing_file_one_sentence(self):
        site = tempfile.mkdtemp(prefix="kordalin-site-")
        self.addCleanup(shutil.rmtree, site, ignore_errors=True)
        shutil.copytree(SITE_DIR, site, dirs_exist_ok=True)
        os.remove(os.path.join(site, "kordalin.wasm"))
        server = Server(site)
        self.addCleanup(server.close)
        self.browser = Browser()
        self.addCleanup(self.browser.close)
        self.browser.open(server.url, wait_ready=False)
        self.assertSentenceShown("Eine Datei von Kordalin fehlt oder ist beschädigt")

    # Each size needs another factor than the one before, so that a stage not fitted again
    # shows.
    SIZES = [(1000, 760), (1800, 1400), (700, 500), (2600, 1900), (1000, 760)]
    # The room the window gives the stage below its caption bar, and the surface's view: its
    # device pixels, its width in CSS pixels and its image rendering.
    STAGE = """(() => {
        const view = document.querySelector('.form:not([hidden]) canvas.surface + canvas.view');
        return [document.documentElement.clientWidth, document.documentElement.clientHeight - 28,
                view.width, view.getBoundingClientRect().width,
                getComputedStyle(view).imageRendering];
        })()"""

    def test_resizing_keeps_the_stage_crisp_and_the_animation_running(self):
        """Whatever the window's size, the surface is shown anew in as many device pixels as the
        room has for it: the largest whole number of them per surface pixel, or where that
        fills less than three quarters of the room, the room filled; and the animation goes on
        (chapter 6's endless fault location, which runs however long the resizing takes)."""
        browser = self.start(SINGLE_URL)
        open_chapter(browser, 6, "Button3", "Button3")

        def fitted():
            """The view's image rendering once it is shown unscaled at the factor the room
            gives, else False."""
            room_width, room_height, pixels, shown_width, rendering = browser.js(
                "return " + self.STAGE)
            fits = min(room_width / 792, room_height / 573)
            factor = int(fits) if int(fits) >= 0.75 * fits else fits
            return pixels == round(792 * factor) and abs(shown_width - pixels) < 0.05 and rendering

        for width, height in self.SIZES:
            with self.subTest(size=(width, height)):
                before = browser.surface_digest()
                rect = browser.driver.set_window_rect(0, 0, width, height)
                # The page fits the stage on the resize event that follows the new size.
                browser.wait_for("outerWidth === %d && outerHeight === %d"
                                 % (rect["width"], rect["height"]), what="the window's new size")
                rendering = browser.wait_until(fitted,
                                               what="the stage fitted to %d x %d" % (width, height))
                self.assertEqual(rendering, "pixelated")
                browser.wait_until(lambda: browser.surface_digest() != before,
                                   what="the animation to go on")
        self.assertNoConsoleErrors()
