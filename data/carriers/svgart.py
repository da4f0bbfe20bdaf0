"""Small SVG helpers shared by the scripts that draw pelzo's pictures."""

import math
import os
import sys

OUTLINE = "#2b2b3a"

# The carriers' shared palette: one family of colours.
LINE = 3
RED, RED_DARK, RED_LIGHT = "#e8505b", "#c23b47", "#f58a92"
ORANGE, ORANGE_DARK = "#f6a03c", "#d9822a"
YELLOW, YELLOW_LIGHT = "#ffd34e", "#ffe88f"
BLUE, BLUE_DARK, BLUE_LIGHT = "#3d8bd9", "#2c6db3", "#7fb6ec"
GLASS, GLASS_LIGHT = "#cdeefc", "#f4fcff"
GREY, GREY_DARK, GREY_LIGHT = "#7b7f93", "#5a5e70", "#a9adbf"
SKIN, SKIN_DARK, CHEEK = "#f5c9a0", "#e0a97c", "#f59a8c"
WHITE = "#ffffff"


def f(v):
    """A number for SVG, without needless decimals."""
    return ("%.2f" % v).rstrip("0").rstrip(".")


def svg(width, height, body, comment):
    """A whole SVG file whose user units are the picture's pixels."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "  <!-- %s -->\n%s</svg>\n" % (width, height, width, height, comment, body))


def style(fill, stroke=OUTLINE, width=LINE, extra=""):
    s = 'fill="%s"' % fill
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(width))
    return s + extra


def ellipse(cx, cy, rx, ry, st):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>\n' % (f(cx), f(cy), f(rx), f(ry), st)


def circle(cx, cy, r, st):
    return '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(cx), f(cy), f(r), st)


def rect(x, y, w, h, r, st):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>\n' % (f(x), f(y), f(w), f(h), f(r), st)


def path(d, st):
    return '<path d="%s" %s/>\n' % (d, st)


def star(cx, cy, r, fill=YELLOW, rotate=0.0):
    points = []
    for i in range(10):
        a = math.radians(rotate - 90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.48
        points.append("%s,%s" % (f(cx + rr * math.cos(a)), f(cy + rr * math.sin(a))))
    return '<polygon points="%s" %s/>\n' % (" ".join(points), style(fill, width=2))


def spiral(cx, cy, r, turns=1.6, colour=BLUE_DARK, width=2.5):
    """A dizzy spiral, the cartoon sign of a bump on the head."""
    d = []
    steps = 40
    for i in range(steps + 1):
        t = i / steps
        a = t * turns * 2 * math.pi
        rr = r * (0.15 + 0.85 * t)
        d.append(("M" if i == 0 else "L") + "%s %s" % (f(cx + rr * math.cos(a)), f(cy + rr * 0.6 * math.sin(a))))
    return path(" ".join(d), 'fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"' % (colour, f(width)))


def puff(cx, cy, r, fill="#e4e6ee", width=2):
    """A soft cartoon cloud of smoke: grey, round, harmless."""
    out = ""
    for dx, dy, k in ((-0.6, 0.15, 0.7), (0.6, 0.15, 0.7), (0, -0.2, 0.85)):
        out += circle(cx + dx * r, cy + dy * r, r * k, style(fill, width=width))
    out += circle(cx - 0.1 * r, cy + 0.05 * r, r * 0.55, 'fill="%s"' % fill)
    return out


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
