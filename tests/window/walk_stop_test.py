#!/usr/bin/python3
"""Quieting and quitting the window while it speaks, as a user does it, on a virtual X
server with a real window manager (openbox).

Run inside its own X server (xvfb-run), with the program and the window manager as
its arguments. The window speaks the longest reading, 999999999999999.99, in short
own clips of a tenth of a second (the walk lasts seconds) through SDL's disk driver,
whose output is a FIFO that the test reads as it is written, so that every byte of
sound is counted with the time it came:
- the title bar's close button, Alt+F4, Ctrl+Q and SIGTERM end the walk and the
  program: almost no sound after them, and the program gone soon after (the time it
  took is printed);
- Escape stops the walk and the window speaks again at the next press;
- several presses of Sound during a walk, by clicks, Space and Alt+S, give one more
  reading after it and no more.
"""

import os
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import wave

PROGRAM, WINDOW_MANAGER = sys.argv.pop(1), sys.argv.pop(1)
LONGEST = "999999999999999.99"
CLIP_SECONDS = 0.1
RATE = 22050
BYTES_PER_SECOND = RATE * 2  # the device plays the clips' format: 16-bit mono
# What may still sound once the walk was told to end: 100 ms, and what the device had
# already taken, its two buffers of 512 frames, and the disk driver's stdio buffer.
AFTER_THE_END = int(0.1 * BYTES_PER_SECOND) + 2 * 512 * 2 + 4096
# Bounds for a hang, not measures of speed.
START_BOUND = 30
EXIT_BOUND = 10


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True).stdout


class Sound:
    """The bytes the disk driver writes to `fifo`, each read with the time it came."""

    def __init__(self, fifo):
        os.mkfifo(fifo)
        self.fifo = fifo
        self.chunks = []  # (time, bytes)
        self.lock = threading.Lock()
        self.reading = True
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        # The device opens the FIFO for each run of walks and closes it as it rests.
        while self.reading:
            with open(self.fifo, "rb", buffering=0) as stream:
                while chunk := stream.read(65536):
                    with self.lock:
                        self.chunks.append((time.monotonic(), len(chunk)))

    def since(self, moment):
        """How many bytes came after `moment`."""
        with self.lock:
            return sum(size for at, size in self.chunks if at > moment)

    def total(self):
        return self.since(0)

    def wait_for(self, size, bound=START_BOUND):
        deadline = time.monotonic() + bound
        while self.total() < size and time.monotonic() < deadline:
            time.sleep(0.01)
        return self.total() >= size

    def wait_until_still(self, quiet=1.0, bound=60):
        """Waits until nothing has come for `quiet` seconds."""
        deadline = time.monotonic() + bound
        while time.monotonic() < deadline:
            with self.lock:
                last = self.chunks[-1][0] if self.chunks else 0
            if time.monotonic() - last > quiet:
                return
            time.sleep(0.05)


class Program:
    """baht-reader speaking into a FIFO, with short own clips, under the window manager."""

    def __init__(self, temp):
        self.env = dict(os.environ, XDG_DATA_HOME=os.path.join(temp, "data"),
                        SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=os.path.join(temp, "sound"))
        self.write_clips()
        self.sound = Sound(self.env["SDL_DISKAUDIOFILE"])
        self.process = subprocess.Popen([PROGRAM], env=self.env, stderr=subprocess.PIPE)
        self.window = xdotool("search", "--sync", "--onlyvisible", "--pid",
                              str(self.process.pid), "--name", "^Form1$").split()[0]
        xdotool("windowactivate", "--sync", self.window)
        time.sleep(0.3)  # until the window manager has given it the keyboard

    def write_clips(self):
        """Every clip of the table in the own folder, as the program names them."""
        listing = subprocess.run([PROGRAM, "--check-clips"], env=self.env, capture_output=True,
                                 text=True).stdout.splitlines()
        own = next(line.split(": ", 1)[1] for line in listing if line.startswith("own clips: "))
        os.makedirs(own)
        names = [line.split(":")[0] for line in listing if line.startswith("x")]
        for k, name in enumerate(names):
            with wave.open(os.path.join(own, name + ".wav"), "wb") as clip:
                clip.setnchannels(1)
                clip.setsampwidth(2)
                clip.setframerate(RATE)
                clip.writeframes(struct.pack("<h", 1000 + 100 * k) * int(CLIP_SECONDS * RATE))

    def speak(self, amount):
        """Types `amount` (the focus starts on Sound: it goes to the amount box) and
        presses Sound with Alt+S; returns once the walk is heard."""
        xdotool("type", "--delay", "20", amount)
        heard = self.sound.total()
        xdotool("key", "alt+s")
        assert self.sound.wait_for(heard + 1), "the walk never began"

    def geometry(self):
        """The window's left, top and width on the screen, without the frame."""
        lines = subprocess.run(["xwininfo", "-id", self.window], capture_output=True, text=True,
                               check=True).stdout.splitlines()
        value = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in lines
                 if ":" in line}
        return (int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"]),
                int(value["Width"]))

    def close_button(self):
        """Where the window manager draws the close button: at the title bar's right."""
        extents = subprocess.run(["xprop", "-id", self.window, "_NET_FRAME_EXTENTS"],
                                 capture_output=True, text=True, check=True).stdout
        _, right, top, _ = (int(n) for n in extents.split("=")[1].split(","))
        x, y, width = self.geometry()
        return x + width + right - 11, y - top // 2

    def sound_button(self):
        """The middle of the Sound button, as the window is designed at 96 dpi."""
        x, y, _ = self.geometry()
        return x + 288 + 97 // 2, y + 24 + 89 // 2

    def exited_within(self, bound):
        try:
            self.process.wait(timeout=bound)
            return True
        except subprocess.TimeoutExpired:
            return False

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
        errors = self.process.stderr.read().decode()
        self.process.stderr.close()
        self.process.wait()
        self.sound.reading = False
        return errors


