"""tarvo-cli against files and arguments made to make it run away: files whose
size or counts go far beyond what a real one holds, names that would steer
the terminal, outputs that lead back to an input, jobs too large to print,
and outputs that can no longer be written. The programs' paths come from
CTest's environment, as for cli_test."""
import json
import os
import resource
import struct
import subprocess
import tempfile
import unittest

from cli_test import CLI, CONFIG, DATA, PAGE_SETS, SAMPLES, SETTINGS, page_set, run

PLAN = os.path.join(SAMPLES, "plan-a3.jwc")
GIB = 1 << 30


def limited_memory(megabytes):
    """A preexec_fn holding the command to an address space of megabytes."""
    limit = megabytes << 20
    return lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit))


def page_count(pdf):
    out = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    return int(next(line.split()[1] for line in out.splitlines() if line.startswith("Pages:")))


def run_bytes(*args):
    """run, with the output as the bytes the terminal would get."""
    env = dict(os.environ, XDG_CONFIG_HOME=CONFIG, XDG_DATA_HOME=DATA)
    env.pop("DISPLAY", None)
    return subprocess.run([CLI, *args], capture_output=True, env=env, timeout=120)


def sparse_page_set(path, padding):
    """One page of a set, then padding bytes of zeros that take no disk."""
    with open(path, "wb") as f:
        f.write(page_set(("only", 3, 0)))
        f.truncate(f.tell() + padding)


def with_text(drawing, old, new):
    """The plan with a name or text of its (Shift-JIS) bytes replaced,
    wherever it stands, by as many others."""
    assert len(old) == len(new)
    with open(PLAN, "rb") as f:
        data = f.read()
    assert old in data, old
    with open(drawing, "wb") as f:
        f.write(data.replace(old, new))


class HugeFilesTest(unittest.TestCase):
    """A page set of one page followed by 3 GiB of zeros lists and prints its
    one page in a fraction of the memory the file claims."""

    def test_a_sparse_page_set_is_read_no_further_than_its_pages(self):
        with tempfile.TemporaryDirectory() as tmp:
            big = os.path.join(tmp, "big.BPD")
            sparse_page_set(big, 3 * GIB)
            listed = run("pages", PLAN, "--json", "--set", big, preexec_fn=limited_memory(1024))
            out = os.path.join(tmp, "out.pdf")
            printed = run("print", PLAN, "--pages", big, "-o", out, preexec_fn=limited_memory(1536))
            self.assertEqual(printed.returncode, 0, printed.stderr)
            self.assertEqual(page_count(out), 1)
        self.assertEqual(listed.returncode, 0, listed.stderr)
        self.assertEqual([p["name"] for p in json.loads(listed.stdout)["pages"]], [" (基本ページ)", "only"])

    def test_a_set_beyond_what_a_set_holds_is_damaged_where_the_limit_is_passed(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "many.BPD")
            record = page_set(("p", 1, 1))[8:]
            with open(path, "wb") as f:
                f.write(struct.pack("<Ii", 0, 0x7FFFFFFF) + record * 1100)
            result = run("pages", PLAN, "--json", "--set", path, preexec_fn=limited_memory(1024))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(len(json.loads(result.stdout)["pages"]), 1 + 1024)
        self.assertIn("many.BPD", result.stderr)


