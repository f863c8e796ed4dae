#!/usr/bin/python3
"""The window as a screen reader meets it over AT-SPI, on a virtual X server.

Run inside its own X server and D-Bus session (xvfb-run, dbus-run-session), with the
program to test as the one argument:
- the window is a frame; the reading is text that is read-only and not editable,
  with no description; the notice is a notification;
- a walk that cannot be heard (no sound device) is announced: the notice starts
  showing, the AT-SPI event a screen reader speaks a notification on, once for its
  cause;
- the window answers a screen reader while it speaks: a query made as a walk begins
  comes back in its first half, not at its end (the time it took is printed).
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv.pop(1)
# Bounds for a hang, not measures of speed.
START_BOUND = 30
WALK_BOUND = 30


def pump(seconds=0.0):
    """Delivers the AT-SPI events that came, for `seconds` at least."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def find(node, role, name=None):
    """The first object under `node` of `role` (and `name`), depth first."""
    for child in node:
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


class Program:
    """baht-reader running with `environment`, reached over AT-SPI."""

    def __init__(self, environment):
        self.data = tempfile.TemporaryDirectory()
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   XDG_DATA_HOME=os.path.join(self.data.name, "none"), **environment)
        # The registry is up before the program starts, so that the program finds the
        # accessibility bus already there rather than racing its start.
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.childCount
        self.process = subprocess.Popen([PROGRAM], env=env, stderr=subprocess.PIPE)
        self.app = None
        deadline = time.monotonic() + START_BOUND
        while self.app is None and time.monotonic() < deadline:
            # Asked afresh each time: a cached list of applications stays stale if the
            # event of the program's arrival came before this process listened for it.
            desktop.clear_cache()
            for app in desktop:
                if app is not None and app.name == "baht-reader":
                    self.app = app
            pump(0.1)
        if self.app is None:
            seen = [app.name for app in desktop if app is not None]
            status = self.process.poll()
            if status is None:
                self.process.kill()
            _, errors = self.process.communicate(timeout=10)
            raise AssertionError(f"the window never appeared over AT-SPI (exit status {status}, "
                                 f"applications seen {seen}): {errors.decode()}")
        self.frame = find(self.app, pyatspi.ROLE_FRAME, "Form1")
        self.amount = find(self.frame, pyatspi.ROLE_TEXT, "Amount")
        self.reading = find(self.frame, pyatspi.ROLE_TEXT, "Reading")
        self.sound = find(self.frame, pyatspi.ROLE_PUSH_BUTTON, "Sound")

    def type(self, amount):
        self.amount.queryEditableText().setTextContents(amount)
        pump(0.2)

    def press_sound(self):
        action = self.sound.queryAction()
        action.doAction([action.getName(k) for k in range(action.nActions)].index("Press"))

    def close(self):
        self.process.terminate()
        _, errors = self.process.communicate(timeout=10)
        self.data.cleanup()
        return errors.decode()


class ScreenReader(unittest.TestCase):
    def test_roles_states_and_a_notice_announced_once(self):
        shown = []

        def on_showing(event):
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                shown.append(event.source.name)

        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
        program = Program({"SDL_AUDIODRIVER": "no-such-driver"})
        try:
            self.assertIsNotNone(program.frame)
            self.assertIsNotNone(program.reading)
            states = program.reading.getState()
            self.assertTrue(states.contains(pyatspi.STATE_READ_ONLY))
            self.assertFalse(states.contains(pyatspi.STATE_EDITABLE))
            self.assertEqual(program.reading.description, "")
            self.assertEqual(program.reading.queryText().getText(0, -1), "ศูนย์บาท")

            program.type("21.50")
            self.assertEqual(program.reading.queryText().getText(0, -1),
                             "ยี่สิบเอ็ดบาทห้าสิบสตางค์")
            for _ in range(2):
                program.press_sound()
                pump(1.5)
        finally:
            errors = program.close()
            pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
        self.assertEqual(shown, ["No sound: no sound device could be opened."], errors)
        self.assertEqual(errors.count("baht-reader: No sound: "), 2, errors)

    def test_answers_while_it_speaks(self):
        with tempfile.TemporaryDirectory() as temp:
            output = os.path.join(temp, "played.raw")
            program = Program({"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": output})
            try:
                program.type("99999.99")  # thirteen words, about five seconds
                program.press_sound()
                # The walk has begun once its sound reaches the file.
                deadline = time.monotonic() + WALK_BOUND
                while (not os.path.exists(output) or os.path.getsize(output) == 0) \
                        and time.monotonic() < deadline:
                    time.sleep(0.01)
                asked = time.monotonic()
                answer = program.reading.queryText().getText(0, -1)
                answered = time.monotonic()
                # The walk has ended once the file stops growing (the device closes).
                size, still_since = -1, time.monotonic()
                while time.monotonic() - still_since < 0.5 and time.monotonic() < deadline:
                    if os.path.getsize(output) != size:
                        size, still_since = os.path.getsize(output), time.monotonic()
                    time.sleep(0.02)
                ended = still_since
            finally:
                errors = program.close()
        self.assertEqual(answer, "เก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าบาทเก้าสิบเก้าสตางค์", errors)
        # Asked as the walk began, answered in its first half: a window that waited for
        # the walk would answer only at its end.
        self.assertLess(answered - asked, (ended - asked) / 2,
                        "the window answered only once the walk had ended")
        print(f"answered during the walk in {(answered - asked) * 1000:.1f} ms, "
              f"{ended - answered:.2f} s before its end")


if __name__ == "__main__":
    unittest.main()
