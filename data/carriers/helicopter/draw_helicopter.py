#!/usr/bin/env python3
"""Draws the helicopter carrier's pictures as SVG files.

    draw_helicopter.py OUTPUT_FOLDER

Writes, into OUTPUT_FOLDER:
  hook_left.svg, hook_right.svg          20 x 24, the hook hangs from its top centre
  body_2.svg .. body_8.svg               200 x 100, facing left (2) .. right (8)
  crash_left_0..7.svg, crash_right_0..7  240 x 118, drawn centred by the game
  tail_0.svg .. tail_3.svg               44 x 48, the small rotor on the tail
  para_0.svg .. para_5.svg               150 x 190, the pilot under the parachute
  scenery.svg                            800 x 600, sky and hills

The game places these pictures by fixed offsets, so the geometry below is
not free:
  * The game draws the main rotor (a bar at rows 5..10) and the cable itself,
    centred on the mast column, which is 79, 68, 59, 35, 49, 90, 109 pixels
    from the left edge in bodies 2..8. Each body is drawn around its mast.
  * The tail rotor pictures are put at the helicopter's x, y plus
    (21, 38) (7, 40) (6, 28) (20, 28) facing right and
    (174, 38) (159, 40) (159, 27) (174, 27) facing left. Each tail picture
    puts its hub where those offsets land on one fixed point, so the spinning
    rotor does not wander: hub (30, 56) facing right, (183, 56) facing left.
  * The crash pictures are drawn with their centre on the falling point,
    which starts at the centre of the body picture; the wreck rests with its
    centre 50 rows above the bottom of the screen, so they stay at most 118
    rows high.
  * The parachute is 190 rows high, so a pilot who lands with the picture's
    top at row 400 stands on the ground line (row 590).
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgart import (BLUE, BLUE_DARK, BLUE_LIGHT, GLASS, GLASS_LIGHT, GREY, GREY_DARK, GREY_LIGHT,  # noqa: E402
                    ORANGE, ORANGE_DARK, OUTLINE, RED, RED_DARK, RED_LIGHT, SKIN, WHITE, YELLOW,
                    YELLOW_LIGHT, CHEEK, circle, ellipse, f, path, puff, rect, spiral, star, style, svg,
                    write_pictures)

BODY_W, BODY_H = 200, 100
CRASH_W, CRASH_H = 240, 118
TAIL_W, TAIL_H = 44, 48
PARA_W, PARA_H = 150, 190

# Mast column of bodies 2..8 and the yaw each one shows (180 = facing left).
MASTS = {2: 79, 3: 68, 4: 59, 5: 35, 6: 49, 7: 90, 8: 109}
YAWS = {2: 180, 3: 150, 4: 120, 5: 90, 6: 60, 7: 30, 8: 0}
TAIL_HUB_RIGHT = (30, 56)
TAIL_HUB_LEFT = (183, 56)
# Hub of each tail picture inside it: the game's offsets plus these land on
# the fixed hub above (facing right: 21+9, 7+23, 6+24, 20+10 = 30).
TAIL_HUBS = [(9, 18), (23, 16), (24, 28), (10, 28)]
# Blade angle of each tail picture; the game shows them 3, 2, 1, 0, 3 ...
TAIL_ANGLES = [67.5, 22.5, 157.5, 112.5]


# --- the pilot ---------------------------------------------------------------

def pilot_head(cx, cy, look, wave_side=None):
    """The pilot's round face with an orange cap; look = -1..1 (left..right)."""
    out = ""
    if wave_side is not None:
        # The waving arm: a raised hand beside the head.
        hx, hy = cx + wave_side * 15, cy - 9
        out += path("M%s %s Q%s %s %s %s" % (f(cx + wave_side * 6), f(cy + 12), f(hx + wave_side * 2), f(cy + 6),
                                             f(hx), f(hy + 3)),
                    'fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"' % OUTLINE)
        out += path("M%s %s Q%s %s %s %s" % (f(cx + wave_side * 6), f(cy + 12), f(hx + wave_side * 2), f(cy + 6),
                                             f(hx), f(hy + 3)),
                    'fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"' % BLUE)
        out += circle(hx, hy, 4.5, style(SKIN, width=2))
    out += circle(cx, cy, 11, style(SKIN, width=2.5))
    # Cap with a short peak toward where the pilot looks.
    out += path("M%s %s A11 11 0 0 1 %s %s Z" % (f(cx - 11), f(cy - 1), f(cx + 11), f(cy - 1)), style(ORANGE, width=2.5))
    out += path("M%s %s L%s %s" % (f(cx + look * 4), f(cy - 1), f(cx + look * 15), f(cy - 1)),
                'stroke="%s" stroke-width="4" stroke-linecap="round"' % ORANGE_DARK)
    ex = look * 3
    out += circle(cx - 4 + ex, cy + 3, 1.7, 'fill="%s"' % OUTLINE)
    out += circle(cx + 4 + ex, cy + 3, 1.7, 'fill="%s"' % OUTLINE)
    out += circle(cx - 7 + ex, cy + 7, 2.2, 'fill="%s" opacity="0.8"' % CHEEK)
    out += circle(cx + 7 + ex, cy + 7, 2.2, 'fill="%s" opacity="0.8"' % CHEEK)
    out += path("M%s %s Q%s %s %s %s" % (f(cx - 4 + ex), f(cy + 6.5), f(cx + ex), f(cy + 10.5), f(cx + 4 + ex), f(cy + 6.5)),
                'fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round"' % OUTLINE)
    return out


