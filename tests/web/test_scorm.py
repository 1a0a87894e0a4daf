# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The SCORM 1.2 package as a learning platform plays it: the test platform (tests/web/lms, with
the SCORM 1.2 runtime of the npm package scorm-again) unpacks kordalin-scorm12.zip, offers the
SCO its API and launches the package's launch file in a frame, in a new window or in a frame
inside another origin's frame; the tests read back what the platform was told and what it took.

Environment: KORD_WEB_DIR (the build's web folder), KORD_LMS_DIR (the test platform's pages) and
KORD_LMS_RUNTIME (scorm-again's scorm12.min.js, which ./test.sh installs with npm ci from the
repository's package-lock.json)."""

import os
import re
import shutil
import tempfile
import unittest
import urllib.parse
import xml.etree.ElementTree as ElementTree
import zipfile

from browser import WEB_DIR, Browser, Server
from selenium.webdriver.common.by import By

LMS_DIR = os.environ.get("KORD_LMS_DIR", "")
LMS_RUNTIME = os.environ.get("KORD_LMS_RUNTIME", "")
SCORM_PACKAGE = os.path.join(WEB_DIR, "kordalin-scorm12.zip")
PLATFORM_PAGES = ["harness.html", "harness.js", "relay.html", "relay.js"]
MANIFEST_NS = {"cp": "http://www.imsproject.org/xsd/imscp_rootv1p1p2"}
# SCORM 1.2's time span, HHHH:MM:SS.SS.
TIMESPAN = re.compile(r"^(\d{4}):([0-5]\d):([0-5]\d)\.(\d\d)$")
MENU = "Lichtwellenleiter Menu"


def launch_file(package):
    """The launch file that the package's manifest names for its SCO."""
    with zipfile.ZipFile(package) as files:
        manifest = ElementTree.fromstring(files.read("imsmanifest.xml"))
    return manifest.find("cp:resources/cp:resource", MANIFEST_NS).get("href")


def kordalin_warnings(console):
    return [text for level, text in console if level == "WARNING" and "Kordalin: " in text]


class Platform:
    """The package unpacked into content/ beside the test platform's pages, served from two
    origins (two ports): the platform's, and another for a frame between it and the SCO."""

    def __init__(self):
        if not os.path.isfile(LMS_RUNTIME):
            raise AssertionError("no SCORM runtime at %r: ./test.sh installs it (npm ci)"
                                 % LMS_RUNTIME)
        self.root = tempfile.mkdtemp(prefix="kordalin-platform-")
        for name in PLATFORM_PAGES:
            shutil.copy(os.path.join(LMS_DIR, name), self.root)
        shutil.copy(LMS_RUNTIME, os.path.join(self.root, "scorm12.min.js"))
        with zipfile.ZipFile(SCORM_PACKAGE) as package:
            package.extractall(os.path.join(self.root, "content"))
        self.sco_address = "content/" + launch_file(SCORM_PACKAGE)
        self.server = Server(self.root)
        self.other = Server(self.root)

    def close(self):
        self.server.close()
        self.other.close()
        shutil.rmtree(self.root, ignore_errors=True)


class PlatformTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.platform = Platform()
        cls.addClassCleanup(cls.platform.close)

    def new_browser(self):
        self.browser = Browser()
        self.addCleanup(self.browser.close)
        return self.browser

    def launch(self, setup=None, how="frame"):
        """Opens the platform's page, offers the API that `setup` describes (harness.js) and
        launches the SCO `how` ("frame", "window", "relay"); returns once the program runs."""
        browser = self.browser
        browser.driver.get(self.platform.server.url + "harness.html")
        browser.wait_for("window.platform", what="the platform's page")
        browser.js("platform.open(arguments[0])", setup or {})
        address = self.platform.server.url + self.platform.sco_address + "?clock=stepped"
        if how == "relay":
            address = self.platform.other.url + "relay.html?" + urllib.parse.quote(address, safe="")
        browser.js("platform.launch(arguments[0], arguments[1])", how, address)
        browser.wait_for("platform.sco() && platform.sco().kordalin && platform.sco().kordalin.ready",
                         what="the SCO to run")

    def sco(self, expression, *arguments):
        return self.browser.js("return platform.sco()." + expression, *arguments)

    def calls(self):
        return self.browser.js("return platform.calls")

    def stored(self, element):
        """What the platform's runtime holds of `element`."""
        return self.browser.js("return platform.stored(arguments[0])", element)


def named(calls, *names):
    return [call for call in calls if call["name"] in names]


def values_set(calls):
    return {call["args"][0]: call["args"][1] for call in named(calls, "LMSSetValue")}


class ScormSession(PlatformTest):
    LAUNCHES = ["frame", "window", "relay"]

    def test_from_the_launch_to_leaving(self):
        """Launched in a frame, in a new window and in a frame inside another origin's frame, the
        SCO finds the API, opens the session, tells the platform that the lesson is under way
        with a score from 0 to 100 and commits; when it goes it sets its session time and
        "suspend", commits and finishes the session, once and last. The runtime takes every
        value."""
        browser = self.new_browser()
        for how in self.LAUNCHES:
            with self.subTest(launch=how):
                self.launch(how=how)
                begun = self.calls()
                self.assertEqual((begun[0]["name"], begun[0]["args"], begun[0]["answer"]),
                                 ("LMSInitialize", [""], "true"))
                self.assertEqual([(call["name"], call["args"]) for call in
                                  named(begun, "LMSSetValue", "LMSCommit", "LMSFinish")], [
                    ("LMSSetValue", ["cmi.core.lesson_status", "incomplete"]),
                    ("LMSSetValue", ["cmi.core.score.min", "0"]),
                    ("LMSSetValue", ["cmi.core.score.max", "100"]),
                    ("LMSCommit", [""]),
                ])
                self.assertEqual(self.stored("cmi.core.lesson_status"), "incomplete")
                # A session long enough that its time shows what it counts.
                browser.wait_for("Date.now() - platform.calls[0].at >= 1500",
                                 what="a second and a half of the session")
                browser.js("platform.leave()")
                browser.wait_for("platform.named('LMSFinish').length > 0", what="the session's end")
                calls = self.calls()
                ended = calls[len(begun):]
                self.assertEqual([call["name"] for call in ended],
                                 ["LMSSetValue", "LMSSetValue", "LMSCommit", "LMSFinish"])
                self.assertEqual(ended[0]["args"][0], "cmi.core.session_time")
                self.assertEqual(ended[1]["args"], ["cmi.core.exit", "suspend"])
                self.assertEqual([call for call in calls if call["name"] != "LMSGetValue" and
                                  call["answer"] != "true"], [])
                self.assertSessionTime(ended[0], calls[0])
                self.assertEqual(browser.errors(), [])

    def assertSessionTime(self, told, initialised):
        """The session time is in SCORM 1.2's format and, to the hundredth it is cut to, the
        time that passed on the platform's clock from the session's beginning to its telling
        (less what the runtime took to begin it)."""
        value = told["args"][1]
        parts = TIMESPAN.match(value)
        self.assertIsNotNone(parts, value)
        hours, minutes, seconds, hundredths = (int(part) for part in parts.groups())
        ms = ((hours * 60 + minutes) * 60 + seconds) * 1000 + hundredths * 10
        passed = told["at"] - initialised["at"]
        self.assertLessEqual(ms, passed + 1, value)
        self.assertGreaterEqual(ms, passed - 250, value)

    PRIOR = [  # the status an earlier session left, the status after this launch
        ("not attempted", "incomplete"),  # the first launch
        ("incomplete", "incomplete"),
        ("browsed", "incomplete"),
        ("failed", "incomplete"),
        ("completed", "completed"),
        ("passed", "passed"),
    ]

    def test_the_first_status_not_over_a_finished_lesson(self):
        """The lesson is under way from the first launch on, but a lesson that was finished
        before stays finished."""
        self.new_browser()
        for prior, status in self.PRIOR:
            with self.subTest(prior=prior):
                self.launch({"values": {"core": {"lesson_status": prior}}})
                self.assertEqual(self.stored("cmi.core.lesson_status"), status)
                told = values_set(self.calls())
                self.assertEqual(told.get("cmi.core.lesson_status"),
                                 None if prior in ("completed", "passed") else "incomplete")
                self.assertEqual((told["cmi.core.score.min"], told["cmi.core.score.max"]),
                                 ("0", "100"))


class ScormProgress(PlatformTest):
    RESUMES = [  # what an earlier session left, what the page is given back
        ({}, {"suspendData": "", "lessonLocation": ""}),  # the first launch
        ({"suspend_data": "1:3f;4:07", "core": {"lesson_location": "4"}},
         {"suspendData": "1:3f;4:07", "lessonLocation": "4"}),
    ]

    def test_what_an_earlier_session_left_is_given_back(self):
        self.new_browser()
        for values, expected in self.RESUMES:
            with self.subTest(values=values):
                self.launch({"values": values})
                self.assertEqual(self.sco("kordalin.scorm.resumeState()"), expected)

    REPORTS = [  # what happens, the progress reported, the values set, whether it is committed
        ("the first report", (0, 30, 1, "s0"),
         {"cmi.core.score.raw": "0", "cmi.core.lesson_location": "1", "cmi.suspend_data": "s0"}, True),
        ("the same again sets nothing", (0, 30, 1, "s0"), {}, False),
        ("the share is rounded down", (29, 30, 2, "s1"),
         {"cmi.core.score.raw": "96", "cmi.core.lesson_location": "2", "cmi.suspend_data": "s1"}, True),
        ("another chapter alone", (29, 30, 3, "s1"), {"cmi.core.lesson_location": "3"}, True),
        ("every diagram seen completes the lesson", (30, 30, 3, "s2"),
         {"cmi.core.score.raw": "100", "cmi.core.lesson_status": "completed",
          "cmi.suspend_data": "s2"}, True),
        ("a completed lesson stays completed", (29, 30, 3, "s3"),
         {"cmi.core.score.raw": "96", "cmi.suspend_data": "s3"}, True),
        ("suspend data beyond 4,096 characters is not sent", (29, 30, 3, "x" * 4097), {}, False),
        ("4,096 characters are", (29, 30, 3, "y" * 4096), {"cmi.suspend_data": "y" * 4096}, True),
    ]

    def test_progress_is_told_and_committed_as_it_changes(self):
        """Each report sets what changed, then commits; the platform ends up with the last
        values, and the suspend data it could not take costs one warning, not an error."""
        browser = self.new_browser()
        self.launch()
        for case, (seen, total, chapter, data), expected, committed in self.REPORTS:
            with self.subTest(case=case):
                before = len(self.calls())
                self.sco("kordalin.scorm.report(arguments[0])",
                         {"seenCount": seen, "total": total, "chapter": chapter, "suspendData": data})
                reported = self.calls()[before:]
                self.assertEqual(values_set(reported), expected)
                self.assertEqual([call["name"] for call in named(reported, "LMSCommit")],
                                 ["LMSCommit"] if committed else [])
                if committed:
                    self.assertEqual(reported[-1]["name"], "LMSCommit")
                self.assertEqual([call for call in reported if call["answer"] != "true"], [])
        self.assertEqual([self.stored(element) for element in
                          ("cmi.core.lesson_status", "cmi.core.score.raw",
                           "cmi.core.lesson_location", "cmi.suspend_data")],
                         ["completed", "96", "3", "y" * 4096])
        console = browser.console()
        self.assertEqual(len(kordalin_warnings(console)), 1, console)
        self.assertEqual([entry for entry in console if entry[0] == "SEVERE"], [])


class PlatformFaults(PlatformTest):
    FAULTS = [  # the fault, the platform's API (None: no platform), whether the session opens
        ("no platform: the package's page alone", None, False),
        ("the platform refuses to begin", {"refuse": ["LMSInitialize"]}, False),
        ("the platform throws as it begins", {"raise": ["LMSInitialize"]}, False),
        ("the platform refuses every value", {"refuse": ["LMSSetValue", "LMSCommit", "LMSFinish"]},
         True),
        ("the platform throws at every value",
         {"raise": ["LMSGetValue", "LMSSetValue", "LMSCommit", "LMSFinish"]}, True),
    ]

    def test_the_program_runs_as_without_a_platform(self):
        """Whatever the platform does wrong, the learner's program runs as it does without one,
        and the console has one warning and no error; a session that was opened is finished
        once all the same, and one that was not is asked nothing more."""
        for fault, setup, opens in self.FAULTS:
            with self.subTest(fault=fault):
                self.browser = Browser()
                try:
                    self.check_fault(setup, opens)
                finally:
                    self.browser.close()

    def check_fault(self, setup, opens):
        browser = self.browser
        if setup is None:
            browser.open(self.platform.server.url + self.platform.sco_address +
                         "?clock=stepped")
        else:
            self.launch(setup)
            browser.driver.switch_to.frame(browser.driver.find_element(By.TAG_NAME, "iframe"))
        browser.press("Fortsetzen")
        browser.press("Start")
        self.assertEqual(browser.caption(), MENU)
        self.assertTrue(browser.js("return document.getElementById('message').hidden"))
        browser.js("window.kordalin.scorm.report(arguments[0])",
                   {"seenCount": 3, "total": 30, "chapter": 1, "suspendData": "s"})
        self.assertEqual(browser.js("return window.kordalin.scorm.resumeState()"),
                         {"suspendData": "", "lessonLocation": ""} if opens else None)
        if setup is not None:
            browser.driver.switch_to.default_content()
            begun = len(self.calls())
            browser.js("platform.leave()")
            left = [call["name"] for call in self.calls()[begun:]]
            if opens:
                self.assertEqual(left.count("LMSFinish"), 1)
            else:
                self.assertEqual([call["name"] for call in self.calls()], ["LMSInitialize"])
        console = browser.console()
        self.assertEqual(len(kordalin_warnings(console)), 1, console)
        self.assertEqual([entry for entry in console if entry[0] == "SEVERE"], [])
