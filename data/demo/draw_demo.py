#!/usr/bin/env python3
"""Draws the demonstration film's pictures as SVG files.

    draw_demo.py OUTPUT_FOLDER

The film shows, on a plain grey screen, what the child will do:
  grow_0..2.svg   150 x 150  magnet film: a plant growing, in that order
                             (picture 0 is the first in the right order)
  shape_0..5.svg   90 x 90   little-man film: six friendly shapes to carry
  place_0..5.svg   90 x 90   little-man film: the matching place of each shape,
                             as wide as its shape
  odd_0..3.svg    100 x 100  wizard film: 0 is the odd one (a toy car),
                             1 to 3 belong together (apples); all one width

The magnet and wizard pictures are whole cards with no transparent part and
no black pixel, so they look the same whether the game keys them by pixel
value 0 or not at all. The little-man pictures are keyed by a corner.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "carriers"))
from svgart import OUTLINE, f, svg as svg_file, write_pictures  # noqa: E402

CARD, CARD_EDGE = "#fff8e7", "#e9dcc0"


def svg(size, body, comment):
    return svg_file(size[0], size[1], body, comment)


def st(fill, width=3, extra=""):
    return ('fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s'
            % (fill, OUTLINE, f(width), extra))


def card(size, body):
    """A cream card filling the whole picture, with a soft inner edge."""
    w, h = size
    out = '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>\n' % (w, h, CARD)
    out += '<rect x="4" y="4" width="%d" height="%d" rx="14" fill="none" stroke="%s" stroke-width="4"/>\n' % (
        w - 8, h - 8, CARD_EDGE)
    return out + body


def face(cx, cy, k=1.0):
    """Two eyes and a smile: every shape of the film is a little friend."""
    out = '<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (f(cx - 8 * k), f(cy - 3 * k), f(3 * k), OUTLINE)
    out += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (f(cx + 8 * k), f(cy - 3 * k), f(3 * k), OUTLINE)
    out += '<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>\n' % (
        f(cx - 7 * k), f(cy + 5 * k), f(cx), f(cy + 12 * k), f(cx + 7 * k), f(cy + 5 * k), OUTLINE, f(3 * k))
    return out


# --- magnet film: a plant growing ---------------------------------------------

def pot():
    out = '<path d="M48 112 L102 112 L96 140 L54 140 Z" %s/>\n' % st("#a8744f")
    out += '<rect x="43" y="104" width="64" height="12" rx="5" %s/>\n' % st("#c48a5e")
    return out


def leaf(x, y, angle, length):
    return ('<g transform="translate(%s %s) rotate(%s)"><path d="M0 0 Q%s %s %s 0 Q%s %s 0 0 Z" %s/></g>\n'
            % (f(x), f(y), f(angle), f(length / 2), f(-length / 3), f(length), f(length / 2), f(length / 3),
               st("#7cc96b", 2.5)))


def grow(n):
    out = ""
    stem_top = [92, 60, 36][n]
    out += '<path d="M75 106 L75 %s" stroke="%s" stroke-width="8" stroke-linecap="round"/>\n' % (stem_top, OUTLINE)
    out += '<path d="M75 106 L75 %s" stroke="#4fa34a" stroke-width="4" stroke-linecap="round"/>\n' % stem_top
    if n == 0:
        out += leaf(75, 94, -150, 18) + leaf(75, 94, -30, 18)
    if n >= 1:
        out += leaf(75, 90, -160, 28) + leaf(75, 84, -20, 28)
    if n == 1:
        out += '<ellipse cx="75" cy="54" rx="9" ry="12" %s/>\n' % st("#f28a92")
        out += leaf(75, 64, -130, 14) + leaf(75, 64, -50, 14)
    if n == 2:
        out += leaf(75, 66, -150, 24) + leaf(75, 62, -30, 24)
        for i in range(6):
            a = math.radians(i * 60)
            out += '<circle cx="%s" cy="%s" r="13" %s/>\n' % (f(75 + 17 * math.cos(a)), f(34 + 17 * math.sin(a)), st("#e8505b"))
        out += '<circle cx="75" cy="34" r="14" %s/>\n' % st("#ffd34e")
        out += face(75, 35, 0.7)
    return card((150, 150), out + pot())


# --- little-man film: shapes and their places --------------------------------

SHAPES = [
    ("circle", "#e8505b", "#f5b5ba"),
    ("square", "#3d8bd9", "#b3d2f1"),
    ("triangle", "#7cc96b", "#cdebc4"),
    ("star", "#ffd34e", "#fff0b8"),
    ("heart", "#8e6bbf", "#d7c9ea"),
    ("diamond", "#f6a03c", "#fbd9ae"),
]


def outline_of(kind):
    """The path of a shape in a 90 x 90 picture, with room for the outline."""
    if kind == "circle":
        return "M45 8 A37 37 0 1 1 44.9 8 Z"
    if kind == "square":
        return "M18 10 L72 10 Q80 10 80 18 L80 72 Q80 80 72 80 L18 80 Q10 80 10 72 L10 18 Q10 10 18 10 Z"
    if kind == "triangle":
        return "M45 8 Q49 8 52 13 L83 72 Q85 80 77 80 L13 80 Q5 80 7 72 L38 13 Q41 8 45 8 Z"
    if kind == "star":
        pts = []
        for i in range(10):
            a = math.radians(-90 + i * 36)
            r = 40 if i % 2 == 0 else 18
            pts.append("%s %s" % (f(45 + r * math.cos(a)), f(48 + r * math.sin(a))))
        return "M" + " L".join(pts) + " Z"
    if kind == "heart":
        return "M45 80 C20 62 6 48 8 30 C10 12 34 8 45 26 C56 8 80 12 82 30 C84 48 70 62 45 80 Z"
    return "M45 6 L82 45 L45 84 L8 45 Z"


def shape(n):
    kind, colour, _ = SHAPES[n]
    out = '<path d="%s" %s/>\n' % (outline_of(kind), st(colour))
    out += face(45, 46 if kind != "triangle" else 56)
    return svg((90, 90), out, "A %s to carry." % kind)


def place(n):
    kind, _, pale = SHAPES[n]
    out = '<path d="%s" %s/>\n' % (outline_of(kind), st(pale, 3, ' stroke-dasharray="9 6"'))
    return svg((90, 90), out, "The place of the %s." % kind)


# --- wizard film: three apples and a car --------------------------------------

def apple(colour, light):
    out = '<path d="M50 32 C34 22 18 30 20 52 C22 74 38 86 50 80 C62 86 78 74 80 52 C82 30 66 22 50 32 Z" %s/>\n' % st(colour)
    out += '<ellipse cx="36" cy="46" rx="6" ry="9" fill="%s"/>\n' % light
    out += '<path d="M50 32 Q50 22 55 16" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n' % OUTLINE
    out += '<path d="M54 24 Q66 14 72 22 Q62 30 54 24 Z" %s/>\n' % st("#7cc96b", 2.5)
    return out


def toy_car():
    out = '<path d="M18 66 L18 52 Q18 46 26 44 L34 42 L42 28 Q44 24 50 24 L64 24 Q70 24 72 30 L76 42 L80 44 Q86 46 86 54 L86 66 Z" %s/>\n' % st("#3d8bd9")
    out += '<path d="M46 30 L56 30 L56 42 L40 42 Z" %s/>\n' % st("#cdeefc", 2.5)
    out += '<path d="M60 30 L68 30 L72 42 L60 42 Z" %s/>\n' % st("#cdeefc", 2.5)
    out += '<circle cx="32" cy="68" r="10" %s/>\n' % st("#5a5e70")
    out += '<circle cx="72" cy="68" r="10" %s/>\n' % st("#5a5e70")
    out += '<circle cx="32" cy="68" r="3.5" fill="#a9adbf"/>\n<circle cx="72" cy="68" r="3.5" fill="#a9adbf"/>\n'
    out += '<circle cx="84" cy="52" r="3" fill="#ffd34e"/>\n'
    return out


def odd(n):
    if n == 0:
        body = toy_car()
    else:
        body = apple(*[("#e8505b", "#f58a92"), ("#7cc96b", "#b8e6a4"), ("#ffd34e", "#fff0b8")][n - 1])
    return svg((100, 100), card((100, 100), body), "Wizard film, picture %d." % n)


def all_pictures():
    pictures = {}
    for n in range(3):
        pictures["grow_%d.svg" % n] = svg((150, 150), grow(n), "Magnet film, picture %d of a growing plant." % n)
    for n in range(6):
        pictures["shape_%d.svg" % n] = shape(n)
        pictures["place_%d.svg" % n] = place(n)
    for n in range(4):
        pictures["odd_%d.svg" % n] = odd(n)
    return pictures


if __name__ == "__main__":
    sys.exit(write_pictures(all_pictures))
