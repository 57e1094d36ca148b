"""Golden checks of every picture tarvo-cli makes of the sample drawings: the
PNG, SVG and PDF of render in each mode, and the PDF of print. Each is held
against the checksum recorded in golden-renders.txt, so that a change of
structure or speed that alters one pixel, or one byte of an SVG, shows here,
naming the drawing and the output. A PNG counts by its decoded pixels, an SVG
by its bytes, a PDF (whose bytes may change without its pages changing) by the
pixels of each page as pdftocairo rasterises it at a fixed resolution. The
raster surface of several bands, on which the desktop view draws, must give
exactly the pixels of tarvo-cli's single surface in every mode.

After an intended change, record the new checksums with

    TARVO_UPDATE_GOLDEN=1 ctest --test-dir build -R cli_golden_tests

and commit golden-renders.txt with the change."""
import concurrent.futures
import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

CLI = os.environ.get("TARVO_CLI", "tarvo-cli")
RENDER_BANDS = os.environ.get("TARVO_RENDER_BANDS", "tarvo-render-bands")
SAMPLES = os.environ.get("TARVO_SAMPLES", "samples")
GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden-renders.txt")
UPDATE_COMMAND = "TARVO_UPDATE_GOLDEN=1 ctest --test-dir build -R cli_golden_tests"

DRAWINGS = ("plan-a3.jwc", "detail-a4-extended.jwc", "door-symbol.jwk", "plan-a3.tvo")
MODES = ("screen", "print", "metafile")
WINDOW = ("--width", "800", "--height", "566")  # the client area of screen mode
PDF_DPI = 150
# Band counts as the desktop view may take them (two to four), one of which
# does not divide the rows evenly. A band has at least 64 rows, so a small
# picture is checked with the counts it can take (the symbol's sheet, 113
# rows high, with none).
BANDS = (2, 3, 4)
ROWS_PER_BAND = 64
# Each drawing is printed with the default options; the plan also magnified
# over two sheets, which the sheets' offsets decide.
PRINT_OPTIONS = {"plan-a3.jwc": ((), ("--sheets", "2x1", "--zoom", "150"))}
# The faces the drawings' MS faces are drawn with; a missing one changes every text.
FONTS = ("IPAMincho", "IPAPMincho", "IPAGothic", "IPAPGothic")


