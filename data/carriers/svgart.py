"""Small SVG helpers shared by the scripts that draw pelzo's pictures."""

import os
import sys

OUTLINE = "#2b2b3a"


def f(v):
    """A number for SVG, without needless decimals."""
    return ("%.2f" % v).rstrip("0").rstrip(".")


def svg(width, height, body, comment):
    """A whole SVG file whose user units are the picture's pixels."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "  <!-- %s -->\n%s</svg>\n" % (width, height, width, height, comment, body))


def write_pictures(make_pictures):
    """The scripts' entry: writes {file name: SVG text} into the folder named
    by the only argument; returns the exit status."""
    if len(sys.argv) != 2:
        print("usage: %s OUTPUT_FOLDER" % sys.argv[0], file=sys.stderr)
        return 2
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, text in make_pictures().items():
        with open(os.path.join(out, name), "w", encoding="utf-8") as file:
            file.write(text)
    return 0
