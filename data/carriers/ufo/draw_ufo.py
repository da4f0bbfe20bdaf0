#!/usr/bin/env python3
"""Draws the UFO carrier's pictures as SVG files.

    draw_ufo.py OUTPUT_FOLDER

Writes, into OUTPUT_FOLDER:
  saucer.svg           200 x 84, the flying saucer with its friendly alien
  rim_light.svg        16 x 16, one light running along the rim
  saucer_breaking.svg  200 x 84, the saucer shaking just before it pops
  part_top.svg         144 x 56, the dome with the alien, flying off
  part_lower.svg       200 x 33, the lower half that stays behind
  blast_0..3.svg       240 x 150, the poof of stars and spirals, drawn centred
  part_puff.svg        128 x 56, the puff that follows the dome up
  scenery.svg          800 x 600, a dusk sky with planets

The game places these pictures by fixed offsets, so the geometry below is
not free:
  * The rim lights are drawn centred on row 59 of the saucer, anywhere from
    its left to its right edge: the rim is the saucer's widest part and its
    middle line is row 59.
  * The lower half is drawn at row 51 of the saucer: it is the saucer below
    row 51, cut along a jagged line.
  * The dome is drawn at column 28 and row 0 of the saucer and the puff at
    column 36, 90 rows below the dome; both rise together.
  * The poof pictures are drawn with their centre on the saucer's centre;
    the first three are drawn over the lower half and hide it.
  * The carried object hangs right under the saucer's bottom row, in the
    beam the game draws (75 pixels wide, yellow), so the saucer is kept low:
    with it, a carried picture clears the pictures standing in the row.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgart import (BLUE, CHEEK, GLASS, GLASS_LIGHT, OUTLINE, ORANGE, ORANGE_DARK, RED, RED_DARK,  # noqa: E402
                    RED_LIGHT, WHITE, YELLOW, YELLOW_LIGHT, circle, ellipse, f, path, puff, rect, spiral,
                    star, style, svg, write_pictures)

PURPLE, PURPLE_DARK, PURPLE_LIGHT = "#8e6bbf", "#6f4f9e", "#b39ad8"
HULL, HULL_DARK, HULL_LIGHT = "#d5dbef", "#a3acce", "#f3f5fc"
GREEN, GREEN_DARK, GREEN_LIGHT = "#7cc96b", "#4fa34a", "#a8e09a"
PUFF = "#eef0f8"

SAUCER_W, SAUCER_H = 200, 84
CX = SAUCER_W / 2
RIM_ROW = 59
LOWER_ROW = 51
TOP_X, TOP_W, TOP_H = 28, 144, 56
PUFF_X, PUFF_ROW, PUFF_W, PUFF_H = 36, 90, 128, 56
LIGHT = 16
BLAST_W, BLAST_H = 240, 150


# --- the alien -----------------------------------------------------------------

def alien(cx, cy, mood="happy"):
    """The small green alien under the dome: round head, two antennae with
    bobbles, big friendly eyes, a waving hand. cy is the head's centre."""
    out = ""
    # Antennae.
    for side in (-1, 1):
        d = "M%s %s Q%s %s %s %s" % (f(cx + side * 5), f(cy - 9), f(cx + side * 8), f(cy - 17), f(cx + side * 12),
                                       f(cy - 20))
        out += path(d, 'fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round"' % OUTLINE)
        out += path(d, 'fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"' % GREEN_DARK)
        out += circle(cx + side * 12, cy - 21, 3.2, style(PURPLE_LIGHT if side < 0 else YELLOW, width=2))
    # Shoulders and the waving arm (left side of the picture).
    out += ellipse(cx, cy + 16, 13, 8, style(PURPLE, width=2.5))
    if mood == "happy":
        arm = "M%s %s Q%s %s %s %s" % (f(cx - 10), f(cy + 13), f(cx - 20), f(cy + 8), f(cx - 21), f(cy - 3))
        out += path(arm, 'fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"' % OUTLINE)
        out += path(arm, 'fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"' % GREEN)
        out += circle(cx - 21, cy - 5, 4, style(GREEN, width=2))
    else:
        # Both hands up to the cheeks: "oh!".
        for side in (-1, 1):
            out += circle(cx + side * 13, cy + 4, 3.8, style(GREEN, width=2))
    # Head.
    out += ellipse(cx, cy, 13, 11.5, style(GREEN, width=2.5))
    out += ellipse(cx - 4, cy - 6, 5, 2.6, 'fill="%s" opacity="0.8"' % GREEN_LIGHT)
    # Eyes: big and round, looking at the child.
    for side in (-1, 1):
        out += ellipse(cx + side * 5, cy - 1, 4.2, 5, style(WHITE, width=1.6))
        out += circle(cx + side * 5 + 0.6, cy, 2.3, 'fill="%s"' % OUTLINE)
        out += circle(cx + side * 5 + 1.4, cy - 1.2, 0.9, 'fill="%s"' % WHITE)
        out += circle(cx + side * 9, cy + 5, 2, 'fill="%s" opacity="0.75"' % CHEEK)
    if mood == "happy":
        out += path("M%s %s Q%s %s %s %s" % (f(cx - 4), f(cy + 5), f(cx), f(cy + 9), f(cx + 4), f(cy + 5)),
                    'fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round"' % OUTLINE)
    else:
        out += ellipse(cx, cy + 6.5, 2.2, 2.6, style(RED_DARK, width=1.5))
    return out


