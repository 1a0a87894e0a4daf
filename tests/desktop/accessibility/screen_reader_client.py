# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a real assistive-technology client receives from the program: the program runs on an
Xvfb of its own with a private D-Bus session, the accessibility bus and its registry, and this
script reads it as a screen reader does, through pyatspi (Debian's python3-pyatspi).

Run as: screen_reader_client.py PROGRAM. It starts its own session bus (dbus-run-session) and
ends with status 77, saying why, where a piece is missing."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# How long a wait may take: it ends as soon as its condition holds, and a machine busy on every
# core may take many seconds to start the program or to hand its events on.
WAIT_SECONDS = 120


def missing_piece():
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        return "python3-pyatspi is not installed"
    for tool in ("Xvfb", "dbus-run-session"):
        if not shutil.which(tool):
            return tool + " is not installed"
    if not os.access(LAUNCHER, os.X_OK):
        return "at-spi2-core's bus launcher is not installed"
    return None


class Session:
    """An Xvfb, the accessibility bus and, one at a time, the program."""

    def __init__(self, program):
        self.program = program
        self.home = tempfile.TemporaryDirectory()
        os.environ["HOME"] = self.home.name
        os.environ["XDG_RUNTIME_DIR"] = self.home.name
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                      "1024x768x24", "-nolisten", "tcp"],
                                     pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as display:
            os.environ["DISPLAY"] = ":" + display.readline().strip()
        self.bus = subprocess.Popen([LAUNCHER, "--launch-immediately"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_for_bus_launcher()
        import pyatspi
        self.pyatspi = pyatspi
        self.events = []
        self.listening = False
        self.running = None

    def wait_for_bus_launcher(self):
        """Waits until the launcher owns its name on the session bus, where the program and
        pyatspi ask it for the accessibility bus."""
        from gi.repository import Gio, GLib
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        end = time.monotonic() + WAIT_SECONDS
        while self.bus.poll() is None and time.monotonic() < end:
            owned = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                      "org.freedesktop.DBus", "NameHasOwner",
                                      GLib.Variant("(s)", ("org.a11y.Bus",)),
                                      GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, -1, None)
            if owned.unpack()[0]:
                return
            time.sleep(0.02)
        raise AssertionError("the accessibility bus launcher did not take its name")

    def close(self):
        self.quit()
        for process in (self.bus, self.xvfb):
            process.terminate()
            process.wait(10)
        self.home.cleanup()

    def start(self, *args):
        """Starts the program and waits for its first window; returns the window."""
        self.quit()
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb")
        self.running = subprocess.Popen([self.program, *args], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return self.wait_for(lambda: self.active_window(), "no window of the program")

    def quit(self):
        if self.running:
            self.running.terminate()
            self.running.wait(WAIT_SECONDS)
            self.running = None

    def listen(self):
        if self.listening:
            return
        self.listening = True
        for kind in ("object:state-changed:showing", "object:property-change:accessible-name"):
            self.pyatspi.Registry.registerEventListener(self.heard, kind)

    def heard(self, event):
        try:
            source = event.source
            role = source.getRole()
            if source.getApplication().name != "Kordalin":
                return
            self.events.append((time.monotonic(), event.type, event.detail1, role,
                                source.name, source))
        except Exception:  # an object that went away while its event was under way
            pass

    def pump(self):
        """Takes in the events that have arrived."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait_for(self, find, failure):
        """The first true value of `find()`, taking in events meanwhile."""
        end = time.monotonic() + WAIT_SECONDS
        while True:
            self.pump()
            found = find()
            if found:
                return found
            if time.monotonic() >= end:
                raise AssertionError(failure)
            time.sleep(0.02)

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "Kordalin":
                return app
        return None

    def active_window(self):
        app = self.application()
        if not app:
            return None
        for window in app:
            if window is not None and window.getState().contains(self.pyatspi.STATE_ACTIVE):
                return window
        return None

    def descendants(self, root):
        found = []
        for child in root:
            if child is None:
                continue
            found.append(child)
            found.extend(self.descendants(child))
        return found

    def unnamed(self, window):
        """The showing controls a screen reader could not name."""
        named_roles = {self.pyatspi.ROLE_PUSH_BUTTON, self.pyatspi.ROLE_SLIDER,
                       self.pyatspi.ROLE_IMAGE, self.pyatspi.ROLE_LABEL}
        return [node.getRoleName() for node in self.descendants(window)
                if node.getRole() in named_roles and not node.name.strip()
                and node.getState().contains(self.pyatspi.STATE_SHOWING)]

    def press(self, window, name):
        for node in self.descendants(window):
            if node.getRole() == self.pyatspi.ROLE_PUSH_BUTTON and node.name == name:
                node.queryAction().doAction(0)
                return
        raise AssertionError("no button " + name)

    def notifications(self):
        return [(at, name) for at, kind, shown, role, name, _ in self.events
                if kind == "object:state-changed:showing" and shown
                and role == self.pyatspi.ROLE_NOTIFICATION]


class ScreenReaderClient(unittest.TestCase):
    session = None

    @classmethod
    def setUpClass(cls):
        cls.session = Session(PROGRAM)
        cls.session.listen()

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def test_a_running_diagram_is_told_as_it_grows(self):
        """Chapter 1's refraction diagram: a notification about once a second at most, each
        with what is new in words a screen reader says with punctuation off, the formulas
        among them; the focused button's new caption and the window's new title; and the
        diagram's description, line by line, as the drawing surface's description."""
        session = self.session
        window = session.start("--chapter", "1")
        page = window.description
        self.assertIn("Die physikalische Grundlage der Nachrichtenübertragung", page)
        self.assertIn("Brechzahl von 1 besitzt", page)
        session.events.clear()
        session.press(window, "Start")
        # The refraction's law is told in words within the diagram's first seconds.
        law = "sinus alpha geteilt durch sinus beta gleich n zwei geteilt durch n eins"
        session.wait_for(lambda: len(session.notifications()) >= 2 and
                         any(law in text for _, text in session.notifications()),
                         "the law of refraction was not told")

        # At most once a second of the program's clock: seen from outside, a slow handler may
        # bring two a little closer, never together.
        told = session.notifications()
        self.assertGreaterEqual(len(told), 2, told)
        for (before, _), (after, _) in zip(told, told[1:]):
            self.assertGreaterEqual(after - before, 0.5, told)
        first = told[0][1].split("\n")
        self.assertIn("Brechung und Reflexion an den Grenzen optischer Medien.", first)
        self.assertIn("Weiter", first)
        lines = [line for _, text in told for line in text.split("\n")]
        self.assertEqual(len(lines), len(set(lines)), "a line was told twice: %r" % lines)
        for line in lines:
            self.assertRegex(line, r"\w\w", "empty news: %r" % lines)
            self.assertNotRegex(line, r"[=<>/*°√∞⟶α-ωΘϕ₀-₉²]|\d\.\d",
                                "a symbol a screen reader drops: %r" % line)
        heard = "\n".join(lines)
        self.assertIn(law, heard)
        renamed = [name for _, kind, _, role, name, source in session.events
                   if kind == "object:property-change:accessible-name"
                   and role != self.session.pyatspi.ROLE_IMAGE]
        self.assertIn("Brechung und Reflexion an den Grenzen optischer Medien.", renamed)
        surfaces = [node for node in session.descendants(session.active_window())
                    if node.getRole() == self.session.pyatspi.ROLE_IMAGE]
        self.assertEqual(len(surfaces), 1)
        self.assertEqual(surfaces[0].name, "Brechung und Reflexion an der Grenze zweier Medien")
        description = surfaces[0].description.split("\n")
        self.assertGreater(len(description), 5, description)
        self.assertIn("Dabei gilt das Brechungsgesetz von Snellius: sinus alpha geteilt durch "
                      "sinus beta gleich n zwei geteilt durch n eins.", description)
        self.assertEqual(session.unnamed(session.active_window()), [])

    def test_every_control_has_a_name(self):
        session = self.session
        window = session.start()
        for press in ("Fortsetzen", "Start", None):
            self.assertEqual(session.unnamed(window), [], window.name)
            if press:
                session.press(window, press)
                window = session.wait_for(
                    lambda previous=window.name: (session.active_window()
                                                  if session.active_window()
                                                  and session.active_window().name != previous
                                                  else None),
                    "no screen after " + press)
        window = session.start("--chapter", "2")
        self.assertEqual(session.unnamed(window), [], "chapter 2")
        window = session.start("--chapter", "5")
        session.press(window, "Faserabstand")
        # The example's page is up once its track bar shows.
        session.wait_for(lambda: any(node.getRole() == session.pyatspi.ROLE_SLIDER and
                                     node.getState().contains(session.pyatspi.STATE_SHOWING)
                                     for node in session.descendants(session.active_window())),
                         "no track bar after Faserabstand")
        self.assertEqual(session.unnamed(session.active_window()), [], "chapter 5")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: screen_reader_client.py PROGRAM")
    PROGRAM = os.path.abspath(sys.argv.pop())
    why = missing_piece()
    if why:
        print("skipped: " + why)
        sys.exit(SKIP)
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ or not os.environ.get("KORD_PRIVATE_BUS"):
        os.environ["KORD_PRIVATE_BUS"] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable,
                                       os.path.abspath(__file__), PROGRAM])
    unittest.main(verbosity=2)
