"""Tests of tarvo-cli print: the printed pages measured in millimetres on the
PDF's own coordinates (through pdftocairo -svg), sheets that meet at their
edges, pages and copies in order, the options' errors, and the same on a
CUPS queue of the tests' own (skipped, with the reason, where cupsd cannot
run)."""
import math
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest

import olefile

from cli_test import MAKE_SAMPLES, SAMPLES, run
from pdf_measure import TOLERANCE_MM, find_segment, page_count, page_segments
from private_cups import PLAIN_QUEUE, QUEUE, CupsUnavailable, PrivateCups

UNITS_PER_MM = 518 / 420  # an A3 drawing
FRAME = (0, 368, 518, 0)  # xmin, ymax, xmax, ymin

# The lines of tarvo-make-samples --print-target, in drawing units.
SHORT_HORIZONTAL = ((50, 100), (250, 100))
SHORT_VERTICAL = ((300, 50), (300, 250))
ACROSS = ((20, 184), (498, 184))
DOWN = ((130, 10), (130, 358))
DIAGONAL = ((30, 30), (488, 338))
NORTH_MARK = ((400, 300), (480, 300))  # group 1
SOUTH_MARK = ((400, 60), (480, 60))    # group 2
MAIN_LINES = (SHORT_HORIZONTAL, SHORT_VERTICAL, ACROSS, DOWN, DIAGONAL)


class Layout:
    """Where a drawing point lands: the print window of the frame range, all
    sheets of sheet_w x sheet_h mm at zoom, centred on the frame."""

    def __init__(self, sheet_w, sheet_h, zoom, across=1, down=1):
        self.w, self.h, self.zoom = sheet_w, sheet_h, zoom
        cx, cy = (FRAME[0] + FRAME[2]) / 2, (FRAME[1] + FRAME[3]) / 2
        self.xmin = cx - sheet_w * UNITS_PER_MM / zoom * across / 2
        self.ymax = cy + sheet_h * UNITS_PER_MM / zoom * down / 2

    def on_paper(self, point):
        """Millimetres from the upper left corner of all sheets together."""
        x, y = point
        return ((x - self.xmin) / UNITS_PER_MM * self.zoom, (self.ymax - y) / UNITS_PER_MM * self.zoom)

    def line(self, line):
        return (self.on_paper(line[0]), self.on_paper(line[1]))


class PrintTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="tarvo-print-")
        cls.target = os.path.join(cls.tmp, "target.jwc")
        subprocess.run([MAKE_SAMPLES, "--print-target", cls.target], check=True, capture_output=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def print_pdf(self, *args, files=None):
        out = os.path.join(self.tmp, "out.pdf")
        if os.path.exists(out):
            os.remove(out)
        result = run("print", *(files or [self.target]), "-o", out, *args)
        self.assertEqual(result.returncode, 0, result.stderr)
        return out

    def test_lines_print_their_millimetres_at_their_places(self):
        for precision in ("0.1mm", "1440dpi"):
            for zoom in (100, 150):
                with self.subTest(precision=precision, zoom=zoom):
                    pdf = self.print_pdf("--range", "frame", "--zoom", str(zoom), "--precision", precision,
                                         "--paper", "A3", "--orientation", "landscape")
                    segments = page_segments(pdf, 1)
                    layout = Layout(420, 297, zoom / 100)
                    for line in MAIN_LINES:
                        expected = layout.line(line)
                        if not all(0 <= p[0] <= 420 and 0 <= p[1] <= 297 for p in expected):
                            continue  # runs off the sheet at 150 %
                        found = find_segment(segments, expected)
                        self.assertIsNotNone(found, (line, expected))
                        length = math.dist(*line) / UNITS_PER_MM * zoom / 100
                        self.assertAlmostEqual(math.dist(*found), length, delta=TOLERANCE_MM)

    def test_two_by_three_sheets_meet_exactly_at_their_edges(self):
        pdf = self.print_pdf("--range", "frame", "--zoom", "200", "--sheets", "2x3", "--paper", "A3",
                             "--orientation", "landscape")
        self.assertEqual(page_count(pdf), 6)
        layout = Layout(420, 297, 2, 2, 3)
        # Every piece, moved to where its sheet lies among all sheets.
        pieces = []
        for n in range(1, 7):
            column, row = (n - 1) % 2, (n - 1) // 2
            for a, b in page_segments(pdf, n):
                pieces.append(((a[0] + column * 420, a[1] + row * 297), (b[0] + column * 420, b[1] + row * 297)))
        for line in (ACROSS, DOWN, DIAGONAL):
            start, end = layout.line(line)
            direction = ((end[0] - start[0]) / math.dist(start, end), (end[1] - start[1]) / math.dist(start, end))
            on_line = [p for p in pieces if all(
                abs((q[0] - start[0]) * direction[1] - (q[1] - start[1]) * direction[0]) < 0.2 for q in p)]
            # Each piece as the distances of its ends along the line, in order.
            spans = sorted(sorted(((q[0] - start[0]) * direction[0] + (q[1] - start[1]) * direction[1])
                                  for q in p) for p in on_line)
            self.assertGreaterEqual(len(spans), 2, line)
            self.assertAlmostEqual(spans[0][0], 0, delta=TOLERANCE_MM)
            self.assertAlmostEqual(spans[-1][1], math.dist(start, end), delta=TOLERANCE_MM)
            for before, after in zip(spans, spans[1:]):
                self.assertAlmostEqual(before[1], after[0], delta=TOLERANCE_MM, msg=line)
                meet = (start[0] + direction[0] * before[1], start[1] + direction[1] * before[1])
                on_edge = min(abs(meet[0] - 420), abs(meet[1] - 297), abs(meet[1] - 594))
                self.assertLess(on_edge, TOLERANCE_MM, (line, meet))

    def test_the_wizard_pages_print_one_after_another(self):
        pdf = self.print_pdf("--range", "frame", "--zoom", "100", "--pages", "wizard-groups")
        self.assertEqual(page_count(pdf), 16)  # one page per group after the base page
        layout = Layout(420, 297, 1)
        ground, north, south = (page_segments(pdf, n) for n in (1, 2, 3))
        self.assertIsNotNone(find_segment(ground, layout.line(SHORT_HORIZONTAL)))
        self.assertIsNone(find_segment(ground, layout.line(NORTH_MARK)))
        self.assertEqual(len(north), 1)
        self.assertIsNotNone(find_segment(north, layout.line(NORTH_MARK)))
        self.assertEqual(len(south), 1)
        self.assertIsNotNone(find_segment(south, layout.line(SOUTH_MARK)))
        self.assertEqual(page_segments(pdf, 4), [])

    def test_copies_of_several_drawings_are_collated(self):
        plan = os.path.join(SAMPLES, "plan-a3.jwc")
        pdf = self.print_pdf("--range", "frame", "--zoom", "100", "--copies", "2",
                             files=[self.target, plan, self.target])
        self.assertEqual(page_count(pdf), 6)
        layout = Layout(420, 297, 1)
        is_target = [find_segment(page_segments(pdf, n), layout.line(DIAGONAL)) is not None for n in range(1, 7)]
        self.assertEqual(is_target, [True, False, True, True, False, True])

    def test_active_settings_give_every_drawing_the_first_ones_settings(self):
        # A container of the same drawing that keeps 200 % as its own magnification.
        container = os.path.join(self.tmp, "zoomed.tvo")
        self.assertEqual(run("save-tvo", self.target, container).returncode, 0)
        ole = olefile.OleFileIO(container, write_mode=True)
        contents = ole.openstream("Contents").read()
        stored = struct.pack("<d", 0.7)
        self.assertEqual(contents.count(stored), 1)
        ole.write_stream("Contents", contents.replace(stored, struct.pack("<d", 2.0)))
        ole.close()
        files = [self.target, container]
        own = self.print_pdf("--range", "frame", files=files)
        short = math.dist(*SHORT_HORIZONTAL) / UNITS_PER_MM
        self.assertIsNotNone(find_segment(page_segments(own, 1), Layout(420, 297, 0.7).line(SHORT_HORIZONTAL)))
        # At 200 % the line across the frame runs over the whole sheet.
        self.assertTrue(any(abs(math.dist(*s) - 420) <= TOLERANCE_MM for s in page_segments(own, 2)))
        shared = self.print_pdf("--range", "frame", "--active-settings", files=files)
        self.assertEqual(page_segments(shared, 2), page_segments(shared, 1))
        self.assertTrue(any(abs(math.dist(*s) - short * 0.7) <= TOLERANCE_MM for s in page_segments(shared, 2)))

    def test_a_file_that_does_not_load_is_named_and_skipped(self):
        out = os.path.join(self.tmp, "partial.pdf")
        missing = os.path.join(self.tmp, "missing.jwc")
        result = run("print", missing, self.target, "-o", out)
        self.assertEqual(result.returncode, 1)
        self.assertIn(missing + ": skipped", result.stderr)
        self.assertEqual(page_count(out), 1)

    def test_bad_values_exit_2_with_a_clear_message(self):
        out = os.path.join(self.tmp, "bad.pdf")
        cases = [
            (["--zoom", "0"], "--zoom takes"), (["--zoom", "2001"], "--zoom takes"), (["--zoom", "x"], "--zoom"),
            (["--sheets", "17x1"], "--sheets takes"), (["--sheets", "2"], "--sheets"),
            (["--range", "all"], "--range is"), (["--precision", "600dpi"], "--precision is"),
            (["--paper", "B4"], "--paper is"), (["--orientation", "up"], "--orientation is"),
            (["--pages", "wizard"], "--pages is"), (["--copies", "0"], "--copies takes"),
            (["--copies", "100001"], "--copies takes"), (["--bogus"], "unknown option --bogus"),
            (["--zoom"], "--zoom needs a value"), (["--printer", QUEUE], "either -o OUT.pdf or --printer"),
        ]
        for extra, message in cases:
            with self.subTest(extra=extra):
                result = run("print", self.target, "-o", out, *extra)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(message, result.stderr)
        self.assertIn("needs at least one FILE", run("print", "-o", out).stderr)
        self.assertIn("must be a .pdf", run("print", self.target, "-o", out + ".png").stderr)
        # A drawing is known by its content, whatever its name.
        named_pdf = os.path.join(self.tmp, "drawing.pdf")
        shutil.copy(self.target, named_pdf)
        onto_input = run("print", named_pdf, "-o", named_pdf)
        self.assertEqual(onto_input.returncode, 2)
        self.assertIn("it is an input file", onto_input.stderr)
        with open(named_pdf, "rb") as f, open(self.target, "rb") as g:
            self.assertEqual(f.read(), g.read())
        self.assertFalse(os.path.exists(out))

    def test_an_output_that_cannot_be_written_is_reported_and_leaves_nothing(self):
        folder = os.path.join(self.tmp, "kept")
        os.makedirs(folder, exist_ok=True)
        out = os.path.join(folder, "old.pdf")
        with open(out, "wb") as f:
            f.write(b"old")
        result = run("print", self.target, "-o", os.path.join(folder, "no", "such", "folder.pdf"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("the PDF was not written: its folder does not exist", result.stderr)
        with open(out, "rb") as f:
            self.assertEqual(f.read(), b"old")
        self.assertEqual(os.listdir(folder), ["old.pdf"])


class CupsPrintTest(unittest.TestCase):
    """The same drawing on a real print queue: cups-pdf behind a cupsd of the
    test's own."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="tarvo-cups-")
        os.chmod(cls.tmp, 0o755)  # the queue's filters run as lp
        cls.target = os.path.join(cls.tmp, "target.jwc")
        subprocess.run([MAKE_SAMPLES, "--print-target", cls.target], check=True, capture_output=True)
        cls.cups = PrivateCups(os.path.join(cls.tmp, "cups"))
        try:
            cls.cups.start()
            cls.unavailable = None
        except CupsUnavailable as e:
            cls.unavailable = str(e)

    @classmethod
    def tearDownClass(cls):
        cls.cups.stop()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def setUp(self):
        if self.unavailable:
            self.skipTest("no private cupsd: " + self.unavailable)
        self.cups.reset()

    def print_on_queue(self, *args, queue=QUEUE, status=0):
        env = self.cups.environment()
        result = subprocess.run([os.environ.get("TARVO_CLI", "tarvo-cli"), "print", *args, "--printer", queue],
                                capture_output=True, text=True,
                                env={k: v for k, v in env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")})
        self.assertEqual(result.returncode, status, result.stderr)
        return result

    def test_a_queue_without_a_ppd_prints_on_its_own_paper_and_the_options_go_with_the_job(self):
        # The scheduler alone says that this queue's paper is A3.
        before = len(self.cups.jobs(PLAIN_QUEUE))
        printed = self.print_on_queue(self.target, "--range", "frame", "--zoom", "50", queue=PLAIN_QUEUE)
        jobs = self.cups.wait_for_jobs(PLAIN_QUEUE, before + 1)
        self.assertEqual(len(jobs), before + 1)
        self.assertIn("%s-%d" % (PLAIN_QUEUE, jobs[-1]), printed.stdout)
        attributes = self.cups.job_attributes(jobs[-1])
        self.assertEqual(attributes.get("media"), ["iso_a3_297x420mm"])
        self.assertEqual(attributes.get("orientation-requested"), [3])  # the queue's own: portrait
        self.assertEqual(attributes.get("document-format"), ["application/pdf"])
        document = self.cups.document(jobs[-1])
        info = subprocess.run(["pdfinfo", document], capture_output=True, text=True).stdout
        self.assertRegex(info, r"Page size:\s+841.89 x 1190.55 pts")
        # Its printable area is the whole paper: the lines land where an A3
        # portrait sheet at 50 % puts them.
        segments = page_segments(document, 1)
        layout = Layout(297, 420, 0.5)
        for line in MAIN_LINES:
            self.assertIsNotNone(find_segment(segments, layout.line(line)), line)

    def test_the_orientation_and_paper_asked_for_go_with_the_job(self):
        before = len(self.cups.jobs(PLAIN_QUEUE))
        self.print_on_queue(self.target, "--paper", "A4", "--orientation", "landscape", queue=PLAIN_QUEUE)
        job = self.cups.wait_for_jobs(PLAIN_QUEUE, before + 1)[-1]
        attributes = self.cups.job_attributes(job)
        self.assertEqual(attributes.get("media"), ["iso_a4_210x297mm"])
        self.assertEqual(attributes.get("orientation-requested"), [4])
        info = subprocess.run(["pdfinfo", self.cups.document(job)], capture_output=True, text=True).stdout
        self.assertRegex(info, r"Page size:\s+841.89 x 595.276 pts")

    def test_a_queue_that_cannot_take_a_job_says_why_and_gets_none(self):
        env = self.cups.environment()
        for stop, reason in ((["cupsdisable", PLAIN_QUEUE], "the queue is stopped"),
                             (["cupsreject", PLAIN_QUEUE], "the queue does not accept jobs")):
            with self.subTest(reason=reason):
                self.cups.reset()
                before = self.cups.jobs(PLAIN_QUEUE)
                subprocess.run(stop, env=env, check=True, capture_output=True)
                result = self.print_on_queue(self.target, queue=PLAIN_QUEUE, status=1)
                self.assertIn(reason, result.stderr)
                self.assertEqual(self.cups.jobs(PLAIN_QUEUE), before)
        self.cups.reset()
        missing = self.print_on_queue(self.target, queue="no-such-queue", status=2)
        self.assertIn("no-such-queue: there is no such print queue", missing.stderr)

    def test_the_queue_prints_the_same_millimetres(self):
        self.print_on_queue(self.target, "--range", "frame", "--zoom", "50", "--paper", "A4",
                            "--orientation", "portrait")
        pdfs = self.cups.wait_for_pdfs(1)
        self.assertEqual(len(pdfs), 1)
        segments = page_segments(pdfs[0], 1)
        # Where the sheet starts on the page is the queue's own printable
        # area; the lengths and the distances between lines must measure.
        found = {}
        for line in MAIN_LINES:
            length = math.dist(*line) / UNITS_PER_MM * 0.5
            upright = line[0][0] == line[1][0]
            level = line[0][1] == line[1][1]
            match = [s for s in segments if abs(math.dist(*s) - length) <= TOLERANCE_MM and
                     (abs(s[0][0] - s[1][0]) < 0.05) == upright and (abs(s[0][1] - s[1][1]) < 0.05) == level]
            self.assertEqual(len(match), 1, (line, segments))
            found[line] = match[0]
        mm = lambda units: units / UNITS_PER_MM * 0.5
        self.assertAlmostEqual(found[SHORT_VERTICAL][0][0] - found[DOWN][0][0], mm(300 - 130), delta=TOLERANCE_MM)
        self.assertAlmostEqual(found[SHORT_HORIZONTAL][0][1] - found[ACROSS][0][1], mm(184 - 100),
                               delta=TOLERANCE_MM)
        left = min(found[ACROSS][0][0], found[ACROSS][1][0])
        self.assertAlmostEqual(found[DOWN][0][0] - left, mm(130 - 20), delta=TOLERANCE_MM)

    def test_one_job_per_drawing_and_copy_in_order(self):
        plan = os.path.join(SAMPLES, "plan-a3.jwc")
        self.print_on_queue(self.target, plan, "--copies", "2", "--paper", "A4", "--zoom", "10")
        pdfs = self.cups.wait_for_pdfs(4)
        jobs = sorted(pdfs, key=lambda p: int(re.search(r"job_(\d+)", p).group(1)))
        self.assertEqual(["target" in os.path.basename(p) for p in jobs], [True, False, True, False])


def find_length(segments, length, vertical):
    for s in segments:
        upright = abs(s[0][0] - s[1][0]) < 0.05
        if upright == vertical and abs(math.dist(*s) - length) <= TOLERANCE_MM:
            return s
    return None


if __name__ == "__main__":
    unittest.main()