def dome(cx, base, mood="happy"):
    """The glass dome with the alien inside; its base line at row `base`."""
    rx, ry = 33, 30
    out = ""
    clip = "dome_%s_%d" % (mood, int(cx))
    shape = "M%s %s A%s %s 0 0 1 %s %s Z" % (f(cx - rx), f(base), f(rx), f(ry), f(cx + rx), f(base))
    out += path(shape, 'fill="%s"' % GLASS)
    out += '<clipPath id="%s"><path d="%s"/></clipPath>\n' % (clip, shape)
    out += '<g clip-path="url(#%s)">\n' % clip
    out += alien(cx + 2, base - 14, mood)
    out += "</g>\n"
    # The glass shine on top of everything.
    out += path("M%s %s A%s %s 0 0 1 %s %s" % (f(cx - rx * 0.62), f(base - ry * 0.45), f(rx * 0.7), f(ry * 0.7),
                                              f(cx - rx * 0.05), f(base - ry * 0.86)),
                'fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round" opacity="0.9"' % GLASS_LIGHT)
    out += path(shape, style("none"))
    return out


# --- the saucer ----------------------------------------------------------------

def upper_hull(cx):
    """The cup under the dome, from row 30 down to the rim."""
    d = "M%s 36 Q%s 30 %s 30 L%s 30 Q%s 30 %s 36 L%s 54 L%s 54 Z" % (
        f(cx - 58), f(cx - 56), f(cx - 48), f(cx + 48), f(cx + 56), f(cx + 58), f(cx + 70), f(cx - 70))
    out = path(d, 'fill="%s"' % HULL)
    out += path("M%s 34 L%s 34" % (f(cx - 44), f(cx + 38)),
                'stroke="%s" stroke-width="3" stroke-linecap="round"' % HULL_LIGHT)
    # Portholes along the cup.
    for dx in (-44, 44):
        out += circle(cx + dx, 44, 4, style(BLUE, width=2))
    out += path(d, style("none"))
    return out


def rim(cx):
    """The wide red rim whose middle line is row 59."""
    out = ellipse(cx, RIM_ROW, 98, 9.5, style(RED))
    out += ellipse(cx, RIM_ROW + 4, 92, 4, 'fill="%s"' % RED_DARK)
    out += path("M%s %s Q%s %s %s %s" % (f(cx - 80), f(RIM_ROW - 4), f(cx), f(RIM_ROW - 9), f(cx + 80), f(RIM_ROW - 4)),
                'fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"' % RED_LIGHT)
    out += ellipse(cx, RIM_ROW, 98, 9.5, style("none"))
    return out


def lower_hull(cx):
    """The bowl under the rim and the round beam lamp at the bottom."""
    d = "M%s 62 L%s 62 Q%s 76 %s 76 L%s 76 Q%s 76 %s 62 Z" % (
        f(cx - 66), f(cx + 66), f(cx + 50), f(cx + 28), f(cx - 28), f(cx - 50), f(cx - 66))
    out = path(d, style(HULL_DARK))
    out += path("M%s 67 L%s 67" % (f(cx - 44), f(cx + 44)),
                'stroke="%s" stroke-width="2.5" stroke-linecap="round" opacity="0.8"' % HULL)
    # The lamp the beam comes out of.
    out += path("M%s 74 Q%s 82 %s 82 Q%s 82 %s 74 Z" % (f(cx - 20), f(cx - 18), f(cx), f(cx + 18), f(cx + 20)),
                style(YELLOW, width=2.5))
    out += ellipse(cx - 5, 77, 5, 1.8, 'fill="%s"' % YELLOW_LIGHT)
    return out


