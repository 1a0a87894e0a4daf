# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/serve-web.sh, which ./run.sh --web runs: the folder served on 127.0.0.1 by default
and on the address --bind names instead, with the line that says who can reach it there."""

import os
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "serve-web.sh")
WAIT_SECONDS = 60


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Serving(unittest.TestCase):
    CASES = [  # the options, the address served on, words of the line on who can reach it
        ([], "127.0.0.1", "Only this computer"),
        (["--bind", "127.0.0.2"], "127.0.0.2", "Only this computer"),
        (["--bind=127.0.0.3"], "127.0.0.3", "Only this computer"),
        (["--bind", "0.0.0.0"], "127.0.0.1", "Every device that reaches this computer"),
    ]

    def serve(self, options, folder, port):
        server = subprocess.Popen(["bash", SERVE] + options + [folder], stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True,
                                  env=dict(os.environ, KORD_WEB_PORT=str(port)))
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        return server, [server.stdout.readline(), server.stdout.readline()]

    def fetch(self, address, port):
        """The served page's text, asked for at `address` until the server answers."""
        end = time.monotonic() + WAIT_SECONDS
        while True:
            try:
                with urllib.request.urlopen("http://%s:%d/" % (address, port), timeout=5) as r:
                    return r.read().decode()
            except OSError:
                if time.monotonic() >= end:
                    raise
                time.sleep(0.05)

    def test_the_address_served_and_who_can_reach_it(self):
        folder = tempfile.mkdtemp(prefix="kordalin-served-")
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", folder]))
        with open(os.path.join(folder, "index.html"), "w") as f:
            f.write("Kordalin")
        for options, address, reach in self.CASES:
            with self.subTest(options=options):
                port = free_port()
                server, said = self.serve(options, folder, port)
                self.assertIn(":%d/" % port, said[0])
                self.assertIn(reach, said[1])
                self.assertEqual(self.fetch(address, port), "Kordalin")
                if address != "127.0.0.1":
                    with self.assertRaises(OSError):
                        urllib.request.urlopen("http://127.0.0.1:%d/" % port, timeout=5)
                server.terminate()
                server.wait()

    def test_an_unknown_option_ends_with_a_line(self):
        result = subprocess.run(["bash", SERVE, "--port", "80", "folder"], capture_output=True,
                                text=True)
        self.assertEqual(result.returncode, 2)
        self.assertIn("unknown option '--port'", result.stderr)


if __name__ == "__main__":
    sys.exit(unittest.main())
