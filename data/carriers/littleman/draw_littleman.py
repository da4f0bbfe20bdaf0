#!/usr/bin/env python3
"""Draws the little man's pictures as SVG files.

    draw_littleman.py OUTPUT_FOLDER

Writes, into OUTPUT_FOLDER, the entries (12, 0..39) of resource.bin:
  man_0.svg           standing, facing the child
  man_1.svg, man_2    raising his arms
  man_3.svg           arms up, holding a picture on his head
  man_4 .. man_6      the dance: a cheer, a hop, a stretch on tiptoe
  man_7 .. man_14     the walk to the right, carrying a picture
  man_15 .. man_22    the walk to the right, empty-handed
  man_23 .. man_30    the walk to the left, carrying
  man_31 .. man_38    the walk to the left, empty-handed
  scenery.svg         800 x 600, a park path

The game places these pictures by fixed offsets, so the geometry below is
not free (y grows downwards, the floor is row 390):
  * Every picture is keyed by its bottom-left pixel, which stays empty.
  * Whenever he stands or lands, his top row is 390 minus the picture's
    height: his shoes end on the picture's bottom row.
  * Taking a picture from a hook, he changes from picture 0 to 1, 2 and 3
    moving by (-5, 0), (-8, 0) and (1, -7); lowering his arms he goes 3, 2,
    1 with no move and then to 0 moving 12 to the right. So picture 3 is 7
    rows taller than 0 and his body stands 12 columns further right in it;
    pictures 1 and 2 put it between (8 and 12 columns right).
  * The carried picture rests on his hands: its bottom row is the top row
    of picture 3 and of every carrying walk picture.
  * Starting a walk he keeps his x and takes walk picture 7 of the cycle;
    arriving he takes picture 0 (empty) or 3 (carrying), centred on the
    place. So the body stands at the middle of pictures 0 and 3 and of the
    walk pictures 7, and 12 columns further right in the carrying ones.
  * Each walk picture k moves him by the table below (dx, dy). The body is
    drawn moving at one speed, and the foot on the ground stays where it is
    until the other one lands: the pictures absorb the table's uneven moves.
    The feet land on pictures 0 and 4, when the game plays the footsteps.
  * The dance moves him by (0, -8) into picture 5 and (-1, -5) into 6 (and
    back), from picture 4 drawn 4 rows above picture 0: 4 and 6 stand on the
    floor, 5 is a hop, 8 rows up.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgart import (BLUE, BLUE_DARK, BLUE_LIGHT, CHEEK, OUTLINE, RED, RED_DARK, SKIN, WHITE,  # noqa: E402
                    YELLOW, circle, ellipse, f, path, rect, star, style, svg, write_pictures)

HAIR = "#a8744f"
SHIRT, SHIRT_STRIPE = YELLOW, "#f6a03c"
SHOE, SHOE_LIGHT = RED, "#f58a92"

# Walk offsets of pictures k = 0..7 of each cycle, as the game moves him.
WALKS = {
    "right_carry": [(24, -6), (12, -3), (8, 3), (20, -1), (28, -2), (7, 3), (8, 5), (23, 1)],
    "right_empty": [(29, -4), (6, 0), (5, 7), (21, 0), (28, -5), (9, 5), (5, 1), (20, -4)],
    "left_carry": [(-6, -6), (-18, -3), (-35, 3), (-4, -1), (-10, -2), (-13, 3), (-37, 5), (-5, 1)],
    "left_empty": [(-15, -4), (-11, -1), (-35, 8), (-5, 0), (-5, -5), (-17, 5), (-40, 1), (-5, -4)],
}
FIRST_PICTURE = {"right_carry": 7, "right_empty": 15, "left_carry": 23, "left_empty": 31}

# Heights above the floor of the standing figure.
HIP = 50
SHOULDER = 84
HEAD_R = 27
HEAD_Y = 111
TOP = HEAD_Y + HEAD_R + 4  # the tuft of hair
STAND_H = TOP + 1  # picture 0: 142 rows
ARMS_H = STAND_H + 7  # picture 3: hands 7 rows above the top of his hair

# Where the body stands in the pictures (its centre column).
EMPTY_C = 62
CARRY_C = EMPTY_C + 12
MARGIN = 62  # columns kept right of the body in the walk pictures
EMPTY_WALK_H = STAND_H + 12  # room for the heads that bob above picture 7's


# --- drawing the child ------------------------------------------------------

def hose(points, colour, width, outline_width=3):
    """A soft limb through the points (a quadratic curve through the middle
    one), outlined."""
    (x0, y0), (cx, cy), (x1, y1) = points
    # The control point that makes the curve pass through (cx, cy).
    qx, qy = 2 * cx - (x0 + x1) / 2, 2 * cy - (y0 + y1) / 2
    d = "M%s %s Q%s %s %s %s" % (f(x0), f(y0), f(qx), f(qy), f(x1), f(y1))
    out = path(d, 'fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"' % (OUTLINE, f(width + 2 * outline_width)))
    out += path(d, 'fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"' % (colour, f(width)))
    return out


def bend(a, b, length, side):
    """The knee or elbow between a and b for a limb of the given length,
    pushed to `side` (+1: to the right of the line from a to b)."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy) or 1.0
    out = math.sqrt(max(length * length - d * d, 0.0)) / 2
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    nx, ny = -dy / d, dx / d
    return (mx + side * nx * out, my + side * ny * out)


