#!/usr/bin/env python3
"""Draws the elevator carrier's pictures as SVG files.

    draw_elevator.py OUTPUT_FOLDER

Writes, into OUTPUT_FOLDER:
  hand.svg                  34 x 10, the glove the vehicle lifts objects with
  vehicle.svg               86 x 100, the little forklift with headlight eyes
  vehicle_holding.svg       86 x 100, the same, proud, while it holds an object
  vehicle_falling.svg       86 x 100, the same, surprised, while it falls
  wheel_0.svg .. wheel_3    22 x 20, a wheel turning a quarter of its bolts
  sparkle.svg               22 x 22, the twinkle of taking and putting down
  scenery.svg               800 x 600, a bright building wall

The game places these pictures by fixed offsets, so the geometry below is
not free:
  * The vehicle stands with its bottom row on the platform the game draws
    under it, and drives right along it to the column of objects, which
    stands 210 columns right of the vehicle's width: a vehicle 86 wide
    stretched by its full reach stays on the platform (which ends at
    column 296).
  * The wheels are drawn by the game at columns 15 and 52 and row
    height - 20 of the vehicle: the bodies leave round wells there.
  * The glove is drawn at the vehicle's right edge, 32 rows above its bottom
    (up to 5 rows higher while it lifts): the fork of the mast holds it
    there, and the object it takes rests on its palm.
  * The game lines the vehicle up 39 rows under the bottom of the object at
    its row when it is 100 rows high, so the glove meets the object's
    bottom edge from below.
  * The sparkles are drawn at column 80 of the vehicle, at rows 5 and
    height - 43.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgart import (BLUE, BLUE_DARK, GLASS, GLASS_LIGHT, GREY, GREY_DARK, GREY_LIGHT,  # noqa: E402
                    ORANGE, ORANGE_DARK, OUTLINE, RED, WHITE, YELLOW, YELLOW_LIGHT, CHEEK, circle,
                    ellipse, f, path, rect, star, style, svg, write_pictures)

VEHICLE_W, VEHICLE_H = 86, 100
HAND_W, HAND_H = 34, 10
WHEEL_W, WHEEL_H = 22, 20
SPARKLE = 22
# Wheel centres inside the vehicle picture (the game draws them at 15 and 52).
WHEELS = ((15 + WHEEL_W / 2, VEHICLE_H - WHEEL_H / 2), (52 + WHEEL_W / 2, VEHICLE_H - WHEEL_H / 2))
YELLOW_DARK = "#e8b93a"


def line(d, colour, width, extra=""):
    return path(d, 'fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s'
                % (colour, f(width), extra))


# --- the vehicle -------------------------------------------------------------

def eye(cx, cy, mood):
    """A headlight eye: a yellow rim around a white eye that looks right."""
    out = circle(cx, cy, 7.5, style(YELLOW_LIGHT, width=2.5))
    if mood == "proud":
        # Happy, closed eyes: upturned arcs.
        out += line("M%s %s Q%s %s %s %s" % (f(cx - 4), f(cy + 1.5), f(cx), f(cy - 4), f(cx + 4), f(cy + 1.5)),
                    OUTLINE, 2.5)
        return out
    out += circle(cx, cy, 5, 'fill="%s"' % WHITE)
    if mood == "surprised":
        out += circle(cx, cy, 2.2, 'fill="%s"' % OUTLINE)
    else:
        out += circle(cx + 1.8, cy + 0.5, 2.6, 'fill="%s"' % OUTLINE)
        out += circle(cx + 2.6, cy - 0.6, 0.9, 'fill="%s"' % WHITE)
    return out


def vehicle_body(mood):
    """The forklift: a mast at the right edge, a yellow body with a small cab,
    headlight eyes on the bonnet and a grille that smiles."""
    out = ""
    # The mast the glove slides on (behind the body).
    out += rect(75, 10, 9, 80, 3, style(GREY, width=2.5))
    for y in range(20, 84, 12):
        out += line("M77 %d L82 %d" % (y, y), GREY_DARK, 2)
    out += rect(73, 6, 13, 7, 3, style(GREY_DARK, width=2.5))
    # The cab with its round roof and the orange beacon.
    beacon = YELLOW if mood == "proud" else ORANGE
    if mood == "proud":
        for a in (-50, -90, -130):
            r = math.radians(a)
            out += line("M%s %s L%s %s" % (f(28 + 10 * math.cos(r)), f(15 + 10 * math.sin(r)),
                                           f(28 + 15 * math.cos(r)), f(15 + 15 * math.sin(r))), ORANGE, 2.5)
    out += path("M22 22 Q22 11 28 11 Q34 11 34 22 Z", style(beacon, width=2.5))
    out += rect(8, 20, 44, 42, 12, style(BLUE))
    out += rect(12, 46, 36, 12, 6, 'fill="%s"' % BLUE_DARK)
    out += rect(15, 26, 30, 22, 8, style(GLASS, width=2.5))
    out += line("M19 31 Q22 28 27 28", GLASS_LIGHT, 3)
    # The body and the bonnet.
    out += path("M4 62 Q4 52 14 52 L52 52 Q56 40 66 40 L72 40 Q77 40 77 46 L77 84 Q77 90 71 90 L10 90 Q4 90 4 84 Z",
                style(YELLOW))
    out += path("M6 78 L75 78 L75 84 Q75 88 71 88 L10 88 Q6 88 6 84 Z", 'fill="%s"' % YELLOW_DARK)
    out += line("M14 56 L50 56", YELLOW_LIGHT, 3)
    # A stripe along the side, in the family's red.
    out += rect(8, 66, 40, 6, 3, style(RED, width=2))
    # Wheel wells for the wheels the game draws.
    for cx, cy in WHEELS:
        out += path("M%s %s A13 13 0 0 1 %s %s Z" % (f(cx - 13), f(cy + 1), f(cx + 13), f(cy + 1)),
                    style(GREY_DARK, width=2.5))
    # Headlight eyes on the bonnet, and the grille as a mouth.
    out += eye(58, 52, mood)
    out += eye(70, 52, mood)
    if mood == "surprised":
        out += ellipse(66, 68, 4, 5, style(OUTLINE, width=1.5))
        out += line("M52 35 Q57 31 62 34 M66 34 Q71 31 76 34", OUTLINE, 2.2)
    else:
        grin = "M57 64 Q65 %s 74 64" % ("76" if mood == "proud" else "72")
        out += path(grin + " Z", style(RED if mood == "proud" else "#ffffff", width=2.2))
        out += circle(54, 61, 2.6, 'fill="%s" opacity="0.8"' % CHEEK)
    return out


def vehicle_picture(mood):
    out = vehicle_body(mood)
    comment = {"calm": "The elevator's vehicle.", "proud": "The vehicle while it holds an object.",
               "surprised": "The vehicle while it falls."}[mood]
    if mood == "surprised":
        # Cartoon signs of the fall: speed lines and a spinning star.
        for x in (12, 26, 40):
            out += line("M%d 2 L%d 8" % (x, x), BLUE_DARK, 2.5, ' opacity="0.8"')
        out += star(60, 24, 7, YELLOW, rotate=15)
        # Sweat drop of surprise.
        out += path("M46 30 Q42 36 46 39 Q50 36 46 30 Z", style("#8fd3f4", width=1.5))
    return svg(VEHICLE_W, VEHICLE_H, out, comment)


def hand_picture():
    """A white cartoon glove lying palm up, fingers pointing right, the cuff
    at the left where it meets the mast. The palm is the top of the picture,
    so the glove lifting by its 5 rows meets the object's bottom edge."""
    out = rect(0.8, 1, 8, 8, 2.5, style(ORANGE, width=1.6))
    out += path("M8 1 L29 1 Q33 1 33 5 Q33 9 29 9 L8 9 Z", style(WHITE, width=1.6))
    out += line("M12 4.5 L16 4.5", GREY_LIGHT, 1.4)
    for x in (21, 26):
        out += line("M%d 5.5 L%d 5.5" % (x, x + 5), GREY_LIGHT, 1.4)
    return svg(HAND_W, HAND_H, out, "The vehicle's glove, palm up; the cuff meets the mast.")


