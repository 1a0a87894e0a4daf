# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The stage fitted to the browser's area at the viewports, device pixel ratios and page zooms of
the devices schools have: no scroll bar, nothing cut, centred, each surface pixel a whole block of
device pixels, as large as fits (or, where that would leave more than a quarter of the room, the
room filled by nearest neighbour), the phone's sentence where a phone is held upright; pinching
leaves the fit alone; printed, the stage alone on an A4 page in landscape."""

import base64
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "pictures"))
import pictures  # noqa: E402

from browser import SINGLE_FILE, Browser
from stage import SURFACE, TURN_HINT, checkerboard_faults, geometry, inside
from test_web import BrowserTest

# Chapter 3's first diagram: a surface with the chapter's buttons on it.
DIAGRAM = "file://" + SINGLE_FILE + "?clock=stepped&kapitel=3"
FILL = None

# What the device is, its viewport in CSS pixels, device pixels per CSS pixel, whether a finger
# is its pointer, the device pixels per surface pixel it shows (FILL: the stage fills the
# room), and whether it says to turn the device.
DEVICES = [
    ("laptop at 150 %", 1280, 633, 1.5, False, FILL, False),
    ("large screen at 125 %", 2560, 1600, 1.25, False, 3, False),
    ("large screen at 150 %", 2560, 1440, 1.5, False, 3, False),
    ("tablet upright", 768, 1024, 2, True, FILL, False),
    ("tablet turned across", 1024, 768, 2, True, 2, False),
    ("phone upright", 390, 844, 3, True, FILL, True),
    ("phone turned across", 844, 390, 3, True, FILL, False),
    ("projector's window", 800, 600, 1, False, FILL, False),
    ("small window", 800, 470, 1, False, FILL, False),
    ("full HD at 100 %", 1920, 1080, 1, False, FILL, False),
    ("full HD at 125 %", 1920, 1080, 1.25, False, 2, False),
    ("full HD at 150 %", 1920, 1080, 1.5, False, FILL, False),
    ("full HD at 175 %", 1920, 1080, 1.75, False, 3, False),
    ("full HD at 200 %", 1920, 1080, 2, False, 3, False),
    ("full HD at 225 %", 1920, 1080, 2.25, False, 4, False),
    ("full HD at 300 %", 1920, 1080, 3, False, 5, False),
]

# The browser's page zoom on a screen of 100 %: the zoom, the screen's device pixels that the
# viewport covers (as many CSS pixels at this zoom as the emulation takes), and the device
# pixels per surface pixel shown.
ZOOMS = [
    ("zoom 50 %", 1 / 2, 1280, 720, 1),
    ("zoom 67 %", 2 / 3, 1280, 720, 1),
    ("zoom 75 %", 3 / 4, 1200, 720, 1),
    ("zoom 90 %", 0.9, 2520, 1440, 2),
    ("zoom 110 %", 1.1, 2530, 1430, 2),
    ("zoom 125 %", 1.25, 2560, 1440, 2),
]


class FitTest(BrowserTest):
    def fitted(self, width, height, ratio, touch):
        """The stage's geometry once the page shows a viewport of `width` x `height` at `ratio`
        (for a finger where `touch`) and has fitted the stage to it: the surface's view as many
        CSS pixels as its device pixels make at this ratio, the caption bar as high as the
        pointer wants, and so for two frames (the browser tells of a new pointer by an event of
        its own)."""
        def shown():
            found = geometry(self.browser)
            view = found["view"]
            if (found["room"] != [width, height] or abs(found["ratio"] - ratio) > 1e-6 or
                    not view or view["width"] == 0):
                return None
            shown_width = (view["box"][2] - view["box"][0]) * found["ratio"]
            bar = found["bar"][3] - found["bar"][1]
            if (abs(shown_width - view["width"]) > 0.05 or
                    abs(bar - (44 if touch else 28)) > 2 / ratio):
                return None
            self.browser.next_frame()
            self.browser.next_frame()
            return found if geometry(self.browser) == found else None
        return self.browser.wait_until(
            shown, what="the stage fitted to %d x %d at %r" % (width, height, ratio))

    def assertFitted(self, width, height, ratio, whole, hint, touch=False):
        """The stage fits the viewport, centred, at `whole` device pixels per surface pixel or
        (None) filling the room, with the phone's sentence below it where `hint`; its surface
        shows a checkerboard as whole blocks, or filling, in black and white alone."""
        shown = self.fitted(width, height, ratio, touch)
        self.assertLessEqual(shown["scroll"][0], width, "the page scrolls sideways")
        self.assertLessEqual(shown["scroll"][1], height, "the page scrolls down")
        self.assertEqual(shown["inner"], [width, height], "a scroll bar takes room")
        room = shown["area"]
        boxes = [("caption bar", shown["bar"]), ("close button", shown["close"])]
        boxes += [(c["name"], c["box"]) for c in shown["controls"]]
        if shown["hint"]:
            boxes.append(("sentence", shown["hint"]["box"]))
        self.assertEqual([name for name, box in boxes if not inside(box, room)], [], "cut")
        # Labels and buttons scale with the stage.
        scale = (shown["app"][2] - shown["app"][0]) / shown["form"][0]
        self.assertEqual(
            [c["name"] for c in shown["controls"]
             if abs(c["box"][2] - c["box"][0] - c["size"][0] * scale) > 0.5 or
             abs(c["box"][3] - c["box"][1] - c["size"][1] * scale) > 0.5], [], "not scaled")
        app = shown["app"]
        bottom = shown["hint"]["box"][3] if shown["hint"] else app[3]
        # Placed on whole device pixels, the stage and the sentence each rounded.
        slack = 3 / ratio
        self.assertLessEqual(abs(app[0] - (room[0] - app[2])), slack, "not centred sideways")
        self.assertLessEqual(abs(app[1] - (room[1] - bottom)), slack, "not centred upright")
        view = shown["view"]
        if whole:
            self.assertEqual((view["width"], view["height"]),
                             (SURFACE[0] * whole, SURFACE[1] * whole))
        else:
            self.assertTrue(app[0] <= slack or app[1] <= slack, "the room not filled")
        if hint:
            self.assertEqual(shown["hint"]["text"], TURN_HINT)
            self.assertGreaterEqual(shown["hint"]["box"][1], app[3] - 0.01)
        else:
            self.assertIsNone(shown["hint"])
        self.assertEqual(checkerboard_faults(self.browser, shown, whole), [])
        return shown


class Fit(FitTest):
    def test_every_device_fitted_crisp_and_whole(self):
        """A browser for each ratio through the devices of the table that have it, fitted again
        at each new viewport (a tablet and a phone turned among them)."""
        by_ratio = {}
        for device in DEVICES:
            by_ratio.setdefault(device[3], []).append(device)
        for ratio, devices in by_ratio.items():
            browser = self.browser = Browser(ratio=ratio)
            try:
                for name, width, height, _, touch, whole, hint in devices:
                    with self.subTest(name, viewport=(width, height), ratio=ratio):
                        browser.emulate(width, height, touch)
                        if devices[0][0] == name:
                            browser.open(DIAGRAM)
                            browser.press("Stufenindexfaser")
                        self.assertFitted(width, height, ratio, whole, hint, touch)
                self.assertNoConsoleErrors()
            finally:
                browser.close()

    def test_pinching_leaves_the_fit_alone(self):
        """A pinch zoom magnifies the page and leaves its layout: zoomed back, the stage stands
        where it stood, as crisp."""
        browser = self.browser = Browser(ratio=3)
        self.addCleanup(browser.close)
        browser.emulate(390, 844, touch=True)
        browser.open(DIAGRAM)
        browser.press("Stufenindexfaser")
        before = self.assertFitted(390, 844, 3, FILL, True, touch=True)
        browser.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 2.5})
        browser.wait_for("visualViewport.scale === 2.5", what="the pinch zoom")
        browser.next_frame()
        self.assertEqual(geometry(browser), before)
        browser.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 1})
        browser.wait_for("visualViewport.scale === 1", what="the zoom back")
        self.assertEqual(self.assertFitted(390, 844, 3, FILL, True, touch=True), before)
        self.assertNoConsoleErrors()


class Zoom(FitTest):
    def test_every_zoom_fitted_crisp_and_whole(self):
        """The browser's page zoom, as the page sees it: a device pixel ratio of the zoom's
        factor on a screen of 100 % (a browser started at that ratio), the viewport the screen's
        device pixels at that ratio."""
        for name, zoom, device_width, device_height, whole in ZOOMS:
            with self.subTest(name):
                browser = self.browser = Browser(ratio=zoom)
                try:
                    width, height = round(device_width / zoom), round(device_height / zoom)
                    browser.emulate(width, height)
                    browser.open(DIAGRAM)
                    browser.press("Stufenindexfaser")
                    self.assertFitted(width, height, zoom, whole, False)
                    self.assertNoConsoleErrors()
                finally:
                    browser.close()


# An A4 page in landscape in PostScript points, as the print dialogue reports it.
A4_LANDSCAPE = (841.89, 595.28)


class Print(BrowserTest):
    def test_the_stage_alone_fitted_on_an_a4_page_in_landscape(self):
        """Printed from a window where the stage fills the room, a chapter's diagram comes out
        on one A4 page in landscape: the stage alone (no caption bar, nothing around it), as
        large as the page's margins allow, in the middle, its surface as its own pixels."""
        browser = self.browser = Browser()
        self.addCleanup(browser.close)
        browser.emulate(1920, 1080)
        browser.open(DIAGRAM)
        browser.press("Stufenindexfaser")
        browser.advance(10000)
        surface = browser.surface()
        folder = tempfile.mkdtemp(prefix="kordalin-print-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        pdf = os.path.join(folder, "stage.pdf")
        with open(pdf, "wb") as f:
            f.write(base64.b64decode(browser.driver.execute_cdp_cmd(
                "Page.printToPDF", {"preferCSSPageSize": True})["data"]))
        info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True,
                              text=True).stdout
        self.assertEqual(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1), "1")
        size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)
        self.assertAlmostEqual(float(size.group(1)), A4_LANDSCAPE[0], delta=0.5)
        self.assertAlmostEqual(float(size.group(2)), A4_LANDSCAPE[1], delta=0.5)
        # At 96 dots to the inch a dot is a CSS pixel.
        subprocess.run(["pdftoppm", "-r", "96", "-singlefile", pdf, os.path.join(folder, "page")],
                       check=True)
        width, height, page = pictures.read_ppm(os.path.join(folder, "page.ppm"))
        printed = [x for x in range(width * height)
                   if page[3 * x:3 * x + 3] != b"\xff\xff\xff"]
        left = min(x % width for x in printed)
        right = max(x % width for x in printed) + 1
        top, bottom = printed[0] // width, printed[-1] // width + 1
        # The printable area is the page less 10 mm each side: 190 mm high, which the stage
        # fills as its width allows, in the middle to a millimetre (the browser rounds the
        # page's margins).
        dots = 96 / 25.4
        self.assertAlmostEqual(bottom - top, 190 * dots, delta=2)
        self.assertAlmostEqual((right - left) / (bottom - top), SURFACE[0] / SURFACE[1], delta=0.01)
        self.assertAlmostEqual(left, width - right, delta=dots)
        self.assertAlmostEqual(top, height - bottom, delta=dots)
        # The surface is printed as its own pixels, not as the screen shows them: one picture
        # of its size, never smoothed, each pixel its colour (the PDF's colour profile may
        # round a value by one).
        images = subprocess.run(["pdfimages", "-list", pdf], check=True, capture_output=True,
                                text=True).stdout.splitlines()[2:]
        self.assertEqual([line.split()[3:5] + line.split()[9:10] for line in images],
                         [[str(SURFACE[0]), str(SURFACE[1]), "no"]])
        subprocess.run(["pdfimages", "-j", pdf, os.path.join(folder, "image")], check=True)
        _, _, image = pictures.read_ppm(os.path.join(folder, "image-000.ppm"))
        self.assertEqual(len(image), len(surface[2]))
        self.assertLessEqual(max(abs(a - b) for a, b in zip(image, surface[2])), 1)
        self.assertNoConsoleErrors()


if __name__ == "__main__":
    unittest.main()