# --- the body ----------------------------------------------------------------

def body(mast, yaw, with_pilot=True, bent=False):
    """The helicopter seen at a yaw (0 = nose right, 90 = nose to the viewer,
    180 = nose left), its mast at column `mast` of a 200 x 100 picture."""
    c = math.cos(math.radians(yaw))
    s = math.sin(math.radians(yaw))
    cabin_x = mast + 6 * abs(c)
    cabin_y = 54
    half_w = math.hypot(48 * c, 32 * s)
    half_h = 34
    tail_len = 91.5 - 6.5 * c
    out = ""

    # Skids: the far one behind the body.
    def skid(offset, colour):
        sx = cabin_x + offset * s * 0.8
        half = 44 * abs(c) + 6
        nose = 1 if c >= 0 else -1
        y = 94
        d = "M%s %s L%s %s Q%s %s %s %s" % (f(sx - nose * half), f(y), f(sx + nose * (half - 6)), f(y),
                                           f(sx + nose * (half + 2)), f(y), f(sx + nose * (half + 4)), f(y - 6))
        if bent:
            d = "M%s %s Q%s %s %s %s" % (f(sx - nose * half), f(y - 8), f(sx), f(y + 2), f(sx + nose * (half + 4)), f(y - 2))
        o = path("M%s %s L%s %s M%s %s L%s %s" % (f(sx - 20 * abs(c) - 3), f(y), f(sx - 14 * abs(c) - 2), f(cabin_y + 22),
                                                  f(sx + 20 * abs(c) + 3), f(y), f(sx + 14 * abs(c) + 2), f(cabin_y + 22)),
                 'fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"' % OUTLINE)
        o += path("M%s %s L%s %s M%s %s L%s %s" % (f(sx - 20 * abs(c) - 3), f(y), f(sx - 14 * abs(c) - 2), f(cabin_y + 22),
                                                   f(sx + 20 * abs(c) + 3), f(y), f(sx + 14 * abs(c) + 2), f(cabin_y + 22)),
                  'fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"' % colour)
        o += path(d, 'fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"' % OUTLINE)
        o += path(d, 'fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"' % colour)
        return o

    out += skid(-26, GREY_DARK)

    # Tail boom and fin, behind the cabin; hidden when the nose faces the viewer.
    if abs(c) > 0.2:
        tx = cabin_x - c * tail_len * abs(c) ** 0.0 if abs(c) > 0.99 else cabin_x - c * tail_len
        ty = 56 - 4 * s
        root_top, root_bottom = cabin_y - 14, cabin_y + 8
        boom = "M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
            f(cabin_x), f(root_top), f(tx), f(ty - 5), f(tx - c * 6), f(ty), f(tx), f(ty + 5), f(cabin_x), f(root_bottom))
        out += path(boom, style(RED))
        out += path("M%s %s L%s %s" % (f(cabin_x - c * 20), f(cabin_y - 4), f(tx + c * 6), f(ty + 1)),
                    'stroke="%s" stroke-width="3" stroke-linecap="round"' % RED_LIGHT)
        # Upright fin and a small tail plane.
        fin = "M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (
            f(tx + c * 10), f(ty - 2), f(tx + c * 2), f(ty - 22), f(tx - c * 6), f(ty - 26), f(tx - c * 6), f(ty - 16),
            f(tx - c * 2), f(ty + 2))
        out += path(fin, style(ORANGE))
        out += rect(tx + (c * 4 if c > 0 else c * 20), ty + 2, 16 * abs(c) + 4, 6, 3, style(ORANGE))
        if yaw not in (0, 180):
            # Bodies seen while turning show the tail rotor standing still.
            out += ellipse(tx - c * 2, ty - 4, 3 + 2 * abs(s), 12, style(GREY_LIGHT, width=2))

    # Mast and rotor hub (the game draws the blades across rows 5..10).
    out += rect(mast - 4, 8, 8, cabin_y - half_h - 2, 3, style(GREY_DARK, width=2.5))
    out += circle(mast, 8, 6, style(GREY, width=2.5))

    # The round cabin with shading.
    clip_id = "cab%d_%d" % (int(mast), int(yaw))
    out += '<clipPath id="%s"><ellipse cx="%s" cy="%s" rx="%s" ry="%s"/></clipPath>\n' % (
        clip_id, f(cabin_x), f(cabin_y), f(half_w), f(half_h))
    out += ellipse(cabin_x, cabin_y, half_w, half_h, 'fill="%s"' % RED)
    out += '<g clip-path="url(#%s)">\n' % clip_id
    out += ellipse(cabin_x, cabin_y + half_h * 0.95, half_w * 1.2, half_h * 0.55, 'fill="%s"' % RED_DARK)
    out += ellipse(cabin_x - c * half_w * 0.35, cabin_y - half_h * 0.62, half_w * 0.45, half_h * 0.22, 'fill="%s"' % RED_LIGHT)
    if abs(c) > 0.3:
        out += star(cabin_x - c * half_w * 0.5, cabin_y + 8, 8, YELLOW, rotate=10 * c)
    out += "</g>\n"
    out += ellipse(cabin_x, cabin_y, half_w, half_h, style("none"))

    # The round cockpit window on the nose side, with the pilot waving.
    wx = cabin_x + c * half_w * 0.42
    wy = cabin_y - 7
    wr = 20
    out += circle(wx, wy, wr, style(GLASS))
    if with_pilot:
        out += '<clipPath id="w%s"><circle cx="%s" cy="%s" r="%s"/></clipPath>\n' % (clip_id, f(wx), f(wy), f(wr - 1.5))
        out += '<g clip-path="url(#w%s)">\n' % clip_id
        wave = -1 if c > 0.3 else 1
        out += pilot_head(wx + c * 2, wy + 4, c, wave_side=wave)
        out += ellipse(wx + c * 2, wy + 26, 14, 10, style(BLUE, width=2.5))
        out += "</g>\n"
    else:
        # The pilot has jumped: an empty seat.
        out += rect(wx - 9 - c * 3, wy - 2, 18, 22, 6, style(BLUE_DARK, width=2))
    out += path("M%s %s A%s %s 0 0 1 %s %s" % (f(wx - wr * 0.62), f(wy - wr * 0.38), f(wr * 0.72), f(wr * 0.72),
                                              f(wx + wr * 0.05), f(wy - wr * 0.72)),
                'fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round" opacity="0.9"' % GLASS_LIGHT)
    out += circle(wx, wy, wr, style("none"))

    out += skid(26, GREY)
    return out