def saucer(cx=CX, mood="happy"):
    return lower_hull(cx) + upper_hull(cx) + dome(cx, 32, mood) + rim(cx)


def saucer_picture():
    return svg(SAUCER_W, SAUCER_H, saucer(), "The saucer; the rim's middle line is row %d." % RIM_ROW)


def rim_light_picture():
    out = circle(LIGHT / 2, LIGHT / 2, 6, style(YELLOW, width=2.5))
    out += circle(LIGHT / 2 - 1.5, LIGHT / 2 - 1.5, 2, 'fill="%s"' % WHITE)
    return svg(LIGHT, LIGHT, out, "A rim light, drawn centred on the rim.")


def crack(cx, y, half):
    """A zigzag crack across the rim."""
    pts = []
    n = 9
    for i in range(n + 1):
        x = cx - half + i * 2 * half / n
        pts.append("%s %s" % (f(x), f(y + (3 if i % 2 else -3))))
    return path("M" + " L".join(pts), 'fill="none" stroke="%s" stroke-width="2.5" stroke-linejoin="round"' % OUTLINE)


def saucer_breaking_picture():
    # The saucer tilts a little and shakes; a crack runs round the rim, a
    # spring pokes out and the alien says "oh!".
    body = saucer(mood="oh")
    body += crack(CX, LOWER_ROW + 1, 62)
    out = '<g transform="translate(%s 44) scale(0.95) rotate(-3) translate(%s -44)">\n%s</g>\n' % (
        f(CX), f(-CX), body)
    # Shaking lines at the sides and small stars.
    for side in (-1, 1):
        for k, dy in enumerate((-14, -2, 10)):
            x = CX + side * (97 - 2 * k)
            out += path("M%s %s Q%s %s %s %s" % (f(x), f(28 + dy), f(x + side * 5), f(34 + dy), f(x), f(40 + dy)),
                        'fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"' % YELLOW_LIGHT)
    out += star(30, 14, 8, rotate=12)
    out += star(172, 20, 7, rotate=-8)
    return svg(SAUCER_W, SAUCER_H, out, "The saucer shaking before it pops (same size as the saucer).")


def part_top_picture():
    # The dome flies off as a little pod, the alien waving inside, with a
    # spring under it like a jack-in-the-box.
    cx = CX - TOP_X
    out = ""
    for i, dx in enumerate((-26, 0, 26)):
        out += path("M%s 48 L%s 54" % (f(cx + dx), f(cx + dx * 1.2)),
                    'stroke="%s" stroke-width="5" stroke-linecap="round"' % OUTLINE)
        out += circle(cx + dx * 1.2, 52, 3.6, style(ORANGE, width=2))
    body = upper_hull(cx) + dome(cx, 32, "happy")
    # Close the cup with its own rim, so the pod looks whole.
    body += ellipse(cx, 51, 70, 4, style(RED))
    out += body
    return svg(TOP_W, TOP_H, out, "The dome with the alien, flying off at column %d of the saucer." % TOP_X)


def jagged_top(width, y, teeth=12, depth=4):
    pts = []
    for i in range(teeth + 1):
        pts.append("%s %s" % (f(i * width / teeth), f(y + (depth if i % 2 else 0))))
    return pts


def part_lower_picture():
    # The saucer below row 51, cut along a jagged line, a little dazed.
    height = SAUCER_H - LOWER_ROW
    body = lower_hull(CX) + rim(CX)
    clip_pts = jagged_top(SAUCER_W, LOWER_ROW + 1)
    clip = "M" + " L".join(clip_pts) + " L%d %d L0 %d Z" % (SAUCER_W, SAUCER_H, SAUCER_H)
    out = '<clipPath id="lower"><path d="%s"/></clipPath>\n' % clip
    out += '<g transform="translate(0 %d)">\n' % -LOWER_ROW
    out += '<g clip-path="url(#lower)">\n%s</g>\n' % body
    out += path("M" + " L".join(jagged_top(SAUCER_W - 8, LOWER_ROW + 1)).replace("M", "M"),
                'fill="none" stroke="%s" stroke-width="2" stroke-linejoin="round" transform="translate(4 0)"' % OUTLINE)
    out += "</g>\n"
    return svg(SAUCER_W, height, out, "The lower half, drawn at row %d of the saucer." % LOWER_ROW)


