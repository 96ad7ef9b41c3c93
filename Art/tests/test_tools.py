"""The tools a bake installs: under a Python that cannot load Debian's packages it stops at once with one line
naming the interpreter to use, and an install that brings nothing stops it rather than starting it over."""

import os
import stat
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)
sys.dont_write_bytecode = True

from bakery import tools  # noqa: E402

# Stands in for apt-get: counts its runs in a file beside it and succeeds without installing anything.
FAKE_APT = """#!/bin/sh
echo "$@" >> "$(dirname "$0")/runs"
exit 0
"""


class ToolsTest(unittest.TestCase):
    def setUp(self):
        self.bin = tempfile.mkdtemp(prefix="bake-tools-")
        path = os.path.join(self.bin, "apt-get")
        with open(path, "w") as f:
            f.write(FAKE_APT)
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)

    def tearDown(self):
        for name in os.listdir(self.bin):
            os.remove(os.path.join(self.bin, name))
        os.rmdir(self.bin)

    def installer_runs(self):
        try:
            with open(os.path.join(self.bin, "runs")) as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def test_a_python_without_debians_packages_is_told_which_to_use(self):
        # The system's Python started without its site folders cannot import Debian's packages, as a Python of
        # its own (a pyenv or a virtual environment) cannot.
        env = dict(os.environ, PATH=f"{self.bin}:{os.environ['PATH']}")
        try:
            done = subprocess.run([sys.executable, "-S", os.path.join(ART, "bake"), "--contact", "nothing", "out.png"],
                                  capture_output=True, text=True, env=env, timeout=30)
        except subprocess.TimeoutExpired:
            self.fail(f"the bake went on for 30 s, the installer run {len(self.installer_runs())} times")
        self.assertEqual(self.installer_runs(), [])
        self.assertNotEqual(done.returncode, 0)
        lines = (done.stdout + done.stderr).splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertIn(tools.SYSTEM_PYTHON, lines[0])
        self.assertIn("PIL", lines[0])

    def test_an_install_that_brings_nothing_stops_the_bake(self):
        env = dict(os.environ, PATH=f"{self.bin}:{os.environ['PATH']}")
        with mock.patch.dict(os.environ, env), mock.patch.object(tools, "present", return_value=False), \
                mock.patch.object(os, "execv", side_effect=AssertionError("the bake started over")), \
                mock.patch("sys.stdout"):
            with self.assertRaises(SystemExit) as stop:
                tools.ensure(["PIL", "sox"])
        self.assertIn("python3-pil", str(stop.exception.code))
        self.assertIn("sox", str(stop.exception.code))
        self.assertEqual(len(self.installer_runs()), 1)


if __name__ == "__main__":
    unittest.main()