def body_picture(frame):
    return svg(BODY_W, BODY_H, body(MASTS[frame], YAWS[frame]),
               "Helicopter body %d: mast at column %d." % (frame, MASTS[frame]))


# --- the small parts ---------------------------------------------------------

def hook_picture(facing):
    """A rounded hook under a ring; the cable ends at the top centre."""
    m = 1 if facing == "right" else -1
    out = circle(10, 5, 4, style(GREY_LIGHT, width=2.5))
    d = "M10 9 L10 15 Q10 21 %s 21 Q%s 21 %s 15" % (f(10 + m * 4), f(10 + m * 8), f(10 + m * 8))
    out += path(d, 'fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"' % OUTLINE)
    out += path(d, 'fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"' % YELLOW)
    return svg(20, 24, out, "Hook, opening to the %s." % facing)


def tail_picture(n):
    hx, hy = TAIL_HUBS[n]
    a = math.radians(TAIL_ANGLES[n])
    r = 15
    dx, dy = r * math.cos(a), r * math.sin(a)
    d = "M%s %s L%s %s" % (f(hx - dx), f(hy - dy), f(hx + dx), f(hy + dy))
    out = path(d, 'stroke="%s" stroke-width="8" stroke-linecap="round"' % OUTLINE)
    out += path(d, 'stroke="%s" stroke-width="4" stroke-linecap="round"' % GREY_LIGHT)
    out += circle(hx, hy, 4, style(YELLOW, width=2))
    return svg(TAIL_W, TAIL_H, out, "Tail rotor %d, hub at (%d, %d)." % (n, hx, hy))