def part_puff_picture():
    # The soft puff of the pod's take-off, with two little stars.
    out = puff(64, 30, 22, PUFF, 2.5)
    out += puff(28, 36, 12, PUFF, 2.5)
    out += puff(100, 36, 13, PUFF, 2.5)
    out += star(14, 14, 7, rotate=15)
    out += star(114, 12, 6, rotate=-10)
    return svg(PUFF_W, PUFF_H, out, "The puff under the flying dome, drawn at column %d, %d rows under the dome."
               % (PUFF_X, PUFF_ROW))


# Per poof picture: cloud size, star ring radius, spirals, fading.
BLAST = [
    dict(cloud=0.55, stars=5, ring=48, spirals=1, star_r=9),
    dict(cloud=0.85, stars=7, ring=72, spirals=2, star_r=11),
    dict(cloud=1.0, stars=8, ring=92, spirals=3, star_r=12),
    dict(cloud=0.0, stars=6, ring=100, spirals=2, star_r=7, faint=True),
]


def blast_picture(n):
    info = BLAST[n]
    cx, cy = BLAST_W / 2, BLAST_H / 2
    out = ""
    k = info["cloud"]
    if k > 0:
        # One big soft cloud that hides the lower half (it lies 9..41 rows
        # under the centre, 100 columns either side).
        for dx, dy, r in ((-70, 22, 30), (70, 22, 30), (-36, 8, 40), (36, 8, 40), (0, -6, 44), (0, 30, 36),
                          (-100, 30, 18), (100, 30, 18)):
            out += circle(cx + dx * k, cy + dy * k + 4 * (1 - k), r * k, style(PUFF, width=3))
        for dx, dy, r in ((-36, 12, 34), (36, 12, 34), (0, 4, 38), (-70, 24, 24), (70, 24, 24), (0, 28, 30)):
            out += circle(cx + dx * k, cy + dy * k + 4 * (1 - k), r * k, 'fill="%s"' % PUFF)
        out += ellipse(cx - 24 * k, cy - 16 * k, 14 * k, 6 * k, 'fill="%s"' % WHITE)
    opacity = ' opacity="0.85"' if info.get("faint") else ""
    stars = ""
    colours = (YELLOW, ORANGE, YELLOW_LIGHT, PURPLE_LIGHT)
    for i in range(info["stars"]):
        a = math.radians(-90 + i * 360 / info["stars"] + n * 17)
        x = cx + info["ring"] * math.cos(a)
        y = cy + info["ring"] * 0.55 * math.sin(a)
        stars += star(x, y, info["star_r"] - (i % 2) * 2, colours[i % len(colours)], rotate=i * 23)
    out += '<g%s>\n%s</g>\n' % (opacity, stars)
    for i in range(info["spirals"]):
        out += spiral(cx + (i - (info["spirals"] - 1) / 2) * 44, cy - 6 + 8 * (i % 2), 12, colour=PURPLE_DARK, width=3)
    if info.get("faint"):
        for dx, dy, r in ((-40, -20, 5), (30, 18, 4), (55, -26, 4), (-60, 20, 3)):
            out += circle(cx + dx, cy + dy, r, 'fill="%s"' % YELLOW_LIGHT)
    return svg(BLAST_W, BLAST_H, out, "Poof %d: stars and spirals, drawn centred on the saucer." % n)


# --- the scenery ---------------------------------------------------------------