def environment(home):
    """The same surroundings for every run, whoever runs it: no display (Qt's
    offscreen platform), no user fonts or font settings, no settings of
    tarvo's, one locale."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("QT_", "FONTCONFIG_", "XDG_", "LC_")) and k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
               QT_QPA_PLATFORM="offscreen", LANG="C.UTF-8")
    return env


def png_rows(path):
    """The height of a PNG, from its header."""
    with open(path, "rb") as f:
        return struct.unpack(">I", f.read(24)[20:24])[0]


def pdftocairo_version():
    result = subprocess.run(["pdftocairo", "-v"], capture_output=True, text=True)
    found = re.search(r"pdftocairo version (\S+)", result.stderr + result.stdout)
    return found.group(1) if found else "unknown"


class Output:
    """One output of one drawing: the tarvo-cli command that makes it (the
    file's path follows), its kind (png, svg or pdf), and what it is called in
    the checksum file (key) and in messages (describe)."""

    def __init__(self, drawing, name, title, command, kind):
        self.drawing, self.name, self.title, self.command, self.kind = drawing, name, title, command, kind
        self.key = "%s %s" % (drawing, name)  # a PDF's pages add " page N"

    @property
    def file_name(self):
        return re.sub(r"[^\w.-]+", "_", self.key) + "." + self.kind

    def describe(self, page=None):
        where = " page %d (rasterised at %d dpi)" % (page, PDF_DPI) if page else ""
        return "%s: %s%s" % (self.drawing, self.title, where)


def outputs():
    """The table of cases: every output of every sample drawing."""
    table = []
    for drawing in DRAWINGS:
        source = os.path.join(SAMPLES, drawing)
        for mode in MODES:
            render = ["render", source, "--mode", mode, *WINDOW, "-o"]
            table.append(Output(drawing, mode, "the PNG of render --mode %s" % mode, render, "png"))
            table.append(Output(drawing, "svg " + mode, "the SVG of render --mode %s" % mode, render, "svg"))
            table.append(Output(drawing, "pdf " + mode, "the PDF of render --mode %s" % mode, render, "pdf"))
        for options in PRINT_OPTIONS.get(drawing, ((),)):
            table.append(Output(drawing, " ".join(("printed",) + options), "the PDF of " + " ".join(("print",) + options),
                                ["print", source, *options, "-o"], "pdf"))
    return table


class Producer:
    """Makes the outputs in a folder of its own and works out their checksums."""

    def __init__(self, folder):
        self.folder = folder
        self.env = environment(os.path.join(folder, "home"))
        os.makedirs(self.env["XDG_CONFIG_HOME"])
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)

    def run(self, *args):
        result = subprocess.run(list(args), capture_output=True, env=self.env, timeout=120)
        if result.returncode != 0:
            raise AssertionError("%s failed (%d): %s" % (" ".join(args), result.returncode,
                                                          result.stderr.decode(errors="replace")))
        return result.stdout

    def missing_fonts(self):
        """The faces of FONTS that fontconfig does not find, as what it finds instead."""
        missing = []
        for family in FONTS:
            found = self.run("fc-match", "-f", "%{family}", family).decode()
            if family not in found.split(","):
                missing.append("%s (fc-match gives %s)" % (family, found or "nothing"))
        return missing

    def pixels(self, png):
        """The checksum of a PNG's decoded pixels, so that only what is drawn counts."""
        return hashlib.sha256(self.run("convert", png, "-depth", "8", "rgb:-")).hexdigest()

    def pages(self, pdf):
        """The checksums of a PDF's pages rasterised, by page number."""
        prefix = pdf[:-len(".pdf")] + "-page"
        self.run("pdftocairo", "-png", "-r", str(PDF_DPI), pdf, prefix)
        folder, stem = os.path.split(prefix)
        numbered = {int(m.group(1)): os.path.join(folder, name) for name in os.listdir(folder)
                    for m in [re.fullmatch(re.escape(stem) + r"-(\d+)\.png", name)] if m}
        if not numbered:
            raise AssertionError(pdf + ": pdftocairo made no pages")
        return {n: self.pixels(path) for n, path in sorted(numbered.items())}

    def checksums(self, output):
        """{key: checksum}, with a key a page for a PDF, and the output's file."""
        path = os.path.join(self.folder, output.file_name)
        self.run(CLI, *output.command, path)
        if output.kind == "png":
            return {output.key: self.pixels(path)}, path
        if output.kind == "svg":
            with open(path, "rb") as f:
                return {output.key: hashlib.sha256(f.read()).hexdigest()}, path
        return {"%s page %d" % (output.key, n): value for n, value in self.pages(path).items()}, path

    def in_bands(self, drawing, mode, bands):
        path = os.path.join(self.folder, "%s.%s.%d-bands.png" % (drawing, mode, bands))
        self.run(RENDER_BANDS, str(bands), os.path.join(SAMPLES, drawing), path, mode, WINDOW[1], WINDOW[3])
        return self.pixels(path), path


def read_golden():
    """The recorded checksums, and the pdftocairo version they were taken with."""
    recorded, version = {}, None
    with open(GOLDEN) as f:
        for line in f.read().splitlines():
            if line.startswith("#"):
                found = re.search(r"pdftocairo (\S+)", line)
                version = found.group(1) if found else version
            elif line:
                key, value = line.rsplit(" ", 1)
                recorded[key] = value
    return recorded, version


def write_golden(sums, version):
    lines = ["# The checksums of tarvo-cli's pictures of the samples (golden_test.py);",
             "# the PDF pages rasterised by pdftocairo %s" % version]
    lines += ["%s %s" % (key, value) for key, value in sorted(sums.items())]
    with open(GOLDEN, "w") as f:
        f.write("\n".join(lines) + "\n")


def parallel(function, items):
    """function over the items on a few processes at a time, in order."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        return list(pool.map(function, items))


class GoldenOutputTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="tarvo-golden-")
        cls.keep = False
        cls.producer = Producer(cls.folder)
        missing = cls.producer.missing_fonts()
        if missing:
            shutil.rmtree(cls.folder)
            raise AssertionError("the pictures were recorded with the IPA fonts, and these are missing: %s; "
                                 "scripts/install-deps installs them" % ", ".join(missing))
        cls.table = outputs()
        cls.made = parallel(cls.producer.checksums, cls.table)

    @classmethod
    def tearDownClass(cls):
        if not cls.keep:
            shutil.rmtree(cls.folder)

    def fail_keeping(self, message):
        type(self).keep = True
        self.fail(message + "\nThe pictures made are kept in %s." % self.folder)

    def changes(self, recorded, with_pdf):
        """What differs from the recorded checksums, an output's page a line."""
        changes = []
        for output, (made, path) in zip(self.table, self.made):
            if output.kind == "pdf" and not with_pdf:
                continue
            ours = {k for k in recorded if k == output.key or k.startswith(output.key + " page ")}
            for key in sorted(set(made) | ours):
                page = int(key.rsplit(" ", 1)[1]) if output.kind == "pdf" else None
                if key not in made:
                    changes.append("%s is no longer made (%s)" % (output.describe(page), path))
                elif key not in recorded:
                    changes.append("%s has no recorded checksum (%s)" % (output.describe(page), path))
                elif recorded[key] != made[key]:
                    changes.append("%s differs from the recorded one (%s)" % (output.describe(page), path))
        return changes

    def test_every_output_is_as_recorded(self):
        recorded, recorded_version = read_golden()
        version = pdftocairo_version()
        if os.environ.get("TARVO_UPDATE_GOLDEN"):
            changes = self.changes(recorded, True)
            write_golden({key: value for made, _ in self.made for key, value in made.items()}, version)
            print("\ntests/cli/golden-renders.txt recorded anew" +
                  (":\n  " + "\n  ".join(changes) if changes else ", as it was"), file=sys.stderr)
            return
        # pdftocairo of another poppler rasterises differently: the PDF pages
        # cannot be compared then, the rest can.
        pdf_comparable = version == recorded_version
        changes = self.changes(recorded, pdf_comparable)
        if changes:
            self.fail_keeping("outputs differ from tests/cli/golden-renders.txt:\n  " + "\n  ".join(changes) +
                              "\nIf the change is intended, record it with: " + UPDATE_COMMAND)
        if not pdf_comparable:
            self.skipTest("the PDF pages were recorded with pdftocairo %s and this is %s, which rasterises "
                          "differently; the PNG and SVG outputs were checked" % (recorded_version, version))

    def test_bands_give_the_pixels_of_one_surface(self):
        one, cases = {}, []
        for output, (made, path) in zip(self.table, self.made):
            if output.kind == "png":
                one[(output.drawing, output.name)] = made[output.key]
                cases += [(output.drawing, output.name, bands) for bands in BANDS
                          if bands * ROWS_PER_BAND <= png_rows(path)]
        differ = []
        for (drawing, mode, bands), (value, path) in zip(cases, parallel(lambda c: self.producer.in_bands(*c),
                                                                         cases)):
            if value != one[(drawing, mode)]:
                differ.append("%s: the %s picture drawn in %d bands differs from one surface's (%s)" %
                              (drawing, mode, bands, path))
        if differ:
            self.fail_keeping("the surface of several bands does not draw as one surface:\n  " + "\n  ".join(differ))


if __name__ == "__main__":
    # Exit status 77 tells CTest that checks were left out, none failed.
    result = unittest.main(exit=False, verbosity=2).result
    sys.exit(1 if not result.wasSuccessful() else 77 if result.skipped else 0)