# --- the crash ---------------------------------------------------------------

# Per crash picture: tilt (degrees, nose down positive), squash, and extras.
CRASH = [
    dict(tilt=-3, puffs=1, spirals=1),
    dict(tilt=4, puffs=2, spirals=1),
    dict(tilt=-4, puffs=2, spirals=2),
    dict(tilt=6, puffs=3, spirals=2),
    dict(tilt=8, puffs=3, spirals=2, lines=True),
    dict(tilt=10, puffs=2, spirals=1, lines=True),
    dict(tilt=4, squash=True),
    dict(tilt=-6, wreck=True),
]


def crash_picture(n, facing):
    info = CRASH[n]
    c = -1 if facing == "left" else 1
    mast = MASTS[2] if facing == "left" else MASTS[8]
    yaw = 180 if facing == "left" else 0
    cx, cy = CRASH_W / 2, CRASH_H / 2
    scale = 0.86
    out = ""
    # Behind the helicopter: soft smoke puffs from the engine, a starburst at the bump.
    if info.get("squash"):
        out += star(cx, cy + 20, 62, YELLOW_LIGHT, rotate=8)
    for i in range(info.get("puffs", 0)):
        out += puff(cx - c * (62 + 14 * i), cy - 18 - 10 * i + (i % 2) * 8, 8 + 2 * i)
    if info.get("lines"):
        for dx in (-30, 0, 30):
            out += path("M%s 4 L%s 18" % (f(cx + dx), f(cx + dx)),
                        'stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.7"' % WHITE)
    tilt = info["tilt"] * c
    transform = "translate(%s %s) rotate(%s) " % (f(cx), f(cy), f(tilt))
    if info.get("squash"):
        transform += "translate(0 %s) scale(%s %s) translate(0 %s) " % (f(40 * scale), f(1.12), f(0.78), f(-40 * scale))
    transform += "scale(%s) translate(%s %s)" % (f(scale), f(-BODY_W / 2), f(-BODY_H / 2))
    out += '<g transform="%s">\n' % transform
    out += body(mast, yaw, with_pilot=False, bent=bool(info.get("wreck")))
    # The stopped main rotor, drooping on the wreck.
    droop = 14 if info.get("wreck") else 0
    blade = "M%s 8 L%s %s M%s 8 L%s %s" % (f(mast), f(mast - 78), f(8 + droop), f(mast), f(mast + 78), f(8 + droop * 0.4))
    out += path(blade, 'fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"' % OUTLINE)
    out += path(blade, 'fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"' % GREY)
    out += circle(mast, 8, 6, style(GREY, width=2.5))
    if info.get("wreck"):
        # A sticking plaster on the cabin: it got a bump, nothing worse.
        px = mast + 6 - c * 22
        out += '<g transform="rotate(-25 %s 66)">' % f(px)
        out += rect(px - 13, 62, 26, 9, 4, style("#f3d3b0", width=2))
        out += rect(px - 4, 62, 8, 9, 1, 'fill="#e2b48c"')
        out += "</g>\n"
    out += "</g>\n"
    # In front: dizzy spirals and stars.
    for i in range(info.get("spirals", 0)):
        out += spiral(cx + c * (10 - 36 * i), 15 + 4 * i, 13)
    if info.get("squash"):
        for sx, sy, r in ((-95, 20, 10), (92, 26, 9), (-70, 96, 8), (78, 94, 8)):
            out += star(cx + sx, sy, r)
    if info.get("wreck"):
        out += spiral(cx + c * 6, 20, 16)
        for i, a in enumerate((200, 280, 340)):
            r = math.radians(a)
            out += star(cx + c * 6 + 38 * math.cos(r), 22 + 11 * math.sin(r), 8 - i, rotate=a)
    return svg(CRASH_W, CRASH_H, out, "Falling helicopter %d (it faced %s)." % (n, facing))


