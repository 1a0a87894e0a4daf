# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kordalin's page in Debian's headless Chromium, driven as a learner drives it: clicks on the
page's buttons, keys to the focused element, and the stepped clock where a test wants time to
pass exactly."""

import base64
import functools
import hashlib
import http.server
import json
import os
import shutil
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

WEB_DIR = os.environ.get("KORD_WEB_DIR", "")
SINGLE_FILE = os.path.join(WEB_DIR, "kordalin.html")
SITE_DIR = os.path.join(WEB_DIR, "site")
# How long a wait for the page may take: it ends as soon as its condition holds, and a machine
# busy on every core may take many seconds to start Chromium or compile the WebAssembly.
WAIT_SECONDS = 120

# Chromium as root in a closed network: no sandbox, no background requests of its own.
CHROMIUM_FLAGS = [
    "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-dev-shm-usage",
]

KEYS = {"Enter": Keys.ENTER, "Tab": Keys.TAB, "Space": Keys.SPACE, "Left": Keys.ARROW_LEFT,
        "Right": Keys.ARROW_RIGHT, "Up": Keys.ARROW_UP, "Down": Keys.ARROW_DOWN,
        "PageUp": Keys.PAGE_UP, "PageDown": Keys.PAGE_DOWN, "Home": Keys.HOME, "End": Keys.END}

# The controls of the form on the stage as the page shows them, in stacking order.
SHOWN_CONTROLS = """
const layer = [...document.querySelectorAll('#stage > .form')].find(f => !f.hidden);
if (!layer) return null;
const order = [...layer.children].map((e, i) => [Number(e.style.zIndex || 0), i, e]);
order.sort((a, b) => a[0] - b[0] || a[1] - b[1]);
return order.map(([, , e]) => {
    const kind = e.classList.contains('button') ? 'button' : e.classList[0];
    let caption = '';
    if (kind === 'label') caption = [...e.children].filter(l => !l.classList.contains('offscreen'))
        .map(l => l.textContent).join(' ');
    else if (kind === 'button' && !e.querySelector('canvas')) caption = e.textContent;
    else if (kind === 'statictext') caption = e.textContent;
    else if (kind === 'trackbar') caption = e.getAttribute('aria-valuenow');
    return {name: e.dataset.name, kind, visible: !e.hidden,
            enabled: !(e.disabled || e.getAttribute('aria-disabled') === 'true'),
            left: parseInt(e.style.left), top: parseInt(e.style.top),
            width: parseInt(e.style.width), height: parseInt(e.style.height), caption};
});
"""

# The visible form's surface (its Image1's canvas) as base64 of red, green, blue bytes.
SURFACE_PIXELS = """
const layer = [...document.querySelectorAll('#stage > .form')].find(f => !f.hidden);
const canvas = layer && layer.querySelector('[data-name="Image1"] canvas.surface');
if (!canvas) return null;
const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
const rgb = new Uint8Array(canvas.width * canvas.height * 3);
for (let i = 0, j = 0; i < rgba.length; i += 4) {
    rgb[j++] = rgba[i]; rgb[j++] = rgba[i + 1]; rgb[j++] = rgba[i + 2];
}
let text = '';
for (let i = 0; i < rgb.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
}
return [canvas.width, canvas.height, btoa(text)];
"""

# Installed before the page's scripts: notes for every timeout the page's scripts set how late
# the browser ran it, counted from when it was due or, where one of the page's own timeouts or
# animation frames ran past that, from when the page was free again. That lateness is the
# machine's, not the program's.
LATENESS_PROBE = """
(() => {
    const late = [];
    let freeFrom = 0;
    const timed = work => (...args) => {
        try {
            return work(...args);
        } finally {
            freeFrom = performance.now();
        }
    };
    const setTimeout = window.setTimeout;
    const requestAnimationFrame = window.requestAnimationFrame;
    window.setTimeout = function (work, ms, ...rest) {
        const due = performance.now() + Math.max(0, Number(ms) || 0);
        return setTimeout.call(window, (...args) => {
            late.push(performance.now() - Math.max(due, freeFrom));
            return timed(work)(...args);
        }, ms, ...rest);
    };
    window.requestAnimationFrame = work => requestAnimationFrame.call(window, timed(work));
    window.testLateness = threshold => {
        const sum = late.filter(ms => ms >= threshold).reduce((a, b) => a + b, 0);
        late.length = 0;
        return sum;
    };
})();
"""


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}
    headers_sent = {}

    def end_headers(self):
        for name, value in self.headers_sent.items():
            self.send_header(name, value)
        super().end_headers()

    def log_message(self, *args):
        pass

    def log_request(self, *args):
        self.server.requested.append(self.path)


class Server:
    """The page's folder on a web server at 127.0.0.1, on a free port, sending `headers` with
    every answer; `requested` holds the paths it was asked for."""

    def __init__(self, directory, headers=None):
        handler = functools.partial(type("Handler", (_QuietHandler,),
                                         {"headers_sent": dict(headers or {})}),
                                    directory=directory)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.httpd.requested = []
        self.requested = self.httpd.requested
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """Chromium with CHROMIUM_FLAGS and `flags`, in `environment` where one is given, its window
    `width` x `height` at `ratio` device pixels per CSS pixel, as a screen's scaling or the
    browser's zoom gives them; with `network_log`, requests() lists every request the browser
    makes."""

    def __init__(self, width=1000, height=760, before_load=None, flags=(), environment=None,
                 network_log=False, ratio=1):
        self.profile = tempfile.mkdtemp(prefix="kordalin-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in CHROMIUM_FLAGS + ["--force-device-scale-factor=%r" % ratio] + list(flags) + \
                ["--user-data-dir=" + self.profile]:
            options.add_argument(flag)
        logs = {"browser": "ALL"}
        if network_log:
            logs["performance"] = "ALL"
        options.set_capability("goog:loggingPrefs", logs)
        service = Service("/usr/bin/chromedriver", env=environment)
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.set_window_rect(0, 0, width, height)
        self.driver.set_script_timeout(WAIT_SECONDS)
        if before_load:
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": before_load})

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, url, wait_ready=True):
        self.driver.get(url)
        if wait_ready:
            self.wait_for("window.kordalin && window.kordalin.ready", what="the program to start")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait_for(self, expression, timeout=WAIT_SECONDS, what=None, arguments=()):
        """The first true value of the page's `expression` (which may use `arguments`), polled
        until `timeout`."""
        return self.wait_until(lambda: self.js("return " + expression, *arguments), timeout,
                               what or expression)

    @staticmethod
    def wait_until(condition, timeout=WAIT_SECONDS, what="a condition"):
        """The first true value of `condition()`, polled until `timeout`."""
        end = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() >= end:
                raise AssertionError("timed out waiting for " + what)
            time.sleep(0.02)

    def next_frame(self):
        """Waits for the page's next animation frame: the program's drawing on its real-time
        clock reaches the page's canvases in the frame after it, so what it drew by now is
        shown once this returns."""
        self.driver.execute_async_script("requestAnimationFrame(() => arguments[0]());")

    def let_page_run(self, ms):
        """Lets `ms` of the page's own time pass with its timers firing all the while (at least
        one every 20 ms on average), however long a busy machine takes for it: the page was
        live throughout, so whatever did not change meanwhile stood still by itself."""
        beats, start = self.js("""
            if (window.testBeats === undefined) {
                window.testBeats = 0;
                setInterval(() => { window.testBeats++; }, 10);
            }
            return [window.testBeats, performance.now()];""")
        self.wait_for("window.testBeats >= %d && performance.now() >= %r"
                      % (beats + ms // 20, start + ms), what="the page to run %d ms" % ms)

    def lateness(self, threshold_ms=5):
        """The milliseconds by which the browser ran the page's timeouts late, each counted
        where it was `threshold_ms` or more, since the last call (LATENESS_PROBE)."""
        return self.js("return window.testLateness(arguments[0])", threshold_ms)

    def emulate(self, width, height, touch=False):
        """A viewport of `width` x `height` CSS pixels, on a phone or tablet where `touch` (a
        finger as the pointer), at the browser's own ratio: an emulated ratio is drawn otherwise
        than a screen's (large canvases in parts, some resampled) and changes without telling
        the page."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 0, "mobile": touch})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": touch, "maxTouchPoints": 5 if touch else 1})

    def screenshot(self):
        """The viewport as the browser shows it, in device pixels: a PNG as base64."""
        return self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]

    def errors(self):
        """The console's errors since the last call."""
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]

    def console(self):
        """The console's messages since the last call, as (level, text)."""
        return [(entry["level"], entry["message"]) for entry in self.driver.get_log("browser")]

    def requests(self):
        """The requests the browser sent since the last call, in every frame and window, as
        (the address of the document that sent it, the address asked for) (a Browser with
        network_log)."""
        requests = []
        for entry in self.driver.get_log("performance"):
            event = json.loads(entry["message"])["message"]
            if event["method"] == "Network.requestWillBeSent":
                params = event["params"]
                requests.append((params.get("documentURL", ""), params["request"]["url"]))
        return requests

    # ---- What the learner sees ----

    def caption(self):
        return self.js("return document.getElementById('caption').textContent")

    def controls(self):
        return self.js(SHOWN_CONTROLS)

    def surface(self):
        shown = self.js(SURFACE_PIXELS)
        if shown is None:
            return None
        width, height, pixels = shown
        return width, height, base64.b64decode(pixels)

    def surface_digest(self):
        """A fingerprint of the surface's pixels, for comparing pictures without printing them."""
        shown = self.surface()
        return shown and hashlib.sha256(shown[2]).hexdigest()

    def focused_text(self):
        return self.js("return document.activeElement.textContent || "
                       "document.activeElement.getAttribute('aria-label') || ''")

    # ---- What the learner does ----

    def button(self, name_or_caption):
        """A visible button of the form on the stage, by name or caption (the name wins)."""
        found = self.js("""
            const layer = [...document.querySelectorAll('#stage > .form')].find(f => !f.hidden);
            const buttons = [...layer.querySelectorAll('button')].filter(b => !b.hidden);
            return buttons.find(b => b.dataset.name === arguments[0]) ||
                   buttons.find(b => b.textContent === arguments[0]) || null;""", name_or_caption)
        if found is None:
            raise AssertionError("no button %r on %r" % (name_or_caption, self.caption()))
        return found

    def press(self, name_or_caption):
        self.button(name_or_caption).click()

    def key(self, name, times=1):
        actions = ActionChains(self.driver)
        for _ in range(times):
            actions.send_keys(KEYS[name])
        actions.perform()

    def key_text(self, text):
        """Types `text` (letters and digits) as key presses."""
        ActionChains(self.driver).send_keys(text).perform()

    def close_window(self):
        self.driver.find_element(By.ID, "close").click()

    def touch(self, kind, x=0, y=0):
        """One finger's `kind` ('touchStart', 'touchMove', 'touchEnd') at `x`, `y` (CSS
        pixels)."""
        points = [] if kind == "touchEnd" else [{"x": x, "y": y}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": kind, "touchPoints": points})

    def tap(self, x, y):
        self.touch("touchStart", x, y)
        self.touch("touchEnd")

    def advance(self, ms):
        self.js("window.kordalin.advance(arguments[0])", ms)
