#!/usr/bin/env python3
"""Draws the magnet carrier's pictures as SVG files.

    draw_magnet.py OUTPUT_FOLDER

Writes, into OUTPUT_FOLDER:
  rail.svg                     30 x 14, one segment of the rail, tiled across the top
  trolley.svg                  80 x 80, the trolley with its driver
  magnet.svg                   108 x 44, the electromagnet on its cable
  fall_0.svg .. fall_8.svg     108 x 56, the magnet falling, from high to low
  lying.svg                    108 x 40, the magnet landed on the ground
  roller_0.svg .. roller_2     30 x 30, the wheels beside the trolley on the rail
  pull.svg                     80 x 40, the magnetic pull while the magnet takes
  scenery.svg                  800 x 600, a workshop yard

The game places these pictures by fixed offsets, so the geometry below is
not free:
  * The rail segments are tiled at (30 k, 10), over the trolley, whose top
    hangs behind the rail at rows 10..23.
  * The rollers are drawn at (x - 30, 0) and (x + 80, 0) beside the trolley
    at x: their hubs at (15, 16) sit on the rail, and the trolley's axle
    reaches its left and right edges at row 16.
  * The cable (10 columns wide) leaves the trolley at its bottom centre; the
    magnet (80 + 28 wide) is drawn 14 columns left of the trolley, so it
    hangs centred under the cable; the object it carries clings to its
    bottom row 44.
  * The falling magnet starts exactly where the hanging one was, 80 rows
    (the trolley's height) lower than the trolley's top plus the cable.
  * The lying magnet is drawn with its top at row 600 - 3 - 40, so it is 40
    rows high and rests on the ground.
  * The pull is drawn under the trolley's columns, 40 rows under the
    magnet's top, over the gap between the magnet and the object.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgart import (BLUE, BLUE_DARK, BLUE_LIGHT, GLASS, GLASS_LIGHT, GREY, GREY_DARK, GREY_LIGHT,  # noqa: E402
                    ORANGE, ORANGE_DARK, OUTLINE, RED, RED_DARK, RED_LIGHT, WHITE, YELLOW, YELLOW_LIGHT,
                    circle, ellipse, f, path, rect, spiral, star, style, svg, write_pictures)

TROLLEY_W, TROLLEY_H = 80, 80
MAGNET_W, MAGNET_H = TROLLEY_W + 28, 44
FALL_H = 56
LYING_H = 40
RAIL_W, RAIL_H = 30, 14
ROLLER = 30
ROLLER_HUB = (15, 16)
FALL_FRAMES = 9
GIRDER, GIRDER_DARK, GIRDER_LIGHT = "#f6a03c", "#d9822a", "#ffc77a"
SKIN, CHEEK = "#e9b48a", "#f59a8c"


def line(d, colour, width, extra=""):
    return path(d, 'fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s'
                % (colour, f(width), extra))


# --- the rail, the trolley and its rollers -----------------------------------

def rail_picture():
    """An orange girder; only its top and bottom edges are outlined, so the
    segments join without seams. Its top row stays empty: the game keys the
    picture by its top-left pixel."""
    out = rect(0, 1, RAIL_W, RAIL_H - 1, 0, 'fill="%s"' % GIRDER)
    out += rect(0, 2.5, RAIL_W, 3, 0, 'fill="%s"' % GIRDER_LIGHT)
    out += rect(0, 10, RAIL_W, 2.5, 0, 'fill="%s"' % GIRDER_DARK)
    out += rect(0, 1, RAIL_W, 1.5, 0, 'fill="%s"' % OUTLINE)
    out += rect(0, RAIL_H - 1.5, RAIL_W, 1.5, 0, 'fill="%s"' % OUTLINE)
    out += circle(15, 7.5, 1.8, 'fill="%s"' % GIRDER_DARK)
    return svg(RAIL_W, RAIL_H, out, "A segment of the rail.")


def driver(cx, cy):
    """The trolley's driver: the family's round face with an orange helmet."""
    out = ellipse(cx, cy + 17, 13, 8, style(BLUE, width=2.5))
    out += circle(cx, cy, 11, style(SKIN, width=2.5))
    out += path("M%s %s A11 11 0 0 1 %s %s Z" % (f(cx - 11.5), f(cy - 1), f(cx + 11.5), f(cy - 1)), style(YELLOW, width=2.5))
    out += line("M%s %s L%s %s" % (f(cx - 13), f(cy - 1), f(cx + 13), f(cy - 1)), ORANGE_DARK, 3)
    for side in (-1, 1):
        out += circle(cx + side * 4, cy + 3, 1.7, 'fill="%s"' % OUTLINE)
        out += circle(cx + side * 7, cy + 7, 2.2, 'fill="%s" opacity="0.8"' % CHEEK)
    out += line("M%s %s Q%s %s %s %s" % (f(cx - 4), f(cy + 6.5), f(cx), f(cy + 10.5), f(cx + 4), f(cy + 6.5)), OUTLINE, 1.8)
    # A waving hand.
    out += line("M%s %s Q%s %s %s %s" % (f(cx + 10), f(cy + 15), f(cx + 17), f(cy + 10), f(cx + 18), f(cy - 2)), OUTLINE, 6)
    out += line("M%s %s Q%s %s %s %s" % (f(cx + 10), f(cy + 15), f(cx + 17), f(cy + 10), f(cx + 18), f(cy - 2)), BLUE, 3)
    out += circle(cx + 18, cy - 4, 4.5, style(SKIN, width=2))
    return out


def trolley_picture():
    cx = TROLLEY_W / 2
    # The hanger behind the rail, and the axle out to both rollers.
    out = rect(cx - 16, 8, 32, 22, 5, style(GREY_DARK, width=2.5))
    out += rect(0, ROLLER_HUB[1] - 3, TROLLEY_W, 6, 2, style(GREY, width=2))
    # The cab.
    out += rect(4, 26, TROLLEY_W - 8, 50, 14, style(BLUE))
    out += rect(8, 58, TROLLEY_W - 16, 14, 7, 'fill="%s"' % BLUE_DARK)
    out += line("M16 31 L58 31", BLUE_LIGHT, 3)
    # The round window with the driver waving.
    out += circle(cx, 50, 19, style(GLASS))
    out += '<clipPath id="win"><circle cx="%s" cy="50" r="17.5"/></clipPath>\n' % f(cx)
    out += '<g clip-path="url(#win)">\n' + driver(cx - 2, 50) + "</g>\n"
    out += line("M%s 40 A13 13 0 0 1 %s 35" % (f(cx - 12), f(cx - 2)), GLASS_LIGHT, 3.5)
    out += circle(cx, 50, 19, style("none"))
    # Where the cable leaves, at the bottom centre.
    out += rect(cx - 9, 70, 18, 10, 3, style(GREY, width=2.5))
    return svg(TROLLEY_W, TROLLEY_H, out, "The magnet's trolley with its driver.")


def roller_picture(n):
    """A wheel on the rail; three spokes turned by 40 degrees per picture (the
    game counts up while the trolley runs left: anticlockwise)."""
    hx, hy = ROLLER_HUB
    out = rect(0, hy - 3, ROLLER, 6, 2, style(GREY, width=2))
    out += circle(hx, hy, 12, style(GREY_DARK, width=2.5))
    out += circle(hx, hy, 8, style(RED, width=2))
    for k in range(3):
        a = math.radians(-40 * n + 120 * k - 90)
        out += line("M%s %s L%s %s" % (f(hx), f(hy), f(hx + 7 * math.cos(a)), f(hy + 7 * math.sin(a))), RED_DARK, 3)
    out += circle(hx, hy, 3, style(YELLOW, width=1.5))
    return svg(ROLLER, ROLLER, out, "Roller, picture %d." % n)


# --- the magnet --------------------------------------------------------------

def magnet_shape(cx, top, squash=1.0):
    """The electromagnet: a red cap with a ring for the cable on a grey drum,
    a lightning badge on its front; `top` is the top of the ring."""
    h = (MAGNET_H - 2) * squash
    half = MAGNET_W / 2 - 2
    out = circle(cx, top + 4 * squash, 4 * squash, style("none", stroke=OUTLINE, width=2.5))
    cap = "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        f(cx - half + 10), f(top + 20 * squash), f(cx - half + 12), f(top + 8 * squash), f(cx - half + 26), f(top + 8 * squash),
        f(cx + half - 26), f(top + 8 * squash), f(cx + half - 12), f(top + 8 * squash), f(cx + half - 10), f(top + 20 * squash))
    out += path(cap, style(RED))
    out += line("M%s %s L%s %s" % (f(cx - half + 26), f(top + 12 * squash), f(cx - 8), f(top + 12 * squash)), RED_LIGHT, 3)
    out += rect(cx - half, top + 18 * squash, 2 * half, h - 18 * squash, 8 * squash, style(GREY_LIGHT))
    out += rect(cx - half + 3, top + h - 9 * squash, 2 * half - 6, 6 * squash, 3 * squash, 'fill="%s"' % GREY)
    bolt = "M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        f(cx + 3), f(top + 20 * squash), f(cx - 7), f(top + 31 * squash), f(cx - 1), f(top + 31 * squash),
        f(cx - 4), f(top + 40 * squash), f(cx + 7), f(top + 28 * squash), f(cx + 1), f(top + 28 * squash))
    out += path(bolt, style(YELLOW, width=2))
    return out


def magnet_picture():
    return svg(MAGNET_W, MAGNET_H, magnet_shape(MAGNET_W / 2, 1), "The magnet, centred under the cable.")


def fall_picture(n):
    """Falling: the magnet wobbles, with the snapped end of its cable curling
    above it and speed lines that grow with the fall."""
    tilt = [0, 4, -5, 6, -6, 5, -4, 3, 0][n]
    cx = MAGNET_W / 2
    out = ""
    for i in range(min(3, 1 + n // 3)):
        for side in (-1, 1):
            x = cx + side * (38 + 8 * i)
            out += line("M%s %s L%s %s" % (f(x), f(2 + 4 * i), f(x), f(14 + 4 * i + n)), BLUE_DARK, 2.5, ' opacity="0.75"')
    out += '<g transform="rotate(%s %s %s)">\n' % (f(tilt), f(cx), f(28))
    out += line("M%s 5 Q%s 1 %s 0" % (f(cx), f(cx + 5), f(cx + 2)), GREY_DARK, 3)
    out += magnet_shape(cx, 5, squash=1.0)
    out += "</g>\n"
    if n >= 6:
        out += star(cx + 42, 10, 5, YELLOW, rotate=20 * n)
    return svg(MAGNET_W, FALL_H, out, "The magnet falling, picture %d of %d." % (n, FALL_FRAMES))


def lying_picture():
    """Landed: the magnet sits squashed a little on the ground, a dizzy spiral
    and two stars over it, a puff of dust at each side."""
    cx = MAGNET_W / 2
    out = ""
    for side in (-1, 1):
        out += ellipse(cx + side * 48, 34, 7, 4, style("#e4e6ee", width=2))
    out += magnet_shape(cx, 9, squash=0.68)
    out += spiral(cx - 30, 7, 9)
    out += star(cx + 30, 7, 5.5, YELLOW, rotate=10)
    out += star(cx + 42, 12, 4, YELLOW, rotate=35)
    return svg(MAGNET_W, LYING_H, out, "The magnet after its fall, on the ground.")


def pull_picture():
    """The magnetic pull between the magnet and the object it takes: soft
    yellow arcs and two twinkles."""
    cx = TROLLEY_W / 2
    out = ""
    for i, y in enumerate((8, 19, 30)):
        half = 30 - 6 * i
        d = "M%s %s Q%s %s %s %s" % (f(cx - half), f(y - 4), f(cx), f(y + 6), f(cx + half), f(y - 4))
        out += line(d, OUTLINE, 6)
        out += line(d, YELLOW, 3)
    out += star(10, 26, 5, YELLOW_LIGHT)
    out += star(70, 14, 5, YELLOW_LIGHT)
    return svg(TROLLEY_W, 40, out, "The magnet pulls.")


# --- the scenery -------------------------------------------------------------

def scenery_picture():
    out = rect(0, 0, 800, 600, 0, 'fill="#bfe6f8"')
    out += rect(0, 0, 1, 1, 0, 'fill="#bee5f7"')
    # The workshop behind the yard: a warm brick wall with a big door.
    out += rect(0, 150, 800, 290, 0, 'fill="#f2cfa4"')
    for y in range(170, 440, 22):
        out += rect(0, y, 800, 2, 0, 'fill="#e6bd8e"')
    out += rect(0, 138, 800, 16, 0, style("#c98a5a", stroke="#a8744f", width=3))
    out += rect(470, 250, 200, 190, 8, style("#9fb8d0", stroke="#6f86a0", width=4))
    for y in range(272, 440, 24):
        out += rect(474, y, 192, 3, 0, 'fill="#89a2bb"')
    out += rect(80, 220, 120, 84, 8, style("#dff4fd", stroke="#a8744f", width=5))
    out += path("M140 222 L140 302 M82 262 L198 262", 'stroke="#a8744f" stroke-width="4"')
    out += circle(700, 60, 34, 'fill="#ffe88f"')
    out += circle(700, 60, 26, style(YELLOW, stroke="#e8b93a"))
    for x, y, k in ((200, 80, 0.8), (420, 60, 0.6)):
        for dx, dy, r in ((-30, 6, 18), (0, -5, 24), (28, 5, 19)):
            out += circle(x + dx * k, y + dy * k, r * k, 'fill="#ffffff"')
    # The yard's light concrete, lightest where the objects stand.
    out += rect(0, 438, 800, 162, 0, 'fill="#ece7dc"')
    out += rect(0, 436, 800, 4, 0, 'fill="#cfc6b4"')
    out += rect(0, 560, 800, 40, 0, 'fill="#f6f2ea"')
    for x in range(0, 800, 160):
        out += line("M%d 440 L%d 600" % (x + 40, x - 10), "#e0d9cb", 2)
    # Stacked crates at the left edge, out of the objects' way.
    out += rect(8, 372, 56, 66, 5, style("#d9a066", stroke="#a8744f", width=3))
    out += line("M14 378 L58 432 M58 378 L14 432", "#b9824e", 3)
    out += rect(20, 330, 40, 42, 5, style("#e4b27a", stroke="#a8744f", width=3))
    return svg(800, 600, out, "The magnet's scenery: a workshop yard.")


def all_pictures():
    pictures = {"rail.svg": rail_picture(), "trolley.svg": trolley_picture(), "magnet.svg": magnet_picture(),
                "lying.svg": lying_picture(), "pull.svg": pull_picture(), "scenery.svg": scenery_picture()}
    for n in range(FALL_FRAMES):
        pictures["fall_%d.svg" % n] = fall_picture(n)
    for n in range(3):
        pictures["roller_%d.svg" % n] = roller_picture(n)
    return pictures


if __name__ == "__main__":
    sys.exit(write_pictures(all_pictures))