def leg(hip, foot, facing, lift=0.0):
    """Trouser leg from the hip to the ankle with the shoe; facing is +1
    (right), -1 (left) or 0 (towards the child). foot = (x, y of the sole)."""
    ankle = (foot[0], foot[1] - 7)
    side = -facing if facing else 0
    knee = bend(hip, ankle, 46, side) if facing else ((hip[0] + ankle[0]) / 2, (hip[1] + ankle[1]) / 2)
    out = hose((hip, knee, ankle), BLUE, 12)
    if facing:
        sx = foot[0] + 5 * facing
        out += ellipse(sx, foot[1] - 5.5, 11, 5.5, style(SHOE, width=2.5))
        out += ellipse(sx + 3 * facing, foot[1] - 7.5, 4.5, 1.8, 'fill="%s"' % SHOE_LIGHT)
    else:
        out += ellipse(foot[0], foot[1] - 5.5, 9, 5.5, style(SHOE, width=2.5))
        out += ellipse(foot[0] - 2, foot[1] - 7.5, 4, 1.6, 'fill="%s"' % SHOE_LIGHT)
    return out


def arm(shoulder, hand, elbow_side):
    """Sleeve and arm from the shoulder to the hand, and the hand apart (a
    raised hand is drawn over the head)."""
    elbow = bend(shoulder, hand, 40, elbow_side)
    limb = hose((shoulder, elbow, hand), SKIN, 8)
    limb += circle(shoulder[0], shoulder[1] + 1, 6, style(SHIRT, width=2.5))
    return limb, circle(hand[0], hand[1], 6, style(SKIN, width=2.5))