class TerminalTextTest(unittest.TestCase):
    """Page names from a set and layer names from a drawing reach the terminal
    escaped, as info escapes titles; --json stays strict UTF-8."""

    NAMES = ["\x1b]0;owned\x07", "a\r\n  page 9: forged", "\x1b[2J\x7f"]

    def test_page_names_cannot_steer_the_terminal(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "steer.BPD")
            with open(path, "wb") as f:
                f.write(page_set(*((name, 3, 0) for name in self.NAMES)))
            text = run_bytes("pages", PLAN, "--set", path)
            as_json = run_bytes("pages", PLAN, "--json", "--set", path)
        self.assertEqual(text.returncode, 0, text.stderr)
        self.assertEqual(bytes(c for c in text.stdout if c < 0x20 and c != 0x0A), b"")
        self.assertNotIn(b"\x7f", text.stdout)
        self.assertEqual([line for line in text.stdout.split(b"\n") if line.startswith(b"  page ")],
                         [b"  page 0:  (\xe5\x9f\xba\xe6\x9c\xac\xe3\x83\x9a\xe3\x83\xbc\xe3\x82\xb8)",
                          b"  page 1: \\x1B]0;owned\\x07", b"  page 2: a\\r\\n  page 9: forged",
                          b"  page 3: \\x1B[2J\\x7F"])
        pages = json.loads(as_json.stdout.decode("utf-8"))["pages"]
        self.assertEqual([p["name"] for p in pages[1:]], self.NAMES)

    def test_layer_names_in_wizard_pages_and_broken_shift_jis(self):
        with tempfile.TemporaryDirectory() as tmp:
            drawing = os.path.join(tmp, "layers.jwc")
            # The layer 31 "寸法" becomes a clear-screen sequence.
            with_text(drawing, "寸法".encode("cp932"), b"\x1b[2J")
            text = run_bytes("pages", drawing, "--wizard", "layers")
            broken = os.path.join(tmp, "broken.BPD")
            with open(broken, "wb") as f:
                f.write(struct.pack("<Ii", 0, 1) + bytes([3, 0x82, 0x20, 0xFF]) + bytes(16 + 256 + 1 + 16))
            as_json = run_bytes("pages", PLAN, "--json", "--set", broken)
        self.assertEqual(text.returncode, 0, text.stderr)
        self.assertNotIn(b"\x1b", text.stdout)
        self.assertIn(b"  page 50: P-31)  \\x1B[2J\n", text.stdout)
        self.assertEqual(as_json.returncode, 0, as_json.stderr)
        json.loads(as_json.stdout.decode("utf-8"))  # strict: fails on a stray byte

    def test_messages_with_names_are_escaped_too(self):
        with tempfile.TemporaryDirectory() as tmp:
            damaged = os.path.join(tmp, "cut\x1b]0;owned\x07.BPD")
            with open(damaged, "wb") as f:
                f.write(page_set(("kept", 3, 0), ("cut", 3, 0))[:-30])
            result = run_bytes("pages", PLAN, "--set", damaged)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(b"cut\\x1B]0;owned\\x07.BPD", result.stderr)
        self.assertEqual(bytes(c for c in result.stderr if c < 0x20 and c != 0x0A), b"")


class InputsAsOutputsTest(unittest.TestCase):
    """An output that leads to any file the command read, by a link or another
    name, is refused and the file stays as it was."""

    def test_a_link_to_a_file_the_job_read_is_refused(self):
        os.makedirs(PAGE_SETS, exist_ok=True)
        favourite = os.path.join(PAGE_SETS, "linked.BPD")
        with open(favourite, "wb") as f:
            f.write(page_set(("favourite", 3, 0)))
        os.makedirs(os.path.dirname(SETTINGS), exist_ok=True)
        if not os.path.exists(SETTINGS):
            with open(SETTINGS, "w") as f:
                f.write("[Setup]\n")
        with tempfile.TemporaryDirectory() as tmp:
            own_set = os.path.join(tmp, "set.BPD")
            with open(own_set, "wb") as f:
                f.write(page_set(("mine", 3, 0)))
            named = os.path.join(tmp, "named.jwc")
            title = "TARVO 見本図面  S=1/100".encode("cp932")
            with_text(named, title, "$$BestPage = linked".encode("cp932").ljust(len(title)))
            cases = [("--pages set file", [PLAN, "--pages", own_set], own_set),
                     ("a set the drawing names", [named], favourite),
                     ("the settings file", [PLAN], SETTINGS)]
            for what, args, target in cases:
                with self.subTest(what):
                    with open(target, "rb") as f:
                        before = f.read()
                    out = os.path.join(tmp, "out.pdf")
                    os.symlink(target, out)
                    result = run("print", *args, "-o", out)
                    os.remove(out)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertIn("it is an input file", result.stderr)
                    with open(target, "rb") as f:
                        self.assertEqual(f.read(), before)
            self.assertEqual(sorted(os.listdir(tmp)), ["named.jwc", "set.BPD"], "no temporary file is left")