class StoppingAWalk(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.program = Program(self.temp.name)

    def tearDown(self):
        self.program.end()
        self.temp.cleanup()

    def test_every_way_of_quitting_ends_the_walk_and_the_program(self):
        ways = {
            "the title bar's close button":
                lambda: xdotool("mousemove", *map(str, self.program.close_button()), "click", "1"),
            "Alt+F4": lambda: xdotool("key", "alt+F4"),
            "Ctrl+Q": lambda: xdotool("key", "ctrl+q"),
            "SIGTERM": lambda: self.program.process.send_signal(signal.SIGTERM),
        }
        for way, act in ways.items():
            with self.subTest(way):
                if self.program.process.poll() is not None:
                    self.program.end()
                    self.program = Program(tempfile.mkdtemp(dir=self.temp.name))
                self.program.speak(LONGEST)
                time.sleep(0.5)
                told = time.monotonic()
                act()
                self.assertTrue(self.program.exited_within(EXIT_BOUND), "the program went on")
                gone = time.monotonic() - told
                after = self.program.sound.since(told)
                print(f"{way}: the program ended {gone * 1000:.0f} ms after it, "
                      f"with {after / BYTES_PER_SECOND * 1000:.0f} ms of sound")
                self.assertLessEqual(after, AFTER_THE_END, way)

    def test_escape_stops_the_walk_and_the_next_press_speaks(self):
        self.program.speak(LONGEST)
        time.sleep(0.5)
        told = time.monotonic()
        xdotool("key", "Escape")
        time.sleep(1.0)
        after = self.program.sound.since(told)
        print(f"Escape: {after / BYTES_PER_SECOND * 1000:.0f} ms of sound after it")
        self.assertLessEqual(after, AFTER_THE_END)
        heard = self.program.sound.total()
        xdotool("key", "alt+s")
        self.assertTrue(self.program.sound.wait_for(heard + BYTES_PER_SECOND // 2),
                        "the next press was not heard")

    def test_presses_during_a_walk_give_one_more_reading(self):
        # One reading, heard whole, to know how much sound a reading makes.
        self.program.speak(LONGEST)
        self.program.sound.wait_until_still()
        one_reading = self.program.sound.total()
        self.assertGreater(one_reading, 30 * CLIP_SECONDS * BYTES_PER_SECOND)

        xdotool("key", "alt+s")
        self.assertTrue(self.program.sound.wait_for(one_reading + 1))
        # A click, which also gives Sound the focus for the Space after it, Alt+S, and
        # a click again.
        button = self.program.sound_button()
        xdotool("mousemove", *map(str, button), "click", "1")
        xdotool("key", "space")
        xdotool("key", "alt+s")
        xdotool("mousemove", *map(str, button), "click", "1")
        self.program.sound.wait_until_still(quiet=2 * CLIP_SECONDS * 34)
        readings = self.program.sound.total() / one_reading
        print(f"four presses during a walk: {readings:.2f} readings in all")
        self.assertAlmostEqual(readings, 3, delta=0.2)


if __name__ == "__main__":
    manager = subprocess.Popen([WINDOW_MANAGER], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    try:
        unittest.main()
    finally:
        manager.terminate()
