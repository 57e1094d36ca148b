"""Tests of tarvo-cli run as a user runs it, on the samples and on files made
for the occasion. The paths of the programs come from CTest's environment."""
import hashlib
import json
import os
import re
import resource
import stat
import struct
import subprocess
import tempfile
import unittest

CLI = os.environ.get("TARVO_CLI", "tarvo-cli")
GUI = os.environ.get("TARVO_GUI", "tarvo")
VERSION = os.environ.get("TARVO_VERSION")
MAKE_SAMPLES = os.environ.get("TARVO_MAKE_SAMPLES", "tarvo-make-samples")
SAMPLES = os.environ.get("TARVO_SAMPLES", "samples")


# Every run gets a settings folder and a data folder of its own, so that no
# user's property sets or favourite page sets take part and tests can store
# sets of their own.
CONFIG = tempfile.mkdtemp(prefix="tarvo-cli-config-")
SETTINGS = os.path.join(CONFIG, "Quorvik TARVO", "TARVO.ini")
DATA = tempfile.mkdtemp(prefix="tarvo-cli-data-")
PAGE_SETS = os.path.join(DATA, "Quorvik TARVO", "TARVO", "SysData", "BestPage")


def run(*args, program=CLI, **options):
    """Runs tarvo-cli. No command may wait for ever: one that does fails its
    test with TimeoutExpired instead of holding up the whole run."""
    env = dict(os.environ, XDG_CONFIG_HOME=CONFIG, XDG_DATA_HOME=DATA)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    options.setdefault("timeout", 120)
    return subprocess.run([program, *args], capture_output=True, text=True, env=env, **options)


def pixel(path, x, y):
    """The colour of one pixel of a PNG, as ImageMagick names it (srgb(r,g,b))."""
    result = subprocess.run(["convert", path, "-format", "%%[pixel:p{%d,%d}]" % (x, y), "info:"],
                            capture_output=True, text=True, check=True)
    return result.stdout.strip()


def rgb_pixels(path):
    """The decoded pixels of a picture, 8-bit RGB."""
    return subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout


def info(*paths):
    result = run("info", "--json", *paths)
    return result, [json.loads(line) for line in result.stdout.splitlines()]


class SamplesTest(unittest.TestCase):
    def test_committed_samples_match_their_generator(self):
        with tempfile.TemporaryDirectory() as fresh:
            subprocess.run([MAKE_SAMPLES, fresh], check=True, capture_output=True)
            for name in ("plan-a3.jwc", "detail-a4-extended.jwc", "door-symbol.jwk"):
                with open(os.path.join(fresh, name), "rb") as made, \
                        open(os.path.join(SAMPLES, name), "rb") as committed:
                    self.assertEqual(made.read(), committed.read(), name)

    def test_info_reports_the_plan(self):
        result, reports = info(os.path.join(SAMPLES, "plan-a3.jwc"))
        self.assertEqual(result.returncode, 0, result.stderr)
        plan = reports[0]
        self.assertEqual(plan["fileKind"], 1)
        self.assertFalse(plan["isContainer"])
        self.assertEqual(plan["headerLength"], 2389)
        self.assertEqual(plan["paperName"], "A3")
        self.assertEqual((plan["paperUnitsLong"], plan["paperUnitsShort"]), (518, 368))
        self.assertAlmostEqual(plan["unitsPerMm"], 518 / 420)
        self.assertEqual(plan["title"], "１階平面図")
        self.assertEqual(plan["writeGroup"], 1)
        self.assertEqual(plan["groupNames"][1], "壁")
        self.assertEqual(plan["layerNames"][0x31], "寸法")
        self.assertEqual(len(plan["layerVisible"]), 256)
        self.assertTrue(plan["groupVisible"][4])
        self.assertFalse(plan["groupEditable"][4])
        self.assertEqual(plan["groupScale"][4], 50)
        self.assertIn("居間・食堂", plan["strings"])
        self.assertEqual(len(plan["strings"]), plan["textCount"])

    def test_container_symbol_and_extended_header(self):
        result, reports = info(*(os.path.join(SAMPLES, n)
                                 for n in ("plan-a3.tvo", "door-symbol.jwk", "detail-a4-extended.jwc")))
        self.assertEqual(result.returncode, 0, result.stderr)
        tvo, symbol, detail = reports
        self.assertTrue(tvo["isContainer"])
        self.assertEqual(tvo["title"], "１階平面図")
        self.assertEqual(symbol["fileKind"], 4)
        self.assertEqual(symbol["headerLength"], 400)
        self.assertEqual(symbol["groupScale"], [50] * 16)
        self.assertEqual(detail["fileKind"], 3)
        self.assertEqual(detail["headerLength"], 2421)
        self.assertEqual(detail["groupScale"][1], 2.5)
        self.assertEqual(detail["paperName"], "A4")

    def test_bad_files_are_reported_and_the_others_still_listed(self):
        with tempfile.TemporaryDirectory() as tmp:
            garbage = os.path.join(tmp, "garbage.jwc")
            with open(garbage, "wb") as f:
                f.write(b"x" * 1000)
            damaged = os.path.join(tmp, "damaged.jwc")
            with open(os.path.join(SAMPLES, "plan-a3.jwc"), "rb") as f:
                data = f.read()
            with open(damaged, "wb") as f:
                f.write(data[:-100])
            result, reports = info(garbage, damaged, os.path.join(SAMPLES, "plan-a3.jwc"), os.path.join(tmp, "none"))
        self.assertEqual(result.returncode, 1)
        self.assertEqual([r["path"].endswith("plan-a3.jwc") for r in reports], [True])
        self.assertIn("garbage.jwc: not a JWC drawing", result.stderr)
        self.assertIn("damaged.jwc: ファイルの読込に失敗しました", result.stderr)
        self.assertIn("none: ファイルを開けません", result.stderr)

    def test_save_tvo_and_export_jwc_round_trip(self):
        source = os.path.join(SAMPLES, "plan-a3.jwc")
        with open(source, "rb") as f:
            original = f.read()
        with tempfile.TemporaryDirectory() as tmp:
            tvo = os.path.join(tmp, "plan.tvo")
            back = os.path.join(tmp, "back.jwc")
            self.assertEqual(run("save-tvo", source, tvo).returncode, 0)
            with open(tvo, "rb") as f:
                self.assertEqual(f.read(8), bytes.fromhex("D0CF11E0A1B11AE1"))
            self.assertEqual(run("export-jwc", tvo, back).returncode, 0)
            with open(back, "rb") as f:
                self.assertEqual(f.read(), original)
            try:
                import olefile
            except ImportError:
                self.skipTest("python3-olefile is not installed")
            ole = olefile.OleFileIO(tvo)
            self.assertEqual(ole.root.clsid, "6D3F1C2A-4B7E-4E29-9A51-7C0B2E8F4D13")
            contents = ole.openstream("Contents").read()
            self.assertTrue(contents.startswith(b"TARVO(c)_KeyCode1998.........."))
            self.assertEqual(contents[308:308 + len(original)], original)

    def test_conversions_refuse_to_overwrite_their_input(self):
        with tempfile.TemporaryDirectory() as tmp:
            copy = os.path.join(tmp, "plan.jwc")
            with open(os.path.join(SAMPLES, "plan-a3.jwc"), "rb") as f, open(copy, "wb") as g:
                g.write(f.read())
            before = os.path.getsize(copy)
            for command in ("save-tvo", "export-jwc"):
                result = run(command, copy, os.path.join(tmp, ".", "plan.jwc"))
                self.assertEqual(result.returncode, 2)
                self.assertIn("not overwritten", result.stderr)
            self.assertEqual(os.path.getsize(copy), before)

    def test_render_refuses_to_overwrite_its_input_under_any_name(self):
        with tempfile.TemporaryDirectory() as tmp:
            drawing = os.path.join(tmp, "plan.png")  # a drawing whatever its name
            with open(os.path.join(SAMPLES, "plan-a3.jwc"), "rb") as f, open(drawing, "wb") as g:
                g.write(f.read())
            with open(drawing, "rb") as f:
                original = f.read()
            os.symlink("plan.png", os.path.join(tmp, "link.png"))
            for out in ("plan.png", "./plan.png", "link.png"):
                result = run("render", drawing, "-o", os.path.join(tmp, out))
                self.assertEqual(result.returncode, 2, out)
                self.assertIn("not overwritten", result.stderr)
            with open(drawing, "rb") as f:
                self.assertEqual(f.read(), original)
            self.assertTrue(os.path.islink(os.path.join(tmp, "link.png")))

    def test_usage_errors(self):
        self.assertEqual(run("save-tvo", "only-one").returncode, 2)
        self.assertEqual(run().returncode, 2)
        self.assertEqual(run("frobnicate").returncode, 2)
        self.assertEqual(run("info").returncode, 2)
        self.assertEqual(run("info", "--bogus", "x").returncode, 2)
        self.assertEqual(run("--help").returncode, 0)