class JobLimitsTest(unittest.TestCase):
    def test_a_job_of_too_many_pages_is_refused_with_its_count(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "many.pdf")
            result = run("print", PLAN, "-o", out, "--copies", "100000", "--sheets", "16x16",
                         "--pages", "wizard-layers")
            self.assertEqual(result.returncode, 2, result.stderr)
            self.assertIn("6553600000 pages", result.stderr)
            self.assertIn("at most 100000", result.stderr)
            self.assertEqual(os.listdir(tmp), [])
            # The most a job may have still prints.
            self.assertEqual(run("print", PLAN, "-o", out, "--copies", "2", "--sheets", "2x2").returncode, 0)

    def test_drawing_stops_once_the_output_cannot_be_written(self):
        """With the file size limit standing in for a full disk, 100000 copies
        (minutes of drawing) end at the first page that cannot be written; the
        processor time limit ends a job that goes on drawing."""
        def limits():
            resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))
            resource.setrlimit(resource.RLIMIT_CPU, (60, 60))
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "full.pdf")
            result = run("print", PLAN, "-o", out, "--copies", "100000", preexec_fn=limits)
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertIn("the file would exceed the file size limit", result.stderr)
            self.assertEqual(os.listdir(tmp), [])


class SignalTest(unittest.TestCase):
    """A long print ended by a signal, even by SIGKILL, leaves no partial
    file beside its output, and an old output stays whole."""

    def test_no_signal_leaves_a_temporary_file(self):
        import signal
        import time
        env = dict(os.environ, XDG_CONFIG_HOME=CONFIG, XDG_DATA_HOME=DATA)
        env.pop("DISPLAY", None)
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "long.pdf")
            with open(out, "wb") as f:
                f.write(b"old")
            for ending in (signal.SIGHUP, signal.SIGQUIT, signal.SIGPIPE, signal.SIGTERM, signal.SIGKILL):
                with self.subTest(signal=ending.name):
                    # SIGQUIT would dump a core: none is wanted here.
                    job = subprocess.Popen([CLI, "print", PLAN, "-o", out, "--copies", "100000"], env=env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                           preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (0, 0)))
                    time.sleep(1)  # well into the 100,000 pages, with megabytes written
                    job.send_signal(ending)
                    self.assertEqual(job.wait(timeout=60), -ending)
                    self.assertEqual(os.listdir(tmp), ["long.pdf"])
                    with open(out, "rb") as f:
                        self.assertEqual(f.read(), b"old")


class ArgumentLimitsTest(unittest.TestCase):
    def test_a_path_longer_than_the_system_allows_is_too_long(self):
        long_path = "/tmp/" + "a/" * 2100 + "plan.jwc"
        long_name = os.path.join(tempfile.gettempdir(), "n" * 300 + ".jwc")
        for path in (long_path, long_name):
            result = run("info", path)
            self.assertEqual(result.returncode, 1)
            self.assertIn("長すぎます", result.stderr)
            self.assertNotIn("入出力エラー", result.stderr)
            written = run("save-tvo", PLAN, path + ".tvo")
            self.assertEqual(written.returncode, 1)
            self.assertIn("too long", written.stderr)

    def test_window_takes_four_finite_numbers(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "w.png")
            for window in ("0,300,500,0,7", "0,300,500,0,", "0,300,500", "0,300,500,0 x", "0,1e999,500,0"):
                with self.subTest(window=window):
                    result = run("render", PLAN, "-o", out, "--window", window)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertIn("--window takes four numbers", result.stderr)
            self.assertEqual(run("render", PLAN, "-o", out, "--window", " 0, 300, 500, 0 ").returncode, 0)


if __name__ == "__main__":
    unittest.main()