def torso(cx, hip_y, facing):
    """Shirt and overalls with their bib, straps and buttons."""
    w = 17 if facing == 0 else 14
    top = hip_y - (SHOULDER - HIP)
    out = rect(cx - w, top, 2 * w, hip_y - top + 2, 9, style(SHIRT))
    out += rect(cx - w + 3, top + 9, 2 * w - 6, 3, 1.5, 'fill="%s"' % SHIRT_STRIPE)
    out += rect(cx - w + 3, top + 17, 2 * w - 6, 3, 1.5, 'fill="%s"' % SHIRT_STRIPE)
    # The overalls: trousers from the waist, the bib on the front.
    out += rect(cx - w - 1, hip_y - 12, 2 * w + 2, 18, 7, style(BLUE))
    if facing == 0:
        out += rect(cx - 10, top + 12, 20, 24, 4, style(BLUE))
        out += path("M%s %s L%s %s M%s %s L%s %s" % (f(cx - 8), f(top + 13), f(cx - 13), f(top + 1),
                                                     f(cx + 8), f(top + 13), f(cx + 13), f(top + 1)),
                    'stroke="%s" stroke-width="4" stroke-linecap="round"' % BLUE_DARK)
        out += rect(cx - 5, top + 18, 10, 7, 2, 'fill="%s"' % BLUE_LIGHT)
        for bx in (cx - 7, cx + 7):
            out += circle(bx, top + 14, 2.6, style(YELLOW, width=1.5))
    else:
        bib = cx + 3 * facing
        out += rect(bib - 8, top + 12, 16, 24, 4, style(BLUE))
        out += path("M%s %s L%s %s" % (f(bib), f(top + 13), f(cx - 4 * facing), f(top + 1)),
                    'stroke="%s" stroke-width="4" stroke-linecap="round"' % BLUE_DARK)
        out += circle(bib + 3 * facing, top + 15, 2.6, style(YELLOW, width=1.5))
        out += rect(bib - 4, top + 20, 8, 6, 2, 'fill="%s"' % BLUE_LIGHT)
    return out


def head(cx, cy, facing, mouth="smile"):
    """A round, happy face with a brown mop of hair."""
    out = ""
    if facing:
        out += circle(cx - 17 * facing, cy + 3, 6, style(SKIN))
    else:
        out += circle(cx - HEAD_R + 1, cy + 3, 6, style(SKIN))
        out += circle(cx + HEAD_R - 1, cy + 3, 6, style(SKIN))
    out += circle(cx, cy, HEAD_R, style(SKIN))
    # Hair: a rounded cap with a tuft on top.
    r = HEAD_R + 1.5
    out += path("M%s %s A%s %s 0 0 1 %s %s Q%s %s %s %s Q%s %s %s %s Z"
                % (f(cx - r), f(cy - 2), f(r), f(r), f(cx + r), f(cy - 2),
                   f(cx + 8), f(cy - 14), f(cx), f(cy - 10), f(cx - 10), f(cy - 15), f(cx - r), f(cy - 2)),
                style(HAIR))
    out += path("M%s %s Q%s %s %s %s Q%s %s %s %s" % (f(cx - 4), f(cy - r + 1), f(cx - 2), f(cy - r - 6),
                                                      f(cx + 5), f(cy - r - 3), f(cx + 1), f(cy - r - 1),
                                                      f(cx + 2), f(cy - r + 2)),
                style(HAIR, width=2.5))
    if facing:
        ex = cx + 11 * facing
        out += ellipse(ex, cy + 1, 3.6, 4.6, 'fill="%s"' % OUTLINE)
        out += circle(ex + 1.2 * facing, cy - 0.8, 1.3, 'fill="%s"' % WHITE)
        out += circle(cx + 5 * facing, cy + 9, 4.5, 'fill="%s"' % CHEEK)
        out += circle(cx + (HEAD_R - 1) * facing, cy + 5, 4, style(SKIN, width=2.5))
        mx = cx + 14 * facing
        if mouth == "open":
            out += ellipse(mx, cy + 15, 4.5, 4, style("#b8424c", width=2))
        else:
            out += path("M%s %s Q%s %s %s %s" % (f(mx - 6 * facing), f(cy + 13), f(mx), f(cy + 20),
                                                f(mx + 6 * facing), f(cy + 12)),
                        'fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"' % OUTLINE)
    else:
        for ex in (cx - 10, cx + 10):
            out += ellipse(ex, cy + 1, 3.6, 4.6, 'fill="%s"' % OUTLINE)
            out += circle(ex + 1.2, cy - 0.8, 1.3, 'fill="%s"' % WHITE)
        out += circle(cx - 16, cy + 10, 4.5, 'fill="%s"' % CHEEK)
        out += circle(cx + 16, cy + 10, 4.5, 'fill="%s"' % CHEEK)
        if mouth == "open":
            out += path("M%s %s Q%s %s %s %s Z" % (f(cx - 9), f(cy + 11), f(cx), f(cy + 25), f(cx + 9), f(cy + 11)),
                        style("#b8424c", width=2.5))
            out += path("M%s %s Q%s %s %s %s" % (f(cx - 4), f(cy + 19), f(cx), f(cy + 16), f(cx + 4), f(cy + 19)),
                        'fill="%s"' % RED_DARK)
        else:
            out += path("M%s %s Q%s %s %s %s" % (f(cx - 9), f(cy + 12), f(cx), f(cy + 21), f(cx + 9), f(cy + 12)),
                        'fill="none" stroke="%s" stroke-width="2.8" stroke-linecap="round"' % OUTLINE)
    return out