def wheel_picture(n):
    """A black tyre with a yellow hub; three bolts, a quarter of their spacing
    further round in each picture (the game steps 0, 3, 2, 1 ... while the
    vehicle drives right, which turns the wheel clockwise)."""
    cx, cy = WHEEL_W / 2, WHEEL_H / 2
    out = circle(cx, cy, 9, style(GREY_DARK, width=2))
    out += circle(cx, cy, 4.5, style(YELLOW, width=1.8))
    for k in range(3):
        a = math.radians(-30 * n + 120 * k - 90)
        out += circle(cx + 6.8 * math.cos(a), cy + 6.8 * math.sin(a), 1.4, 'fill="%s"' % GREY_LIGHT)
    out += circle(cx, cy, 1.4, 'fill="%s"' % ORANGE_DARK)
    return svg(WHEEL_W, WHEEL_H, out, "Wheel, picture %d." % n)


def sparkle_picture():
    c = SPARKLE / 2
    d = "M%s 1 Q%s %s 21 %s Q%s %s %s 21 Q%s %s 1 %s Q%s %s %s 1 Z" % (
        f(c), f(c + 2), f(c - 2), f(c), f(c + 2), f(c + 2), f(c), f(c - 2), f(c + 2), f(c), f(c - 2), f(c - 2), f(c))
    out = path(d, style(YELLOW, width=2))
    out += circle(c, c, 2.5, 'fill="%s"' % WHITE)
    return svg(SPARKLE, SPARKLE, out, "A twinkle.")