# --- the parachute -----------------------------------------------------------

PARA_PIVOT = (75, 46)
# The swing turns the whole figure about this point, between canopy and pilot.
SWING_PIVOT = (75, 96)


def canopy(open_fraction):
    """The striped canopy; 0 is the packed bundle, 1 fully open."""
    cx = PARA_PIVOT[0]
    if open_fraction <= 0:
        out = rect(cx - 12, 96, 24, 18, 6, style(ORANGE))
        out += path("M%s 96 Q%s 86 %s 80" % (f(cx), f(cx + 6), f(cx + 2)), 'fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"' % RED)
        return out
    rx = 10 + 52 * open_fraction
    ry = 14 + 26 * open_fraction
    rim = 14 + 26 + 36 * (1 - open_fraction) + 4
    top = rim - ry
    out = ""
    # Lines from the rim to the pilot's hands.
    for x in (-rx + 2, -rx * 0.35, rx * 0.35, rx - 2):
        out += path("M%s %s L%s 126" % (f(cx + x), f(rim), f(cx + (6 if x > 0 else -6))),
                    'fill="none" stroke="%s" stroke-width="1.5"' % OUTLINE)
    dome = "M%s %s A%s %s 0 0 1 %s %s" % (f(cx - rx), f(rim), f(rx), f(ry), f(cx + rx), f(rim))
    scallops = ""
    n = 5
    for i in range(n):
        x1 = cx + rx - (i + 1) * 2 * rx / n
        scallops += " Q%s %s %s %s" % (f(cx + rx - (i + 0.5) * 2 * rx / n), f(rim + 7 * open_fraction), f(x1), f(rim))
    shape = dome + scallops + " Z"
    clip = "canopy%d" % int(open_fraction * 100)
    out += '<clipPath id="%s"><path d="%s"/></clipPath>\n' % (clip, shape)
    out += path(shape, 'fill="%s"' % RED)
    out += '<g clip-path="url(#%s)">\n' % clip
    out += ellipse(cx, rim + 8, rx * 0.62, ry + 8, 'fill="%s"' % YELLOW)
    out += ellipse(cx, rim + 8, rx * 0.24, ry + 8, 'fill="%s"' % BLUE)
    out += ellipse(cx - rx * 0.45, top + ry * 0.35, rx * 0.18, ry * 0.16, 'fill="%s" opacity="0.6"' % WHITE)
    out += "</g>\n"
    out += path(shape, style("none"))
    return out


def parachutist(arms_up):
    """The pilot, hanging with the feet at the bottom of the picture."""
    cx = PARA_PIVOT[0]
    out = ""
    # Legs and boots.
    for side in (-1, 1):
        out += path("M%s 160 L%s 182" % (f(cx + side * 5), f(cx + side * 7)),
                    'stroke="%s" stroke-width="9" stroke-linecap="round"' % OUTLINE)
        out += path("M%s 160 L%s 182" % (f(cx + side * 5), f(cx + side * 7)),
                    'stroke="%s" stroke-width="5" stroke-linecap="round"' % BLUE_DARK)
        out += ellipse(cx + side * 9, 184, 6, 3.5, style(GREY_DARK, width=2))
    # Arms: holding the lines, or waving out when the canopy is still packed.
    for side in (-1, 1):
        hand = (cx + side * 8, 124) if arms_up else (cx + side * 24, 122)
        d = "M%s 144 Q%s %s %s %s" % (f(cx + side * 8), f(cx + side * 16), f(140), f(hand[0]), f(hand[1]))
        out += path(d, 'fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"' % OUTLINE)
        out += path(d, 'fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"' % BLUE)
        out += circle(hand[0], hand[1], 4, style(SKIN, width=2))
    # Overalls.
    out += rect(cx - 11, 138, 22, 26, 9, style(BLUE))
    out += rect(cx - 6, 146, 12, 8, 3, 'fill="%s"' % BLUE_LIGHT)
    # Harness straps.
    out += path("M%s 140 L%s 160 M%s 140 L%s 160" % (f(cx - 7), f(cx + 6), f(cx + 7), f(cx - 6)),
                'stroke="%s" stroke-width="2.5"' % ORANGE_DARK)
    out += pilot_head(cx, 126, 0)
    return out