def child(cx, floor, facing, hip, feet, hands, mouth="smile", lean=0.0):
    """The whole child. cx: body column; floor: row of his soles; hip: hip
    height above the floor; feet: [(x, lift)] relative to cx; hands: [(x,
    height above the floor)] relative to cx. In the side views the first
    foot and hand are the far ones."""
    hip_y = floor - hip
    body_x = cx + lean
    shoulder_y = hip_y - (SHOULDER - HIP)
    if facing == 0:
        hips = [cx - 8, cx + 8]
        shoulders = [(body_x - 14, shoulder_y + 5), (body_x + 14, shoulder_y + 5)]
    else:
        hips = [cx - 2 * facing, cx + 2 * facing]
        shoulders = [(body_x - 4 * facing, shoulder_y + 3), (body_x + 2 * facing, shoulder_y + 3)]
    legs = [leg((hips[i], hip_y), (cx + fx, floor - lift), facing) for i, (fx, lift) in enumerate(feet)]
    arms = []
    for i, (hx, hy) in enumerate(hands):
        if facing == 0:
            side = (-1 if i == 0 else 1) * (-1 if hy > SHOULDER else 1)
        else:
            side = facing if hy > SHOULDER else -facing
        arms.append(arm(shoulders[i], (cx + hx, floor - hy), side) + (hy > SHOULDER + 10,))
    out = ""
    raised = [a for a in arms if a[2]]
    low = [a for a in arms if not a[2]]
    # Far side first; raised arms go behind the head, their hands over it.
    if facing and low and not arms[0][2]:
        out += arms[0][0] + arms[0][1]
    out += legs[0] + legs[1]
    out += torso(body_x, hip_y, facing)
    for limb, _, _ in raised:
        out += limb
    out += head(body_x + 1.5 * facing, hip_y - (HEAD_Y - HIP), facing, mouth)
    for _, hand, _ in raised:
        out += hand
    for i, (limb, hand, up) in enumerate(arms):
        if not up and not (facing and i == 0):
            out += limb + hand
    return out


# --- the front pictures -----------------------------------------------------

