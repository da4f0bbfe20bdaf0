#!/usr/bin/env python3
"""Draws the wizard carrier's pictures as SVG files.

    draw_wizard.py OUTPUT_FOLDER

Writes, into OUTPUT_FOLDER:
  wizard_0.svg .. wizard_21.svg  130 x 200, the wizard (archive entries 50,0..50,21)
  scenery.svg                    800 x 600, a soft magic forest (50,22)
  piece.svg                      20 x 20, one piece of a burst picture (51,1)

The pictures of the wizard by entry: 0 standing (7, unused by the game, the
same), 1 2 6 12 15 16 17 turning, 3 facing left, 4 facing right, 5 the wand
raised, 8 to 11 the stars of a spell, 13 and 14 the wand going up, 18 19
walking left and 20 21 walking right.

The game places these pictures by fixed offsets, so the geometry below is
not free:
  * Every picture of the wizard is drawn at his x; his body stands at column
    BODY of the picture, except in the pictures of the spell, which the game
    draws further right while the wand goes up (by 12, 22, 11, 13 and 14
    columns for 12, 2, 13, 14 and 5): there the body stands so that it does
    not jump on the screen once the wizard has turned (13, 14 and 5 keep it
    where it stands in 2).
  * The feet rest on the bottom rows: the game keeps the wizard's top row
    fixed while he walks.
  * The raised wand of picture 5 (drawn 9 rows higher) ends in the top right
    corner: the stars of a spell start 5 columns left of the right edge and
    25 rows above the top.
  * The walk moves the wizard 10 columns per picture (20, 4, 21, 4 walking
    right): the stride pictures put one foot 10 columns ahead of the other.
  * The scenery keeps the band of rows 10 to 180, where the pictures hang in
    a row, light and calm.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgart import (CHEEK, OUTLINE, SKIN, SKIN_DARK, WHITE, YELLOW, YELLOW_LIGHT,  # noqa: E402
                    circle, ellipse, f, path, rect, star, style, svg, write_pictures)

W, H = 130, 200
BODY = 52
PURPLE, PURPLE_DARK, PURPLE_LIGHT = "#8e6bbf", "#6f4f9e", "#b39ad8"
HAT, HAT_DARK = "#5d4aa8", "#463889"
BEARD, BEARD_SHADE = "#ffffff", "#dde1ec"
SHOE = "#a8744f"
WAND, WAND_DARK = "#a8744f", "#7d5437"
PINK, SKY = "#f58ac0", "#8fd3f4"
GOLD = "#ffd34e"

# Where the game draws each spell picture, relative to the standing wizard.
SPELL_SHIFT = {12: 12, 2: 22, 13: 11, 14: 13, 5: 14}


def line(d, colour, width, extra=""):
    return path(d, 'fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"%s'
                % (colour, f(width), extra))


def outlined(d, colour, width):
    """A thick stroke with the family's dark outline around it."""
    return line(d, OUTLINE, width + 5) + line(d, colour, width)


# --- the wizard ----------------------------------------------------------------

def feet(cx, stride):
    """Two shoes peeking from under the robe; stride -1..1 puts the right
    (+1) or left (-1) foot forward, in the direction he faces."""
    out = ""
    if stride == 0:
        for side in (-1, 1):
            out += ellipse(cx + side * 13, 192, 13, 6.5, style(SHOE, width=2.5))
        return out
    # Walking: the front shoe 5 columns ahead, the back one 5 behind.
    back, front = cx - 5 * stride, cx + 5 * stride
    out += ellipse(back - 4 * stride, 191, 13, 6.5, style(SHOE, width=2.5))
    out += ellipse(front + 6 * stride, 192, 14, 6.5, style(SHOE, width=2.5))
    return out


def robe(cx, turn, swing):
    """The starry purple robe: a bell from the shoulders to the hem."""
    top, hem = 96, 186
    hw_top, hw_hem = 24, 40
    sw = swing * 5
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx - hw_top), f(top), f(cx - hw_top - 8), f(hem - 40), f(cx - hw_hem + sw), f(hem),
        f(cx), f(hem + 6), f(cx + hw_hem + sw), f(hem),
        f(cx + hw_top + 8), f(hem - 40), f(cx + hw_top), f(top))
    out = path(d, style(PURPLE))
    # One darker fold on the side away from the light, one lighter stripe.
    out += path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        f(cx + 12), f(top + 8), f(cx + hw_top + 6), f(hem - 40), f(cx + hw_hem - 4 + sw), f(hem - 2),
        f(cx + hw_hem - 14 + sw), f(hem), f(cx + 18), f(hem - 40), f(cx + 8), f(top + 8)),
        'fill="%s"' % PURPLE_DARK)
    out += line("M%s %s Q%s %s %s %s" % (f(cx - 14), f(top + 14), f(cx - 22), f(hem - 40), f(cx - 26 + sw), f(hem - 8)),
                PURPLE_LIGHT, 4)
    # Gold stars and a moon on the cloth.
    for sx, sy, r in ((-12, 150, 6.5), (14, 128, 5), (-2, 172, 5.5), (22, 168, 4.5)):
        out += star(cx + sx + turn * 4, sy, r, GOLD, rotate=sx * 3)
    mx, my = cx - 20 + turn * 4, 124
    out += path("M%s %s A7 7 0 1 0 %s %s A5.5 5.5 0 1 1 %s %s Z" % (
        f(mx), f(my - 7), f(mx), f(my + 7), f(mx), f(my - 7)), style(YELLOW_LIGHT, width=2))
    out += line("M%s %s L%s %s" % (f(cx - hw_top + 2), f(top + 6), f(cx + hw_top - 2), f(top + 6)), PURPLE_DARK, 3)
    return out