# --- the scenery -------------------------------------------------------------

def scenery_picture():
    wall, wall_line, wall_dark = "#fff3d6", "#f3e2bd", "#ecd5a8"
    out = rect(0, 0, 800, 600, 0, 'fill="%s"' % wall)
    # A top-left pixel of its own, should the picture ever be keyed by it.
    out += rect(0, 0, 1, 1, 0, 'fill="#fff2d5"')
    # Faint courses of large blocks: a building wall, quiet behind the objects.
    for y in range(60, 560, 50):
        out += rect(0, y, 800, 2, 0, 'fill="%s"' % wall_line)
        offset = 0 if (y // 50) % 2 == 0 else 80
        for x in range(offset, 800, 160):
            out += rect(x, y - 48, 2, 48, 0, 'fill="%s"' % wall_line)
    # A cornice along the top and a skirting where the wall meets the floor.
    out += rect(0, 0, 800, 14, 0, 'fill="%s"' % wall_dark)
    out += rect(0, 14, 800, 3, 0, 'fill="#e2c78f"')
    out += rect(0, 572, 800, 28, 0, 'fill="#f2e7d4"')
    out += rect(0, 570, 800, 3, 0, 'fill="#dcc9a6"')
    # A tall window and a flower box at the right, away from the objects.
    out += rect(716, 60, 66, 200, 10, style("#cfeefc", stroke="#c9a46a", width=5))
    out += path("M749 62 L749 258 M718 160 L780 160", 'stroke="#c9a46a" stroke-width="4"')
    out += circle(736, 96, 14, 'fill="#ffffff" opacity="0.7"')
    out += rect(708, 258, 82, 14, 5, style("#c98a5a", stroke="#a8744f", width=3))
    for x, col in ((722, RED), (740, YELLOW), (758, "#8e6bbf"), (774, RED)):
        out += line("M%d 258 L%d 246" % (x, x), "#4fa34a", 3)
        out += circle(x, 244, 5, 'fill="%s"' % col)
    # A round clock high on the wall.
    out += circle(749, 360, 24, style("#ffffff", stroke="#c9a46a", width=4))
    out += line("M749 360 L749 344 M749 360 L760 366", "#7b7f93", 3)
    # A small plant on the floor in the right corner.
    out += path("M736 572 L742 540 L770 540 L776 572 Z", style("#e8a070", stroke="#a8744f", width=3))
    for dx, h in ((-10, 34), (0, 44), (10, 32)):
        out += ellipse(756 + dx, 540 - h / 2, 7, h / 2, style("#7cc96b", stroke="#4fa34a", width=2.5))
    return svg(800, 600, out, "The elevator's scenery: a bright building wall.")


def all_pictures():
    pictures = {"hand.svg": hand_picture(), "vehicle.svg": vehicle_picture("calm"),
                "vehicle_holding.svg": vehicle_picture("proud"),
                "vehicle_falling.svg": vehicle_picture("surprised"),
                "sparkle.svg": sparkle_picture(), "scenery.svg": scenery_picture()}
    for n in range(4):
        pictures["wheel_%d.svg" % n] = wheel_picture(n)
    return pictures


if __name__ == "__main__":
    sys.exit(write_pictures(all_pictures))