def drawing_with_list(path, **changes):
    """Writes the plan sample with fields of its header's numeric list changed
    (paper_code: field 11, paper_units_long: field 30)."""
    with open(os.path.join(SAMPLES, "plan-a3.jwc"), "rb") as f:
        data = bytearray(f.read())
    fields = bytes(data[200:600]).split(b"\0")[0].split(b",")
    for name, index in (("paper_code", 11), ("paper_units_long", 30)):
        if name in changes:
            fields[index] = str(changes[name]).encode()
    listed = b",".join(fields)
    data[200:600] = listed + b"\0" * (400 - len(listed))
    with open(path, "wb") as f:
        f.write(data)


def container_with_output_magnification(path, zoom):
    """Writes the plan sample as a container whose stored display state holds
    the output magnification zoom (a double 16 bytes into the state, which
    follows the 308-byte container header and the drawing)."""
    result = run("save-tvo", os.path.join(SAMPLES, "plan-a3.jwc"), path)
    assert result.returncode == 0, result.stderr
    with open(os.path.join(SAMPLES, "plan-a3.jwc"), "rb") as f:
        drawing = f.read()
    with open(path, "rb") as f:
        data = bytearray(f.read())
    stream = data.find(b"TARVO(c)_KeyCode1998")  # a fresh file keeps the stream in one run of sectors
    assert data[stream + 308:stream + 308 + len(drawing)] == drawing
    struct.pack_into("<d", data, stream + 308 + len(drawing) + 16, zoom)
    with open(path, "wb") as f:
        f.write(data)


class PictureSizeTest(unittest.TestCase):
    """No mode and no format makes a picture larger than the program's limits,
    whatever size the file or the arguments ask for: the command says so and
    ends with status 2 before anything is drawn or written."""

    def assert_refused(self, args, out):
        result = run("render", *args, "-o", out, timeout=60)
        self.assertEqual(result.returncode, 2, (args, result.stderr))
        self.assertIn("larger than", result.stderr)
        self.assertFalse(os.path.exists(out), out)

    def test_stored_view_window_of_a_huge_picture(self):
        plan = os.path.join(SAMPLES, "plan-a3.jwc")
        with tempfile.TemporaryDirectory() as tmp:
            for suffix in (".png", ".svg", ".pdf"):
                self.assert_refused([plan, "--mode", "metafile", "--window", "0,8000,8000,0"],
                                    os.path.join(tmp, "item" + suffix))

    def test_paper_of_an_unknown_code_and_a_long_side(self):
        with tempfile.TemporaryDirectory() as tmp:
            drawing = os.path.join(tmp, "long.jwc")
            drawing_with_list(drawing, paper_code=99, paper_units_long=4000)
            for suffix in (".png", ".svg", ".pdf"):
                self.assert_refused([drawing, "--mode", "print"], os.path.join(tmp, "sheet" + suffix))

    def test_screen_size_in_all(self):
        with tempfile.TemporaryDirectory() as tmp:
            self.assert_refused([os.path.join(SAMPLES, "plan-a3.jwc"), "--width", "20000", "--height", "20000"],
                                os.path.join(tmp, "big.png"))

    def test_a_stored_huge_output_magnification(self):
        with tempfile.TemporaryDirectory() as tmp:
            container = os.path.join(tmp, "zoom.tvo")
            container_with_output_magnification(container, 1e6)
            self.assert_refused([container, "--mode", "metafile"], os.path.join(tmp, "item.svg"))
            for suffix in (".png", ".svg", ".pdf"):
                out = os.path.join(tmp, "sheet" + suffix)
                result = run("render", container, "-o", out, "--mode", "print", timeout=60)
                self.assertEqual(result.returncode, 0, result.stderr[:2000])
                self.assertEqual(result.stderr, "", "no warning for each entity")
                self.assertLess(os.path.getsize(out), 20 << 20)


