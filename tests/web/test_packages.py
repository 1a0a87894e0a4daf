# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser edition's packages and its privacy: the SCORM 1.2 package's manifest against its
files and against the package format's schemas (xmllint, Debian's libxml2-utils), the web
server's zip against the page's folder, and in every edition (the single file, the folder, both
zips) the page's security policy, the requests the browser makes, no cookies and no storage but the
learner's progress, and
the privacy statement over the program.

Environment: KORD_WEB_DIR (the build's web folder) and KORD_PRIVACY_STATEMENT
(docs/datenschutz.md)."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest
import urllib.parse
import xml.etree.ElementTree as ElementTree
import zipfile

from browser import SINGLE_FILE, SITE_DIR, WEB_DIR, Browser, Server
from selenium.webdriver.common.by import By

SCORM_PACKAGE = os.path.join(WEB_DIR, "kordalin-scorm12.zip")
WEB_PACKAGE = os.path.join(WEB_DIR, "kordalin-web.zip")
STATEMENT = os.environ.get("KORD_PRIVACY_STATEMENT", "")
CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"
IMSMD = "{http://www.imsglobal.org/xsd/imsmd_rootv1p2p1}"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
SCHEMAS = ["imscp_rootv1p1p2.xsd", "adlcp_rootv1p2.xsd", "imsmd_rootv1p2p1.xsd", "ims_xml.xsd"]
# The package's control files: its manifest and the schemas, beside the SCO's files.
CONTROL_FILES = ["imsmanifest.xml"] + SCHEMAS
# One schema that takes in the package format's three namespaces, for xmllint.
ALL_SCHEMAS = """<xsd:schema xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <xsd:import namespace="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
              schemaLocation="imscp_rootv1p1p2.xsd"/>
  <xsd:import namespace="http://www.adlnet.org/xsd/adlcp_rootv1p2" schemaLocation="adlcp_rootv1p2.xsd"/>
  <xsd:import namespace="http://www.imsglobal.org/xsd/imsmd_rootv1p2p1"
              schemaLocation="imsmd_rootv1p2p1.xsd"/>
</xsd:schema>
"""
INTRO = "Lichtwellenleiter Vorspann"


def unpacked(test, package):
    """`package` unpacked into a folder that lives as long as `test`."""
    folder = tempfile.mkdtemp(prefix="kordalin-package-")
    test.addCleanup(shutil.rmtree, folder, ignore_errors=True)
    with zipfile.ZipFile(package) as files:
        files.extractall(folder)
    return folder


class ScormManifest(unittest.TestCase):
    def setUp(self):
        with zipfile.ZipFile(SCORM_PACKAGE) as package:
            self.names = package.namelist()
            self.manifest = ElementTree.fromstring(package.read("imsmanifest.xml"))
        self.resources = self.manifest.findall(CP + "resources/" + CP + "resource")

    def test_one_organisation_with_one_sco_in_german(self):
        manifest = self.manifest
        self.assertTrue(manifest.get("identifier"))
        self.assertEqual(manifest.findtext(CP + "metadata/" + CP + "schema"), "ADL SCORM")
        self.assertEqual(manifest.findtext(CP + "metadata/" + CP + "schemaversion"), "1.2")
        organisations = manifest.find(CP + "organizations")
        organisation, = organisations.findall(CP + "organization")
        self.assertEqual(organisations.get("default"), organisation.get("identifier"))
        item, = organisation.iter(CP + "item")
        resource, = self.resources
        self.assertEqual(item.get("identifierref"), resource.get("identifier"))
        self.assertEqual(resource.get(ADLCP + "scormtype"), "sco")
        self.assertEqual(resource.get("type"), "webcontent")
        for titled in (organisation, item):
            self.assertIn("Lichtwellenleiter", titled.findtext(CP + "title"))
        general = manifest.find(CP + "metadata/" + IMSMD + "lom/" + IMSMD + "general")
        self.assertEqual(general.findtext(IMSMD + "language"), "de")
        for element in ("title", "description"):
            text = general.find(IMSMD + element + "/" + IMSMD + "langstring")
            self.assertEqual(text.get(XML_LANG), "de")
            self.assertIn("Lichtwellenleitern", text.text)

    def test_every_file_listed_every_listed_file_there(self):
        """The SCO lists every file of the zip but the control files, which stand at its root,
        and nothing else; its launch file is among them."""
        resource, = self.resources
        listed = [file.get("href") for file in resource.findall(CP + "file")]
        self.assertEqual(len(listed), len(set(listed)), listed)
        self.assertEqual(len(self.names), len(set(self.names)), self.names)
        self.assertEqual(sorted(listed), sorted(set(self.names) - set(CONTROL_FILES)))
        self.assertLessEqual(set(CONTROL_FILES), set(self.names))
        self.assertIn(resource.get("href"), listed)

    def test_valid_against_the_package_formats_schemas(self):
        """The manifest validates against the schemas the package carries, and the check
        itself refuses a manifest with a SCO type the format does not know."""
        folder = unpacked(self, SCORM_PACKAGE)
        with open(os.path.join(folder, "all-schemas.xsd"), "w", encoding="utf-8") as schema:
            schema.write(ALL_SCHEMAS)
        with open(os.path.join(folder, "imsmanifest.xml"), encoding="utf-8") as manifest:
            broken = manifest.read().replace('adlcp:scormtype="sco"', 'adlcp:scormtype="lesson"')
        with open(os.path.join(folder, "broken.xml"), "w", encoding="utf-8") as manifest:
            manifest.write(broken)

        def validate(name):
            return subprocess.run(["xmllint", "--noout", "--schema", "all-schemas.xsd", name],
                                  cwd=folder, capture_output=True, text=True)

        valid = validate("imsmanifest.xml")
        self.assertEqual(valid.returncode, 0, valid.stderr)
        self.assertIn("imsmanifest.xml validates", valid.stderr)
        self.assertNotEqual(validate("broken.xml").returncode, 0)


class WebZip(unittest.TestCase):
    def test_the_page_s_folder_with_index_html_at_its_root(self):
        with zipfile.ZipFile(WEB_PACKAGE) as package:
            self.assertEqual(sorted(package.namelist()), sorted(os.listdir(SITE_DIR)))
            self.assertIn("index.html", package.namelist())
            for name in package.namelist():
                with open(os.path.join(SITE_DIR, name), "rb") as built:
                    self.assertEqual(package.read(name), built.read(), name)

    def test_unpacked_and_served_it_shows_the_program(self):
        server = Server(unpacked(self, WEB_PACKAGE))
        self.addCleanup(server.close)
        browser = Browser()
        self.addCleanup(browser.close)
        browser.open(server.url)
        self.assertEqual(browser.caption(), INTRO)
        self.assertEqual(browser.errors(), [])


# Installed before the page's scripts: notes the directive of every request the page's security
# policy refuses.
VIOLATIONS = """
window.testViolations = [];
document.addEventListener('securitypolicyviolation',
                          event => window.testViolations.push(event.effectiveDirective));
"""
# What may stand in the page's policy: no other origin, no script but by its hash or address.
POLICY_SOURCES = re.compile(r"^('none'|'self'|data:|blob:|'wasm-unsafe-eval'|'sha256-[A-Za-z0-9+/]{43}=')$")
PAGE_POLICY = re.compile(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">')
# The page's requests to another origin, each of a kind the policy refuses.
PROBES = """
const other = arguments[0];
fetch(other + 'probe-connect').catch(() => {});
new Image().src = other + 'probe-image.png';
const script = document.createElement('script');
script.src = other + 'probe-script.js';
document.head.appendChild(script);
"""
STORED = """
const done = arguments[arguments.length - 1];
indexedDB.databases().then(databases => done(
    [document.cookie, Object.keys(localStorage), sessionStorage.length, databases.length]));
"""
# The one thing the page keeps in the browser: the learner's progress on the device.
PROGRESS_KEY = "kordalin.fortschritt"


def origin(address):
    parts = urllib.parse.urlsplit(address)
    return parts.scheme + "://" + parts.netloc


def statement_headings():
    with open(STATEMENT, encoding="utf-8") as statement:
        return [line.lstrip("#").strip() for line in statement if line.startswith("#")]


class Privacy(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folders = tempfile.mkdtemp(prefix="kordalin-editions-")
        cls.addClassCleanup(shutil.rmtree, cls.folders, ignore_errors=True)
        for name, package in (("web", WEB_PACKAGE), ("scorm", SCORM_PACKAGE)):
            with zipfile.ZipFile(package) as files:
                files.extractall(os.path.join(cls.folders, name))
        os.mkdir(os.path.join(cls.folders, "other"))
        cls.servers = {}
        for name, folder in (("site", SITE_DIR), ("web", os.path.join(cls.folders, "web")),
                             ("scorm", os.path.join(cls.folders, "scorm")),
                             ("other", os.path.join(cls.folders, "other"))):
            cls.servers[name] = Server(folder)
            cls.addClassCleanup(cls.servers[name].close)

    def editions(self):
        """Each edition as (what it is, its page's file, its address)."""
        scorm_page = os.path.join(self.folders, "scorm", "index.html")
        return [
            ("the single file from disk", SINGLE_FILE, "file://" + SINGLE_FILE),
            ("the folder on a web server", os.path.join(SITE_DIR, "index.html"),
             self.servers["site"].url),
            ("kordalin-web.zip on a web server", os.path.join(self.folders, "web", "index.html"),
             self.servers["web"].url),
            ("kordalin-scorm12.zip from disk", scorm_page, "file://" + scorm_page),
            ("kordalin-scorm12.zip on a web server", scorm_page,
             self.servers["scorm"].url + "index.html"),
        ]

    def test_the_policy_allows_nothing_from_another_origin(self):
        for edition, page, _ in self.editions():
            with self.subTest(edition=edition):
                with open(page, encoding="utf-8") as html:
                    policies = PAGE_POLICY.findall(html.read())
                self.assertEqual(len(policies), 1)
                directives = {}
                for directive in policies[0].split(";"):
                    name, *sources = directive.split()
                    directives[name] = sources
                self.assertEqual(directives["default-src"], ["'none'"])
                for name, sources in directives.items():
                    if name == "style-src":
                        sources = [source for source in sources if source != "'unsafe-inline'"]
                    for source in sources:
                        self.assertRegex(source, POLICY_SOURCES, name)

    def test_in_use_no_request_leaves_the_page_s_origin(self):
        """Walked into a chapter and through a diagram, each edition asks only its own origin
        (the browser's network log); a request to another origin is refused by the page's
        policy, and that origin never hears of it; no cookie is set and nothing is stored but
        the learner's progress; the privacy statement opens over the program."""
        other = self.servers["other"]
        for edition, _, address in self.editions():
            with self.subTest(edition=edition):
                browser = Browser(network_log=True, before_load=VIOLATIONS)
                try:
                    browser.open(address + "?clock=stepped")
                    browser.press("Fortsetzen")
                    browser.press("Start")
                    browser.press("BitBtn3")
                    browser.press("Stufenindexfaser")
                    browser.advance(10000)
                    self.check_statement(browser)
                    asked = [url for document, url in browser.requests()
                             if origin(document) == origin(address)]
                    self.assertIn(address + "?clock=stepped", asked)
                    self.assertEqual([url[:200] for url in asked if origin(url) != origin(address)
                                      and not url.startswith(("data:", "blob:"))], [])
                    self.assertEqual(browser.driver.get_cookies(), [])
                    self.assertEqual(browser.driver.execute_async_script(STORED),
                                     ["", [PROGRESS_KEY], 0, 0])
                    self.assertEqual(browser.errors(), [])
                    browser.js(PROBES, other.url)
                    browser.wait_for("['connect-src', 'img-src', 'script-src-elem'].every("
                                     "directive => window.testViolations.includes(directive))",
                                     what="the policy to refuse the requests")
                    self.assertEqual(other.requested, [])
                finally:
                    browser.close()

    def check_statement(self, browser):
        """The privacy statement opens over the program with the headings of
        docs/datenschutz.md, and closes."""
        browser.js("document.getElementById('privacy-open').click()")
        self.assertTrue(browser.js("return document.getElementById('privacy').open"))
        self.assertEqual(browser.js("return [...document.querySelectorAll('#privacy h2, #privacy h3')]"
                                    ".map(heading => heading.textContent)"), statement_headings())
        browser.js("document.getElementById('privacy-close').click()")
        self.assertFalse(browser.js("return document.getElementById('privacy').open"))

    def test_the_statement_keeps_the_program_s_keys_from_it(self):
        """While the statement is open, the teacher's keys do nothing and Enter is the dialog's
        (its button closes it); closed, the keys are the program's again."""
        browser = Browser()
        self.addCleanup(browser.close)
        browser.open("file://" + SINGLE_FILE)
        speed = "return window.kordalin.teachingState().speed"
        browser.driver.find_element(By.ID, "privacy-open").click()
        self.assertTrue(browser.js("return document.getElementById('privacy').open"))
        browser.key_text("2")
        self.assertEqual(browser.js(speed), 1)
        browser.key("Enter")
        self.assertFalse(browser.js("return document.getElementById('privacy').open"))
        self.assertEqual(browser.caption(), INTRO)
        browser.key_text("2")
        self.assertEqual(browser.js(speed), 0.5)
        self.assertEqual(browser.errors(), [])