PARA = [
    dict(open=0.0, tilt=0), dict(open=0.35, tilt=0), dict(open=0.7, tilt=0),
    dict(open=1.0, tilt=0), dict(open=1.0, tilt=5), dict(open=1.0, tilt=10),
]


def para_picture(n):
    info = PARA[n]
    out = '<g transform="rotate(%s %s %s)">\n' % (f(-info["tilt"]), f(SWING_PIVOT[0]), f(SWING_PIVOT[1]))
    out += canopy(info["open"])
    out += parachutist(info["open"] > 0)
    out += "</g>\n"
    return svg(PARA_W, PARA_H, out, "The pilot under the parachute, picture %d." % n)


# --- the scenery -------------------------------------------------------------

def scenery_picture():
    out = rect(0, 0, 800, 600, 0, 'fill="#8fd3f4"')
    # A top-left pixel of its own: should the picture ever be keyed by its
    # corner, only this pixel would vanish, not the whole sky.
    out += rect(0, 0, 1, 1, 0, 'fill="#8ed2f3"')
    out += rect(0, 250, 800, 350, 0, 'fill="#a6dcf6"')
    out += rect(0, 330, 800, 270, 0, 'fill="#bde5f8"')
    # Sun and a few clouds, high and quiet.
    out += circle(712, 92, 46, 'fill="#ffe88f"')
    out += circle(712, 92, 36, style(YELLOW, stroke="#e8b93a"))
    for x, y, k in ((150, 160, 1.0), (455, 120, 0.8), (610, 230, 0.6)):
        for dx, dy, r in ((-38, 8, 22), (0, -6, 30), (36, 6, 24), (0, 14, 22)):
            out += circle(x + dx * k, y + dy * k, r * k, 'fill="#ffffff"')
    # Far and near hills, lighter toward the bottom where the objects stand.
    out += path("M0 430 Q120 360 260 410 Q400 455 520 390 Q650 330 800 400 L800 600 L0 600 Z",
                'fill="#9fd98f" stroke="#6fb862" stroke-width="3"')
    out += path("M0 470 Q180 430 360 462 Q560 495 800 450 L800 600 L0 600 Z",
                'fill="#b8e6a4" stroke="#86c777" stroke-width="3"')
    out += rect(0, 520, 800, 80, 0, 'fill="#d9f2c8"')
    out += path("M0 520 Q200 508 400 520 Q600 532 800 520", 'fill="none" stroke="#a9d996" stroke-width="3"')
    # A little tree and some flowers far away on the hill.
    out += rect(84, 380, 8, 30, 3, style(ORANGE_DARK, stroke="#8a5a32", width=2))
    out += circle(88, 372, 20, style("#4fa34a", stroke="#3d7f39", width=2.5))
    for x, y, col in ((300, 470, RED), (640, 458, YELLOW), (720, 470, "#8e6bbf"), (180, 462, YELLOW)):
        out += circle(x, y, 4, 'fill="%s"' % col)
    return svg(800, 600, out, "The helicopter's scenery: sky and hills.")


def all_pictures():
    pictures = {"hook_left.svg": hook_picture("left"), "hook_right.svg": hook_picture("right"),
                "scenery.svg": scenery_picture()}
    for frame in range(2, 9):
        pictures["body_%d.svg" % frame] = body_picture(frame)
    for n in range(8):
        pictures["crash_left_%d.svg" % n] = crash_picture(n, "left")
        pictures["crash_right_%d.svg" % n] = crash_picture(n, "right")
    for n in range(4):
        pictures["tail_%d.svg" % n] = tail_picture(n)
    for n in range(6):
        pictures["para_%d.svg" % n] = para_picture(n)
    return pictures


if __name__ == "__main__":
    sys.exit(write_pictures(all_pictures))
