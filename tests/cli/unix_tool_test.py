#!/usr/bin/env python3
"""Runs the real baht-words as a Unix tool: every failure to read, to write or to find
memory is reported with its own exit status; a closed pipe ends it quietly; lines are
answered as they arrive, in a terminal and in a coprocess.

Usage: unix_tool_test.py BAHT_WORDS [--no-memory-limit]
  --no-memory-limit  skip the cases that need a limit on the address space, which a
                     build under AddressSanitizer cannot run with
"""
import json
import os
import pty
import resource
import select
import signal
import subprocess
import sys
import tempfile
import unittest

BAHT_WORDS = sys.argv[1] if len(sys.argv) > 1 else ""
MEMORY_LIMITS = "--no-memory-limit" not in sys.argv[2:]

READING_21_50 = "ยี่สิบเอ็ดบาทห้าสิบสตางค์\n".encode()
NOT_VALID = "not a valid amount: negative, or not a whole number of baht"
ANSWER_WITHIN = 10  # seconds: an answer that has not come by then never will


def run(arguments, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, before=None):
    """Runs baht-words; `before` runs in the child before it starts. What it speaks
    goes nowhere."""
    return subprocess.run([BAHT_WORDS, *arguments], stdin=stdin, stdout=stdout,
                          stderr=subprocess.PIPE, preexec_fn=before, timeout=60,
                          close_fds=True, env={**os.environ, "SDL_AUDIODRIVER": "dummy"})


def limits(address_space=None, file_size=None):
    def apply():
        if address_space is not None:
            resource.setrlimit(resource.RLIMIT_AS, (address_space, address_space))
        if file_size is not None:
            # Ignored, a write past the limit fails with EFBIG instead of killing the
            # program: a disk that fills up.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_size, file_size))
    return apply


def close_descriptor(descriptor):
    return lambda: os.close(descriptor)


def read_until(descriptor, wanted, seconds=ANSWER_WITHIN):
    """What `descriptor` gives until `wanted` is in it; fails if it does not come."""
    got = b""
    while wanted not in got:
        ready, _, _ = select.select([descriptor], [], [], seconds)
        if not ready:
            raise AssertionError(f"no {wanted!r} within {seconds} s; got {got!r}")
        chunk = os.read(descriptor, 4096)
        if not chunk:
            raise AssertionError(f"output ended before {wanted!r}; got {got!r}")
        got += chunk
    return got