def sleeve_and_hand(shoulder, hand, colour=PURPLE):
    sx, sy = shoulder
    hx, hy = hand
    d = "M%s %s L%s %s" % (f(sx), f(sy), f(hx), f(hy))
    out = line(d, OUTLINE, 20) + line(d, colour, 15)
    out += circle(hx, hy, 7, style(SKIN, width=2.5))
    return out


def wand(hand, tip, glow=False):
    hx, hy = hand
    tx, ty = tip
    out = ""
    if glow:
        out += circle(tx, ty, 11, 'fill="%s" opacity="0.55"' % YELLOW_LIGHT)
        for k in range(8):
            a = math.radians(k * 45 + 22)
            out += line("M%s %s L%s %s" % (f(tx + 9 * math.cos(a)), f(ty + 9 * math.sin(a)),
                                          f(tx + 14 * math.cos(a)), f(ty + 14 * math.sin(a))), GOLD, 2)
    d = "M%s %s L%s %s" % (f(hx), f(hy), f(tx), f(ty))
    out += line(d, OUTLINE, 8) + line(d, WAND, 4)
    out += star(tx, ty, 8 if glow else 6.5, YELLOW)
    return out


def head(cx, turn, wink=False):
    """The round kind face under the hat, with a big white beard; turn runs
    from -1 (profile left) through 0 (front) to 1 (profile right)."""
    hy = 72
    fx = cx + turn * 8
    out = circle(cx, hy, 20, style(SKIN))
    # The beard: a big soft cloud from the cheeks down over the robe.
    bx = cx + turn * 6
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(bx - 21), f(hy + 2), f(bx - 26), f(hy + 34), f(bx - 8), f(hy + 50),
        f(bx), f(hy + 58), f(bx + 8), f(hy + 50),
        f(bx + 26), f(hy + 34), f(bx + 21), f(hy + 2),
        f(bx), f(hy + 18), f(bx - 21), f(hy + 2))
    out += path(d, style(BEARD))
    out += line("M%s %s Q%s %s %s %s" % (f(bx - 9), f(hy + 26), f(bx - 7), f(hy + 38), f(bx - 2), f(hy + 46)),
                BEARD_SHADE, 3)
    out += line("M%s %s Q%s %s %s %s" % (f(bx + 10), f(hy + 24), f(bx + 9), f(hy + 36), f(bx + 4), f(hy + 44)),
                BEARD_SHADE, 3)
    # Moustache and the smile above it.
    for side in (-1, 1):
        if abs(turn) > 0.8 and side != (1 if turn > 0 else -1):
            continue
        out += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(fx), f(hy + 10), f(fx + side * 9), f(hy + 7), f(fx + side * 15), f(hy + 13),
            f(fx + side * 8), f(hy + 16), f(fx), f(hy + 12)), style(BEARD, width=2))
    # Eyes and cheeks; in profile only the near eye shows.
    for side in (-1, 1):
        if abs(turn) > 0.8 and side != (1 if turn > 0 else -1):
            continue
        ex = fx + side * 7 * (1 - 0.45 * abs(turn))
        if wink and side == 1:
            out += line("M%s %s Q%s %s %s %s" % (f(ex - 3), f(hy - 1), f(ex), f(hy - 4), f(ex + 3), f(hy - 1)), OUTLINE, 2)
        else:
            out += ellipse(ex, hy - 2, 2.4, 3, 'fill="%s"' % OUTLINE)
            out += circle(ex + 0.8, hy - 3, 0.9, 'fill="%s"' % WHITE)
        out += circle(ex + side * 3, hy + 6, 3.2, 'fill="%s" opacity="0.8"' % CHEEK)
        # Bushy white eyebrows.
        out += line("M%s %s Q%s %s %s %s" % (f(ex - 4), f(hy - 8), f(ex), f(hy - 11), f(ex + 4), f(hy - 8)),
                    BEARD_SHADE, 3.5)
    # The round nose, further out when he turns.
    out += circle(fx + turn * 8, hy + 5, 5, style(SKIN_DARK, width=2))
    return out


