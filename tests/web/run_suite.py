# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs one suite of the browser tests (its name as the argument: test_web.Faults) after checking
that Debian's Chromium, its driver and Selenium are there; exits 77 (skipped) with a sentence
where one is missing."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

MISSING = [path for path in ("/usr/bin/chromium", "/usr/bin/chromedriver") if not os.path.exists(path)]
try:
    import selenium  # noqa: F401
except ImportError:
    MISSING.append("the Python module selenium")
if MISSING:
    print("skipped: missing %s (Debian packages chromium, chromium-driver, python3-selenium)"
          % ", ".join(MISSING))
    sys.exit(77)

suite = unittest.defaultTestLoader.loadTestsFromName(sys.argv[1])
result = unittest.TextTestRunner(verbosity=2).run(suite)
sys.exit(0 if result.wasSuccessful() else 1)