class Failures(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.addCleanup(self.temp.cleanup)

    def file(self, name, content=b""):
        path = os.path.join(self.temp.name, name)
        with open(path, "wb") as f:
            f.write(content)
        return path

    def test_every_failure_to_read_or_write_is_reported(self):
        many = self.file("many", b"21.50\n" * 20000)  # 1 MB of readings
        out = self.file("out")
        cases = [
            # name, arguments, stdin, stdout, before, status, diagnostic
            ("full device", ["21.50"], None, "/dev/full", None, 3,
             "write error: No space left on device"),
            ("--help into a full device", ["--help"], None, "/dev/full", None, 3,
             "write error: No space left on device"),
            ("--version into a full device", ["--version"], None, "/dev/full", None, 3,
             "write error: No space left on device"),
            ("disk full after 64 KiB", [], many, out, limits(file_size=65536), 3,
             "write error: File too large"),
            ("closed standard output", ["21.50"], None, None, close_descriptor(1), 3,
             "write error: Bad file descriptor"),
            ("a directory as standard input", [], "/", None, None, 4,
             "read error: Is a directory"),
            ("closed standard input", [], None, None, close_descriptor(0), 4,
             "read error: Bad file descriptor"),
        ]
        for name, arguments, stdin, stdout, before, status, diagnostic in cases:
            with self.subTest(name):
                given = os.open(stdin or os.devnull, os.O_RDONLY)  # a directory too
                taken = os.open(stdout or os.devnull, os.O_WRONLY)
                try:
                    done = run(arguments, stdin=given, stdout=taken, before=before)
                finally:
                    os.close(given)
                    os.close(taken)
                self.assertEqual(done.returncode, status)
                self.assertEqual(done.stderr.decode(), f"baht-words: {diagnostic}\n")
        with open(out, "rb") as cut:
            # What fitted before the disk was full is what would have been written.
            self.assertEqual(cut.read(), (READING_21_50 * 20000)[:65536])

    @unittest.skipUnless(MEMORY_LIMITS, "no limit on the address space in this build")
    def test_a_line_too_long_is_skipped_in_bounded_memory_and_the_next_ones_read(self):
        # Every line is read in an address space far smaller than the long line.
        address_space = 100 << 20
        ones = self.file("ones", b"21.50\n" + b"1" * 100_000_000 + b"\n7\n")
        # A line without end, as /dev/zero gives, but one that ends for the test.
        zeros = (b"head -c 300000000 /dev/zero; printf '\\n7\\n'", 300_000_000, "\\u0000")
        json_7 = run(["--json", "7"]).stdout
        too_long = "too long: a line of more than 1 MiB is not read"
        cases = [
            # name, arguments, input (a file, or a command writing it), first lines,
            # line length, its start as the diagnostic writes it
            ("a 100 MB line", [], ones, READING_21_50, 100_000_000, "1"),
            ("a 100 MB line, in JSON", ["--json"], ones, run(["--json", "21.50"]).stdout,
             100_000_000, "1"),
            ("a 100 MB line, spoken", ["--say"], ones, READING_21_50, 100_000_000, "1"),
            ("an endless line of zero bytes", [], zeros, b"", *zeros[1:]),
            ("an endless line of zero bytes, in JSON", ["--json"], zeros, b"", *zeros[1:]),
        ]
        for name, arguments, given, first, length, start in cases:
            with self.subTest(name):
                if isinstance(given, str):
                    with open(given, "rb") as stdin:
                        done = run(arguments, stdin=stdin, before=limits(address_space))
                else:
                    writer = subprocess.Popen(["sh", "-c", given[0]], stdout=subprocess.PIPE)
                    done = run(arguments, stdin=writer.stdout, before=limits(address_space))
                    writer.stdout.close()
                    writer.wait()
                self.assertEqual(done.returncode, 1)
                if "--json" in arguments:
                    lines = done.stdout.decode().splitlines()
                    self.assertTrue(done.stdout.startswith(first), done.stdout[:200])
                    unread = json.loads(lines[-2])
                    self.assertEqual(unread["error"], "too_long")
                    self.assertEqual(unread["amount"], json.loads(f'"{start * 32}"'))
                    self.assertEqual((unread["reading"], unread["words"]), ("", []))
                    self.assertEqual(lines[-1].encode() + b"\n", json_7)
                else:
                    self.assertEqual(done.stdout, first + b"\n" + "เจ็ดบาท\n".encode())
                label = f'"{start * 32}"... ({length} bytes)'
                self.assertEqual(done.stderr.decode(), f"baht-words: {label}: {too_long}\n")

    @unittest.skipUnless(MEMORY_LIMITS, "no limit on the address space in this build")
    def test_out_of_memory_comes_after_the_lines_before_it(self):
        # The least address space the program reads a line in, to within 1 MiB, and
        # then too little for a line of 1 MiB of control characters, escaped in JSON.
        five = self.file("five", b"5\n")

        def reads_in(address_space):
            with open(five, "rb") as given:
                return run([], stdin=given, before=limits(address_space)).returncode == 0

        floor = next(mib for mib in range(1, 1024) if reads_in(mib << 20))
        control = self.file("control", b"21.50\n" + b"\x01" * (1 << 20) + b"\n7\n")
        with open(control, "rb") as given:
            done = run(["--json"], stdin=given, before=limits((floor + 2) << 20))
        self.assertEqual(done.returncode, 5)
        self.assertEqual(done.stdout, run(["--json", "21.50"]).stdout)
        self.assertTrue(done.stderr.startswith(b"baht-words: out of memory reading "), done.stderr)
        self.assertEqual(done.stderr.count(b"\n"), 1)

    def test_a_long_amount_is_named_by_its_start_and_length(self):
        cases = [
            # name, amount, how the diagnostic names it
            ("short, whole", "-5", '"-5"'),
            ("40 bytes, whole", "-" + "1" * 39, '"-' + "1" * 39 + '"'),
            ("a megabyte", "-" + "1" * 999_999, '"-' + "1" * 31 + '"... (1000000 bytes)'),
            ("cut before a Thai digit, not inside it", "-" + "๑" * 20,
             '"-' + "๑" * 10 + '"... (61 bytes)'),
        ]
        for name, amount, label in cases:
            with self.subTest(name):
                done = subprocess.run([BAHT_WORDS], input=(amount + "\n").encode(),
                                      capture_output=True, timeout=60)
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stderr.decode(), f"baht-words: {label}: {NOT_VALID}\n")

    def test_a_closed_pipe_ends_the_program_quietly_at_once(self):
        # baht-words is given lines without end: only the closed pipe can stop it.
        cases = [
            ("SIGPIPE as it comes", "", -signal.SIGPIPE),
            ("SIGPIPE ignored", "trap '' PIPE;", 3),
        ]
        for name, setup, status in cases:
            with self.subTest(name):
                err = self.file("err")
                script = (f'{setup} yes 21.50 2>/dev/null | "$0" 2>"$1" | head -n 1 >/dev/null;'
                          ' exit "${PIPESTATUS[1]}"')
                done = subprocess.run(["bash", "-c", script, BAHT_WORDS, err], timeout=60)
                self.assertEqual(done.returncode, 128 + signal.SIGPIPE if status < 0 else status)
                with open(err, "rb") as said:
                    self.assertEqual(said.read(), b"")