class OutOfMemoryTest(unittest.TestCase):
    """A render that runs out of memory (its image, or the buffer a PDF or SVG
    is written into) says so, exits 1 and writes nothing; one that succeeds
    wrote a whole picture. The address space is limited more and more until
    memory runs out."""

    def test_running_out_of_memory_is_said_and_writes_nothing(self):
        plan = os.path.join(SAMPLES, "plan-a3.jwc")
        ran_out = 0
        with tempfile.TemporaryDirectory() as tmp:
            for suffix in (".png", ".svg", ".pdf"):
                for megabytes in (900, 700, 550, 450, 350, 300):
                    out = os.path.join(tmp, "big" + suffix)
                    limit = megabytes << 20
                    result = run("render", plan, "-o", out, "--width", "20000", "--height", "3200",
                                 preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit)))
                    if result.returncode == 0:
                        with open(out, "rb") as f:
                            data = f.read()
                        ends = {".png": b"IEND\xaeB`\x82", ".svg": b"</svg>\n", ".pdf": b"%%EOF\n"}[suffix]
                        self.assertTrue(data.endswith(ends), "%s at %d MB is cut short" % (suffix, megabytes))
                        os.remove(out)
                        continue
                    self.assertEqual(result.returncode, 1, "%s at %d MB: %s" % (suffix, megabytes, result.stderr))
                    self.assertIn("out of memory", result.stderr)
                    self.assertFalse(os.path.exists(out))
                    ran_out += 1
            self.assertEqual([n for n in os.listdir(tmp)], [])
        if ran_out == 0:
            self.skipTest("memory never ran out within the limits tried")


class OutputFileTest(unittest.TestCase):
    """What every command's output file gets: the old file's mode, writing
    through links, no special file replaced, no read-only file replaced, no
    temporary file left behind, and names as long as the system allows."""

    source = os.path.join(SAMPLES, "plan-a3.jwc")

    def test_mode_is_kept_and_links_are_written_through(self):
        with tempfile.TemporaryDirectory() as tmp:
            private = os.path.join(tmp, "private.tvo")
            with open(private, "wb") as f:
                f.write(b"old")
            os.chmod(private, 0o600)
            os.symlink("private.tvo", os.path.join(tmp, "link.tvo"))
            for out in ("private.tvo", "link.tvo"):
                result = run("save-tvo", self.source, os.path.join(tmp, out))
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(os.stat(private).st_mode & 0o7777, 0o600, out)
            self.assertTrue(os.path.islink(os.path.join(tmp, "link.tvo")))
            with open(private, "rb") as f:
                self.assertEqual(f.read(8), bytes.fromhex("D0CF11E0A1B11AE1"))
            self.assertEqual(sorted(os.listdir(tmp)), ["link.tvo", "private.tvo"])

    def test_read_only_and_special_files_are_not_replaced(self):
        with tempfile.TemporaryDirectory() as tmp:
            locked = os.path.join(tmp, "locked.jwc")
            with open(locked, "wb") as f:
                f.write(b"old")
            os.chmod(locked, 0o444)
            fifo = os.path.join(tmp, "fifo.jwc")
            os.mkfifo(fifo)
            cases = ((locked, "read-only"), (fifo, "not a regular file"), (tmp, "not a regular file"))
            for out, reason in cases:
                result = run("export-jwc", self.source, out)
                self.assertEqual(result.returncode, 1, out)
                self.assertIn(reason, result.stderr)
                self.assertIn("was not written", result.stderr)
            with open(locked, "rb") as f:
                self.assertEqual(f.read(), b"old")
            self.assertTrue(stat.S_ISFIFO(os.lstat(fifo).st_mode))
            self.assertEqual(sorted(os.listdir(tmp)), ["fifo.jwc", "locked.jwc"])

    def test_file_size_limit_is_reported_and_leaves_nothing(self):
        # Pictures are written to the file as they are made: the limit strikes midway.
        with tempfile.TemporaryDirectory() as tmp:
            limit = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (2048, 2048))
            for command in (["save-tvo", self.source, os.path.join(tmp, "big.tvo")],
                            ["render", self.source, "-o", os.path.join(tmp, "big.pdf"), "--mode", "print"],
                            ["render", self.source, "-o", os.path.join(tmp, "big.svg")],
                            ["render", self.source, "-o", os.path.join(tmp, "big.png")]):
                result = run(*command, preexec_fn=limit)
                self.assertEqual(result.returncode, 1, "ended by signal %d" % -result.returncode
                                 if result.returncode < 0 else result.stderr)
                self.assertIn("file size limit", result.stderr, command)
                self.assertEqual(os.listdir(tmp), [], command)

    def test_longest_names_can_be_written(self):
        with tempfile.TemporaryDirectory() as tmp:
            for length in (242, 255):
                out = os.path.join(tmp, "p" * (length - 4) + ".tvo")
                for _ in range(2):  # anew, then over the old one
                    result = run("save-tvo", self.source, out)
                    self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(len(os.listdir(tmp)), 2)

    def test_report_that_cannot_be_written_fails(self):
        with open("/dev/full", "w") as full:
            result = subprocess.run([CLI, "info", self.source], stdout=full, stderr=subprocess.PIPE,
                                    text=True, timeout=120)
        self.assertEqual(result.returncode, 1)
        self.assertIn("standard output could not be written", result.stderr)