def hat(cx, turn):
    """A tall pointed hat with a star; its tip bends back from where he looks."""
    brim_y = 56
    tip_x = cx - turn * 12 + 4
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(cx - 22), f(brim_y), f(cx - 10), f(30), f(tip_x - 4), f(6),
        f(tip_x + 6), f(2), f(tip_x + 2), f(10),
        f(cx + 10), f(30), f(cx + 22), f(brim_y))
    out = path(d, style(HAT))
    out += path("M%s %s Q%s %s %s %s L%s %s Z" % (f(cx + 6), f(brim_y), f(cx + 8), f(32), f(tip_x + 2), f(10),
                                                  f(cx + 20), f(brim_y)), 'fill="%s"' % HAT_DARK)
    out += ellipse(cx, brim_y, 34, 8, style(HAT))
    out += path("M%s %s Q%s %s %s %s" % (f(cx - 20), f(brim_y - 3), f(cx), f(brim_y + 3), f(cx + 20), f(brim_y - 3)),
                'fill="none" stroke="%s" stroke-width="5"' % GOLD)
    out += star(cx - turn * 3 + 1, 36, 7, GOLD, rotate=10)
    out += circle(tip_x + 3, 5, 3.5, style(YELLOW, width=2))
    return out


# Arm poses of the wand hand (the wizard's right, the screen's right when he
# faces us): shoulder and hand relative to the body, and the wand's tip.
ARM_REST = ((20, 104), (30, 142), (44, 160))
ARM_CHEST = ((20, 104), (36, 124), (58, 110))
ARM_SHOULDER = ((20, 104), (44, 94), (60, 64))


def wizard(cx, turn=0.0, stride=0, arm="rest", wink=False, raised_hand=None):
    """The whole wizard with his body at column cx."""
    out = ""
    facing = 1 if turn > 0.8 else (-1 if turn < -0.8 else 0)
    # The far arm, behind the robe, in profile.
    if facing == -1:
        out += sleeve_and_hand((cx + 14, 104), (cx + 20, 140), PURPLE_DARK)
        out += wand((cx + 20, 140), (cx + 34, 158))
    out += feet(cx, stride * (facing if facing else 1))
    out += robe(cx, turn, stride * (facing if facing else 0) * 0.6)
    # The free hand: at the side facing us, forward in profile.
    if facing == 0:
        out += sleeve_and_hand((cx - 20, 104), (cx - 30, 142))
    elif facing == 1:
        out += sleeve_and_hand((cx - 6, 104), (cx + 2 - 4 * stride, 140))
    out += head(cx, turn, wink)
    out += hat(cx, turn)
    if facing == -1:
        out += sleeve_and_hand((cx + 4, 104), (cx - 6 + 4 * stride, 140))
        return out
    if raised_hand is not None:
        (hx, hy), (tx, ty) = raised_hand
        out += sleeve_and_hand((cx + 20, 102), (hx, hy))
        out += wand((hx, hy), (tx, ty), glow=True)
        return out
    (sx, sy), (hx, hy), (tx, ty) = {"rest": ARM_REST, "chest": ARM_CHEST, "shoulder": ARM_SHOULDER}[arm]
    if facing == 1:
        sx -= 10
        hx -= 4
        tx -= 4
    out += sleeve_and_hand((cx + sx, sy), (cx + hx, hy))
    out += wand((cx + hx, hy), (cx + tx, ty))
    return out


def wizard_picture(n):
    # Spell pictures keep the body where picture 2 put it on the screen.
    body = BODY
    if n in (13, 14, 5):
        body = BODY + SPELL_SHIFT[2] - SPELL_SHIFT[n]
    poses = {
        0: dict(turn=0.0),
        7: dict(turn=0.0, wink=True),
        12: dict(turn=0.3),
        2: dict(turn=0.6),
        17: dict(turn=0.85),
        4: dict(turn=1.0),
        20: dict(turn=1.0, stride=1),
        21: dict(turn=1.0, stride=-1),
        6: dict(turn=-0.25),
        1: dict(turn=-0.5),
        16: dict(turn=-0.7),
        15: dict(turn=-0.85),
        3: dict(turn=-1.0),
        18: dict(turn=-1.0, stride=1),
        19: dict(turn=-1.0, stride=-1),
        13: dict(turn=0.6, arm="chest"),
        14: dict(turn=0.6, arm="shoulder"),
        # The wand's tip in the top right corner.
        5: dict(turn=0.6, raised_hand=((W - 30, 46), (W - 10, 10))),
    }
    return svg(W, H, wizard(body, **poses[n]), "The wizard, picture %d." % n)