class LineByLine(unittest.TestCase):
    def test_a_terminal_gets_each_answer_at_once_and_one_end_of_file_ends_it(self):
        controller, terminal = pty.openpty()
        program = subprocess.Popen([BAHT_WORDS], stdin=terminal, stdout=terminal,
                                   stderr=subprocess.DEVNULL, close_fds=True)
        os.close(terminal)
        try:
            for typed, answer in [(b"21.50\n", READING_21_50), (b"1\n", "หนึ่งบาท\n".encode())]:
                os.write(controller, typed)
                # The terminal turns LF into CRLF on the way out.
                read_until(controller, answer.replace(b"\n", b"\r\n"))
            os.write(controller, b"\x04")  # Ctrl-D at the start of a line: end of input
            self.assertEqual(program.wait(timeout=ANSWER_WITHIN), 0)
        finally:
            program.kill()
            program.wait()
            os.close(controller)

    def test_a_coprocess_gets_each_answer_before_it_writes_the_next_line(self):
        cases = [
            # name, arguments, what comes before any line is written, lines and their
            # answers, what comes after the input ends, exit status
            ("plain", [], b"", [(b"21.50\n", READING_21_50), (b"-5\r\n", b"\n")], b"", 1),
            ("json", ["--json"], b"", [(b"0\n", b'"error":null,"position":null}\n')], b"", 0),
            ("amounts around -", ["5", "-", "6"], "ห้าบาท\n".encode(),
             [(b"7\n", "เจ็ดบาท\n".encode())], "หกบาท\n".encode(), 0),
        ]
        for name, arguments, first, exchanges, last, status in cases:
            with self.subTest(name):
                program = subprocess.Popen([BAHT_WORDS, *arguments], stdin=subprocess.PIPE,
                                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
                try:
                    out = program.stdout.fileno()
                    if first:
                        read_until(out, first)
                    for line, answer in exchanges:
                        program.stdin.write(line)
                        program.stdin.flush()
                        read_until(out, answer)
                    program.stdin.close()
                    self.assertEqual(program.stdout.read(), last)
                    self.assertEqual(program.wait(timeout=ANSWER_WITHIN), status)
                finally:
                    program.kill()
                    program.wait()
                    program.stdout.close()

    def test_a_coprocess_that_stops_reading_ends_the_program_at_once(self):
        # With SIGPIPE ignored the program sees EPIPE, and must not wait for more input.
        program = subprocess.Popen([BAHT_WORDS], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE,
                                   preexec_fn=lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN))
        try:
            program.stdin.write(b"21.50\n")
            program.stdin.flush()
            read_until(program.stdout.fileno(), READING_21_50)
            program.stdout.close()
            program.stdin.write(b"1\n")  # its answer finds no reader; the input stays open
            program.stdin.flush()
            self.assertEqual(program.wait(timeout=ANSWER_WITHIN), 3)
            self.assertEqual(program.stderr.read(), b"")
        finally:
            program.kill()
            program.wait()
            program.stdin.close()
            program.stderr.close()


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]])