def front_picture(n):
    """0 standing; 1, 2 raising the arms; 3 holding overhead; 4, 5, 6 dancing."""
    # (width, height, body column, floor row, hip, feet, hands, mouth)
    stand_feet = [(-9, 0), (9, 0)]
    if n == 0:
        w, h, c = 2 * EMPTY_C, STAND_H, EMPTY_C
        body = dict(hip=HIP, feet=stand_feet, hands=[(-22, 50), (22, 50)])
    elif n == 1:
        w, h, c = 2 * (EMPTY_C + 8), STAND_H, EMPTY_C + 8
        body = dict(hip=HIP, feet=stand_feet, hands=[(-34, 70), (34, 70)])
    elif n == 2:
        w, h, c = 2 * CARRY_C, STAND_H, CARRY_C
        body = dict(hip=HIP, feet=stand_feet, hands=[(-36, 112), (36, 112)], mouth="open")
    elif n == 3:
        w, h, c = 2 * CARRY_C, ARMS_H, CARRY_C
        body = dict(hip=HIP, feet=stand_feet, hands=[(-28, ARMS_H - 7.5), (28, ARMS_H - 7.5)])
    elif n == 4:
        # A cheer: both arms up in a V, on the floor (4 rows above picture 0).
        w, h, c = 2 * EMPTY_C, STAND_H + 4, EMPTY_C
        body = dict(hip=HIP, feet=[(-12, 0), (12, 0)], hands=[(-42, STAND_H - 4), (42, STAND_H - 4)], mouth="open")
    elif n == 5:
        # A hop: 8 rows above the floor, one knee up, arms waving to the side.
        w, h, c = 2 * EMPTY_C, STAND_H + 4, EMPTY_C
        body = dict(hip=HIP + 6, feet=[(-12, 0), (12, 16)], hands=[(-44, 96), (30, 136)], mouth="open", lean=3)
    else:
        # A stretch on tiptoe to the other side (the picture stands 1 column
        # left and 17 rows above picture 0, on the floor).
        w, h, c = 2 * EMPTY_C, STAND_H + 17, EMPTY_C + 1
        body = dict(hip=HIP + 4, feet=[(-10, 0), (10, 0)], hands=[(-30, 150), (46, 110)], mouth="open", lean=-3)
    floor = h - 1.5
    out = child(c, floor, 0, body["hip"], body["feet"], body["hands"], body.get("mouth", "smile"),
                body.get("lean", 0.0))
    if n in (4, 6):
        out += star(c - 50, 24, 8, rotate=10) + star(c + 50, 34, 6, rotate=-12)
    return svg(w, h, out, "The little man, picture %d." % n)


# --- the walk ---------------------------------------------------------------

def smooth(p):
    return p * p * (3 - 2 * p)


def walk_pictures(walk):
    """The eight pictures of one walk cycle, drawn from one smooth movement:
    the body moves at one speed, a foot lands on pictures 0 and 4 (when the
    game plays the footsteps) and stays put until the other one lands."""
    offsets = WALKS[walk]
    right = walk.startswith("right")
    carrying = walk.endswith("carry")
    facing = 1 if right else -1
    anchor = CARRY_C if carrying else EMPTY_C
    height7 = ARMS_H if carrying else EMPTY_WALK_H
    speed = sum(dx for dx, _ in offsets) / 8.0
    lead = 2 * speed  # half a step: where a landing foot lands from the body

    def body(t):
        return speed * t

    def foot(t, first_landing):
        """World column and lift of a foot landing at first_landing + 8 n."""
        since = (t - first_landing) % 8
        if since < 4:  # planted since it landed
            return body(t - since) + lead, 0.0
        p = (since - 4) / 4.0  # swinging: from its old place to the next one
        start = body(t - since) + lead
        return start + (body(t - since + 8) + lead - start) * smooth(p), 10 * math.sin(math.pi * p)

    pictures = {}
    corner_x, corner_y = 0, 0
    corners = []
    for dx, dy in offsets:
        corner_x += dx
        corner_y += dy
        corners.append((corner_x, corner_y))
    corners[7] = (0, 0)  # picture 7 is where the cycle starts again
    for k in range(8):
        t = k + 1 if k < 7 else 0  # picture 0 comes one step after picture 7
        fx, fy = corners[k]
        c = anchor + body(t) - fx
        a = foot(t, 1)  # the far foot lands on picture 0
        b = foot(t, 5)  # the near one on picture 4
        feet = [(a[0] - body(t), a[1]), (b[0] - body(t), b[1])]
        # Lowest just after landing, highest while one foot passes the other.
        p = ((t - 1) % 4) / 4.0
        hip = HIP - 3 + 4 * math.sin(math.pi * p)
        h = int(round(height7 - fy))
        floor = h - 1.5
        if carrying:
            top = floor - 7.5
            hands = [(-21 * facing, top), (23 * facing, top)]
        else:
            # Each arm swings with the opposite leg.
            hands = [(0.45 * feet[1][0] - 2 * facing, 50), (0.45 * feet[0][0] + 2 * facing, 50)]
        w = int(math.ceil(c + MARGIN + (12 if carrying else 0)))
        out = child(c, floor, facing, hip, feet, hands)
        pictures["man_%d.svg" % (FIRST_PICTURE[walk] + k)] = svg(
            w, h, out, "The little man walking %s, %s, picture %d of 8."
            % ("right" if right else "left", "carrying" if carrying else "empty-handed", k))
    return pictures


