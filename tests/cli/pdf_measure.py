"""Lines on PDF pages measured in millimetres on the PDF's own coordinates
(through pdftocairo -svg): the straight stroked segments of a page, and the
one of them near where a line is expected. Used by the tests of tarvo-cli
print and, as a program, by the desktop's print tests:
    pdf_measure.py segments PDF PAGE    one segment a line: x1 y1 x2 y2 (mm)
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MM_PER_POINT = 25.4 / 72
TOLERANCE_MM = 0.1


def matrix_of(transform):
    """The affine matrix (a, b, c, d, e, f) of an SVG transform attribute."""
    m = (1, 0, 0, 1, 0, 0)
    for name, args in re.findall(r"(\w+)\(([^)]*)\)", transform or ""):
        v = [float(x) for x in re.split(r"[ ,]+", args.strip())]
        if name == "matrix":
            n = tuple(v)
        elif name == "translate":
            n = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            n = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        else:
            raise ValueError("transform " + name)
        a, b, c, d, e, f = m
        m = (a * n[0] + c * n[1], b * n[0] + d * n[1], a * n[2] + c * n[3], b * n[2] + d * n[3],
             a * n[4] + c * n[5] + e, b * n[4] + d * n[5] + f)
    return m


def page_segments(pdf, page):
    """The straight stroked segments of one page, in millimetres from the
    page's upper left corner, as ((x1, y1), (x2, y2))."""
    with tempfile.TemporaryDirectory() as tmp:
        svg = os.path.join(tmp, "page.svg")
        # The page as it is: pdftocairo would otherwise shrink a page whose
        # size is not a whole number of points (A3 is 1190.551 x 841.89) onto
        # paper of whole points and centre it there.
        subprocess.run(["pdftocairo", "-svg", "-noshrink", "-nocenter", "-f", str(page), "-l", str(page), pdf, svg],
                       check=True, capture_output=True)
        root = ET.parse(svg).getroot()
    segments = []

    def walk(node, parent):
        m = parent
        if node.get("transform"):
            a = matrix_of(node.get("transform"))
            p = parent
            m = (p[0] * a[0] + p[2] * a[1], p[1] * a[0] + p[3] * a[1], p[0] * a[2] + p[2] * a[3],
                 p[1] * a[2] + p[3] * a[3], p[0] * a[4] + p[2] * a[5] + p[4], p[1] * a[4] + p[3] * a[5] + p[5])
        tag = node.tag.split("}")[-1]
        if tag in ("defs", "symbol", "clipPath", "mask"):
            return
        if tag == "path" and "stroke:none" not in (node.get("style") or ""):
            tokens = re.findall(r"[MLCZmlcz]|-?[\d.]+(?:e-?\d+)?", node.get("d") or "")
            point, command, i = None, None, 0
            while i < len(tokens):
                t = tokens[i]
                if t in "MLCZmlcz":
                    command = t
                    i += 1
                    continue
                if command in ("M", "L"):
                    x, y = float(tokens[i]), float(tokens[i + 1])
                    page_point = ((m[0] * x + m[2] * y + m[4]) * MM_PER_POINT,
                                  (m[1] * x + m[3] * y + m[5]) * MM_PER_POINT)
                    if command == "L" and point is not None:
                        segments.append((point, page_point))
                    point = page_point
                    i += 2
                elif command == "C":
                    point = None
                    i += 6
                else:
                    i += 1
        for child in node:
            walk(child, m)

    walk(root, (1, 0, 0, 1, 0, 0))
    return segments


def page_count(pdf):
    out = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", out, re.M).group(1))


def close(p, q, tolerance=TOLERANCE_MM):
    """Within tolerance on each axis: a printed coordinate is a whole number of
    the mapping's units, truncated, so each may be off by one unit (0.1 mm)."""
    return abs(p[0] - q[0]) <= tolerance + 1e-9 and abs(p[1] - q[1]) <= tolerance + 1e-9


def find_segment(segments, expected, tolerance=TOLERANCE_MM):
    """The drawn segment with both ends within tolerance of expected's."""
    a, b = expected
    for s in segments:
        if (close(s[0], a, tolerance) and close(s[1], b, tolerance)) or \
                (close(s[0], b, tolerance) and close(s[1], a, tolerance)):
            return s
    return None


def main(argv):
    if len(argv) != 4 or argv[1] != "segments":
        print("usage: pdf_measure.py segments PDF PAGE", file=sys.stderr)
        return 2
    for (x1, y1), (x2, y2) in page_segments(argv[2], int(argv[3])):
        print("%.4f %.4f %.4f %.4f" % (x1, y1, x2, y2))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
