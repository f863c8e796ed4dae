#!/usr/bin/python3
"""The window as a screen reader meets it over AT-SPI, on a virtual X server.

Run inside its own X server and D-Bus session (xvfb-run, dbus-run-session), with the
program to test as the one argument:
- the window is a frame; the reading is text that is enabled (a screen reader calls
  a box that is not "grayed"), read-only, not editable and not focusable, with no
  description; the notice is a notification;
- a walk that cannot be heard (no sound device) is announced: the notice starts
  showing, the AT-SPI event a screen reader speaks a notification on, once for its
  cause; so is Sound pressed with nothing to speak, each time;
- a new reading is announced once typing has paused, not while it goes on;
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


class Announcements:
    """The notifications a screen reader announces, by their names, each with the time
    it came, while listening."""

    def __init__(self):
        self.heard = []

    def __enter__(self):
        pyatspi.Registry.registerEventListener(self._on_showing, "object:state-changed:showing")
        return self

    def __exit__(self, *_):
        pyatspi.Registry.deregisterEventListener(self._on_showing, "object:state-changed:showing")

    def _on_showing(self, event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.heard.append((time.monotonic(), event.source.name))

    def names(self):
        return [name for _, name in self.heard]


class ScreenReader(unittest.TestCase):
    def test_roles_states_and_a_notice_announced_once(self):
        with Announcements() as announced:
            program = Program({"SDL_AUDIODRIVER": "no-such-driver"})
            try:
                self.assertIsNotNone(program.frame)
                self.assertIsNotNone(program.reading)
                states = program.reading.getState()
                for state in (pyatspi.STATE_ENABLED, pyatspi.STATE_SENSITIVE,
                              pyatspi.STATE_READ_ONLY):
                    self.assertTrue(states.contains(state), state)
                for state in (pyatspi.STATE_EDITABLE, pyatspi.STATE_FOCUSABLE):
                    self.assertFalse(states.contains(state), state)
                self.assertEqual(program.reading.description, "")
                self.assertEqual(program.reading.queryText().getText(0, -1), "ศูนย์บาท")

                program.type("21.50")
                self.assertEqual(program.reading.queryText().getText(0, -1),
                                 "ยี่สิบเอ็ดบาทห้าสิบสตางค์")
                pump(1.0)
                announced.heard.clear()  # the new reading, told once typing paused
                for _ in range(2):
                    program.press_sound()
                    pump(1.5)
            finally:
                errors = program.close()
        self.assertEqual(announced.names(), ["No sound: no sound device could be opened."],
                         errors)
        self.assertEqual(errors.count("baht-reader: No sound: "), 2, errors)

    def test_sound_with_nothing_to_speak_is_announced_each_time(self):
        cases = [("", "Nothing to speak: type an amount."),
                 ("-5", "Nothing to speak: this is not an amount."),
                 ("ลบห้าบาท", "Nothing to speak: the amount is negative.")]
        with Announcements() as announced:
            program = Program({"SDL_AUDIODRIVER": "no-such-driver"})
            try:
                for typed, said in cases:
                    program.type(typed)
                    pump(1.0)  # past the announcement of what the box now shows
                    announced.heard.clear()
                    for _ in range(2):
                        program.press_sound()
                        pump(0.5)
                    self.assertEqual(announced.names(), [said, said], typed)
            finally:
                errors = program.close()
        self.assertNotIn("No sound", errors)

    def test_a_new_reading_is_announced_once_typing_pauses(self):
        with Announcements() as announced:
            program = Program({"SDL_AUDIODRIVER": "no-such-driver"})
            try:
                text = program.amount.queryEditableText()
                text.setTextContents("")
                pump(1.0)
                announced.heard.clear()
                # Typed a key every 200 ms, as a slow typist does: nothing is announced
                # over the echo of the keys.
                for k, digit in enumerate("1234567"):
                    text.insertText(k, digit, 1)
                    typed = time.monotonic()
                    pump(0.2)
                self.assertEqual(announced.names(), [])
                pump(1.5)
            finally:
                program.close()
        self.assertEqual(announced.names(), ["หนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ดบาท"])
        delay = announced.heard[0][0] - typed
        print(f"announced {delay * 1000:.0f} ms after the last key")
        self.assertGreater(delay, 0.4)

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