def scenery_picture():
    out = ""
    # A dusk sky: deep blue at the top, softening to lilac and a warm glow
    # low down; bands, no gradients.
    bands = [(0, "#2f3f7f"), (130, "#3d4c8f"), (250, "#57629f"), (350, "#7a7cb8"), (420, "#a59dd0")]
    for i, (y, colour) in enumerate(bands):
        if y == 0:
            out += rect(0, 0, 800, 600, 0, 'fill="%s"' % colour)
            continue
        # Each band's top edge is a long, gentle wave.
        w = 10 + 2 * i
        out += path("M0 %s Q200 %s 400 %s Q600 %s 800 %s L800 600 L0 600 Z"
                    % (f(y), f(y - w), f(y), f(y + w), f(y)), 'fill="%s"' % colour)
    out += rect(0, 0, 1, 1, 0, 'fill="#2e3e7e"')
    # Stars, a few and soft.
    for x, y, r in ((60, 40, 2.5), (140, 110, 2), (250, 30, 3), (330, 150, 2), (420, 70, 2.5), (520, 24, 2),
                    (600, 130, 2.5), (690, 60, 2), (760, 170, 2.5), (40, 210, 2), (470, 230, 2), (230, 250, 2)):
        out += circle(x, y, r, 'fill="%s"' % YELLOW_LIGHT)
    for x, y, r in ((200, 80, 7), (560, 190, 6), (730, 250, 5)):
        out += star(x, y, r, YELLOW_LIGHT)
    # A ringed planet at the top right and a small blue one on the left.
    px, py = 660, 110
    out += ellipse(px, py, 74, 18, 'fill="none" stroke="%s" stroke-width="9" transform="rotate(-14 %s %s)"'
                   % (ORANGE_DARK, f(px), f(py)))
    out += circle(px, py, 44, style(ORANGE, stroke="#1f2a5c"))
    out += '<clipPath id="planet"><circle cx="%s" cy="%s" r="44"/></clipPath>\n' % (f(px), f(py))
    out += '<g clip-path="url(#planet)">\n'
    out += ellipse(px + 18, py + 30, 50, 26, 'fill="%s"' % ORANGE_DARK)
    out += rect(px - 50, py - 14, 100, 8, 4, 'fill="%s"' % YELLOW_LIGHT)
    out += ellipse(px - 16, py - 24, 14, 7, 'fill="%s"' % YELLOW_LIGHT)
    out += "</g>\n"
    # The front half of the ring over the planet.
    out += path("M%s %s A74 18 0 0 0 %s %s" % (f(px - 74), f(py), f(px + 74), f(py)),
                'fill="none" stroke="%s" stroke-width="9" stroke-linecap="round" transform="rotate(-14 %s %s)"'
                % (YELLOW, f(px), f(py)))
    out += circle(120, 300, 26, style("#7fb6ec", stroke="#1f2a5c"))
    out += ellipse(112, 292, 9, 5, 'fill="%s"' % GLASS_LIGHT)
    out += ellipse(128, 310, 10, 4, 'fill="%s"' % BLUE)
    # A crescent moon, smiling in its sleep, high on the left.
    out += path("M330 250 A38 38 0 1 1 372 304 A30 30 0 1 0 330 250 Z", style(YELLOW_LIGHT, stroke="#1f2a5c"))
    # Soft lilac hills and a pale meadow where the objects stand.
    out += path("M0 470 Q140 420 300 455 Q460 490 600 440 Q720 400 800 430 L800 600 L0 600 Z",
                'fill="#c9bde6" stroke="#a597cf" stroke-width="3"')
    out += path("M0 510 Q200 480 420 505 Q620 528 800 500 L800 600 L0 600 Z",
                'fill="#ddd3f2" stroke="#bcaee0" stroke-width="3"')
    out += rect(0, 545, 800, 55, 0, 'fill="#efe9fb"')
    out += path("M0 545 Q200 536 400 545 Q600 554 800 545", 'fill="none" stroke="#d3c7ee" stroke-width="3"')
    # Little round craters far away on the hills.
    for x, y, rx in ((190, 470, 14), (520, 470, 10), (700, 445, 9)):
        out += ellipse(x, y, rx, rx * 0.35, 'fill="#b3a5da"')
    return svg(800, 600, out, "The UFO's scenery: a dusk sky with planets.")


def all_pictures():
    pictures = {
        "saucer.svg": saucer_picture(),
        "rim_light.svg": rim_light_picture(),
        "saucer_breaking.svg": saucer_breaking_picture(),
        "part_top.svg": part_top_picture(),
        "part_lower.svg": part_lower_picture(),
        "part_puff.svg": part_puff_picture(),
        "scenery.svg": scenery_picture(),
    }
    for n in range(4):
        pictures["blast_%d.svg" % n] = blast_picture(n)
    return pictures


if __name__ == "__main__":
    sys.exit(write_pictures(all_pictures))
