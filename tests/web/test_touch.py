# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page by finger, on an emulated tablet and phone: a long press opens the teacher's menu,
whose items take a finger; a touch beside a button reaches it as far as a finger's size allows
and its neighbours leave room; the track bar follows a finger and moves a page at a tap."""

import unittest

from browser import SINGLE_FILE, Browser
from test_web import MENU, BrowserTest

FINGER = 44
CHAPTERS = {
    1: "Wirkungsweise der Lichtwellenleiter, Strahlenoptische Betrachtung",
    2: "Aufbau der Lichtwellenleiter",
    3: "Ausbreitung des Lichts in den Lichtwellenleitern",
    4: "Verbinden von Lichtwellenleitern",
}

# A control's box on the page, [left, top, right, bottom] in CSS pixels.
BOX = """
const layer = [...document.querySelectorAll('#stage > .form')].find(f => !f.hidden);
const element = arguments[0] === 'close' ? document.getElementById('close') :
    layer.querySelector('[data-name="' + arguments[0] + '"]');
const r = element.getBoundingClientRect();
return [r.left, r.top, r.right, r.bottom];
"""


def middle(box):
    return (box[0] + box[2]) / 2, (box[1] + box[3]) / 2


class TouchTest(BrowserTest):
    def start_by_finger(self, url, width, height, ratio):
        self.browser = Browser(ratio=ratio)
        self.addCleanup(self.browser.close)
        self.browser.emulate(width, height, touch=True)
        self.browser.open(url)
        return self.browser

    def box(self, name):
        return self.browser.js(BOX, name)


class Touch(TouchTest):
    def test_a_long_press_opens_the_teachers_menu(self):
        """On a tablet: a long press on a button opens the teacher's menu instead of pressing
        it, each item a finger's height; an item takes a tap; a short tap presses the button."""
        browser = self.start_by_finger("file://" + SINGLE_FILE + "?kapitel=3", 768, 1024, 2)
        x, y = middle(self.box("Button1"))
        browser.touch("touchStart", x, y)
        browser.wait_for("!document.getElementById('teaching-menu').hidden",
                         what="the teacher's menu")
        browser.touch("touchEnd")
        items = browser.js("return [...document.querySelectorAll('#teaching-menu button')].map("
                           "b => [b.firstChild.textContent, b.getBoundingClientRect().height])")
        self.assertEqual([label for label, _ in items],
                         ["Anhalten", "Einzelschritt", "● Tempo 1×", "Tempo ½×", "Tempo ¼×",
                          "Neu starten", "Vollbild", "Link zu dieser Stelle kopieren"])
        self.assertEqual([label for label, height in items if height < FINGER], [])
        self.assertFalse(browser.js("return window.kordalin.timersRunning()"),
                         "the long press pressed the button")
        self.assertEqual(browser.js("return window.kordalin.lastPress.wall"), 0)
        half = browser.js("return [...document.querySelectorAll('#teaching-menu button')]"
                          ".find(b => b.firstChild.textContent === 'Tempo ½×')"
                          ".getBoundingClientRect().toJSON()")
        browser.tap(half["x"] + half["width"] / 2, half["y"] + half["height"] / 2)
        self.assertEqual(browser.js("return window.kordalin.teachingState().speed"), 0.5)
        self.assertTrue(browser.js("return document.getElementById('teaching-menu').hidden"))
        browser.tap(x, y)
        browser.wait_for("window.kordalin.timersRunning()", what="the tap to start the diagram")
        self.assertTrue(browser.js("return document.getElementById('teaching-menu').hidden"))
        self.assertNoConsoleErrors()

    # Where a touch on the phone's menu lands, from a picture button's middle or from its
    # upper or lower edge (CSS pixels), and the chapter it opens (None: none).
    HITS = [
        ("a finger's half below", "BitBtn3", "middle", 0, FINGER / 2 - 0.5, 3),
        ("a finger's half beside", "BitBtn3", "middle", FINGER / 2 - 0.5, 0, 3),
        ("a finger's half above", "BitBtn3", "middle", 0, -(FINGER / 2 - 0.5), 3),
        ("beyond a finger's half above", "BitBtn3", "middle", 0, -(FINGER / 2 + 0.5), None),
        ("beyond a finger's half beside", "BitBtn3", "middle", FINGER / 2 + 0.5, 0, None),
        ("nearer the one below than this one", "BitBtn3", "middle", 0, FINGER / 2 + 0.5, 4),
        ("between two, nearer the upper", "BitBtn1", "bottom", 0, 1, 1),
        ("between two, nearer the lower", "BitBtn2", "top", 0, -1, 2),
    ]

    def test_a_touch_beside_a_button_reaches_it(self):
        """On a phone the menu's picture buttons measure 12 CSS pixels: a touch reaches each
        within a finger's size around its middle, the nearer of two neighbours where their
        areas meet; the close button is a finger's size itself."""
        browser = self.start_by_finger("file://" + SINGLE_FILE + "?clock=stepped", 390, 844, 3)
        browser.key("Enter")
        browser.key("Enter")
        self.assertEqual(browser.caption(), MENU)
        for what, name, origin, dx, dy, chapter in self.HITS:
            with self.subTest(what):
                box = self.box(name)
                x, y = middle(box)
                y = {"middle": y, "top": box[1], "bottom": box[3]}[origin]
                pressed = browser.js("return window.kordalin.lastPress.wall")
                browser.tap(x + dx, y + dy)
                if chapter is None:
                    browser.next_frame()
                    self.assertEqual(browser.caption(), MENU)
                    self.assertEqual(browser.js("return window.kordalin.lastPress.wall"), pressed)
                    continue
                self.assertEqual(browser.caption(), CHAPTERS[chapter])
                close = self.box("close")
                self.assertGreaterEqual(close[2] - close[0], FINGER)
                self.assertGreaterEqual(close[3] - close[1], FINGER)
                browser.tap(*middle(close))
                self.assertEqual(browser.caption(), MENU)
        self.assertNoConsoleErrors()

    def drag(self, x, y, to_x, to_y):
        self.browser.touch("touchStart", x, y)
        for step in range(1, 5):
            self.browser.touch("touchMove", x + (to_x - x) * step / 4, y + (to_y - y) * step / 4)
        self.browser.touch("touchEnd")

    def test_the_track_bar_follows_a_finger(self):
        """Chapter 5's angle on a phone held across: a finger drags the thumb from on it, from
        beside it and from just above the track bar; a tap on the channel moves a page towards
        it."""
        browser = self.start_by_finger("file://" + SINGLE_FILE + "?clock=stepped&kapitel=5",
                                       844, 390, 3)
        browser.press("Button2")
        slider = browser.js("return document.querySelector('.form:not([hidden]) .trackbar')")
        angle = browser.js("return document.querySelector('.form:not([hidden]) .statictext')")
        box = self.box("TrackBar1")
        scale = (box[2] - box[0]) / 150
        # The thumb's middle at a position: 10 track bar pixels in, 130 for the range 5 to 30.
        thumb_x = lambda position: box[0] + (10 + (position - 5) * 130 / 25) * scale
        thumb_y = box[1] + 11 * scale
        for what, grip_x, grip_y, position in [
                ("on the thumb", 0, 0, 20),
                ("beside the thumb", FINGER / 2 - 4, 0, 10),
                ("above the track bar", 0, box[1] - 2 - thumb_y, 25)]:
            with self.subTest(what):
                now = int(slider.get_attribute("aria-valuenow"))
                self.drag(thumb_x(now) + grip_x, thumb_y + grip_y,
                          thumb_x(position) + grip_x, thumb_y + grip_y)
                self.assertEqual(int(slider.get_attribute("aria-valuenow")), position)
                self.assertEqual(angle.text, "%d°" % position)
        browser.tap(thumb_x(10), thumb_y)
        self.assertEqual(int(slider.get_attribute("aria-valuenow")), 23)
        self.assertNoConsoleErrors()


if __name__ == "__main__":
    unittest.main()