# --- the scenery ------------------------------------------------------------

def scenery_picture():
    """A park: sky, a wooden bar with pegs along the top for the hooks, soft
    hills and trees, the sandy path he walks on (row 390) and a light lawn
    where the place pictures stand."""
    out = rect(0, 0, 800, 600, 0, 'fill="#bfe6f8"')
    out += rect(0, 0, 800, 170, 0, 'fill="#cdeefc"')
    # The sun and a cloud, small, out of the pictures' way in the middle band.
    out += circle(730, 210, 26, 'fill="#ffe88f"')
    out += circle(730, 210, 19, style(YELLOW, stroke="#e8b93a"))
    for cx, cy, k in ((120, 200, 0.7), (520, 190, 0.6)):
        for dx, dy, r in ((-30, 6, 18), (0, -5, 24), (28, 5, 19)):
            out += circle(cx + dx * k, cy + dy * k, r * k, 'fill="#ffffff"')
    # Far hills and round trees.
    out += path("M0 300 Q120 240 260 290 Q400 230 560 285 Q690 245 800 280 L800 360 L0 360 Z", 'fill="#a8dca0"')
    for tx, ty, r in ((70, 270, 30), (330, 262, 26), (610, 268, 32), (760, 282, 22)):
        out += rect(tx - 5, ty + r - 8, 10, 34, 3, style("#a8744f", width=2.5))
        out += circle(tx, ty, r, style("#7cc96b", stroke="#4fa34a", width=3))
        out += circle(tx - r * 0.3, ty - r * 0.3, r * 0.35, 'fill="#9ad68b"')
    # The lawn and the path (its middle at the floor row, 390).
    out += rect(0, 330, 800, 270, 0, 'fill="#c9ebb9"')
    out += rect(0, 358, 800, 46, 0, 'fill="#f3e2b8"')
    out += rect(0, 356, 800, 3, 0, 'fill="#e2cc98"')
    out += rect(0, 403, 800, 3, 0, 'fill="#e2cc98"')
    for x in range(20, 800, 90):
        out += ellipse(x, 380 + (x % 3) * 6, 5, 2.2, 'fill="#e6d2a2"')
    # The lawn is lightest where the place pictures stand.
    out += rect(0, 420, 800, 180, 0, 'fill="#e3f5da"')
    for x in range(30, 800, 110):
        out += path("M%d 416 l4 -8 l4 8" % x, 'fill="none" stroke="#9ad68b" stroke-width="2" stroke-linecap="round"')
    # The wooden bar the pictures hang from.
    out += rect(0, 0, 800, 5, 0, 'fill="#a8744f"')
    out += rect(0, 5, 800, 2, 0, 'fill="%s"' % OUTLINE)
    out += rect(0, 0, 1, 1, 0, 'fill="#a8744f"')
    return svg(800, 600, out, "The little man's scenery: a park path.")


def all_pictures():
    pictures = {"scenery.svg": scenery_picture()}
    for n in range(7):
        pictures["man_%d.svg" % n] = front_picture(n)
    for walk in WALKS:
        pictures.update(walk_pictures(walk))
    return pictures


def sizes():
    """name width height of every picture, for the build (--sizes)."""
    out = []
    for name, text in sorted(all_pictures().items()):
        head_line = text.split("\n", 1)[0]
        w = int(head_line.split('width="')[1].split('"')[0])
        h = int(head_line.split('height="')[1].split('"')[0])
        out.append("%s %d %d" % (name[:-4], w, h))
    return out


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "--sizes":
        print("\n".join(sizes()))
        sys.exit(0)
    sys.exit(write_pictures(all_pictures))