class InfoOutputTest(unittest.TestCase):
    """What info prints comes from the drawing: control characters in it are
    shown escaped, never sent to the terminal, and JSON stays valid UTF-8
    whatever bytes the file's name has."""

    def test_control_characters_are_escaped(self):
        with open(os.path.join(SAMPLES, "plan-a3.jwc"), "rb") as f:
            data = bytearray(f.read())
        title = b"\x1b]0;owned\x07A\rB\nC\x9b"  # sets a terminal's title, moves the cursor, fakes a line
        data[40:40 + 64] = title.ljust(64, b" ")  # the title field of the header
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "plan.jwc")
            with open(path, "wb") as f:
                f.write(data)
            text = subprocess.run([CLI, "info", path], capture_output=True, timeout=120)
            self.assertEqual(text.returncode, 0, text.stderr)
            title_line = [line for line in text.stdout.split(b"\n") if line.startswith(b"  title:")][0]
            self.assertEqual(bytes(c for c in text.stdout if c < 0x20 and c != 0x0A), b"")
            self.assertIn(b"\\x1B]0;owned\\x07A\\rB\\nC", title_line)
            result, reports = info(path)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertTrue(reports[0]["title"].startswith("\x1b]0;owned\x07A\rB\nC"))

    def test_json_is_utf8_for_any_file_name(self):
        with tempfile.TemporaryDirectory() as tmp:
            name = os.path.join(tmp.encode(), b"plan-\xff\xfe.jwc")
            with open(os.path.join(SAMPLES, "plan-a3.jwc"), "rb") as f, open(name, "wb") as g:
                g.write(f.read())
            result = subprocess.run([CLI, "info", "--json", name], capture_output=True, timeout=120)
            self.assertEqual(result.returncode, 0, result.stderr)
            report = json.loads(result.stdout.decode("utf-8"))  # strict: fails on a stray byte
            self.assertTrue(report["path"].endswith("plan-\ufffd\ufffd.jwc"), report["path"])
            text = subprocess.run([CLI, "info", name], capture_output=True, timeout=120)
            self.assertIn(b"plan-\\xFF\\xFE.jwc", text.stdout)