# --- the stars of a spell and the piece of a burst ------------------------------

STARS = {8: (30, GOLD), 9: (24, PINK), 10: (20, SKY), 11: (16, YELLOW_LIGHT)}


def star_picture(n):
    size, colour = STARS[n]
    c = size / 2
    out = circle(c, c, c - 1, 'fill="%s" opacity="0.35"' % colour)
    out += star(c, c, c - 2.5, colour, rotate=n * 9)
    out += circle(c - size * 0.08, c - size * 0.1, size * 0.06, 'fill="%s"' % WHITE)
    return svg(size, size, out, "A star of the spell, picture %d." % n)


def piece_picture():
    """A bit of confetti: the odd picture pops into a shower of them."""
    out = star(10, 10, 8.5, "#f6a03c", rotate=15)
    out += circle(10, 10, 2.5, 'fill="%s"' % YELLOW_LIGHT)
    return svg(20, 20, out, "A piece of a burst picture.")


# --- the scenery ----------------------------------------------------------------

def tree(x, y, r, crown, dark):
    out = rect(x - 7, y, 14, 145, 5, style("#a8744f", width=3))
    for dx, dy, k in ((-0.55, 0.25, 0.7), (0.55, 0.25, 0.7), (0, -0.2, 0.9)):
        out += circle(x + dx * r, y + dy * r, r * k, style(crown, stroke=dark, width=3))
    out += circle(x - 0.25 * r, y - 0.2 * r, r * 0.3, 'fill="%s" opacity="0.5"' % "#b9e6a8")
    return out


def mushroom(x, y, s):
    out = rect(x - 5 * s, y - 14 * s, 10 * s, 14 * s, 4 * s, style("#fff4e0", width=2.5))
    out += path("M%s %s Q%s %s %s %s Z" % (f(x - 16 * s), f(y - 12 * s), f(x), f(y - 36 * s), f(x + 16 * s), f(y - 12 * s)),
                style("#e8505b", width=2.5))
    for dx, dy in ((-7, -18), (5, -22), (9, -15)):
        out += circle(x + dx * s, y + dy * s, 2.6 * s, 'fill="%s"' % WHITE)
    return out


def scenery_picture():
    # Pale lilac sky where the pictures hang, a little deeper further down.
    out = rect(0, 0, 800, 600, 0, 'fill="#f1ebfb"')
    out += rect(0, 200, 800, 160, 0, 'fill="#e6dcf6"')
    # Far hills of the forest, soft and blue-green.
    out += path("M0 300 Q120 240 240 290 Q360 230 480 285 Q620 235 800 290 L800 600 L0 600 Z", 'fill="#bfe3d6"')
    out += path("M0 360 Q150 320 300 350 Q460 310 600 350 Q720 320 800 345 L800 600 L0 600 Z", 'fill="#9fd3b9"')
    # Trees at both sides, away from the middle where the wizard walks.
    for x, y, r in ((40, 300, 62), (150, 330, 48), (690, 310, 58), (780, 290, 52)):
        out += tree(x, y, r, "#7cc96b", "#4fa34a")
    # The meadow and the light path along which the wizard walks.
    out += rect(0, 430, 800, 170, 0, 'fill="#8fd17e"')
    out += path("M0 500 Q200 480 400 495 Q600 510 800 488 L800 560 Q600 580 400 566 Q200 552 0 570 Z",
                'fill="#f3e4c4" stroke="#e1cc9e" stroke-width="3"')
    out += rect(0, 575, 800, 25, 0, 'fill="#7cc96b"')
    for x, y, s in ((95, 470, 1.0), (250, 592, 0.8), (610, 468, 0.9), (735, 596, 1.1)):
        out += mushroom(x, y, s)
    # Fireflies and twinkles: the forest is magic.
    for x, y, r in ((220, 250, 4), (330, 300, 3), (560, 260, 4), (470, 330, 3), (120, 420, 3), (700, 420, 4)):
        out += circle(x, y, r * 2.2, 'fill="%s" opacity="0.45"' % YELLOW_LIGHT)
        out += circle(x, y, r, 'fill="%s"' % GOLD)
    for x, y in ((300, 215), (520, 205), (640, 240), (180, 205)):
        out += star(x, y, 6, "#fff6c8", rotate=x % 40)
    out += rect(0, 0, 1, 1, 0, 'fill="#f0eafa"')
    return svg(800, 600, out, "The wizard's scenery: a soft magic forest.")


def all_pictures():
    pictures = {"scenery.svg": scenery_picture(), "piece.svg": piece_picture()}
    for n in range(22):
        pictures["wizard_%d.svg" % n] = star_picture(n) if n in STARS else wizard_picture(n)
    return pictures


if __name__ == "__main__":
    sys.exit(write_pictures(all_pictures))