class InputFileTest(unittest.TestCase):
    """Inputs that are not regular files are refused at once, with the
    file's name and the reason."""

    def test_special_files_are_refused_without_waiting(self):
        with tempfile.TemporaryDirectory() as tmp:
            fifo = os.path.join(tmp, "drawing.tvo")
            os.mkfifo(fifo)
            for path in (fifo, tmp):
                for command in (["info"], ["save-tvo"], ["render"]):
                    args = command + [path] + {"info": [], "save-tvo": [os.path.join(tmp, "o.tvo")],
                                               "render": ["-o", os.path.join(tmp, "o.png")]}[command[0]]
                    result = run(*args, timeout=30)
                    self.assertEqual(result.returncode, 1, args)
                    self.assertIn("ファイルを開けません", result.stderr)
                    self.assertIn(path, result.stderr)
                    self.assertIn("通常のファイルではありません", result.stderr)
            self.assertEqual(os.listdir(tmp), ["drawing.tvo"])

    def test_a_damaged_container_is_said_to_be_one(self):
        with open(os.path.join(SAMPLES, "plan-a3.tvo"), "rb") as f:
            whole = f.read()
        with tempfile.TemporaryDirectory() as tmp:
            for name, data in (("cut.tvo", whole[:len(whole) // 2]), ("header.tvo", whole[:512])):
                path = os.path.join(tmp, name)
                with open(path, "wb") as f:
                    f.write(data)
                result = run("info", path)
                self.assertEqual(result.returncode, 1, name)
                self.assertIn("TVO ファイル（複合ファイル）の構造が壊れています", result.stderr)
                self.assertNotIn("not a JWC drawing", result.stderr)
                self.assertNotIn("CRITICAL", result.stderr, "libgsf's own assertion messages")

    def test_double_dash_ends_the_options(self):
        with tempfile.TemporaryDirectory() as tmp:
            dashed = os.path.join(tmp, "-plan.jwc")
            with open(os.path.join(SAMPLES, "plan-a3.jwc"), "rb") as f, open(dashed, "wb") as g:
                g.write(f.read())
            os.chdir(tmp)
            try:
                result, reports = info("--json", "--", "-plan.jwc")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(reports[0]["path"], "-plan.jwc")
                self.assertEqual(run("render", "-o", "out.png", "--", "-plan.jwc").returncode, 0)
                self.assertEqual(run("save-tvo", "--", "-plan.jwc", "-out.tvo").returncode, 0)
                self.assertEqual(run("export-jwc", "--", "-out.tvo", "-back.jwc").returncode, 0)
                self.assertEqual(run("thumbnail", "-s", "64", "--", "-back.jwc", "-thumb.png").returncode, 0)
                self.assertEqual(run("pages", "--json", "--", "-plan.jwc").returncode, 0)
            finally:
                os.chdir(os.path.dirname(os.path.abspath(__file__)))
            self.assertEqual(sorted(os.listdir(tmp)), ["-back.jwc", "-out.tvo", "-plan.jwc", "-thumb.png", "out.png"])


class RenderTest(unittest.TestCase):
    plan = os.path.join(SAMPLES, "plan-a3.jwc")

    def render(self, out, *extra, source=None):
        return run("render", source or self.plan, "-o", out, *extra)

    def test_each_format_in_both_modes(self):
        with tempfile.TemporaryDirectory() as tmp:
            for mode in ("screen", "print"):
                for suffix, start in ((".png", b"\x89PNG"), (".svg", b"<?xml"), (".PDF", b"%PDF")):
                    out = os.path.join(tmp, mode + suffix)
                    result = self.render(out, "--mode", mode)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    with open(out, "rb") as f:
                        data = f.read()
                    self.assertTrue(data.startswith(start), out)
                    if suffix == ".svg":
                        # Texts stay texts (one element a character), in the drawing's own characters.
                        self.assertTrue(">居<" in data.decode("utf-8"), "no text element for 居 in " + out)

    def test_output_stays_clean_without_a_runtime_folder(self):
        # A cron job or a container often has no XDG_RUNTIME_DIR: nothing but the tool's own words.
        with tempfile.TemporaryDirectory() as tmp:
            env = dict(os.environ, XDG_CONFIG_HOME=CONFIG, QT_QPA_PLATFORM="offscreen")
            env.pop("XDG_RUNTIME_DIR", None)
            result = subprocess.run([CLI, "render", self.plan, "-o", os.path.join(tmp, "p.png")],
                                    capture_output=True, text=True, env=env)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual((result.stdout, result.stderr), ("", ""))

    def test_metafile_picture_is_the_view_window_at_the_output_magnification(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "item.png")
            result = self.render(out, "--mode", "metafile", "--window", "0,100,200,0")
            self.assertEqual(result.returncode, 0, result.stderr)
            # 200 x 100 units of an A3 drawing at 70 %: 162.2 x 81.1 mm, drawn at 150 dots an inch.
            size = subprocess.run(["identify", "-format", "%w %h", out], capture_output=True, text=True)
            width, height = (int(v) for v in size.stdout.split())
            self.assertAlmostEqual(width, 200 * 4200 / 518 * 0.7 / 254 * 150, delta=2)
            self.assertAlmostEqual(height, 100 * 4200 / 518 * 0.7 / 254 * 150, delta=2)

    def test_screen_picture_has_the_asked_size_and_background(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "plan.png")
            self.assertEqual(self.render(out, "--width", "400", "--height", "300").returncode, 0)
            size = subprocess.run(["identify", "-format", "%w %h", out], capture_output=True, text=True)
            self.assertEqual(size.stdout, "400 300")
            self.assertEqual(pixel(out, 200, 2), "srgb(0,0,0)")  # above the paper: the background

    def test_printed_sheet_is_white_paper_with_black_lines(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "sheet.png")
            self.assertEqual(self.render(out, "--mode", "print").returncode, 0)
            colours = subprocess.run(["convert", out, "-format", "%c", "histogram:info:"],
                                     capture_output=True, text=True).stdout
            self.assertIn("#FFFFFF", colours)
            self.assertIn("#000000", colours)

    def test_printed_sheet_and_thumbnail_show_the_drawing_as_it_is_whatever_its_pages(self):
        # The plan names a favourite page set whose only page hides everything:
        # a print job prints that page, but the one sheet of render and the
        # thumbnail show the layer states the drawing was read with.
        with open(self.plan, "rb") as f:
            data = f.read()
        title = "TARVO 見本図面  S=1/100".encode("cp932")
        command = "$$BestPage = hide all".encode("cp932").ljust(len(title))
        os.makedirs(PAGE_SETS, exist_ok=True)
        page_set_file = os.path.join(PAGE_SETS, "hide all.BPD")
        with open(page_set_file, "wb") as f:
            f.write(page_set(("nothing", 0, 0)))
        with tempfile.TemporaryDirectory() as tmp:
            drawing = os.path.join(tmp, "named.jwc")
            with open(drawing, "wb") as f:
                f.write(data.replace(title, command))
            self.assertEqual(len(json.loads(run("pages", drawing, "--json").stdout)["pages"]), 2)
            pictures = []
            for with_pages in (True, False):
                if not with_pages:
                    os.remove(page_set_file)
                sheet, thumbnail = (os.path.join(tmp, "%s-%s.png" % (name, with_pages)) for name in ("sheet", "thumb"))
                for result in (self.render(sheet, "--mode", "print", source=drawing),
                               run("thumbnail", drawing, thumbnail)):
                    self.assertEqual(result.returncode, 0, result.stderr)
                pictures.append([rgb_pixels(path) for path in (sheet, thumbnail)])
        self.assertGreater(len(set(pictures[0][0])), 1, "the sheet is not blank")
        # Checksums: a failing comparison of the pixels themselves would take unittest ages to show.
        self.assertEqual(*([hashlib.sha256(p).hexdigest() for p in pair] for pair in pictures))

    def test_a_stored_property_set_is_applied_by_title(self):
        os.makedirs(os.path.dirname(SETTINGS), exist_ok=True)
        with open(SETTINGS, "w", encoding="utf-8") as f:
            f.write("[DlgLinClrData3]\nTitle=白地\nWColorBK=16777215\nOutZoom=100.0\n")
        try:
            with tempfile.TemporaryDirectory() as tmp:
                out = os.path.join(tmp, "white.png")
                result = self.render(out, "--width", "400", "--height", "300", "--property-set", "白地")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(pixel(out, 200, 2), "srgb(255,255,255)")
                os.remove(out)
                missing = self.render(out, "--property-set", "無い名前")
                self.assertEqual(missing.returncode, 1)
                self.assertIn("設定は無視されます", missing.stderr)
                self.assertIn("nothing was rendered or written", missing.stderr)
                self.assertFalse(os.path.exists(out))
        finally:
            os.remove(SETTINGS)

    def test_a_fill_whose_outline_leaves_the_window_stays_inside_it(self):
        # The stored view of the container cuts the hatched box at the right edge
        # of a 1016 x 685 picture; the fill must not leak out through the edge.
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "edge.png")
            result = self.render(out, "--width", "1016", "--height", "685",
                                 source=os.path.join(SAMPLES, "plan-a3.tvo"))
            self.assertEqual(result.returncode, 0, result.stderr)
            def colours(*crop):
                return subprocess.run(["convert", out, *crop, "-format", "%c", "histogram:info:"],
                                      capture_output=True, text=True).stdout
            self.assertIn("#00F000", colours())  # the box itself is hatched
            self.assertNotIn("#00F000", colours("-crop", "150x685+0+0"))  # nothing left of the walls

    def test_window_option_zooms_in(self):
        with tempfile.TemporaryDirectory() as tmp:
            whole, part = os.path.join(tmp, "whole.png"), os.path.join(tmp, "part.png")
            self.assertEqual(self.render(whole, "--width", "200", "--height", "200").returncode, 0)
            self.assertEqual(self.render(part, "--width", "200", "--height", "200",
                                         "--window", "90,200,200,60").returncode, 0)
            with open(whole, "rb") as a, open(part, "rb") as b:
                self.assertNotEqual(a.read(), b.read())

    def test_printed_pdf_holds_searchable_text_in_embedded_fonts_on_paper_of_the_drawing(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "plan.pdf")
            result = self.render(out, "--mode", "print")
            self.assertEqual(result.returncode, 0, result.stderr)
            check = subprocess.run(["qpdf", "--check", out], capture_output=True, text=True)
            self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
            fonts = subprocess.run(["pdffonts", out], capture_output=True, text=True, check=True).stdout
            rows = [line.split() for line in fonts.splitlines()[2:]]
            self.assertTrue(rows, fonts)
            for row in rows:
                # Each font embedded, cut down to its glyphs and mapped to its characters.
                self.assertTrue(row[0].split("+")[-1].startswith("IPA"), fonts)
                self.assertEqual(row[-5:-2], ["yes", "yes", "yes"], fonts)
            text = subprocess.run(["pdftotext", out, "-"], capture_output=True, text=True, check=True).stdout
            for words in ("居間・食堂", "台所", "寝室", "TARVO 見本図面", "S=1/100"):
                self.assertIn(words, text)
            # The A3 drawing's paper, 420 x 298.4 mm, to the hundredth of a point.
            info = subprocess.run(["pdfinfo", out], capture_output=True, text=True, check=True).stdout
            self.assertIn("Page size:       1190.55 x 845.797 pts", info)

    def test_png_level_changes_the_size_and_never_the_pixels(self):
        with tempfile.TemporaryDirectory() as tmp:
            sizes, pixels = {}, set()
            for level in ("0", "1", "9"):
                out = os.path.join(tmp, "plan%s.png" % level)
                result = self.render(out, "--mode", "print", "--png-level", level)
                self.assertEqual(result.returncode, 0, result.stderr)
                sizes[level] = os.path.getsize(out)
                pixels.add(rgb_pixels(out))
            self.assertEqual(len(pixels), 1)
            self.assertGreater(sizes["0"], sizes["1"])
            self.assertGreater(sizes["1"], sizes["9"])

    def test_bad_arguments(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "x.png")
            for extra in (["--mode", "paper"], ["--width", "0"], ["--window", "5,1,2,3"], ["--bogus"],
                          ["--png-level", "10"], ["--png-level", "-1"], ["--png-level", "fast"]):
                self.assertEqual(self.render(out, *extra).returncode, 2, extra)
            self.assertEqual(self.render(os.path.join(tmp, "x.bmp")).returncode, 2)
            self.assertEqual(run("render", self.plan).returncode, 2)
            self.assertFalse(os.path.exists(out))


def png_header(path):
    """Width, height, bit depth, colour type and interlace method of a PNG."""
    import struct
    with open(path, "rb") as f:
        data = f.read(33)
    assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", path
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", data[16:29])
    return width, height, depth, colour, interlace


class ThumbnailTest(unittest.TestCase):
    def test_paper_fitted_into_the_asked_size_as_an_rgba_png(self):
        # A3 and A4 landscape drawings, and a symbol whose paper is its frame.
        cases = (("plan-a3.jwc", 128, 420 / 297), ("plan-a3.tvo", 256, 420 / 297),
                 ("detail-a4-extended.jwc", 48, 297 / 210), ("door-symbol.jwk", 300, None))
        with tempfile.TemporaryDirectory() as tmp:
            for name, size, aspect in cases:
                out = os.path.join(tmp, name + ".png")
                result = run("thumbnail", "-s", str(size), os.path.join(SAMPLES, name), out)
                self.assertEqual(result.returncode, 0, result.stderr)
                width, height, depth, colour, interlace = png_header(out)
                self.assertEqual(max(width, height), size, name)
                if aspect:
                    self.assertAlmostEqual(width / height, aspect, delta=2.0 / height, msg=name)
                self.assertEqual((depth, colour, interlace), (8, 6, 0), "8-bit RGBA, not interlaced: " + name)

    def test_drawn_as_it_prints_dark_lines_on_white_paper(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "plan.png")
            self.assertEqual(run("thumbnail", "-s", "256", os.path.join(SAMPLES, "plan-a3.jwc"), out).returncode, 0)
            self.assertEqual(pixel(out, 2, 2), "srgba(255,255,255,1)")  # the paper's margin, opaque
            histogram = subprocess.run(["convert", out, "-alpha", "off", "-format", "%c", "histogram:info:"],
                                       capture_output=True, text=True, check=True).stdout
            counts = {}
            for line in histogram.splitlines():
                count, colour = line.split(":")[0].strip(), line.split("#")[1][:6]
                counts[colour] = int(count)
            self.assertGreater(counts.get("FFFFFF", 0), 256 * 181 // 2, "mostly white paper")
            dark = sum(n for c, n in counts.items() if max(int(c[i:i + 2], 16) for i in (0, 2, 4)) < 64)
            self.assertGreater(dark, 500, "the walls and grid lines are drawn dark")

    def test_default_size_is_the_normal_thumbnail(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "plan.png")
            self.assertEqual(run("thumbnail", os.path.join(SAMPLES, "plan-a3.jwc"), out).returncode, 0)
            self.assertEqual(png_header(out)[:2], (128, 91))

    def test_a_damaged_or_foreign_file_fails_and_leaves_no_output(self):
        with open(os.path.join(SAMPLES, "plan-a3.jwc"), "rb") as f:
            plan = f.read()
        with tempfile.TemporaryDirectory() as tmp:
            inputs = {"cut.jwc": plan[:len(plan) // 2], "short.jwc": plan[:300], "foreign.jwc": b"%PDF-1.4\n" * 100,
                      "empty.jwc": b""}
            for name, data in inputs.items():
                path = os.path.join(tmp, name)
                with open(path, "wb") as f:
                    f.write(data)
                out = os.path.join(tmp, name + ".png")
                result = run("thumbnail", "-s", "128", path, out)
                self.assertNotEqual(result.returncode, 0, name)
                self.assertTrue(result.stderr, "says why: " + name)
                self.assertFalse(os.path.exists(out), name)
            self.assertEqual(sorted(os.listdir(tmp)), sorted(inputs), "no temporary file left either")

    def test_bad_arguments_and_the_input_as_output(self):
        with tempfile.TemporaryDirectory() as tmp:
            copy = os.path.join(tmp, "plan.jwc")
            with open(os.path.join(SAMPLES, "plan-a3.jwc"), "rb") as f, open(copy, "wb") as g:
                g.write(f.read())
            for args in (("-s", "0", copy, "x.png"), ("-s", "1025", copy, "x.png"), ("-s", "12a", copy, "x.png"),
                         ("-s",), (copy,), ("--bogus", copy, "x.png"), (copy, "a.png", "b.png")):
                self.assertEqual(run("thumbnail", *args).returncode, 2, args)
            before = os.path.getsize(copy)
            result = run("thumbnail", copy, os.path.join(tmp, ".", "plan.jwc"))
            self.assertEqual(result.returncode, 2)
            self.assertEqual(os.path.getsize(copy), before, "the drawing is not overwritten")


class VersionAndHelpTest(unittest.TestCase):
    """Both programs answer --version with the project's version and --help with
    their usage on standard output, exit 0, and need no display for it."""

    def test_both_programs_print_the_project_version(self):
        self.assertTrue(VERSION, "CTest passes the project's version")
        for program, name in ((CLI, "tarvo-cli"), (GUI, "tarvo")):
            result = run("--version", program=program)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stdout, "%s %s\n" % (name, VERSION))
            self.assertEqual(result.stderr, "")

    def test_help_goes_to_standard_output(self):
        for program, form in ((CLI, "tarvo-cli render"), (GUI, "tarvo --embedding FILE.tvo")):
            result = run("--help", program=program)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn(form, result.stdout)
            self.assertEqual(result.stderr, "")


MANUAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "cli", "tarvo-cli.1")


def manual_synopsis():
    """The SYNOPSIS of the manual page as plain text, a line for each .br, as
    man shows it: the font macros' arguments joined, .B and .I with blanks,
    the alternating ones (.RB, .IR, ...) without, quotes keeping blanks."""
    with open(MANUAL, encoding="utf-8") as f:
        section = f.read().split(".SH SYNOPSIS\n", 1)[1].split("\n.SH ", 1)[0]
    lines, words = [], []
    for line in section.splitlines():
        if line == ".br":
            lines.append(words)
            words = []
            continue
        macro, _, rest = line.partition(" ") if line.startswith(".") else ("", "", line)
        arguments = [m.group(1) if m.group(1) is not None else m.group(2)
                     for m in re.finditer(r'"([^"]*)"|(\S+)', rest)]
        if macro in ("", ".B", ".I"):
            words.append(" ".join(arguments))
        elif macro in (".RB", ".BR", ".IR", ".RI", ".BI", ".IB"):
            words.append("".join(arguments))
        else:
            raise AssertionError("the synopsis uses %s, which this test does not read" % macro)
    lines.append(words)
    plain = (re.sub(r"\\f[BIRP]", "", " ".join(w)).replace("\\-", "-") for w in lines)
    return [re.sub(r"\s+", " ", line).strip() for line in plain]


def usage_lines(usage):
    """The synopsis lines of a usage text, each with its wrapped lines joined."""
    lines = []
    for line in usage.splitlines():
        if re.match(r"(usage: |       )tarvo-cli ", line):
            lines.append(line[len("usage: "):])
        elif line.startswith(" " * 8) and lines:
            lines[-1] += " " + line.strip()
    return [re.sub(r"\s+", " ", line).strip() for line in lines]


class UsageTest(unittest.TestCase):
    """The usage is written from the tables the arguments are read by; the
    manual's synopsis must say the same."""

    def test_the_manual_synopsis_is_the_usage(self):
        result = run("--help")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(usage_lines(result.stdout), manual_synopsis())
        self.assertLessEqual(max(len(line) for line in result.stdout.splitlines()), 80, result.stdout)

    def test_a_refused_argument_shows_its_own_command_usage(self):
        for command, line in (("render", "tarvo-cli render FILE -o"), ("remote", "tarvo-cli remote view FILE"),
                              ("save-tvo", "tarvo-cli save-tvo IN OUT.tvo")):
            with self.subTest(command=command):
                result = run(command, "--bogus")
                self.assertEqual(result.returncode, 2, result.stderr)
                usage = result.stderr.split("\n", 1)[1]
                self.assertTrue(usage.startswith("usage: " + line), result.stderr)
                self.assertEqual({l.split()[0] for l in usage_lines(usage)}, {"tarvo-cli"})
                self.assertEqual({l.split()[1] for l in usage_lines(usage)}, {command})

    def test_a_value_is_told_back_without_its_control_characters(self):
        result = run("print", os.path.join(SAMPLES, "plan-a3.jwc"), "-o", "x.pdf", "--zoom", "\x1b]0;owned\x07")
        self.assertEqual(result.returncode, 2, result.stderr)
        self.assertIn("--zoom takes a magnification in percent from 1 to 2000, not \\x1B]0;owned\\x07",
                      result.stderr)
        unknown = run("\x1b[2Jrender")
        self.assertEqual(unknown.returncode, 2)
        self.assertIn("unknown command \\x1B[2Jrender", unknown.stderr)


def page_set(*pages):
    """The bytes of a .BPD file holding pages (name, state of every group and
    layer, write group) after the base page."""
    import struct
    out = struct.pack("<Ii", 0, len(pages))
    for name, state, write_group in pages:
        encoded = name.encode("cp932")
        out += bytes([len(encoded)]) + encoded
        out += bytes([state] * 16) + bytes([state] * 256) + bytes([write_group])
        out += bytes(g * 16 for g in range(16))
    return out


class PagesTest(unittest.TestCase):
    plan = os.path.join(SAMPLES, "plan-a3.jwc")

    def pages(self, *extra):
        result = run("pages", self.plan, "--json", *extra)
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads(result.stdout)["pages"]

    def test_wizard_per_group_and_per_layer(self):
        groups = self.pages("--wizard", "groups")
        self.assertEqual(len(groups), 17)
        self.assertEqual(groups[0]["name"], " (基本ページ)")
        self.assertEqual(groups[2]["name"], "P-1)  壁")
        self.assertEqual(groups[2]["writeGroup"], 1)
        # Group 4 is display only in the plan and stays so on the other pages.
        self.assertEqual(groups[2]["groups"][:5], ["hidden", "editable", "hidden", "hidden", "display-only"])
        self.assertEqual(groups[5]["groups"][4], "editable")

        layers = self.pages("--wizard", "layers")
        self.assertEqual(len(layers), 257)
        page = layers[1 + 0x31]
        self.assertEqual(page["name"], "P-31)  寸法")
        self.assertEqual(page["writeGroup"], 3)
        self.assertEqual(page["groupWriteLayer"][3], 0x31)
        self.assertEqual([i for i, s in enumerate(page["layers"]) if s != "hidden"], [0x31])
        self.assertEqual([i for i, s in enumerate(page["groups"]) if s != "hidden"], [3])

    def test_a_set_file_gives_the_pages_after_the_base_page(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "plans.BPD")
            with open(path, "wb") as f:
                f.write(page_set(("壁だけ", 1, 1), ("全部", 3, 0)))
            pages = self.pages("--set", path)
            text = run("pages", self.plan, "--set", path)
        self.assertEqual([p["name"] for p in pages], [" (基本ページ)", "壁だけ", "全部"])
        self.assertEqual(pages[1]["groups"], ["display-only"] * 16)
        self.assertEqual(text.returncode, 0, text.stderr)
        self.assertIn("3 pages", text.stdout)
        self.assertIn("  page 1: 壁だけ\n    write group 1, write layers 00 10 20", text.stdout)
        self.assertIn("    groups  DDDDDDDDDDDDDDDD\n    layers  0 DDDDDDDDDDDDDDDD", text.stdout)

    def test_a_drawing_naming_a_set_brings_its_pages(self):
        # The plan's title text made into a "$$BestPage" text of the same length.
        with open(self.plan, "rb") as f:
            data = f.read()
        title = "TARVO 見本図面  S=1/100".encode("cp932")
        command = "$$BestPage = 1F plans".encode("cp932").ljust(len(title))
        self.assertEqual(data.count(title), 1)
        os.makedirs(PAGE_SETS, exist_ok=True)
        with open(os.path.join(PAGE_SETS, "1F plans.BPD"), "wb") as f:
            f.write(page_set(("1F walls", 1, 1)))
        with tempfile.TemporaryDirectory() as tmp:
            drawing = os.path.join(tmp, "named.jwc")
            with open(drawing, "wb") as f:
                f.write(data.replace(title, command))
            named = run("pages", drawing, "--json")
            rebuilt = run("pages", drawing, "--json", "--wizard", "groups")
        self.assertEqual(named.returncode, 0, named.stderr)
        self.assertEqual([p["name"] for p in json.loads(named.stdout)["pages"]], [" (基本ページ)", "1F walls"])
        self.assertEqual(len(json.loads(rebuilt.stdout)["pages"]), 17)

    def test_without_a_source_a_drawing_has_no_pages(self):
        self.assertEqual(self.pages(), [])

    def test_a_damaged_or_missing_set_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            damaged = os.path.join(tmp, "cut.BPD")
            with open(damaged, "wb") as f:
                f.write(page_set(("kept", 3, 0), ("cut", 3, 0))[:-30])
            result = run("pages", self.plan, "--json", "--set", damaged)
            missing = run("pages", self.plan, "--set", os.path.join(tmp, "none.BPD"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual([p["name"] for p in json.loads(result.stdout)["pages"]], [" (基本ページ)", "kept"])
        self.assertIn("cut.BPD", result.stderr)
        self.assertEqual(missing.returncode, 1)
        self.assertIn("none.BPD: the page set could not be read", missing.stderr)

    def test_bad_arguments(self):
        for extra in (["--wizard"], ["--wizard", "sheets"], ["--wizard", "groups", "--set", "x.BPD"],
                      ["--set", "a", "--set", "b"], ["--bogus"], ["second.jwc"]):
            self.assertEqual(run("pages", self.plan, *extra).returncode, 2, extra)
        self.assertEqual(run("pages").returncode, 2)


class FindTest(unittest.TestCase):
    """find over a folder of the samples, one of them again one folder down,
    and a file that is no drawing."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tarvo-find-")
        os.mkdir(os.path.join(self.folder, "2F"))
        for name in ("plan-a3.jwc", "plan-a3.tvo", "detail-a4-extended.jwc", "door-symbol.jwk"):
            with open(os.path.join(SAMPLES, name), "rb") as source:
                data = source.read()
            with open(os.path.join(self.folder, name), "wb") as copy:
                copy.write(data)
        with open(os.path.join(SAMPLES, "plan-a3.jwc"), "rb") as source, \
                open(os.path.join(self.folder, "2F", "upper.JWC"), "wb") as copy:
            copy.write(source.read())
        with open(os.path.join(self.folder, "notes.jwc"), "wb") as other:
            other.write("居間".encode("cp932") * 200)

    def find(self, *args):
        result = run("find", self.folder, *args)
        self.assertEqual(result.stderr, "")
        return result

    def test_json_names_each_file_with_its_texts_and_where_they_stand(self):
        result = self.find("居間", "--json", "--recursive")
        self.assertEqual(result.returncode, 0)
        report = json.loads(result.stdout)
        self.assertEqual(report["words"], ["居間"])
        paths = [os.path.relpath(m["path"], self.folder) for m in report["matches"]]
        self.assertEqual(paths, ["2F/upper.JWC", "plan-a3.jwc", "plan-a3.tvo"])
        upper = report["matches"][0]
        self.assertEqual((upper["folder"], upper["name"]), ("2F", "upper.JWC"))
        self.assertEqual(upper["texts"][0]["text"], "居間・食堂")
        self.assertEqual(upper["texts"][0]["start"], [130, 250])
        self.assertEqual(upper["texts"][0]["layer"], "30")
        self.assertNotIn("title", upper)

    def test_the_folder_alone_without_recursive(self):
        result = self.find("居間", "--json")
        paths = [m["name"] for m in json.loads(result.stdout)["matches"]]
        self.assertEqual(paths, ["plan-a3.jwc", "plan-a3.tvo"])

    def test_width_and_case_are_folded_and_every_word_must_be_there(self):
        # The title is "１階平面図" in full-width digits, the detail's text "Ａ部詳細 S=1/5".
        cases = [(["1階"], ["plan-a3.jwc", "plan-a3.tvo"]),
                 (["ａ部", "s=1/5"], ["detail-a4-extended.jwc"]),
                 (["居間 1階"], ["plan-a3.jwc", "plan-a3.tvo"]),
                 (["居間", "詳細"], [])]
        for words, expected in cases:
            with self.subTest(words=words):
                result = self.find(*words, "--json")
                self.assertEqual([m["name"] for m in json.loads(result.stdout)["matches"]], expected)
                self.assertEqual(result.returncode, 0 if expected else 1)

    def test_text_report_names_what_matched(self):
        result = self.find("1階", "居間")
        lines = result.stdout.splitlines()
        self.assertEqual(lines[0], os.path.join(self.folder, "plan-a3.jwc"))
        self.assertEqual(lines[1], "  title: １階平面図")
        self.assertEqual(lines[2], "  text at (130, 250): 居間・食堂")

    def test_a_folder_that_cannot_be_read_and_missing_words(self):
        result = run("find", os.path.join(self.folder, "missing"), "x")
        self.assertEqual(result.returncode, 2)
        self.assertIn("no folder that can be read", result.stderr)
        self.assertEqual(run("find", self.folder).returncode, 2)
        self.assertEqual(run("find", self.folder, "\u3000").returncode, 2)


if __name__ == "__main__":
    unittest.main()
