#!/usr/bin/env python3
"""Writes the world's pictures (SVG) and the actors' animator controllers.

Run from anywhere:  python3 tools/make-world-art.py [--sheets DIR | --sheets-only DIR]
Writes, following the art note (look, palette, canvases, pivots, clips):
  Data/Art/World/Students/<look>/<state>_<facing>_<nn>.svg   48 x 80, idle 4, walk 8, sit 2
  Data/Art/World/Dogs/student_dog/<state>_<facing>_<nn>.svg  40 x 36, idle 4, walk 6, poop 8, pee 6
  Data/Art/World/Dogs/yard_dog/<state>_<facing>_<nn>.svg     the bonding yard's dog: idle 4, walk 6
  Data/Art/World/Emotions/<Name>.svg                          48 x 48, one per StudentEmotion
  Data/Art/World/Effects/...                                  bar, popup, tap ring, slap
  Data/Art/World/Construction/...                             sign, site barrier and cone
  Data/Art/World/Seats/<room>/idle_00.svg                     one per room family
  Data/Art/World/Props/queue_carpet/idle_00.svg               the rug at a queue's start
  Data/Art/World/Teachers/teacher/<state>_<facing>_<nn>.svg   48 x 88, idle 4, walk 8, gesture 6
  Data/Art/World/Teachers/placeholder/idle_00.svg             the hired teacher's stand-in
  Data/Art/World/Teachers/teacher_<n>/...                      the other classrooms' teachers
  Data/Art/World/Props/classroom*/<thing>_00.svg, booster/...  classroom furniture by major level, booster
  Data/Art/World/Effects/sparkle/idle_00.svg                  a sparkle
  Data/Art/UI/ClassBuff/...                                   the class buff reveal's pictures
  Data/Art/UI/Stations/...                                    the processing station menu's pictures
  Data/Art/UI/CrateOpening/...                                the supply crate opening's pictures
  Data/Art/World/Props/<thing>/<look>_00.svg                  side-room props: absent, level1..3
  Data/Assets/Animators/Students/<Look>.json, Data/Assets/Animators/Dogs/StudentDog.json,
  Data/Assets/Animators/Effects/Slap.json, Data/Assets/Animators/Teachers/Teacher.json
Pivots: actors and signs stand on their foot point, centred, 6 px above the bottom; seats are
one cell wide (64 px) with the cell's diamond at the bottom, pivot at the diamond's centre
(16 px above the bottom); bubbles, rings and the slap are centred. The bar's segments are drawn
by the segmented-bar material at SEGMENT_ORIGIN + i * SEGMENT_STEP (pixels from the frame's
bottom-left).

With --sheets DIR it also writes one art sheet per family (every frame of every clip in a
labelled grid, at the widest zoom's 40 px a cell and at 2x) as SVG into DIR; rsvg-convert
turns them into PNGs. With --sheets-only DIR it writes the sheets of the committed pictures and
nothing else (the art sheets' test does, so it never writes into the source tree). The 40-px
sheets, as PNG, are the committed references in Tests/fixtures/screenshots/sheets/<Family>.png;
renew one after a look at a change of its family's art.

Only the standard library is used, and nothing is random: every run writes the same bytes.
"""
import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DATA = os.path.join(ROOT, "Data")
ART = os.path.join(DATA, "Art", "World")
ANIMATORS = os.path.join(DATA, "Assets", "Animators")

# Palette (the art note's).
INK = "#2E2A35"
WHITE = "#FFFFFF"
SKIN = ("#F2C9A0", "#D59A6A", "#8D5A3B")
HAIR = ("#3A2A20", "#C98A3C")
METAL = "#B0BEC5"
TAN, CREAM, BROWN = "#C8874A", "#F4E9D8", "#6D4C41"
GOLD, RED, GREEN, AMBER, SLATE = "#F5C242", "#E5534B", "#43A047", "#FFB300", "#7986CB"
GREY_LIGHT, GREY_DARK = "#BDBDBD", "#757575"
SHADOW_OPACITY = 0.22

SEGMENT_ORIGIN = (4, 3)
SEGMENT_STEP = (9, 0)


def mix(colour, other, amount):
    """colour moved `amount` (0..1) of the way to other, as #RRGGBB."""
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x + (y - x) * amount) for x, y in zip(a, b))


def shade(colour, steps=1):
    """The shade step away from the light: 20 % ink per step."""
    return mix(colour, INK, 0.2 * steps)


def light(colour, steps=1):
    return mix(colour, WHITE, 0.2 * steps)


def num(v):
    """Numbers written the same way on every run: at most two decimals, no trailing zeros."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, num(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


class Svg:
    """One picture: its canvas and its elements, with ids numbered per picture."""

    def __init__(self, w, h, comment):
        self.w, self.h, self.comment = w, h, comment
        self.defs, self.body, self.ids = [], [], 0

    def add(self, tag, **kw):
        self.body.append("<%s %s/>" % (tag, attrs(**kw)))

    def raw(self, text):
        self.body.append(text)

    def new_id(self):
        self.ids += 1
        return "c%d" % self.ids

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
            self.w, self.h, self.w, self.h)
        lines = [head, "  <!-- %s -->" % self.comment]
        if self.defs:
            lines.append("  <defs>" + "".join(self.defs) + "</defs>")
        lines += ["  " + b for b in self.body]
        lines.append("</svg>")
        return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------------------------
# Parts: a figure is a list of parts drawn in two passes. The first strokes every part 4 px wide
# in ink, so the silhouette gets its 2-px outline; the second fills each part in turn with a 1-px
# ink line, which only shows where a part overlaps another.

class Shape:
    def __init__(self, tag, fill, bbox, shaded=True, line=True, **geometry):
        self.tag, self.fill, self.bbox, self.shaded, self.line, self.geometry = tag, fill, bbox, shaded, line, geometry

    def outline(self, svg):
        svg.add(self.tag, fill=INK, stroke=INK, stroke_width=4, stroke_linejoin="round", **self.geometry)

    def draw(self, svg):
        svg.add(self.tag, fill=self.fill, **self.geometry)
        if self.shaded:
            # The side away from the light (top left) one step darker: the right third.
            cid = svg.new_id()
            svg.defs.append('<clipPath id="%s"><%s %s/></clipPath>' % (cid, self.tag, attrs(**self.geometry)))
            x0, y0, x1, y1 = self.bbox
            sx = x0 + (x1 - x0) * 0.64
            svg.add("rect", x=sx, y=y0 - 1, width=x1 - sx + 1, height=y1 - y0 + 2, fill=shade(self.fill),
                    clip_path="url(#%s)" % cid)
        if self.line:
            svg.add(self.tag, fill="none", stroke=INK, stroke_width=1, stroke_linejoin="round", **self.geometry)


def circle(cx, cy, r, fill, **kw):
    return Shape("circle", fill, (cx - r, cy - r, cx + r, cy + r), cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, fill, **kw):
    return Shape("ellipse", fill, (cx - rx, cy - ry, cx + rx, cy + ry), cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rrect(x, y, w, h, r, fill, **kw):
    return Shape("rect", fill, (x, y, x + w, y + h), x=x, y=y, width=w, height=h, rx=r, **kw)


def path(d, bbox, fill, **kw):
    return Shape("path", fill, bbox, d=d, **kw)


def polygon(points, fill, **kw):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return Shape("polygon", fill, (min(xs), min(ys), max(xs), max(ys)), points=pts(points), **kw)


class Limb:
    """A rounded stroke along points (arms, legs, tails, cords)."""

    def __init__(self, points, width, colour, outline=True):
        self.points, self.width, self.colour, self.has_outline = points, width, colour, outline

    def d(self):
        return "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in self.points)

    def outline(self, svg):
        if self.has_outline:
            svg.add("path", d=self.d(), fill="none", stroke=INK, stroke_width=self.width + 4, stroke_linecap="round",
                    stroke_linejoin="round")

    def draw(self, svg):
        if self.has_outline:
            svg.add("path", d=self.d(), fill="none", stroke=INK, stroke_width=self.width + 2, stroke_linecap="round",
                    stroke_linejoin="round")
        svg.add("path", d=self.d(), fill="none", stroke=self.colour, stroke_width=self.width, stroke_linecap="round",
                stroke_linejoin="round")


class Detail:
    """Marks inside the silhouette (faces, stripes): drawn as they are, in the second pass."""

    def __init__(self, tag, **kw):
        self.tag, self.kw = tag, kw

    def outline(self, svg):
        pass

    def draw(self, svg):
        svg.add(self.tag, **self.kw)


def render(svg, parts):
    for p in parts:
        p.outline(svg)
    for p in parts:
        p.draw(svg)


def ground_shadow(svg, cx, cy, rx, ry):
    svg.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="#000000", fill_opacity=SHADOW_OPACITY)


# ---------------------------------------------------------------------------------------------
# Students: 48 x 80, the foot point at (24, 74); 64 px tall (1.0 unit), the head 2/5 of it.

STUDENT_W, STUDENT_H, FOOT_Y = 48, 80, 74

LOOKS = [
    # name, type colour, trousers, skin, hair, extras
    dict(name="Applicant", colour="#9AA3AD", legs=shade("#9AA3AD", 2), skin=SKIN[0], hair=HAIR[0], wear="plain"),
    dict(name="Rookie", colour="#6DBE6A", legs="#6DBE6A", skin=SKIN[1], hair=HAIR[1], wear="tracksuit"),
    dict(name="Cadet", colour="#4A90D9", legs=shade("#4A90D9", 2), skin=SKIN[2], hair=HAIR[0], wear="cap"),
    dict(name="Handler", colour="#F39C3D", legs=BROWN, skin=SKIN[0], hair=HAIR[1], wear="vest"),
    dict(name="Trainer", colour="#8E5BD0", legs=shade("#8E5BD0", 3), skin=SKIN[1], hair=HAIR[0], wear="coat"),
]


def student_parts(look, facing, bob=0.0, step=0.0, swing=0.0, sit=False, blink=False):
    """step: -1..1, which foot is forward (lifted); swing: arm swing -1..1; bob: body lift in px."""
    front = facing == "front"
    c, skin, hair = look["colour"], look["skin"], look["hair"]
    wear = look["wear"]
    shirt = CREAM if wear == "vest" else c
    parts = []
    y = -bob  # body offset (up is negative)
    hip = 56 + y + (7 if sit else 0)
    # Legs: the nearer (left, lit) one and the further (right, shaded) one.
    for side, lift in ((-1, max(0.0, step)), (1, max(0.0, -step))):
        x = 24 + side * 4
        colour = look["legs"] if side < 0 else shade(look["legs"])
        if sit:
            # Seated, facing the viewer: thighs come forward (short), shins hang to the floor.
            knee = (x + side * 1, hip + 6)
            foot = (x + side * 1, FOOT_Y - 3)
            parts.append(Limb([(x, hip), knee, foot], 7, colour))
            shoe = (foot[0], foot[1] + 1)
        else:
            foot = (x + side * 0.5 - step * side * 1.5, FOOT_Y - 3 - lift * 3)
            parts.append(Limb([(x, hip), foot], 7, colour))
            shoe = (foot[0], foot[1] + 1)
        if wear == "tracksuit":
            parts.append(Detail("path", d="M%s %s L%s %s" % (num(x + side * 2.5), num(hip + 1), num(shoe[0] + side * 2.5),
                                                               num(shoe[1] - 3)),
                                stroke=WHITE, stroke_width=1.2, stroke_linecap="round", fill="none"))
        parts.append(ellipse(shoe[0] + (-0.5 if front else 0.5), shoe[1], 4.5, 2.6, BROWN if side < 0 else shade(BROWN),
                             shaded=False))
    # Arms behind the torso's edges: shoulder to hand, swinging opposite to the legs.
    arm_colour = c if wear in ("plain", "tracksuit", "cap", "coat") else CREAM
    for side in (-1, 1):
        sx, sy = 24 + side * 9, 39 + y + (7 if sit else 0)
        s = swing * side
        hand = (sx + side * 2.5 + s * 1.5, sy + (10 if sit else 14) - abs(s) * 0.8)
        colour = arm_colour if side < 0 else shade(arm_colour)
        parts.append(Limb([(sx, sy), hand], 5.5, colour))
        if wear == "tracksuit":
            parts.append(Detail("path", d="M%s %s L%s %s" % (num(sx + side * 2), num(sy + 1), num(hand[0] + side * 2),
                                                               num(hand[1] - 2.5)),
                                stroke=WHITE, stroke_width=1, stroke_linecap="round", fill="none"))
        parts.append(circle(hand[0], hand[1] + 1, 2.8, skin if side < 0 else shade(skin), shaded=False))
    # Torso.
    ty = 34 + y + (7 if sit else 0)
    th = 23 if not sit else 19
    if wear == "coat":
        # A long coat: wider at the hem, down to the knees (over the lap when seated).
        hem = ty + (31 if not sit else 22)
        parts.append(path("M15 %s Q14 %s 12.5 %s L35.5 %s Q34 %s 33 %s Z" % (
            num(ty + 3), num(ty + 14), num(hem), num(hem), num(ty + 14), num(ty + 3)), (12.5, ty, 35.5, hem), c))
        parts.append(rrect(14, ty, 20, 12, 6, c, line=False))
        if front:
            parts.append(Detail("path", d="M24 %s L24 %s" % (num(ty + 8), num(hem - 1)), stroke=shade(c, 2),
                                stroke_width=1, fill="none"))
            parts.append(Detail("path", d="M19 %s L24 %s L29 %s" % (num(ty + 1), num(ty + 8), num(ty + 1)),
                                stroke=INK, stroke_width=1, fill=CREAM, stroke_linejoin="round"))
    else:
        parts.append(rrect(14, ty, 20, th, 6, shirt))
    if wear == "vest":
        # Orange vest over a cream shirt: open at the front, whole at the back.
        if front:
            parts.append(path("M14.5 %s Q14 %s 15 %s L21.5 %s L21.5 %s Z" % (
                num(ty + 4), num(ty + 12), num(ty + th - 1), num(ty + th - 1), num(ty + 2)), (14, ty, 21.5, ty + th), c))
            parts.append(path("M33.5 %s Q34 %s 33 %s L26.5 %s L26.5 %s Z" % (
                num(ty + 4), num(ty + 12), num(ty + th - 1), num(ty + th - 1), num(ty + 2)), (26.5, ty, 34, ty + th), c))
            parts.append(Detail("rect", x=15.5, y=ty + 12, width=5, height=1.6, fill=light(c, 3)))
            parts.append(Detail("rect", x=27.5, y=ty + 12, width=5, height=1.6, fill=light(c, 3)))
        else:
            parts.append(rrect(14.5, ty + 1, 19, th - 2, 5, c))
            parts.append(Detail("rect", x=15.5, y=ty + 12, width=17, height=1.6, fill=light(c, 3)))
    if wear == "tracksuit" and front:
        parts.append(Detail("path", d="M24 %s L24 %s" % (num(ty + 3), num(ty + th - 1)), stroke=shade(c, 2),
                            stroke_width=1, fill="none"))
        parts.append(Detail("rect", x=14.5, y=ty + th - 4, width=19, height=2, fill=shade(c)))
    if wear == "coat":
        # The whistle on its cord (red), hanging at the chest: symmetric, so it reads mirrored.
        if front:
            parts.append(Limb([(19.5, ty + 0.5), (24, ty + 9), (28.5, ty + 0.5)], 1, RED, outline=False))
            parts.append(rrect(22, ty + 8.5, 4, 5.5, 1.5, GOLD, shaded=False))
            parts.append(Detail("circle", cx=24, cy=ty + 12.5, r=0.9, fill=INK))
        else:
            parts.append(Limb([(19.5, ty + 0.5), (24, ty + 2.5), (28.5, ty + 0.5)], 1, RED, outline=False))
    # Head: 26 px of the 64 (2.5 heads tall), ears, hair.
    hx, hy, r = 24, 22 + y + (7 if sit else 0), 12.5
    parts.append(circle(hx - 11.5, hy + 2, 2.6, skin, shaded=False))
    parts.append(circle(hx + 11.5, hy + 2, 2.6, shade(skin), shaded=False))
    if front:
        parts.append(circle(hx, hy, r, skin))
        # Hair: a cap of hair over the top with a side fringe (toward the walking side, left).
        parts.append(path("M%s %s A%s %s 0 0 1 %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            num(hx - r - 0.3), num(hy + 1), num(r + 0.3), num(r + 0.3), num(hx + r + 0.3), num(hy + 1),
            num(hx + 8), num(hy - 5), num(hx - 1), num(hy - 4.5), num(hx - 7), num(hy - 4), num(hx - r - 0.3), num(hy + 1)),
            (hx - r, hy - r, hx + r, hy + 1), hair))
        ex = hx - 1.8  # the face turned a little toward down-left
        if blink:
            for dx in (-4, 4):
                parts.append(Detail("path", d="M%s %s h3" % (num(ex + dx - 1.5), num(hy + 3)), stroke=INK,
                                    stroke_width=1.4, stroke_linecap="round", fill="none"))
        else:
            for dx in (-4, 4):
                parts.append(Detail("ellipse", cx=ex + dx, cy=hy + 3, rx=1.7, ry=2.3, fill=INK))
                parts.append(Detail("circle", cx=ex + dx - 0.6, cy=hy + 2.2, r=0.6, fill=WHITE))
        parts.append(Detail("ellipse", cx=ex - 6.5, cy=hy + 6.5, rx=1.8, ry=1.1, fill=RED, fill_opacity=0.35))
        parts.append(Detail("ellipse", cx=ex + 6.5, cy=hy + 6.5, rx=1.8, ry=1.1, fill=RED, fill_opacity=0.35))
        parts.append(Detail("path", d="M%s %s Q%s %s %s %s" % (num(ex - 2), num(hy + 7.5), num(ex), num(hy + 9),
                                                               num(ex + 2), num(hy + 7.5)),
                            stroke=INK, stroke_width=1, stroke_linecap="round", fill="none"))
    else:
        parts.append(circle(hx, hy, r, hair))
        parts.append(Detail("path", d="M%s %s Q%s %s %s %s" % (num(hx - 6), num(hy + r - 3), num(hx), num(hy + r - 1),
                                                               num(hx + 6), num(hy + r - 3)),
                            stroke=shade(hair), stroke_width=1, fill="none"))
    if wear == "cap":
        cap = c
        parts.append(path("M%s %s A%s %s 0 0 1 %s %s Z" % (num(hx - r - 0.5), num(hy - 1), num(r + 0.5), num(r + 0.5),
                                                          num(hx + r + 0.5), num(hy - 1)),
                          (hx - r, hy - r, hx + r, hy - 1), cap))
        if front:
            parts.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                num(hx - 12), num(hy - 1), num(hx - 2), num(hy + 4), num(hx + 8), num(hy - 1),
                num(hx - 2), num(hy - 3), num(hx - 12), num(hy - 1)), (hx - 12, hy - 3, hx + 8, hy + 4), shade(cap),
                shaded=False))
        else:
            parts.append(Detail("rect", x=hx - 3, y=hy - 2.5, width=6, height=2, rx=1, fill=WHITE))
        parts.append(Detail("circle", cx=hx, cy=hy - r - 0.2, r=1.6, fill=GOLD, stroke=INK, stroke_width=1))
    return parts


def figure_svg(w, h, foot_y, comment, parts):
    """A standing figure (student or teacher), centred on its foot point, over its shadow."""
    svg = Svg(w, h, comment)
    ground_shadow(svg, 24, foot_y, 12, 3.5)
    render(svg, parts)
    return svg


def student_svg(look, facing, comment, **pose):
    return figure_svg(STUDENT_W, STUDENT_H, FOOT_Y, comment, student_parts(look, facing, **pose))


def walk_cycle():
    """Eight poses of a figure's walk: the feet and arms swing opposite, the body bobs twice."""
    walk = []
    for i in range(8):
        a = 2 * math.pi * i / 8
        walk.append(dict(step=math.sin(a), swing=math.sin(a), bob=abs(math.cos(a)) * 1.2))
    return walk


def student_clips():
    """Per state: (frame count, length, loop, pose per frame)."""
    idle = [dict(bob=b, blink=(i == 3)) for i, b in enumerate((0, 0.6, 1.0, 0.6))]
    sit = [dict(sit=True, bob=0), dict(sit=True, bob=0.7)]
    return [("idle", "Idle", 1.2, True, idle), ("walk", "Walk", 0.5, True, walk_cycle()),
            ("sit", "Sit", 1.0, True, sit)]


# ---------------------------------------------------------------------------------------------
# The student dog: 40 x 36, the foot point at (20, 30), 0.45 units (29 px) tall. Front: walking
# down-left, seen from the side with its face; back: up-right, seen from behind.

DOG_W, DOG_H, DOG_FOOT = 40, 36, 30
DOG_COLLAR = "#4A90D9"


def dog_parts(facing, legs=(0, 0, 0, 0), bob=0.0, tail=0.0, squat=0.0, lift=0.0, breathe=0.0, nose=0.0,
              coat=TAN, ear=BROWN, collar=DOG_COLLAR):
    """legs: forward swing of each leg (near front, far front, near hind, far hind) in px;
    squat: how far the hind end sinks (0..1); lift: the near hind leg raised (0..1); nose: the
    head lowered to the floor (0..1), sniffing."""
    front = facing == "front"
    parts = []
    y = -bob
    # Seen from the side, head to the left; from behind (back) the head is away up-right, so the
    # same body is flipped and the face hidden.
    fx = (lambda x: x) if front else (lambda x: 40 - x)
    body_y = 19 + y
    hind_drop = squat * 4
    leg_specs = [(12.5, 0, True), (15.5, 1, False), (25.5, 2, True), (28.5, 3, False)]
    far_legs, near_legs = [], []
    for x, i, near in leg_specs:
        hind = i >= 2
        top = (fx(x), body_y + 2 + (hind_drop if hind else 0))
        foot_y = DOG_FOOT - 1.5
        fxo = legs[i]
        if hind and squat:
            # Squatting: the hind end low, the hind feet tucked forward under it.
            pts_ = [top, (fx(x - 2.5 * squat), foot_y)]
        elif hind and near and lift:
            foot = (fx(x + 6 * lift), foot_y - 7 * lift)
            pts_ = [top, foot]
        else:
            pts_ = [top, (fx(x + fxo), foot_y - (max(0.0, fxo) * 0.8))]
        limb = Limb(pts_, 4, coat if near else shade(coat))
        (near_legs if near else far_legs).append(limb)
    parts += far_legs
    # Tail: up from the rump, wagging.
    tail_base = (fx(31), body_y - 2 + hind_drop * 0.5)
    tail_tip = (fx(35 + tail * 1.5), body_y - 9 - (3 if squat or lift else 0) + abs(tail) * 0.8)
    parts.append(Limb([tail_base, ((tail_base[0] + tail_tip[0]) / 2 + (1.5 if front else -1.5), tail_base[1] - 4),
                       tail_tip], 3, coat))
    # Body: an ellipse tilted down at the hind end when squatting.
    rot = -squat * 12 if front else squat * 12
    b = ellipse(fx(21), body_y + hind_drop * 0.4 - breathe * 0.4, 11, 6.5 + breathe * 0.4, coat)
    if rot:
        b.geometry["transform"] = "rotate(%s %s %s)" % (num(rot), num(fx(21)), num(body_y))
    parts.append(b)
    parts.append(Detail("ellipse", cx=fx(20), cy=body_y + 3.5 + hind_drop * 0.4, rx=6, ry=2.2, fill=light(CREAM, 0)))
    parts += near_legs
    # Head.
    hx, hy = fx(11.5), 12 + y + 6 * nose
    if front:
        parts.append(ellipse(hx - 4.5, hy + 3.5, 4.5, 3.2, CREAM, shaded=False))
        parts.append(circle(hx, hy, 7, coat))
        parts.append(ellipse(hx - 4.8, hy + 3.8, 4, 2.8, CREAM, shaded=False, line=False))
        parts.append(Detail("ellipse", cx=hx - 8.2, cy=hy + 2.6, rx=1.7, ry=1.3, fill=INK))
        parts.append(Detail("ellipse", cx=hx - 2.5, cy=hy - 0.8, rx=1.3, ry=1.7, fill=INK))
        parts.append(Detail("circle", cx=hx - 2.9, cy=hy - 1.4, r=0.5, fill=WHITE))
        parts.append(Detail("path", d="M%s %s q1.5 1 3 0" % (num(hx - 7), num(hy + 5.6)), stroke=INK, stroke_width=0.9,
                            fill="none", stroke_linecap="round"))
        # Collar, then the ear hanging over it.
        parts.append(Limb([(hx + 1.5, hy + 5.5), (hx + 5.5, hy + 4)], 2.2, collar, outline=False))
        parts.append(Detail("circle", cx=hx + 3.5, cy=hy + 6.8, r=1.1, fill=GOLD, stroke=INK, stroke_width=0.7))
        parts.append(ellipse(hx + 3.2, hy + 0.5, 2.8, 5, ear, shaded=False))
        parts[-1].geometry["transform"] = "rotate(-15 %s %s)" % (num(hx + 3.2), num(hy + 0.5))
    else:
        parts.append(circle(hx, hy, 6.8, coat))
        parts.append(Limb([(hx - 5.5, hy + 4), (hx - 1, hy + 6)], 2.2, collar, outline=False))
        # Both ears seen from behind, the snout's tip peeking out beyond the head.
        parts.append(ellipse(hx + 7, hy + 2.5, 2.5, 2, CREAM, shaded=False))
        for ex, rot_ in ((hx - 4.5, 15), (hx + 3.5, -15)):
            e = ellipse(ex, hy - 1, 2.6, 4.6, ear, shaded=False)
            e.geometry["transform"] = "rotate(%s %s %s)" % (rot_, num(ex), num(hy - 1))
            parts.append(e)
    return parts


def dog_svg(facing, comment, **pose):
    svg = Svg(DOG_W, DOG_H, comment)
    ground_shadow(svg, 20, DOG_FOOT, 14, 3)
    render(svg, dog_parts(facing, **pose))
    return svg


def dog_clips():
    idle = [dict(tail=t, breathe=b) for t, b in ((-1, 0), (0, 0.5), (1, 1), (0, 0.5))]
    walk = []
    for i in range(6):
        s = math.sin(2 * math.pi * i / 6)
        walk.append(dict(legs=(2.5 * s, -2.5 * s, -2.5 * s, 2.5 * s), bob=abs(s) * 0.8, tail=s))
    poop = [dict(squat=q, tail=0) for q in (0.3, 0.7, 1, 1, 1, 1, 0.6, 0.2)]
    pee = [dict(lift=q, tail=0.5) for q in (0.4, 1, 1, 1, 1, 0.4)]
    sniff = [dict(nose=n, tail=t) for n, t in ((0.8, -1), (1, 0), (0.8, 1), (1, 0))]
    return [("idle", "Idle", 1.0, True, idle), ("walk", "Walk", 0.4, True, walk), ("poop", "Poop", 2.0, False, poop),
            ("pee", "Pee", 2.0, False, pee), ("sniff", "Sniff", 0.8, True, sniff)]


# ---------------------------------------------------------------------------------------------
# Animator controllers (Engine/Render/AnimatorController.h): each state's clips by "Direction",
# 0 front and 1 back; "IsWalking" switches idle and walk.

def facing_clips(folder, state, length, loop, count):
    clips = []
    for threshold, facing in ((0, "front"), (1, "back")):
        frames = ["Art/World/%s/%s_%s_%02d.svg" % (folder, state, facing, i) for i in range(count)]
        clips.append({"threshold": threshold, "clip": {"length": length, "loop": loop, "frames": frames}})
    return clips


def controller(name, folder, clips, back_to_idle):
    states = []
    for state, state_name, length, loop, frames in clips:
        states.append({"name": state_name, "blendParameter": "Direction",
                       "clips": facing_clips(folder, state, length, loop, len(frames))})
    walking = [{"parameter": "IsWalking", "mode": "If"}]
    standing = [{"parameter": "IsWalking", "mode": "IfNot"}]
    transitions = [{"from": "Idle", "to": "Walk", "conditions": walking},
                   {"from": "Walk", "to": "Idle", "conditions": standing}]
    for state in back_to_idle:
        transitions.append({"from": state, "to": "Idle", "hasExitTime": True, "exitTime": 1})
    for state_name in [c[1] for c in clips if c[1] not in ("Idle", "Walk") and c[1] not in back_to_idle]:
        transitions.append({"from": state_name, "to": "Walk", "conditions": walking})
    return {"type": "AnimatorController", "name": name, "defaultState": "Idle",
            "parameters": [{"name": "Direction", "type": "Float", "defaultFloat": 0},
                           {"name": "IsWalking", "type": "Bool"}],
            "states": states, "transitions": transitions}


# ---------------------------------------------------------------------------------------------
# Emotions: 48 x 48 round bubbles, centred, one symbol each, named after StudentEmotion.

def face(svg, cx, cy, r, fill, eyes, mouth, extra=None):
    svg.add("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=INK, stroke_width=1.5)
    svg.add("path", d="M%s %s A%s %s 0 0 0 %s %s" % (num(cx + r * 0.2), num(cy - r), num(r), num(r), num(cx + r * 0.2),
                                                    num(cy + r)),
            fill=shade(fill), fill_opacity=0.0)
    ink = dict(stroke=INK, stroke_width=1.6, stroke_linecap="round", stroke_linejoin="round", fill="none")
    for dx in (-4, 4):
        ex, ey = cx + dx, cy - 2
        if eyes == "dot":
            svg.add("ellipse", cx=ex, cy=ey, rx=1.4, ry=1.9, fill=INK)
        elif eyes == "happy":
            svg.add("path", d="M%s %s q2 -2.5 4 0" % (num(ex - 2), num(ey + 1)), **ink)
        elif eyes == "closed":
            svg.add("path", d="M%s %s q2 2 4 0" % (num(ex - 2), num(ey)), **ink)
        elif eyes == "angry":
            svg.add("ellipse", cx=ex, cy=ey + 0.5, rx=1.3, ry=1.6, fill=INK)
            svg.add("path", d="M%s %s L%s %s" % (num(ex - 2.5 * (dx / 4)), num(ey - 4), num(ex + 2 * (dx / 4)),
                                                 num(ey - 2.5)), **ink)
        elif eyes == "spiral":
            svg.add("path", d="M%s %s a1 1 0 1 1 1.5 1.2 a2.2 2.2 0 1 1 -3 -2.5" % (num(ex), num(ey)), **ink)
        elif eyes == "line":
            svg.add("path", d="M%s %s h4" % (num(ex - 2), num(ey)), **ink)
    if mouth == "smile":
        svg.add("path", d="M%s %s q4 4 8 0" % (num(cx - 4), num(cy + 3)), **ink)
    elif mouth == "frown":
        svg.add("path", d="M%s %s q4 -3.5 8 0" % (num(cx - 4), num(cy + 6)), **ink)
    elif mouth == "open":
        svg.add("path", d="M%s %s h9 q-4.5 7 -9 0 z" % (num(cx - 4.5), num(cy + 2.5)), fill=RED, stroke=INK,
                stroke_width=1.4, stroke_linejoin="round")
    elif mouth == "wobble":
        svg.add("path", d="M%s %s q2 -2 4 0 q2 2 4 0" % (num(cx - 4), num(cy + 5)), **ink)
    elif mouth == "flat":
        svg.add("path", d="M%s %s h6" % (num(cx - 3), num(cy + 5)), **ink)
    elif mouth == "o":
        svg.add("ellipse", cx=cx, cy=cy + 5, rx=1.8, ry=2.2, fill=INK)


def drop(svg, x, y, size, fill):
    svg.add("path", d="M%s %s q%s %s 0 %s a%s %s 0 0 1 0 %s z" % (
        num(x), num(y), num(size * 1.1), num(size * 1.4), num(size * 2.2), num(size * 0.01), num(size * 0.01), 0),
        fill=fill, stroke=INK, stroke_width=1)
    svg.add("path", d="M%s %s q%s %s %s %s a%s %s 0 0 1 %s %s q%s %s %s %s z" % (
        num(x), num(y), num(size * 1.2), num(size * 1.6), num(size * 0.9), num(size * 2.3), num(size * 0.9),
        num(size * 0.9), num(-size * 1.8), 0, num(-size * 0.3), num(-size * 0.7), num(size * 0.9), num(-size * 2.3)),
        fill=fill, stroke=INK, stroke_width=1.2, stroke_linejoin="round")


def heart(svg, cx, cy, s, fill):
    svg.add("path", d="M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        num(cx), num(cy + s * 0.9), num(cx - s * 1.4), num(cy), num(cx - s * 0.8), num(cy - s * 1.1), num(cx),
        num(cy - s * 0.45), num(cx + s * 0.8), num(cy - s * 1.1), num(cx + s * 1.4), num(cy), num(cx), num(cy + s * 0.9)),
        fill=fill, stroke=INK, stroke_width=1.6, stroke_linejoin="round")
    svg.add("ellipse", cx=cx - s * 0.45, cy=cy - s * 0.35, rx=s * 0.18, ry=s * 0.12, fill=WHITE, fill_opacity=0.8)


def star(svg, cx, cy, r, fill, stroke_width=1.6):
    p = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    svg.add("polygon", points=pts(p), fill=fill, stroke=INK, stroke_width=stroke_width, stroke_linejoin="round")


def thumb(svg, cx, cy, up, fill):
    sgn = 1 if up else -1
    # Hand as a fist with the thumb pointing up (or down: the same shape turned over).
    g = '<g transform="translate(%s %s) scale(1 %d)">' % (num(cx), num(cy), sgn)
    svg.raw(g)
    svg.add("path", d="M-6 -1 h3 l2 -6 q1 -3 3 -2 q1.5 1 0.5 4 l-0.8 3 h5.3 q2 0 2 2 q0 1 -0.8 1.5 q1 0.6 0.8 1.7 "
                      "q-0.2 1 -1 1.3 q0.8 0.6 0.5 1.6 q-0.3 1.2 -1.6 1.2 h-5.6 q-2.5 0 -4.3 -1.2 h-2 z",
            fill=fill, stroke=INK, stroke_width=1.5, stroke_linejoin="round")
    svg.add("rect", x=-9, y=-1.5, width=4, height=11, rx=1, fill=shade(fill), stroke=INK, stroke_width=1.5)
    svg.raw("</g>")


def poop_pile(svg, cx, cy, s):
    c = BROWN
    svg.add("path", d="M%s %s h%s q%s 0 %s %s q0 %s %s %s h%s q%s 0 %s %s q0 %s %s %s z" % (
        num(cx - s * 1.2), num(cy + s * 0.9), num(s * 2.4), num(s * 0.5), num(s * 0.5), num(-s * 0.55), num(-s * 0.55),
        num(-s * 0.5), num(-s * 0.55), num(-s * 2.4), num(-s * 0.5), num(-s * 0.5), num(s * 0.55), num(s * 0.55),
        num(s * 0.5), num(s * 0.55)), fill=c, stroke=INK, stroke_width=1.5, stroke_linejoin="round")
    svg.add("rect", x=cx - s * 0.95, y=cy - s * 0.2, width=s * 1.9, height=s * 0.7, rx=s * 0.35, fill=c, stroke=INK,
            stroke_width=1.5)
    svg.add("rect", x=cx - s * 0.65, y=cy - s * 0.85, width=s * 1.3, height=s * 0.66, rx=s * 0.33, fill=c, stroke=INK,
            stroke_width=1.5)
    svg.add("path", d="M%s %s q%s %s %s %s" % (num(cx - s * 0.2), num(cy - s * 0.85), num(s * 0.3), num(-s * 0.4),
                                               num(s * 0.05), num(-s * 0.75)),
            fill="none", stroke=INK, stroke_width=1.5, stroke_linecap="round")
    svg.add("ellipse", cx=cx - s * 0.4, cy=cy - s * 0.6, rx=s * 0.15, ry=s * 0.1, fill=WHITE, fill_opacity=0.6)


def exclamation(svg, cx, cy, fill, h=14):
    svg.add("path", d="M%s %s l-2.3 0 l1 %s h2.6 l1 -%s z" % (num(cx - 1), num(cy - h / 2), num(h * 0.68),
                                                             num(h * 0.68)),
            fill=fill, stroke=INK, stroke_width=1.4, stroke_linejoin="round")
    svg.add("circle", cx=cx, cy=cy + h / 2 - 0.5, r=2, fill=fill, stroke=INK, stroke_width=1.4)


def zed(svg, x, y, s, fill, stroke_width=1.4):
    svg.add("path", d="M%s %s h%s l%s %s h%s" % (num(x), num(y), num(s), num(-s), num(s), num(s)), fill="none",
            stroke=INK, stroke_width=stroke_width + 2.2, stroke_linecap="round", stroke_linejoin="round")
    svg.add("path", d="M%s %s h%s l%s %s h%s" % (num(x), num(y), num(s), num(-s), num(s), num(s)), fill="none",
            stroke=fill, stroke_width=stroke_width, stroke_linecap="round", stroke_linejoin="round")


EMOTIONS = ["Happy", "Sad", "Angry", "Alert", "Embarrassed", "Stinky", "Attention", "Cry", "Dazed", "Laugh", "Heart",
            "Smile", "Star", "Poop", "Like", "Dislike", "Tired"]


def emotion_svg(name):
    svg = Svg(48, 48, "Emotion bubble: %s" % name)
    # The bubble: white, ink outline, a tail down to the student.
    svg.add("path", d="M20 38 L24 46 L28 38 Z", fill=WHITE, stroke=INK, stroke_width=2, stroke_linejoin="round")
    svg.add("circle", cx=24, cy=22, r=19, fill=WHITE, stroke=INK, stroke_width=2)
    svg.add("path", d="M21 39.5 L24 44 L27 39.5", fill=WHITE, stroke="none")
    svg.add("path", d="M33 9 A16 16 0 0 1 39 27", fill="none", stroke=shade(WHITE), stroke_width=2.5,
            stroke_linecap="round")
    cx, cy = 24, 22
    yellow = "#FFD54F"
    if name == "Happy":
        face(svg, cx, cy, 11, yellow, "dot", "smile")
    elif name == "Sad":
        face(svg, cx, cy, 11, light(SLATE, 2), "dot", "frown")
    elif name == "Angry":
        face(svg, cx, cy, 11, RED, "angry", "frown")
    elif name == "Alert":
        exclamation(svg, cx, cy, RED, 18)
    elif name == "Embarrassed":
        face(svg, cx, cy, 11, yellow, "line", "wobble")
        for dx in (-6, 6):
            svg.add("ellipse", cx=cx + dx, cy=cy + 2, rx=2.5, ry=1.5, fill=RED, fill_opacity=0.6)
        drop(svg, cx + 9, cy - 11, 2.6, light("#4A90D9", 2))
    elif name == "Stinky":
        for dx in (-7, 0, 7):
            d = "M%s %s q-3 -3.5 0 -7 q3 -3.5 0 -7" % (num(cx + dx), num(cy + 10))
            svg.add("path", d=d, fill="none", stroke=INK, stroke_width=4.6, stroke_linecap="round")
            svg.add("path", d=d, fill="none", stroke="#8BC34A", stroke_width=2.4, stroke_linecap="round")
    elif name == "Attention":
        # A ringing bell: someone is called.
        svg.add("path", d="M%s %s q0 -9 8 -9 q8 0 8 9 v4 l2.5 3 h-21 l2.5 -3 z" % (num(cx - 8), num(cy + 1)), fill=GOLD,
                stroke=INK, stroke_width=1.6, stroke_linejoin="round")
        svg.add("circle", cx=cx, cy=cy + 10, r=2.4, fill=GOLD, stroke=INK, stroke_width=1.4)
        svg.add("circle", cx=cx, cy=cy - 9, r=1.6, fill=GOLD, stroke=INK, stroke_width=1.2)
        for s in (-1, 1):
            svg.add("path", d="M%s %s q%s 4 0 8" % (num(cx + s * 12), num(cy - 4), num(s * 2.5)), fill="none",
                    stroke=INK, stroke_width=1.5, stroke_linecap="round")
    elif name == "Cry":
        face(svg, cx, cy, 11, light(SLATE, 2), "closed", "open")
        for dx in (-4, 4):
            svg.add("path", d="M%s %s v9" % (num(cx + dx), num(cy)), stroke="#4A90D9", stroke_width=2.4,
                    stroke_linecap="round", fill="none")
    elif name == "Dazed":
        face(svg, cx, cy, 11, yellow, "spiral", "o")
        star(svg, cx + 10, cy - 11, 3.5, GOLD, 1.1)
    elif name == "Laugh":
        face(svg, cx, cy, 11, yellow, "happy", "open")
        drop(svg, cx - 13, cy - 6, 2.2, light("#4A90D9", 2))
    elif name == "Heart":
        heart(svg, cx, cy + 1, 11, RED)
    elif name == "Smile":
        face(svg, cx, cy, 11, yellow, "happy", "smile")
        svg.add("ellipse", cx=cx - 6.5, cy=cy + 2, rx=2, ry=1.2, fill=RED, fill_opacity=0.45)
        svg.add("ellipse", cx=cx + 6.5, cy=cy + 2, rx=2, ry=1.2, fill=RED, fill_opacity=0.45)
    elif name == "Star":
        star(svg, cx, cy + 1, 12.5, GOLD)
    elif name == "Poop":
        poop_pile(svg, cx, cy + 3, 9)
    elif name == "Like":
        thumb(svg, cx + 1.5, cy + 1, True, GREEN)
    elif name == "Dislike":
        thumb(svg, cx + 1.5, cy - 1, False, RED)
    elif name == "Tired":
        face(svg, cx - 3, cy + 3, 9, light(SLATE, 2), "line", "flat")
        zed(svg, cx + 6, cy - 13, 6, SLATE, 1.6)
        zed(svg, cx + 12, cy - 6, 4, SLATE, 1.3)
    return svg


# ---------------------------------------------------------------------------------------------
# Feedback: the bar, the popup plate, the tap ring, the slap, the sign and the site.

def bar_frame():
    svg = Svg(52, 12, "Progress bar frame; segments at x %d + %d i, y %d from the bottom" % (
        SEGMENT_ORIGIN[0], SEGMENT_STEP[0], SEGMENT_ORIGIN[1]))
    svg.add("rect", x=1, y=1, width=50, height=10, rx=4, fill=shade(INK, -2) if False else "#4A4552", stroke=INK,
            stroke_width=2)
    svg.add("rect", x=3, y=3, width=46, height=6, rx=2.5, fill=INK, fill_opacity=0.6)
    return svg


def bar_segment(colour, label):
    svg = Svg(8, 6, "Progress bar segment: %s" % label)
    svg.add("rect", x=0, y=0, width=8, height=6, rx=1.6, fill=colour)
    svg.add("rect", x=1, y=0.8, width=6, height=1.6, rx=0.8, fill=light(colour, 2))
    svg.add("rect", x=0, y=4.4, width=8, height=1.6, rx=0.8, fill=shade(colour))
    return svg


def sleep_mark():
    svg = Svg(20, 20, "The lazy bar's sleep mark, beside the bar")
    svg.add("circle", cx=10, cy=10, r=8.5, fill=light(SLATE, 3), stroke=INK, stroke_width=2)
    zed(svg, 6, 6, 7, SLATE, 1.8)
    return svg


def popup_plate():
    svg = Svg(96, 32, "Tuition popup plate; the amount is world text over it")
    svg.add("rect", x=2, y=4, width=92, height=26, rx=13, fill="#000000", fill_opacity=SHADOW_OPACITY)
    svg.add("rect", x=2, y=2, width=92, height=26, rx=13, fill=CREAM, stroke=INK, stroke_width=2)
    svg.add("path", d="M8 24 Q48 30 88 24", fill="none", stroke=shade(CREAM), stroke_width=2.5, stroke_linecap="round")
    svg.add("circle", cx=17, cy=15, r=8, fill=GOLD, stroke=INK, stroke_width=2)
    svg.add("circle", cx=17, cy=15, r=4.5, fill="none", stroke=shade(GOLD), stroke_width=1.5)
    svg.add("path", d="M13.5 11.5 a5 5 0 0 1 4 -1.8", fill="none", stroke=WHITE, stroke_width=1.4,
            stroke_linecap="round")
    return svg


def tap_ring(i, n=6):
    t = i / (n - 1)
    svg = Svg(48, 48, "Tap ring, frame %d of %d" % (i + 1, n))
    r = 6 + 15 * t
    alpha = 1 - t * 0.85
    svg.add("circle", cx=24, cy=24, r=r, fill="none", stroke=INK, stroke_width=4.5 - 2 * t, stroke_opacity=alpha * 0.6)
    svg.add("circle", cx=24, cy=24, r=r, fill="none", stroke=WHITE, stroke_width=2.5 - t, stroke_opacity=alpha)
    if i < 3:
        svg.add("circle", cx=24, cy=24, r=4 - i * 1.2, fill=GOLD, stroke=INK, stroke_width=1, fill_opacity=1 - i * 0.3)
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        d0, d1 = r + 2, r + 2 + 4 * (1 - t)
        if i >= 1 and i <= 4:
            svg.add("path", d="M%s %s L%s %s" % (num(24 + d0 * math.cos(a)), num(24 + d0 * math.sin(a)),
                                                 num(24 + d1 * math.cos(a)), num(24 + d1 * math.sin(a))),
                    stroke=GOLD, stroke_width=2, stroke_linecap="round", stroke_opacity=alpha)
    return svg


def slap(i):
    """The slap that wakes a lazy student: a hand swings in (0-1), lands at frame 2 (0.2 s of 0.5)
    with a burst, and fades."""
    svg = Svg(48, 48, "Slap, frame %d of 6" % (i + 1))
    angle = (-50, -25, 0, 5, 5, 5)[i]
    alpha = (1, 1, 1, 0.9, 0.6, 0.3)[i]
    if i >= 2:
        burst = (1, 1.25, 1.4, 1.5)[i - 2]
        star(svg, 24, 30, 14 * burst, light(AMBER, 1), 2)
        svg.body[-1] = svg.body[-1].replace("/>", ' fill-opacity="%s" stroke-opacity="%s"/>' % (
            num(alpha * 0.9), num(alpha)))
    svg.raw('<g transform="rotate(%s 24 44)" opacity="%s">' % (num(angle), num(alpha)))
    skin = SKIN[0]
    # An open hand, palm toward the viewer: palm, four fingers, thumb (symmetric enough to mirror).
    parts = [rrect(16, 18, 16, 16, 6, skin), Limb([(31, 27), (36, 22)], 4.5, shade(skin))]
    for k, x in enumerate((18.5, 22.5, 26.5, 30)):
        parts.insert(0, Limb([(x, 20), (x - 0.5, 10 + abs(k - 1.5) * 1.6)], 4, skin))
    parts.append(Limb([(24, 34), (24, 42)], 9, CREAM))
    render(svg, parts)
    svg.raw("</g>")
    return svg


def queue_carpet():
    """The rug at the start of a station's queue: one cell's diamond, flat on the floor."""
    svg = Svg(64, 32, "Queue carpet: a rug over one cell, pivot at the diamond's centre")
    svg.add("polygon", points="32,1 63,16 32,31 1,16", fill=shade(RED), stroke=INK, stroke_width=1.5)
    svg.add("polygon", points="32,5 55,16 32,27 9,16", fill=RED, stroke=light(GOLD), stroke_width=1.5)
    svg.add("polygon", points="32,11 43,16 32,21 21,16", fill=GOLD, fill_opacity=0.8)
    return svg


def sign():
    svg = Svg(48, 80, "Locked room's sign: a board on a post; its price is world text on the board")
    ground_shadow(svg, 24, 74, 10, 3)
    wood = "#A1887F"
    parts = [Limb([(24, 40), (24, 73)], 4, shade(BROWN, 0)),
             rrect(4, 12, 40, 30, 4, CREAM),
             Detail("rect", x=8, y=16, width=32, height=22, rx=2, fill=light(CREAM, 2), stroke=shade(CREAM), stroke_width=1),
             Detail("circle", cx=8, cy=16, r=1.2, fill=METAL, stroke=INK, stroke_width=0.7),
             Detail("circle", cx=40, cy=16, r=1.2, fill=METAL, stroke=INK, stroke_width=0.7),
             rrect(10, 6, 28, 8, 3, wood, shaded=False)]
    render(svg, parts)
    # A padlock on the header strip: the room is locked.
    svg.add("path", d="M21.5 8 v-2.5 a2.5 2.5 0 0 1 5 0 V8", fill="none", stroke=INK, stroke_width=1.6)
    svg.add("rect", x=20, y=7.5, width=8, height=6, rx=1.4, fill=GOLD, stroke=INK, stroke_width=1.4)
    return svg


def barrier():
    """A striped barrier on two feet along a cell's edge running down-left to up-right."""
    svg = Svg(64, 56, "Site barrier along a cell's edge")
    ground_shadow(svg, 32, 36, 20, 5)
    # The board runs parallel to the diamond's lower-left edge (slope 1/2).
    x0, y0, x1, y1 = 10, 34, 54, 12
    legs = [Limb([(x0 + 4, y0 - 2), (x0 + 4, y0 + 14)], 3, METAL), Limb([(x1 - 4, y1 + 2), (x1 - 4, y1 + 18)], 3,
                                                                         shade(METAL))]
    board = polygon([(x0, y0 - 10), (x1, y1 - 10), (x1, y1), (x0, y0)], WHITE)
    render(svg, legs + [board])
    cid = svg.new_id()
    svg.defs.append('<clipPath id="%s"><polygon points="%s"/></clipPath>' % (
        cid, pts([(x0, y0 - 10), (x1, y1 - 10), (x1, y1), (x0, y0)])))
    for k in range(5):
        sx = x0 + 2 + k * 10
        sy = y0 - (sx - x0) / 2
        svg.add("polygon", points=pts([(sx, sy - 12), (sx + 5, sy - 14.5), (sx + 5, sy + 2.5), (sx, sy + 5)]), fill=RED,
                clip_path="url(#%s)" % cid)
    svg.add("polygon", points=pts([(x0, y0 - 10), (x1, y1 - 10), (x1, y1), (x0, y0)]), fill="none", stroke=INK,
            stroke_width=1.4, stroke_linejoin="round")
    return svg


def cone():
    svg = Svg(24, 32, "Site cone")
    ground_shadow(svg, 12, 26, 9, 3)
    parts = [polygon([(3, 27), (21, 27), (21, 24), (3, 24)], shade(AMBER, 1), shaded=False),
             path("M12 4 Q10.5 4 10 6 L5 25 H19 L14 6 Q13.5 4 12 4 Z", (5, 4, 19, 25), "#FF7043")]
    render(svg, parts)
    svg.add("path", d="M8.3 14 H15.7 L16.6 18 H7.4 Z", fill=WHITE, stroke="none")
    return svg


# ---------------------------------------------------------------------------------------------
# Seats: one cell (64 px wide), the cell's diamond at the bottom (centre 16 px above the bottom).
# A desk stands 0.5 units (32 px) tall.

SEAT_W, SEAT_H = 64, 80
CY = SEAT_H - 16  # the diamond's centre


def box_faces(cx, cy, w, d, h):
    """The faces of a box standing on the floor centred at (cx, cy): w px along the down-right
    axis, d along the down-left one, h tall. Each face lists its corners from its top left,
    clockwise."""
    def p(u, v, z):
        return (cx + u * w / 2 - v * d / 2, cy + u * w / 4 + v * d / 4 - z)

    return {"top": [p(-1, -1, h), p(1, -1, h), p(1, 1, h), p(-1, 1, h)],
            "left": [p(-1, 1, h), p(1, 1, h), p(1, 1, 0), p(-1, 1, 0)],
            "right": [p(1, 1, h), p(1, -1, h), p(1, -1, 0), p(1, 1, 0)]}


def on_face(face, u0, u1, t0, t1):
    """The part of a face between u0..u1 across and t0..t1 down (0..1 each)."""
    (ax, ay), (bx, by), (cx_, cy_), (dx, dy) = face

    def at(u, t):
        top = (ax + (bx - ax) * u, ay + (by - ay) * u)
        bottom = (dx + (cx_ - dx) * u, dy + (cy_ - dy) * u)
        return (top[0] + (bottom[0] - top[0]) * t, top[1] + (bottom[1] - top[1]) * t)

    return [at(u0, t0), at(u1, t0), at(u1, t1), at(u0, t1)]


def iso_box(cx, cy, w, d, h, top, left=None, right=None):
    """A box as three parts: the lit left face one step, the right face two steps darker."""
    f = box_faces(cx, cy, w, d, h)
    return [polygon(f["left"], left or shade(top, 1), shaded=False),
            polygon(f["right"], right or shade(top, 2), shaded=False), polygon(f["top"], top, shaded=False)]


def seat_svg(kind):
    svg = Svg(SEAT_W, SEAT_H, "Seat picture: %s" % kind.replace("_", " "))
    wood, wood_dark = "#C8A27A", "#A1887F"
    if kind == "desk_counter":
        ground_shadow(svg, 32, CY + 2, 24, 8)
        f = box_faces(32, CY, 34, 20, 30)
        render(svg, iso_box(32, CY, 34, 20, 30, wood) + [polygon(on_face(f["left"], 0, 1, 0.12, 0.3), RED,
                                                                     shaded=False)])
        # The bell on the counter.
        bx, by = 34, CY - 36
        svg.add("ellipse", cx=bx, cy=by + 4, rx=6, ry=2.2, fill=shade(METAL), stroke=INK, stroke_width=1.4)
        svg.add("path", d="M%s %s a5.5 5.5 0 0 1 11 0 z" % (num(bx - 5.5), num(by + 3.5)), fill=GOLD, stroke=INK,
                stroke_width=1.4)
        svg.add("circle", cx=bx, cy=by - 2.8, r=1.3, fill=GOLD, stroke=INK, stroke_width=1)
        svg.add("path", d="M%s %s a3 3 0 0 1 2.5 -2.5" % (num(bx - 3), num(by + 1.5)), fill="none", stroke=WHITE,
                stroke_width=1, stroke_linecap="round")
    elif kind == "classroom_desk":
        ground_shadow(svg, 32, CY + 2, 24, 8)
        stool = iso_box(20, CY + 8, 12, 12, 14, wood_dark)
        desk_legs = [Limb([(x, y - 18), (x, y)], 2.5, shade(METAL)) for x, y in ((29, CY - 14), (55, CY - 1),
                                                                             (13, CY - 7))]
        desk_top = iso_box(34, CY - 4, 32, 18, 4, wood)
        for pt in desk_top:
            pt.geometry["transform"] = "translate(0 -18)"
        render(svg, desk_legs + desk_top + stool)
        svg.add("polygon", points=pts([(33, CY - 28), (42, CY - 23.5), (38, CY - 21.5), (29, CY - 26)]), fill=WHITE,
                stroke=INK, stroke_width=1)
    elif kind == "mid_exam_booth":
        ground_shadow(svg, 32, CY + 2, 26, 9)
        f = box_faces(32, CY, 30, 26, 44)
        render(svg, iso_box(32, CY, 30, 26, 44, light(SLATE, 2)))
        # The door on the front-left face, a window on the right one.
        svg.add("polygon", points=pts(on_face(f["left"], 0.25, 0.75, 0.18, 1)), fill=light(BROWN, 1), stroke=INK,
                stroke_width=1.4, stroke_linejoin="round")
        knob = on_face(f["left"], 0.66, 0.66, 0.6, 0.6)[0]
        svg.add("circle", cx=knob[0], cy=knob[1], r=1.2, fill=GOLD, stroke=INK, stroke_width=0.8)
        svg.add("polygon", points=pts(on_face(f["right"], 0.3, 0.7, 0.15, 0.35)), fill=light("#4A90D9", 3), stroke=INK,
                stroke_width=1)
    elif kind == "final_exam_lane":
        # A lane piece: the floor strip with a hurdle bar, and a low door frame at its far end.
        svg.add("polygon", points=pts([(32, CY - 16), (64, CY), (32, CY + 16), (0, CY)]), fill=light(GREEN, 2),
                stroke=shade(GREEN), stroke_width=1)
        svg.add("path", d="M16 %s L48 %s M16 %s L48 %s" % (num(CY - 8), num(CY + 8), num(CY - 10), num(CY + 6)),
                stroke=WHITE, stroke_width=1.2, fill="none")
        posts = [Limb([(14, CY - 2), (14, CY - 20)], 3, WHITE), Limb([(34, CY + 8), (34, CY - 10)], 3, shade(WHITE))]
        render(svg, posts + [Limb([(14, CY - 16), (34, CY - 6)], 3, RED)])
        frame = [Limb([(40, CY - 14), (40, CY - 46)], 4, wood_dark), Limb([(58, CY - 5), (58, CY - 37)], 4, shade(wood_dark)),
                 Limb([(40, CY - 46), (58, CY - 37)], 4, wood)]
        render(svg, frame)
    elif kind == "feeding_mat":
        svg.add("polygon", points=pts([(32, CY - 12), (56, CY), (32, CY + 12), (8, CY)]), fill=light(RED, 2), stroke=INK,
                stroke_width=2, stroke_linejoin="round")
        svg.add("polygon", points=pts([(32, CY - 8), (48, CY), (32, CY + 8), (16, CY)]), fill="none",
                stroke=WHITE, stroke_width=1, stroke_dasharray="2 2")
        for bx, food in ((22, TAN), (42, "#4FC3F7")):
            by = CY
            svg.add("ellipse", cx=bx, cy=by + 1.5, rx=7, ry=3.5, fill=shade(METAL), stroke=INK, stroke_width=1.6)
            svg.add("ellipse", cx=bx, cy=by - 1, rx=7, ry=3.2, fill=METAL, stroke=INK, stroke_width=1.4)
            svg.add("ellipse", cx=bx, cy=by - 1, rx=5, ry=2, fill=food)
    elif kind == "changing_booth":
        changing_booth(svg)
    elif kind == "generation_bench":
        ground_shadow(svg, 32, CY + 2, 26, 8)
        legs = [Limb([(x, y - 14), (x, y)], 3, shade(METAL)) for x, y in ((12, CY - 2), (46, CY + 6), (22, CY - 8),
                                                                      (52, CY - 2))]
        top = iso_box(32, CY - 2, 44, 14, 4, light(GREEN, 1))
        for pt in top:
            pt.geometry["transform"] = "translate(0 -14)"
        render(svg, legs + top)
        # A tool box on the bench: the workshop's.
        svg.add("rect", x=33, y=CY - 27, width=10, height=6, rx=1, fill=RED, stroke=INK, stroke_width=1.2)
        svg.add("path", d="M36 %s v-2 h4 v2" % num(CY - 27), fill="none", stroke=INK, stroke_width=1.2)
    elif kind == "grooming_tub":
        ground_shadow(svg, 32, CY + 2, 24, 9)
        svg.add("path", d="M8 %s Q8 %s 32 %s Q56 %s 56 %s V%s Q56 %s 32 %s Q8 %s 8 %s Z" % (
            num(CY - 14), num(CY + 6), num(CY + 8), num(CY + 6), num(CY - 14), num(CY - 14), num(CY - 22), num(CY - 24),
            num(CY - 22), num(CY - 14)), fill=INK, stroke=INK, stroke_width=4)
        svg.add("path", d="M8 %s Q8 %s 32 %s Q56 %s 56 %s Z" % (num(CY - 14), num(CY + 6), num(CY + 8), num(CY + 6),
                                                              num(CY - 14)), fill=WHITE)
        svg.add("path", d="M42 %s Q54 %s 56 %s L56 %s Z" % (num(CY + 2), num(CY - 2), num(CY - 14), num(CY - 14)),
                fill=shade(WHITE))
        svg.add("ellipse", cx=32, cy=CY - 14, rx=24, ry=9, fill=METAL, stroke=INK, stroke_width=1.4)
        svg.add("ellipse", cx=32, cy=CY - 14, rx=20, ry=6.5, fill="#4FC3F7", stroke=INK, stroke_width=1)
        for bx, by, r in ((24, CY - 16, 3), (30, CY - 18, 2.2), (38, CY - 15, 3.4), (43, CY - 18, 2)):
            svg.add("circle", cx=bx, cy=by, r=r, fill=WHITE, stroke=INK, stroke_width=0.8)
        svg.add("path", d="M52 %s V%s q0 -4 -4 -4 h-3" % (num(CY - 16), num(CY - 30)), fill="none", stroke=INK,
                stroke_width=4, stroke_linecap="round")
        svg.add("path", d="M52 %s V%s q0 -4 -4 -4 h-3" % (num(CY - 16), num(CY - 30)), fill="none", stroke=METAL,
                stroke_width=2, stroke_linecap="round")
    elif kind == "yard_bench":
        ground_shadow(svg, 32, CY + 2, 26, 8)
        legs = [Limb([(x, y - 12), (x, y)], 3, INK) for x, y in ((12, CY - 4), (48, CY + 6))]
        seat = iso_box(32, CY - 2, 44, 12, 3, "#A1887F")
        for pt in seat:
            pt.geometry["transform"] = "translate(0 -12)"
        back = [Limb([(16, CY - 26), (52, CY - 8)], 3, shade("#A1887F")), Limb([(16, CY - 20), (52, CY - 2)], 3,
                                                                            "#A1887F")]
        render(svg, back + legs + seat)
    return svg


SEATS = ["desk_counter", "classroom_desk", "mid_exam_booth", "final_exam_lane", "feeding_mat", "changing_booth",
         "generation_bench", "grooming_tub", "yard_bench"]


# ---------------------------------------------------------------------------------------------
# Teachers: 48 x 88, the foot point at (24, 82); 70 px tall (1.1 units), an adult about three
# heads tall in a long coat, with glasses. The placeholder is the standing front silhouette in
# 40 % ink with a green "+" badge.

TEACHER_W, TEACHER_H, TEACHER_FOOT = 48, 88, 82

TEACHER = dict(name="Teacher", coat=TAN, trousers=shade(METAL, 3), shirt=CREAM, skin=SKIN[0], hair=HAIR[0])


def teacher_parts(look, facing, bob=0.0, step=0.0, swing=0.0, raise_=0.0, blink=False):
    """step, swing: -1..1 as the students'; raise_: 0..1, the near arm lifted in a gesture."""
    front = facing == "front"
    coat, skin, hair = look["coat"], look["skin"], look["hair"]
    parts = []
    y = -bob
    hip = 58 + y
    for side, lift in ((-1, max(0.0, step)), (1, max(0.0, -step))):
        x = 24 + side * 4.5
        colour = look["trousers"] if side < 0 else shade(look["trousers"])
        foot = (x + side * 0.5 - step * side * 2, TEACHER_FOOT - 3 - lift * 3)
        parts.append(Limb([(x, hip), foot], 6.5, colour))
        parts.append(ellipse(foot[0] + (-0.5 if front else 0.5), foot[1] + 1, 4.5, 2.5,
                             INK if side < 0 else shade(INK, -1), shaded=False))
    # Arms behind the coat's edges; the near (left, lit) one rises to point in a gesture.
    for side in (-1, 1):
        sx, sy = 24 + side * 9.5, 40 + y
        s = swing * side
        colour = coat if side < 0 else shade(coat)
        if side < 0 and raise_ > 0:
            # Up and out to the side, the forearm bent up: a raised, explaining hand.
            elbow = (sx - 5 - 2 * raise_, sy + 8 - 10 * raise_)
            hand = (elbow[0] - 1 + raise_, elbow[1] - 9 * raise_ + (1 - raise_) * 6)
            parts.append(Limb([(sx, sy), elbow, hand], 5.5, colour))
            parts.append(circle(hand[0], hand[1] - 0.5, 3, skin, shaded=False))
        else:
            hand = (sx + side * 2.5 + s * 1.8, sy + 17 - abs(s) * 0.8)
            parts.append(Limb([(sx, sy), hand], 5.5, colour))
            parts.append(circle(hand[0], hand[1] + 1, 2.9, skin if side < 0 else shade(skin), shaded=False))
    # The long coat: shoulders to below the knees, a little wider at the hem.
    ty, hem = 35 + y, 70 + y
    parts.append(path("M14 %s Q13 %s 11.5 %s L36.5 %s Q35 %s 34 %s Z" % (
        num(ty + 4), num(ty + 18), num(hem), num(hem), num(ty + 18), num(ty + 4)), (11.5, ty, 36.5, hem), coat))
    parts.append(rrect(13.5, ty, 21, 13, 6, coat, line=False))
    if front:
        # Open at the front over the shirt and a tie; two buttons; a pocket with a pen.
        parts.append(Detail("path", d="M19 %s L24 %s L29 %s Z" % (num(ty + 1), num(ty + 13), num(ty + 1)),
                            fill=look["shirt"], stroke=INK, stroke_width=1, stroke_linejoin="round"))
        parts.append(Detail("path", d="M24 %s l-1.6 3 l1.6 6 l1.6 -6 Z" % num(ty + 3), fill=RED, stroke=INK,
                            stroke_width=0.8, stroke_linejoin="round"))
        parts.append(Detail("path", d="M24 %s L24 %s" % (num(ty + 13), num(hem - 1)), stroke=shade(coat, 2),
                            stroke_width=1, fill="none"))
        for by in (ty + 17, ty + 24):
            parts.append(Detail("circle", cx=26, cy=by, r=1.1, fill=shade(coat, 2), stroke=INK, stroke_width=0.6))
        parts.append(Detail("rect", x=15.5, y=ty + 10, width=5.5, height=4, rx=1, fill=shade(coat), stroke=INK,
                            stroke_width=0.7))
        parts.append(Detail("rect", x=16.6, y=ty + 7.5, width=1.4, height=4, rx=0.6, fill=SLATE))
    else:
        parts.append(Detail("path", d="M24 %s L24 %s" % (num(ty + 20), num(hem - 1)), stroke=shade(coat, 2),
                            stroke_width=1, fill="none"))
        parts.append(Detail("path", d="M16 %s Q24 %s 32 %s" % (num(ty + 15), num(ty + 17), num(ty + 15)),
                            stroke=shade(coat, 2), stroke_width=1, fill="none"))
    # Head: 23 px of the 70, ears, short hair with a side parting.
    hx, hy, r = 24, 23 + y, 11
    parts.append(circle(hx - 10.2, hy + 2, 2.4, skin, shaded=False))
    parts.append(circle(hx + 10.2, hy + 2, 2.4, shade(skin), shaded=False))
    if front:
        parts.append(circle(hx, hy, r, skin))
        parts.append(path("M%s %s A%s %s 0 0 1 %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            num(hx - r - 0.3), num(hy + 0.5), num(r + 0.3), num(r + 0.3), num(hx + r + 0.3), num(hy + 0.5),
            num(hx + 6), num(hy - 6), num(hx - 3), num(hy - 5), num(hx - 8), num(hy - 3), num(hx - r - 0.3),
            num(hy + 0.5)), (hx - r, hy - r, hx + r, hy + 0.5), hair))
        ex = hx - 1.5
        for dx in (-4, 4):
            if blink:
                parts.append(Detail("path", d="M%s %s h2.6" % (num(ex + dx - 1.3), num(hy + 2.5)), stroke=INK,
                                    stroke_width=1.3, stroke_linecap="round", fill="none"))
            else:
                parts.append(Detail("ellipse", cx=ex + dx, cy=hy + 2.5, rx=1.4, ry=1.9, fill=INK))
            # Round glasses.
            parts.append(Detail("circle", cx=ex + dx, cy=hy + 2.5, r=3.2, fill="none", stroke=INK, stroke_width=1))
        parts.append(Detail("path", d="M%s %s h1.6" % (num(ex - 0.8), num(hy + 2.2)), stroke=INK, stroke_width=1,
                            fill="none"))
        parts.append(Detail("path", d="M%s %s Q%s %s %s %s" % (num(ex - 2.2), num(hy + 7), num(ex), num(hy + 8.6),
                                                               num(ex + 2.2), num(hy + 7)),
                            stroke=INK, stroke_width=1, stroke_linecap="round", fill="none"))
    else:
        parts.append(circle(hx, hy, r, hair))
        parts.append(Detail("path", d="M%s %s Q%s %s %s %s" % (num(hx - 5.5), num(hy + r - 3), num(hx),
                                                               num(hy + r - 1.2), num(hx + 5.5), num(hy + r - 3)),
                            stroke=shade(hair), stroke_width=1, fill="none"))
        # The glasses' arms over the ears.
        for side in (-1, 1):
            parts.append(Detail("path", d="M%s %s h%s" % (num(hx + side * 8), num(hy + 1), num(side * 3)),
                                stroke=INK, stroke_width=1, fill="none"))
    return parts


def teacher_svg(look, facing, comment, **pose):
    return figure_svg(TEACHER_W, TEACHER_H, TEACHER_FOOT, comment, teacher_parts(look, facing, **pose))


def teacher_clips():
    """Idle 1.6 s / 4 and walk 0.8 s / 8 loop; the gesture (0.9 s / 6) plays once at a stop."""
    idle = [dict(bob=b, blink=(i == 3)) for i, b in enumerate((0, 0.5, 0.9, 0.5))]
    walk = walk_cycle()
    gesture = [dict(raise_=q, bob=b) for q, b in ((0.35, 0), (0.8, 0.4), (1, 0.6), (1, 0.6), (0.7, 0.3), (0.3, 0))]
    return [("idle", "Idle", 1.6, True, idle), ("walk", "Walk", 0.8, True, walk),
            ("gesture", "Gesture", 0.9, False, gesture)]


def teacher_controller(name, folder):
    """Idle and walk as every actor; the trigger "Gesture" plays the gesture from wherever the
    teacher stands, and it returns to idle at its end."""
    c = controller(name, folder, teacher_clips(), ["Gesture"])
    c["parameters"].append({"name": "Gesture", "type": "Trigger"})
    c["transitions"].append({"to": "Gesture", "conditions": [{"parameter": "Gesture", "mode": "If"}]})
    return c


def teacher_placeholder():
    svg = Svg(TEACHER_W, TEACHER_H, "Teacher placeholder: the standing teacher's silhouette in 40 % ink, a green +")
    ground_shadow(svg, 24, TEACHER_FOOT, 12, 3.5)
    svg.raw('<g opacity="0.4">')
    for part in teacher_parts(TEACHER, "front"):
        part.outline(svg)
    svg.raw("</g>")
    svg.add("circle", cx=24, cy=50, r=9, fill=GREEN, stroke=INK, stroke_width=2)
    svg.add("path", d="M24 45 V55 M19 50 H29", stroke=WHITE, stroke_width=3, stroke_linecap="round", fill="none")
    return svg


# ---------------------------------------------------------------------------------------------
# The class buff reveal (Art/UI/ClassBuff, for the sprite UI) and the sparkle it scatters.
# Flat shapes only: the light's softness is stacked layers of low opacity, never a gradient.

def class_buff_sparkle():
    svg = Svg(32, 32, "Sparkle: a four-pointed star, centred")
    star4 = "M16 2 Q19 13 30 16 Q19 19 16 30 Q13 19 2 16 Q13 13 16 2 Z"
    svg.add("path", d=star4, fill=light(GOLD, 2), stroke=INK, stroke_width=1.5, stroke_linejoin="round")
    svg.add("path", d="M16 8 Q17.5 14.5 24 16 Q17.5 17.5 16 24 Q14.5 17.5 8 16 Q14.5 14.5 16 8 Z", fill=WHITE)
    return svg


def class_buff_spotlight():
    svg = Svg(360, 620, "Class buff spotlight: a cone of light from the screen's top onto a pool")
    for k, (spread, alpha) in enumerate(((1.0, 0.10), (0.8, 0.12), (0.58, 0.16))):
        top, bottom = 40 * spread, 170 * spread
        svg.add("polygon", points=pts([(180 - top, 0), (180 + top, 0), (180 + bottom, 540), (180 - bottom, 540)]),
                fill=WHITE, fill_opacity=alpha)
    for rx, ry, alpha in ((176, 54, 0.14), (140, 42, 0.18), (100, 30, 0.22)):
        svg.add("ellipse", cx=180, cy=550, rx=rx, ry=ry, fill=light(GOLD, 3), fill_opacity=alpha)
    return svg


def class_buff_glow(colour, label, rays):
    svg = Svg(256, 256, "Class buff glow (%s) behind the icon, centred" % label)
    if rays:
        for k in range(12):
            a = 2 * math.pi * k / 12
            b = a + math.pi / 24
            c_ = a - math.pi / 24
            svg.add("polygon", points=pts([(128, 128), (128 + 126 * math.cos(b), 128 + 126 * math.sin(b)),
                                           (128 + 126 * math.cos(c_), 128 + 126 * math.sin(c_))]),
                    fill=colour, fill_opacity=0.35)
    for r, alpha in ((96, 0.25), (76, 0.35), (58, 0.5)):
        svg.add("circle", cx=128, cy=128, r=r, fill=colour, fill_opacity=alpha)
    return svg


def class_buff_plate():
    svg = Svg(160, 160, "Class buff icon plate: the round badge the icon sits on")
    svg.add("circle", cx=80, cy=84, r=70, fill="#000000", fill_opacity=SHADOW_OPACITY)
    svg.add("circle", cx=80, cy=80, r=70, fill=GOLD, stroke=INK, stroke_width=4)
    svg.add("circle", cx=80, cy=80, r=58, fill=CREAM, stroke=shade(GOLD), stroke_width=3)
    svg.add("path", d="M40 58 a48 48 0 0 1 30 -24", fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round")
    return svg


def class_buff_ribbon():
    svg = Svg(200, 56, "Class buff ribbon behind the new-unlock text")
    svg.add("polygon", points="6,14 34,14 34,50 20,42 6,50", fill=shade(RED), stroke=INK, stroke_width=2,
            stroke_linejoin="round")
    svg.add("polygon", points="194,14 166,14 166,50 180,42 194,50", fill=shade(RED), stroke=INK, stroke_width=2,
            stroke_linejoin="round")
    svg.add("rect", x=22, y=6, width=156, height=38, rx=6, fill=RED, stroke=INK, stroke_width=2)
    svg.add("rect", x=28, y=36, width=144, height=4, rx=2, fill=shade(RED))
    return svg


def class_buff_button():
    svg = Svg(240, 80, "Class buff continue button; its word is text over it")
    svg.add("rect", x=4, y=10, width=232, height=64, rx=26, fill="#000000", fill_opacity=SHADOW_OPACITY)
    svg.add("rect", x=4, y=4, width=232, height=64, rx=26, fill=shade(GREEN), stroke=INK, stroke_width=3)
    svg.add("rect", x=7, y=6, width=226, height=54, rx=23, fill=GREEN)
    svg.add("rect", x=24, y=12, width=120, height=8, rx=4, fill=light(GREEN, 2))
    return svg


# Dog mess and the cleaning robot: the mess and its flies, the prints a student leaves after
# stepping in it, and the robot with its cart, chair and cabinet.

PEE = "#E8D36A"
ROBOT = "#4FC3F7"


def mess_poop():
    svg = Svg(32, 24, "Dog mess: a poop, pivot at its foot")
    poop_pile(svg, 16, 13, 7)
    return svg


def mess_pee():
    svg = Svg(32, 24, "Dog mess: a puddle of pee, flat on the floor")
    svg.add("path", d="M4 15 q2 -6 10 -5 q4 -4 10 -1 q6 1 5 6 q2 5 -6 5 q-4 3 -10 1 q-9 1 -9 -6 z",
            fill=PEE, fill_opacity=0.85, stroke=shade(PEE, 2), stroke_width=1.5, stroke_linejoin="round")
    svg.add("ellipse", cx=12, cy=13, rx=3, ry=1.2, fill=WHITE, fill_opacity=0.6)
    return svg


def mess_shadow():
    svg = Svg(32, 24, "The shadow under a poop")
    ground_shadow(svg, 16, 20, 11, 3.5)
    return svg


def fly(svg, x, y, wing):
    svg.add("ellipse", cx=x - 1.6, cy=y - 1.4, rx=1.8, ry=1.1 + wing, fill=WHITE, fill_opacity=0.8, stroke=INK,
            stroke_width=0.5)
    svg.add("ellipse", cx=x + 1.6, cy=y - 1.4, rx=1.8, ry=1.1 + wing, fill=WHITE, fill_opacity=0.8, stroke=INK,
            stroke_width=0.5)
    svg.add("circle", cx=x, cy=y, r=1.3, fill=INK)


def flies(busy, i, n):
    """Flies over the mess: two lazy ones at first, four buzzing once it is a minute old."""
    svg = Svg(32, 32, "Flies over the mess, %s, frame %d of %d" % ("busy" if busy else "idle", i + 1, n))
    t = 2 * math.pi * i / n
    count, radius = (4, 9) if busy else (2, 5)
    for k in range(count):
        a = t * (2 if busy else 1) + k * 2 * math.pi / count
        fly(svg, 16 + radius * math.cos(a), 14 + radius * 0.5 * math.sin(a) - (k % 2) * 3, 0.4 * (i % 2))
    if busy:
        for k in range(3):
            svg.add("path", d="M%s 30 q-2 -4 0 -8 q2 -4 0 -8" % num(10 + 6 * k), fill="none", stroke=GREEN,
                    stroke_opacity=0.5, stroke_width=1.4, stroke_linecap="round")
    return svg


def shoe_print(svg, x, y, angle, fill):
    svg.raw('<g transform="translate(%s %s) rotate(%s)">' % (num(x), num(y), num(angle)))
    svg.add("ellipse", cx=0, cy=-2.2, rx=2.2, ry=3, fill=fill, fill_opacity=0.75)
    svg.add("ellipse", cx=0, cy=3.2, rx=1.7, ry=1.8, fill=fill, fill_opacity=0.75)
    svg.raw("</g>")


def paw_print(svg, x, y, fill):
    svg.add("ellipse", cx=x, cy=y + 1.2, rx=1.9, ry=1.5, fill=fill, fill_opacity=0.75)
    for dx, dy in ((-2.1, -1), (-0.7, -2.2), (0.7, -2.2), (2.1, -1)):
        svg.add("circle", cx=x + dx, cy=y + dy, r=0.75, fill=fill, fill_opacity=0.75)


# Three pairs of prints: each student's steps with its dog's, laid along the cell's diagonal (the
# picture is mirrored to the walking direction).
PRINT_STEPS = (((16, 22, 18, 60), (34, 16, 10, 60)), ((14, 18, 24, 55), (30, 20, 14, 65), (46, 12, 4, 60)),
               ((20, 24, 16, 58), (40, 12, 8, 62)))


def student_prints(i):
    svg = Svg(64, 32, "A student's prints after stepping in mess, pair %d" % (i + 1))
    for k, (x, y, _, angle) in enumerate(PRINT_STEPS[i]):
        shoe_print(svg, x + (k % 2) * 3, y, angle, BROWN)
    return svg


def dog_prints(i):
    svg = Svg(64, 32, "A dog's prints beside its student's, pair %d" % (i + 1))
    for x, y, dy, _ in PRINT_STEPS[i]:
        paw_print(svg, x + 8, y + dy * 0.3 - 4, shade(BROWN))
        paw_print(svg, x + 13, y + dy * 0.3 - 1, shade(BROWN))
    return svg


def robot_parts(svg, facing, bob=0.0, arm=0.0, sleep=False, sit=False, step=0.0):
    """The robot: a round body on a wheel, one arm, a visor that faces the way it rolls."""
    y = 8 + bob + (6 if sit else 0)
    parts = [ellipse(24, y + 30, 5, 3 + abs(step), GREY_DARK),
             rrect(12, y + 8, 24, 22, 10, ROBOT),
             circle(24, y + 6, 9, light(ROBOT)),
             Limb([(33, y + 18), (39, y + 14 + arm)], 3, METAL),
             Limb([(24, y - 3), (24, y - 8)], 1.5, METAL)]
    render(svg, parts)
    svg.add("circle", cx=24, cy=y - 9, r=1.8, fill=RED if not sleep else GREY_LIGHT, stroke=INK, stroke_width=1)
    if facing == "front":
        svg.add("rect", x=17, y=y + 2, width=14, height=6, rx=3, fill=INK)
        if sleep:
            svg.add("path", d="M19 %s h3 M26 %s h3" % (num(y + 5), num(y + 5)), stroke=light(ROBOT, 3),
                    stroke_width=1.4, stroke_linecap="round")
        else:
            svg.add("circle", cx=21, cy=y + 5, r=1.5, fill=light(ROBOT, 3))
            svg.add("circle", cx=27, cy=y + 5, r=1.5, fill=light(ROBOT, 3))
    else:
        svg.add("rect", x=18, y=y + 14, width=12, height=8, rx=2, fill=shade(ROBOT), stroke=INK, stroke_width=1)
    if sleep:
        zed(svg, 34, 2 + (6 if sit else 0), 6, SLATE, 1.4)

# The robot's clips: (file state, animator state, length, loop, poses).
ROBOT_CLIPS = [
    ("idle", "Idle", 1.2, True, [dict(bob=0), dict(bob=0.6)]),
    ("walk", "Walk", 0.6, True, [dict(step=0.8, bob=-0.5), dict(step=-0.8, bob=0.5)]),
    ("walk_cart", "Walk With Cart", 0.6, True, [dict(step=0.8, arm=4), dict(step=-0.8, arm=5)]),
    ("mop", "Mop", 0.8, True, [dict(arm=8), dict(arm=2), dict(arm=8), dict(arm=-2)]),
    ("sleep_seat", "Sleep Seat", 2.0, True, [dict(sit=True, sleep=True), dict(sit=True, sleep=True, bob=0.5)]),
    ("sleep_stand", "Sleep Stand", 2.0, True, [dict(sleep=True), dict(sleep=True, bob=0.5)]),
]


def robot_svg(facing, comment, **pose):
    svg = Svg(48, 56, comment)
    ground_shadow(svg, 24, 50, 12, 3.5)
    robot_parts(svg, facing, **pose)
    return svg


def robot_cart():
    svg = Svg(48, 40, "The robot's cleaning cart: a bucket with a mop on wheels, beside the robot")
    ground_shadow(svg, 24, 36, 16, 3)
    parts = [rrect(8, 14, 32, 16, 3, GREY_LIGHT), ellipse(16, 14, 7, 3, shade(SLATE)), circle(12, 32, 3, INK),
             circle(36, 32, 3, INK), Limb([(32, 24), (36, 2)], 2, "#A1887F")]
    render(svg, parts)
    svg.add("path", d="M31 2 h10 l-2 4 h-6 z", fill=CREAM, stroke=INK, stroke_width=1)
    return svg


def robot_chair():
    svg = Svg(48, 48, "The robot's chair in the cleaning station")
    ground_shadow(svg, 24, 43, 15, 4)
    parts = [Limb([(12, 30), (12, 42)], 2.5, BROWN), Limb([(36, 30), (36, 42)], 2.5, BROWN),
             rrect(8, 24, 32, 8, 3, TAN), rrect(10, 6, 28, 20, 5, TAN)]
    render(svg, parts)
    svg.add("rect", x=14, y=10, width=20, height=12, rx=3, fill=light(TAN), fill_opacity=0.6)
    return svg


def robot_cabinet():
    svg = Svg(48, 64, "The cleaning cabinet where the robot keeps its cart")
    ground_shadow(svg, 24, 60, 18, 4)
    render(svg, [rrect(6, 4, 36, 56, 3, light(SLATE))])
    svg.add("line", x1=24, y1=8, x2=24, y2=56, stroke=INK, stroke_width=1.2)
    svg.add("circle", cx=21, cy=32, r=1.4, fill=METAL, stroke=INK, stroke_width=0.8)
    svg.add("circle", cx=27, cy=32, r=1.4, fill=METAL, stroke=INK, stroke_width=0.8)
    svg.add("rect", x=12, y=10, width=24, height=6, rx=2, fill=GOLD, stroke=INK, stroke_width=1)
    return svg


def build_mess(w, families):
    mess = write_all(w, [("Mess/poop/poop_00.svg", mess_poop()), ("Mess/poop/pee_00.svg", mess_pee()),
                         ("Mess/poop/shadow_00.svg", mess_shadow())])
    idle = write_all(w, [("Mess/flies/idle_%02d.svg" % i, flies(False, i, 4)) for i in range(4)])
    busy = write_all(w, [("Mess/flies/active_%02d.svg" % i, flies(True, i, 4)) for i in range(4)])
    prints = write_all(w, [("Mess/prints/student_%02d.svg" % i, student_prints(i)) for i in range(3)] +
                       [("Mess/prints/dog_%02d.svg" % i, dog_prints(i)) for i in range(3)])
    w.json(os.path.join(ANIMATORS, "Effects", "Flies.json"), {
        "type": "AnimatorController", "name": "Animator.Effect.Flies", "defaultState": "flies_idle",
        "states": [{"name": "flies_idle", "clip": {"length": 0.8, "loop": True, "frames": [
                       "Art/World/" + p for p in idle]}},
                   {"name": "flies_active", "clip": {"length": 0.4, "loop": True, "frames": [
                       "Art/World/" + p for p in busy]}}]})
    folder = "Props/cleaning_robot"
    robot = write_actor(w, folder, "Cleaning robot", "robot", ROBOT_CLIPS,
                        lambda facing, comment, pose: robot_svg(facing, comment, **pose))
    # Its station plays each state itself; the clips only turn with "Direction".
    states = [{"name": name, "blendParameter": "Direction", "clips": facing_clips(folder, state, length, loop, len(poses))}
              for state, name, length, loop, poses in ROBOT_CLIPS]
    w.json(os.path.join(ANIMATORS, "Props", "CleaningRobot.json"), {
        "type": "AnimatorController", "name": "Animator.Prop.CleaningRobot", "defaultState": "Sleep Seat",
        "parameters": [{"name": "Direction", "type": "Float", "defaultFloat": 0}, {"name": "IsWalking", "type": "Bool"}],
        "states": states})
    furniture = write_all(w, [("Props/cleaning_robot/cart_00.svg", robot_cart()),
                              ("Props/cleaning_robot/chair_00.svg", robot_chair()),
                              ("Props/cleaning_robot/cabinet_00.svg", robot_cabinet())])
    families["Mess"] = [("mess", mess), ("flies idle", idle), ("flies busy", busy), ("prints", prints)]
    families["Robot"] = robot + [("cart, chair, cabinet", furniture)]



# Effects: the particles (the vacuum's stand-in spark, the upgrade sparkle, the unlock smoke),
# the upgrade outline's strip pieces, the station and seat unlock bursts and the clean-mess mark.
# Particles are drawn white or pale where they are tinted by their system.

def spark():
    svg = Svg(24, 24, "Particle: a round spark (the vacuum's template sprite, replaced by the resource's icon)")
    svg.add("circle", cx=12, cy=12, r=9, fill=light(GOLD, 2), stroke=INK, stroke_width=2)
    svg.add("circle", cx=10, cy=10, r=3.5, fill=WHITE)
    return svg


def sparkle():
    svg = Svg(24, 24, "Particle: a four-pointed sparkle")
    p = []
    for i in range(8):
        a = -math.pi / 2 + i * math.pi / 4
        rr = 11 if i % 2 == 0 else 3.2
        p.append((12 + rr * math.cos(a), 12 + rr * math.sin(a)))
    svg.add("polygon", points=pts(p), fill=light(GOLD, 1), stroke=INK, stroke_width=1.5, stroke_linejoin="round")
    svg.add("circle", cx=12, cy=12, r=2.2, fill=WHITE)
    return svg


def smoke():
    svg = Svg(32, 32, "Particle: a puff of unlock smoke")
    for cx, cy, r in ((11, 18, 8), (20, 16, 9), (16, 11, 7)):
        svg.add("circle", cx=cx, cy=cy, r=r + 1, fill=INK, fill_opacity=0.35)
    for cx, cy, r in ((11, 18, 8), (20, 16, 9), (16, 11, 7)):
        svg.add("circle", cx=cx, cy=cy, r=r, fill=light(CREAM, 1))
    svg.add("circle", cx=13, cy=10, r=2.5, fill=WHITE)
    return svg


def outline_strip(rising_right):
    """One cell's length of the glowing outline along a room's edge: a parallelogram standing on
    the edge (32 x 16 px, the cell's half-diagonal), in three flat bands that thin out upward.
    Its pivot is the middle of the bottom edge, 8 px above the canvas's bottom."""
    svg = Svg(32, 40, "Upgrade outline strip along an edge rising to the %s; pivot (0.5, 0.2)" % (
        "right" if rising_right else "left"))
    def band(y0, y1, opacity):
        if rising_right:
            q = [(0, 40 - y0), (32, 24 - y0), (32, 24 - y1), (0, 40 - y1)]
        else:
            q = [(0, 24 - y0), (32, 40 - y0), (32, 40 - y1), (0, 24 - y1)]
        svg.add("polygon", points=pts(q), fill=light(GOLD, 2), fill_opacity=opacity)
    band(0, 8, 0.9)
    band(8, 16, 0.55)
    band(16, 24, 0.25)
    edge = "M0 40 L32 24" if rising_right else "M0 24 L32 40"
    svg.add("path", d=edge, fill="none", stroke=WHITE, stroke_width=2.5, stroke_linecap="round")
    return svg


def unlock_burst(size, colour, comment):
    svg = Svg(size, size, comment)
    c = size / 2
    star(svg, c, c, size * 0.45, colour, 1.8)
    svg.add("circle", cx=c, cy=c, r=size * 0.12, fill=WHITE)
    return svg


def clean_mark():
    svg = Svg(40, 40, "Clean-mess mark: a green badge with a tick and a sparkle")
    svg.add("circle", cx=20, cy=22, r=14, fill=GREEN, stroke=INK, stroke_width=2)
    svg.add("path", d="M13 22 L18 27 L27 16", fill="none", stroke=WHITE, stroke_width=4, stroke_linecap="round",
            stroke_linejoin="round")
    svg.add("path", d="M32 4 L33.5 8.5 L38 10 L33.5 11.5 L32 16 L30.5 11.5 L26 10 L30.5 8.5 Z", fill=light(GOLD, 2),
            stroke=INK, stroke_width=1.2, stroke_linejoin="round")
    return svg


# ---------------------------------------------------------------------------------------------
# The processing station menu (Art/UI/Stations): each processing room's seat picture as its seat
# rows show it (the world's seat, with the student it serves), the throughput, queue and
# student-rush icons, the locked seat's plus, the next-time arrow and the navigation arrows.
# Icons are 64 x 64 with a `_disabled` twin in the greys; the seat pictures 96 x 96.

def embed(target, source, x, y, scale):
    """Draws another picture into this one, its top left at (x, y), scaled; clip ids renamed."""
    prefix = "e%d" % len(target.body)
    rename = lambda t: t.replace('id="', 'id="%s' % prefix).replace("url(#", "url(#%s" % prefix)
    target.defs += [rename(d) for d in source.defs]
    target.raw('<g transform="translate(%s %s) scale(%s)">%s</g>' % (num(x), num(y), num(scale), "".join(
        rename(b) for b in source.body)))


def greyed(svg, comment):
    """The disabled twin: every colour of the picture in the greys (the ink and shadows kept)."""
    import re

    def grey(match):
        colour = match.group(1)
        if colour.upper() in (INK.upper(), "#000000"):
            return match.group(0)
        r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
        return match.group(0).replace(colour, GREY_LIGHT if 0.299 * r + 0.587 * g + 0.114 * b > 140 else GREY_DARK)

    out = Svg(svg.w, svg.h, comment)
    out.defs = list(svg.defs)
    out.body = [re.sub(r'"(#[0-9A-Fa-f]{6})"', grey, b) for b in svg.body]
    return out


def seat_icon(kind):
    svg = Svg(96, 96, "Processing menu seat picture: %s with its student" % kind.replace("_", " "))
    applicant = LOOKS[0]
    if kind == "desk_counter":
        # The clerk's student stands behind the counter: only the head and shoulders show.
        embed(svg, student_svg(applicant, "front", "student"), 30, -10, 0.85)
        embed(svg, seat_svg(kind), 12, 10, 1.12)
    elif kind == "changing_booth":
        embed(svg, seat_svg(kind), 12, 0, 1.12)
    else:
        # The mat is flat: drawn larger, with the dog eating on it.
        embed(svg, seat_svg(kind), -3, -38, 1.6)
        embed(svg, dog_svg("front", "dog"), 24, 14, 1.2)
    return svg


def throughput_icon():
    svg = Svg(64, 64, "Throughput: a student's head beside a stopwatch")
    svg.add("circle", cx=40, cy=38, r=19, fill=WHITE, stroke=INK, stroke_width=3)
    svg.add("rect", x=36, y=12, width=8, height=6, rx=2, fill=SLATE, stroke=INK, stroke_width=2)
    svg.add("path", d="M40 38 V26 M40 38 L48 42", stroke=INK, stroke_width=3, stroke_linecap="round", fill="none")
    svg.add("circle", cx=17, cy=24, r=10, fill=SKIN[0], stroke=INK, stroke_width=3)
    svg.add("path", d="M7 22 Q9 12 17 12 Q26 12 27 21 Q20 17 7 22 Z", fill=HAIR[0], stroke=INK, stroke_width=1.5)
    svg.add("path", d="M3 52 Q3 36 17 36 Q25 36 28 42 L24 54 Z", fill="#9AA3AD", stroke=INK, stroke_width=3,
            stroke_linejoin="round")
    return svg


def queue_icon():
    svg = Svg(64, 64, "Queue: three students' heads in a line")
    for k, (x, r) in enumerate(((46, 9), (30, 10), (14, 11))):
        svg.add("path", d="M%s 58 Q%s 40 %s 40 Q%s 40 %s 58 Z" % (num(x - r - 3), num(x - r - 3), num(x), num(x + r + 3),
                                                                 num(x + r + 3)), fill=("#9AA3AD", "#6DBE6A", "#4A90D9")[k],
                stroke=INK, stroke_width=2.5, stroke_linejoin="round")
        svg.add("circle", cx=x, cy=30, r=r, fill=SKIN[k], stroke=INK, stroke_width=2.5)
    return svg


def rush_icon():
    svg = Svg(64, 64, "Student rush: a running student's head with speed lines")
    for y, x0 in ((20, 4), (32, 0), (44, 6)):
        svg.add("path", d="M%s %s H%s" % (num(x0), num(y), num(x0 + 16)), stroke=WHITE, stroke_width=4,
                stroke_linecap="round")
    svg.add("path", d="M24 60 Q24 38 42 38 Q60 38 60 60 Z", fill="#F39C3D", stroke=INK, stroke_width=3)
    svg.add("circle", cx=42, cy=24, r=13, fill=SKIN[1], stroke=INK, stroke_width=3)
    svg.add("path", d="M29 22 Q30 9 42 9 Q55 9 55 20 Q44 15 29 22 Z", fill=HAIR[1], stroke=INK, stroke_width=1.5)
    return svg


def plus_icon():
    svg = Svg(64, 64, "Locked seat: a green plus on a round plate")
    svg.add("circle", cx=32, cy=32, r=27, fill=light(GREEN, 2), stroke=INK, stroke_width=3)
    svg.add("path", d="M32 16 V48 M16 32 H48", stroke=INK, stroke_width=12, stroke_linecap="round")
    svg.add("path", d="M32 16 V48 M16 32 H48", stroke=WHITE, stroke_width=7, stroke_linecap="round")
    return svg


def arrow_icon(comment, points, fill):
    svg = Svg(64, 64, comment)
    svg.add("polygon", points=pts(points), fill=fill, stroke=INK, stroke_width=3, stroke_linejoin="round")
    return svg


NEXT_ARROW = [(6, 24), (34, 24), (34, 12), (58, 32), (34, 52), (34, 40), (6, 40)]


def build_processing_menu(w, families):
    seats = [("../UI/Stations/seat_%s.svg" % kind, seat_icon(kind)) for kind in ("desk_counter", "changing_booth",
                                                                                 "feeding_mat")]
    icons = [("throughput", throughput_icon()), ("queue", queue_icon()), ("student_rush", rush_icon()),
             ("seat_plus", plus_icon()), ("next_arrow", arrow_icon("Next time: an arrow to the right", NEXT_ARROW, GREEN)),
             ("nav_next", arrow_icon("Next station: an arrow to the right", NEXT_ARROW, WHITE)),
             ("nav_back", arrow_icon("Previous station: an arrow to the left", [(64 - x, y) for x, y in NEXT_ARROW],
                                     WHITE))]
    pictures = []
    for name, svg in icons:
        pictures += [("../UI/Stations/%s.svg" % name, svg),
                     ("../UI/Stations/%s_disabled.svg" % name, greyed(svg, svg.comment + ", disabled"))]
    families["ProcessingMenu"] = [("seat pictures", write_all(w, seats)), ("icons", write_all(w, pictures[:8])),
                                  ("", write_all(w, pictures[8:]))]


# ---------------------------------------------------------------------------------------------
# The supply crate opening (Art/UI/CrateOpening, for the sprite UI): each crate closed, and open
# as a back (the lid thrown up behind, the inside) and a front (the box's lower front) between
# which the reward cards rise; the reward card's back and face, the summary's card plate, the
# burst's spark and the overlay's buttons. Flat shapes, 2-px ink outlines, light from the top left.

CRATES = (("daily", TAN, "Daily crate"), ("trainee", GREEN, "Trainee crate"), ("handler", SLATE, "Handler crate"),
          ("champion", RED, "Champion crate"))


def crate_paw(svg, cx, cy, r, fill):
    svg.add("ellipse", cx=cx, cy=cy + r * 0.35, rx=r * 0.62, ry=r * 0.5, fill=fill, stroke=INK, stroke_width=2)
    for dx, dy in ((-0.62, -0.35), (-0.22, -0.72), (0.22, -0.72), (0.62, -0.35)):
        svg.add("circle", cx=cx + dx * r, cy=cy + dy * r, r=r * 0.22, fill=fill, stroke=INK, stroke_width=2)


def crate_box_front(svg, colour, top):
    """The box's front from `top` down to its foot (y 226), with planks, corner bands and a paw."""
    svg.add("rect", x=40, y=top, width=176, height=226 - top, rx=8, fill=colour, stroke=INK, stroke_width=3)
    svg.add("rect", x=158, y=top + 2, width=56, height=222 - top, fill=shade(colour))
    for y in range(int(top) + 30, 220, 30):
        svg.add("path", d="M44 %d H212" % y, stroke=shade(colour, 2), stroke_width=2, fill="none")
    for x in (40, 196):
        svg.add("rect", x=x, y=top, width=20, height=226 - top, rx=4, fill=GOLD if colour != GOLD else AMBER,
                stroke=INK, stroke_width=2)
    crate_paw(svg, 128, top + (226 - top) * 0.52, 22, CREAM)


def crate_closed(colour, label):
    svg = Svg(256, 256, "%s, closed: the lid on, centred, its foot 30 px above the bottom" % label)
    svg.add("ellipse", cx=128, cy=234, rx=100, ry=14, fill="#000000", fill_opacity=SHADOW_OPACITY)
    crate_box_front(svg, colour, 104)
    svg.add("rect", x=28, y=66, width=200, height=46, rx=10, fill=light(colour), stroke=INK, stroke_width=3)
    svg.add("rect", x=36, y=72, width=120, height=8, rx=4, fill=light(colour, 3))
    svg.add("rect", x=112, y=92, width=32, height=30, rx=6, fill=GOLD, stroke=INK, stroke_width=2)
    svg.add("circle", cx=128, cy=106, r=5, fill=INK)
    return svg


def crate_open_back(colour, label):
    svg = Svg(256, 256, "%s, open, back: the lid thrown up and the inside, drawn behind the cards" % label)
    svg.add("ellipse", cx=128, cy=234, rx=100, ry=14, fill="#000000", fill_opacity=SHADOW_OPACITY)
    svg.add("polygon", points=pts([(40, 120), (28, 30), (228, 30), (216, 120)]), fill=light(colour), stroke=INK,
            stroke_width=3, stroke_linejoin="round")
    svg.add("polygon", points=pts([(48, 112), (40, 44), (216, 44), (208, 112)]), fill=colour)
    for k in range(5):
        a = -math.pi / 2 + (k - 2) * 0.42
        svg.add("polygon", points=pts([(128, 140), (128 + 150 * math.cos(a - 0.1), 140 + 150 * math.sin(a - 0.1)),
                                       (128 + 150 * math.cos(a + 0.1), 140 + 150 * math.sin(a + 0.1))]),
                fill=light(GOLD, 3), fill_opacity=0.45)
    svg.add("rect", x=40, y=112, width=176, height=60, rx=6, fill=shade(colour, 3), stroke=INK, stroke_width=3)
    return svg


def crate_open_front(colour, label):
    svg = Svg(256, 256, "%s, open, front: the box's front, drawn over the cards" % label)
    crate_box_front(svg, colour, 150)
    svg.add("rect", x=36, y=144, width=184, height=14, rx=5, fill=light(colour), stroke=INK, stroke_width=2)
    return svg


def reward_card(face):
    svg = Svg(300, 380, "Reward card, %s" % ("face: the icon, amount and name go over it" if face else
                                              "back: a paw on the academy's blue"))
    svg.add("rect", x=8, y=14, width=284, height=360, rx=26, fill="#000000", fill_opacity=SHADOW_OPACITY)
    if face:
        svg.add("rect", x=8, y=8, width=284, height=360, rx=26, fill=GOLD, stroke=INK, stroke_width=4)
        svg.add("rect", x=24, y=24, width=252, height=328, rx=18, fill=CREAM, stroke=shade(GOLD), stroke_width=3)
        svg.add("circle", cx=150, cy=150, r=92, fill=light(GOLD, 3), fill_opacity=0.6)
        svg.add("rect", x=48, y=268, width=204, height=56, rx=14, fill=WHITE, stroke=shade(GOLD), stroke_width=2)
    else:
        svg.add("rect", x=8, y=8, width=284, height=360, rx=26, fill=SLATE, stroke=INK, stroke_width=4)
        svg.add("rect", x=24, y=24, width=252, height=328, rx=18, fill=shade(SLATE), stroke=light(SLATE, 2),
                stroke_width=3)
        for cx, cy in ((80, 80), (220, 80), (80, 296), (220, 296)):
            svg.add("circle", cx=cx, cy=cy, r=10, fill=light(SLATE), fill_opacity=0.8)
        crate_paw(svg, 150, 188, 56, light(SLATE, 2))
    return svg


def crate_summary_card():
    svg = Svg(200, 220, "Crate summary card: the plate each credited reward's icon and amount sit on")
    svg.add("rect", x=6, y=12, width=188, height=204, rx=20, fill="#000000", fill_opacity=SHADOW_OPACITY)
    svg.add("rect", x=6, y=6, width=188, height=204, rx=20, fill=CREAM, stroke=INK, stroke_width=3)
    svg.add("rect", x=18, y=150, width=164, height=46, rx=12, fill=WHITE, stroke=shade(CREAM, 2), stroke_width=2)
    return svg


def crate_spark():
    svg = Svg(40, 40, "Crate burst spark: a four-pointed star, centred")
    svg.add("path", d="M20 2 Q23 17 38 20 Q23 23 20 38 Q17 23 2 20 Q17 17 20 2 Z", fill=light(GOLD, 2), stroke=INK,
            stroke_width=1.5, stroke_linejoin="round")
    svg.add("circle", cx=20, cy=20, r=4, fill=WHITE)
    return svg


def crate_button(colour, label):
    svg = Svg(320, 110, "Crate overlay button (%s); its text and icon go over it" % label)
    svg.add("rect", x=4, y=14, width=312, height=90, rx=34, fill="#000000", fill_opacity=SHADOW_OPACITY)
    svg.add("rect", x=4, y=4, width=312, height=92, rx=34, fill=shade(colour), stroke=INK, stroke_width=3)
    svg.add("rect", x=7, y=6, width=306, height=80, rx=31, fill=colour)
    svg.add("rect", x=30, y=14, width=160, height=10, rx=5, fill=light(colour, 2))
    return svg


def crate_close_button():
    svg = Svg(96, 96, "Crate overlay close button: a cross on a red disc")
    svg.add("circle", cx=48, cy=52, r=42, fill="#000000", fill_opacity=SHADOW_OPACITY)
    svg.add("circle", cx=48, cy=48, r=42, fill=RED, stroke=INK, stroke_width=3)
    svg.add("path", d="M32 32 L64 64 M64 32 L32 64", stroke=WHITE, stroke_width=9, stroke_linecap="round", fill="none")
    return svg


def crate_notification():
    svg = Svg(40, 40, "Crate overlay notification dot: a red disc with a white mark")
    svg.add("circle", cx=20, cy=20, r=17, fill=RED, stroke=INK, stroke_width=2.5)
    svg.add("path", d="M20 10 V22", stroke=WHITE, stroke_width=4.5, stroke_linecap="round", fill="none")
    svg.add("circle", cx=20, cy=29, r=2.6, fill=WHITE)
    return svg


def build_crate_opening(w, families):
    crates = []
    for kind, colour, label in CRATES:
        crates.append(write_all(w, [("../UI/CrateOpening/%s_closed.svg" % kind, crate_closed(colour, label)),
                                    ("../UI/CrateOpening/%s_open_back.svg" % kind, crate_open_back(colour, label)),
                                    ("../UI/CrateOpening/%s_open_front.svg" % kind, crate_open_front(colour, label))]))
    cards = write_all(w, [("../UI/CrateOpening/card_back.svg", reward_card(False)),
                          ("../UI/CrateOpening/card_face.svg", reward_card(True)),
                          ("../UI/CrateOpening/summary_card.svg", crate_summary_card()),
                          ("../UI/CrateOpening/spark.svg", crate_spark())])
    buttons = write_all(w, [("../UI/CrateOpening/button_green.svg", crate_button(GREEN, "green")),
                            ("../UI/CrateOpening/button_grey.svg", crate_button(GREY_DARK, "grey, disabled")),
                            ("../UI/CrateOpening/button_blue.svg", crate_button(SLATE, "blue")),
                            ("../UI/CrateOpening/close_button.svg", crate_close_button()),
                            ("../UI/CrateOpening/notification.svg", crate_notification())])
    families["CrateOpening"] = [(label.lower(), row) for (_, _, label), row in zip(CRATES, crates)] + [
        ("cards, spark", cards), ("buttons", buttons)]


# ---------------------------------------------------------------------------------------------
# Classrooms: the furniture that comes with each major class level, the treat-jar booster and
# the eight teachers' looks (coat and hair). Room props stand on their cell: 64 x 96, the foot
# point 16 px above the bottom (where a seat's diamond centre lies), so they line up with the
# seats. Seat props are drawn on the desk's own canvas (64 x 80, same pivot) and placed a hair
# nearer the camera than the desk, so each shows on or beside it. The booster is 48 x 64 on its
# foot point (the cell's bottom corner).

PROP_W, PROP_H = 64, 96
PROP_CY = PROP_H - 16
BOOSTER_W, BOOSTER_H, BOOSTER_FOOT = 48, 64, 58
WOOD, WOOD_DARK = "#C8A27A", "#A1887F"
# The six blocks of class levels: what the room and each seat gain at that major level.
CLASSROOM_ROOM_PROPS = ["whiteboard", "plant", "bookshelf", "hoop", "banner", "trophy_stand"]
CLASSROOM_SEAT_PROPS = ["notebook", "water_bowl", "rosette", "treat_pouch", "pennant", "cup"]
TEACHER_LOOKS = [
    # The shipped look first (classroom 1), then one per classroom by coat and hair.
    dict(TEACHER, folder="teacher", controller="Teacher"),
    dict(TEACHER, coat=SLATE, hair=HAIR[1], skin=SKIN[1], folder="teacher_2", controller="Teacher2"),
    dict(TEACHER, coat=GREEN, hair=HAIR[0], skin=SKIN[2], folder="teacher_3", controller="Teacher3"),
    dict(TEACHER, coat=RED, hair=HAIR[1], skin=SKIN[0], folder="teacher_4", controller="Teacher4"),
    dict(TEACHER, coat=BROWN, hair=GREY_LIGHT, skin=SKIN[1], folder="teacher_6", controller="Teacher6"),
    dict(TEACHER, coat=CREAM, hair=HAIR[0], skin=SKIN[2], folder="teacher_7", controller="Teacher7"),
    dict(TEACHER, coat=AMBER, hair=HAIR[0], skin=SKIN[0], folder="teacher_8", controller="Teacher8"),
    dict(TEACHER, coat="#8E5BD0", hair=GREY_LIGHT, skin=SKIN[2], folder="teacher_9", controller="Teacher9"),
]


def room_prop_svg(kind):
    svg = Svg(PROP_W, PROP_H, "Classroom prop: %s" % kind.replace("_", " "))
    cx, cy = 32, PROP_CY
    if kind == "whiteboard":
        ground_shadow(svg, cx, cy + 1, 18, 5)
        render(svg, [Limb([(cx - 12, cy - 36), (cx - 15, cy)], 2.5, shade(METAL)),
                     Limb([(cx + 12, cy - 36), (cx + 15, cy)], 2.5, shade(METAL)),
                     rrect(cx - 20, cy - 62, 40, 30, 3, WHITE),
                     rrect(cx - 16, cy - 34, 32, 3, 1.5, shade(METAL))])
        svg.add("path", d="M%s %s q6 -8 12 0 t12 0" % (num(cx - 13), num(cy - 47)), fill="none", stroke=SLATE,
                stroke_width=1.6, stroke_linecap="round")
        svg.add("circle", cx=cx + 10, cy=cy - 54, r=2.5, fill="none", stroke=RED, stroke_width=1.4)
    elif kind == "plant":
        ground_shadow(svg, cx, cy + 1, 12, 4)
        leaves = [ellipse(cx + dx, cy - 30 + dy, 6, 11, GREEN) for dx, dy in ((-7, 2), (7, 2), (0, -6))]
        render(svg, leaves + [path("M%s %s L%s %s L%s %s L%s %s Z" % (num(cx - 10), num(cy - 18), num(cx + 10),
                                                                    num(cy - 18), num(cx + 7), num(cy),
                                                                    num(cx - 7), num(cy)),
                                   (cx - 10, cy - 18, cx + 10, cy), TAN)])
    elif kind == "bookshelf":
        ground_shadow(svg, cx, cy + 2, 22, 7)
        render(svg, iso_box(cx, cy, 30, 12, 56, WOOD))
        f = box_faces(cx, cy, 30, 12, 56)
        books = [RED, SLATE, GREEN, GOLD, CREAM, RED, SLATE, AMBER]
        for row, t in enumerate((0.08, 0.4, 0.72)):
            for i in range(5):
                colour = books[(row * 3 + i) % len(books)]
                svg.add("polygon", points=pts(on_face(f["left"], 0.08 + i * 0.17, 0.21 + i * 0.17, t, t + 0.22)),
                        fill=colour, stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    elif kind == "hoop":
        ground_shadow(svg, cx, cy + 1, 18, 5)
        render(svg, [Limb([(cx - 14, cy - 44), (cx - 14, cy)], 3, shade(METAL)),
                     Limb([(cx + 14, cy - 44), (cx + 14, cy)], 3, shade(METAL))])
        svg.add("circle", cx=cx, cy=cy - 34, r=12, fill="none", stroke=INK, stroke_width=7)
        svg.add("circle", cx=cx, cy=cy - 34, r=12, fill="none", stroke=RED, stroke_width=4)
        svg.add("path", d="M%s %s a12 12 0 0 1 8 -10" % (num(cx - 10), num(cy - 40)), fill="none", stroke=WHITE,
                stroke_width=1.5, stroke_linecap="round")
    elif kind == "banner":
        ground_shadow(svg, cx, cy + 1, 10, 3.5)
        render(svg, [Limb([(cx - 8, cy - 70), (cx - 8, cy)], 3, BROWN),
                     path("M%s %s L%s %s L%s %s L%s %s Z" % (num(cx - 7), num(cy - 68), num(cx + 16), num(cy - 64),
                                                             num(cx + 10), num(cy - 56), num(cx + 16), num(cy - 48)),
                          (cx - 7, cy - 68, cx + 16, cy - 48), GREEN),
                     circle(cx - 8, cy - 72, 3, GOLD)])
        svg.add("path", d="M%s %s l5 -4 l5 4" % (num(cx - 2), num(cy - 56)), fill="none", stroke=WHITE,
                stroke_width=1.6, stroke_linecap="round", stroke_linejoin="round")
    elif kind == "trophy_stand":
        ground_shadow(svg, cx, cy + 2, 18, 6)
        parts = iso_box(cx, cy, 20, 20, 24, CREAM)
        parts += [path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            num(cx - 10), num(cy - 56), num(cx - 10), num(cy - 40), num(cx - 2), num(cy - 38), num(cx + 2),
            num(cy - 38), num(cx + 10), num(cy - 40), num(cx + 10), num(cy - 56)), (cx - 10, cy - 56, cx + 10, cy - 38),
                       GOLD),
                  rrect(cx - 3, cy - 39, 6, 7, 1, GOLD), rrect(cx - 7, cy - 33, 14, 4, 1.5, shade(GOLD))]
        render(svg, parts)
        svg.add("path", d="M%s %s q-6 2 -4 8 M%s %s q6 2 4 8" % (num(cx - 10), num(cy - 53), num(cx + 10),
                                                                 num(cy - 53)),
                fill="none", stroke=INK, stroke_width=1.6, stroke_linecap="round")
        star(svg, cx, cy - 48, 4, WHITE)
    return svg


def seat_prop_svg(kind):
    """On the desk's canvas: the desk top is the upper diamond about 32 px above the floor."""
    svg = Svg(SEAT_W, SEAT_H, "Classroom seat prop: %s" % kind.replace("_", " "))
    top = CY - 34  # the desk top's height at its centre
    if kind == "notebook":
        render(svg, iso_box(40, top + 3, 12, 9, 2, CREAM))
        svg.add("path", d="M%s %s l6 3" % (num(37), num(top - 1)), stroke=SLATE, stroke_width=1, fill="none")
    elif kind == "water_bowl":
        render(svg, [ellipse(50, CY + 6, 7, 3.2, SLATE), ellipse(50, CY + 4.5, 5, 2, light(SLATE, 2), line=False)])
    elif kind == "rosette":
        render(svg, [Limb([(47, top + 14), (45, top + 22)], 2.5, RED), Limb([(49, top + 14), (51, top + 22)], 2.5, RED),
                     circle(48, top + 12, 4.5, RED), circle(48, top + 12, 2, GOLD, shaded=False)])
    elif kind == "treat_pouch":
        render(svg, [path("M44 %s q-1 -7 4 -8 q5 1 4 8 z" % num(top + 1), (43, top - 7, 52, top + 1), TAN),
                     rrect(45.5, top - 7.5, 5, 2, 1, BROWN)])
    elif kind == "pennant":
        render(svg, [Limb([(52, top - 14), (52, top)], 1.8, BROWN),
                     polygon([(52.5, top - 14), (61, top - 11), (52.5, top - 8)], GREEN)])
    elif kind == "cup":
        render(svg, [path("M29 %s h8 l-1 6 h-6 z" % num(top - 10), (29, top - 10, 37, top - 4), GOLD),
                     rrect(31, top - 4, 4, 3, 1, shade(GOLD))])
    return svg


def booster_jar(svg, bob=0.0, lid=0.0, tilt=0.0, disabled=False):
    glass, lid_colour = ("#E3F2FD", GOLD) if not disabled else (GREY_LIGHT, GREY_DARK)
    cx, foot = 24, BOOSTER_FOOT
    ground_shadow(svg, cx, foot, 13 - bob, 4)
    y = -bob
    svg.raw('<g transform="rotate(%s %s %s)">' % (num(tilt), cx, foot))
    parts = [rrect(cx - 12, foot - 34 + y, 24, 33, 8, glass)]
    if not disabled:
        parts += [Detail("path", d="M%s %s h7 M%s %s h7" % (num(cx - 8), num(foot - 16 + y), num(cx - 2),
                                                          num(foot - 10 + y)),
                         stroke=BROWN, stroke_width=3.5, stroke_linecap="round", fill="none"),
                  Detail("path", d="M%s %s v14" % (num(cx - 8), num(foot - 30 + y)), stroke=WHITE, stroke_width=2,
                         stroke_linecap="round", fill="none")]
    parts += [rrect(cx - 13, foot - 40 + y - lid, 26, 7, 3, lid_colour), circle(cx, foot - 42 + y - lid, 2.5, lid_colour)]
    render(svg, parts)
    svg.raw("</g>")
    if disabled:
        # A green "+": not bought yet.
        svg.add("circle", cx=cx, cy=foot - 18, r=7, fill=GREEN, stroke=INK, stroke_width=2)
        svg.add("path", d="M%s %s V%s M%s %s H%s" % (cx, num(foot - 22), num(foot - 14), cx - 4, num(foot - 18),
                                                    cx + 4), stroke=WHITE, stroke_width=2.5, stroke_linecap="round",
                fill="none")


def booster_svg(state, i=0, n=1):
    svg = Svg(BOOSTER_W, BOOSTER_H, "Booster treat jar, %s, frame %d of %d" % (state, i + 1, n))
    if state == "inactive":
        booster_jar(svg, disabled=True)
    elif state == "idle":
        booster_jar(svg)
    else:
        # Idle2: the lid hops twice and the jar wobbles.
        t = i / float(n)
        booster_jar(svg, bob=2 * abs(math.sin(t * math.pi)), lid=5 * abs(math.sin(t * 2 * math.pi)),
                    tilt=6 * math.sin(t * 2 * math.pi))
    return svg


def booster_controller():
    """Idle (one frame) and the gesture Idle2 (0.8 s / 6) on its trigger, back to idle at its end."""
    frames = ["Art/World/Props/booster/idle2_%02d.svg" % i for i in range(6)]
    return {"type": "AnimatorController", "name": "Animator.Prop.Booster", "defaultState": "Idle",
            "parameters": [{"name": "Idle2", "type": "Trigger"}],
            "states": [{"name": "Idle", "clip": {"length": 1.0, "loop": True,
                                                  "frames": ["Art/World/Props/booster/idle_00.svg"]}},
                       {"name": "Idle2", "clip": {"length": 0.8, "loop": False, "frames": frames}}],
            "transitions": [{"from": "Idle2", "to": "Idle", "hasExitTime": True, "exitTime": 1},
                            {"to": "Idle2", "conditions": [{"parameter": "Idle2", "mode": "If"}]}]}


def build_classrooms(w, families):
    rooms = write_all(w, [("Props/classroom/%s_00.svg" % k, room_prop_svg(k)) for k in CLASSROOM_ROOM_PROPS])
    seats = write_all(w, [("Props/classroom_seat/%s_00.svg" % k, seat_prop_svg(k)) for k in CLASSROOM_SEAT_PROPS])
    booster = write_all(w, [("Props/booster/inactive_00.svg", booster_svg("inactive")),
                            ("Props/booster/idle_00.svg", booster_svg("idle"))] +
                        [("Props/booster/idle2_%02d.svg" % i, booster_svg("idle2", i, 6)) for i in range(6)])
    w.json(os.path.join(ANIMATORS, "Props", "Booster.json"), booster_controller())
    families["Classrooms"] = [("room props", rooms), ("seat props", seats), ("booster", booster)]
    # The teachers beyond the first look (Teachers/teacher, written with the teacher family).
    for look in TEACHER_LOOKS[1:]:
        folder = "Teachers/%s" % look["folder"]
        rows = write_actor(w, folder, "Teacher %s" % look["folder"], look["folder"], teacher_clips(),
                           lambda facing, comment, pose, look=look: teacher_svg(look, facing, comment, **pose))
        families["Teachers"] += rows[:2]
        w.json(os.path.join(ANIMATORS, "Teachers", "%s.json" % look["controller"]),
               teacher_controller("Animator.Teacher.%s" % look["controller"], folder))
# Seat add-ons: the canine-behaviour seat's sitting figure (a student seen from behind, as the
# student faces the board), the decorative training and agility dogs (brown and cream, red
# collar; "Direction" -1 faces left, 1 right), the training dummy, the agility course and the
# changing booth's curtain. Clips after the art note: seated figure 1.0/2, Stand 0.5/6
# ("StandUp" at its end), booth Enter and Exit 0.4/4 ("ShowStudent" at Exit's end), Working
# 1.0/4; the dogs' idle and walk as the student dog's, the training dog's Attack and Pull 0.8/4.

CANINE_FIGURE_LOOKS = ("Rookie", "Handler")
ADDON_DOGS = {"training": (BROWN, shade(BROWN, 2)), "agility": (CREAM, TAN)}
BOOTH = light("#F39C3D", 3)


def changing_booth(svg, opened=0.0, bulge=0.0):
    """The booth on its cell; opened: the curtain drawn aside (0..1), showing the dark inside;
    bulge: the folds pushed sideways by someone changing behind them (px)."""
    ground_shadow(svg, 32, CY + 2, 26, 9)
    f = box_faces(32, CY, 30, 26, 46)
    render(svg, iso_box(32, CY, 30, 26, 46, BOOTH))
    if opened:
        svg.add("polygon", points=pts(on_face(f["left"], 0.12, 0.88, 0.1, 1)), fill=shade(BOOTH, 4), stroke=INK,
                stroke_width=1.4, stroke_linejoin="round")
    # The curtain on the front-left face, folds as darker stripes, gathered to the left as it opens.
    right = 0.88 - 0.62 * opened
    curtain = on_face(f["left"], 0.12, right, 0.1, 1)
    cid = svg.new_id()
    svg.defs.append('<clipPath id="%s"><polygon points="%s"/></clipPath>' % (cid, pts(curtain)))
    svg.add("polygon", points=pts(curtain), fill=RED)
    gather = (right - 0.12) / 0.76
    for k in range(4):
        u = 0.12 + (0.08 + k * 0.18) * gather + bulge * (0.01 if k % 2 else -0.01)
        fold = on_face(f["left"], u, u + 0.08 * gather, 0, 1)
        svg.add("polygon", points=pts(fold), fill=shade(RED), clip_path="url(#%s)" % cid)
    svg.add("polygon", points=pts(curtain), fill="none", stroke=INK, stroke_width=1.4, stroke_linejoin="round")
    rail = on_face(f["left"], 0.06, 0.94, 0.08, 0.08)
    svg.add("path", d="M%s %s L%s %s" % (num(rail[0][0]), num(rail[0][1]), num(rail[1][0]), num(rail[1][1])),
            stroke=METAL, stroke_width=2, stroke_linecap="round")


def booth_clips():
    """(state, frames) of the changing booth: it opens and closes for the student going in and
    for the one coming out, and its curtain stirs while someone changes."""
    swing = [0.5, 1.0, 1.0, 0.4]
    return [("enter", [dict(opened=o) for o in swing]), ("working", [dict(bulge=b) for b in (0, 1.5, 0, -1.5)]),
            ("exit", [dict(opened=o) for o in swing])]


def booth_svg(state, i, n, **pose):
    svg = Svg(SEAT_W, SEAT_H, "Changing booth, %s, frame %d of %d" % (state, i + 1, n))
    changing_booth(svg, **pose)
    return svg


def booth_controller():
    frames = lambda state, n: ["Art/World/Seats/changing_booth/%s_%02d.svg" % (state, i) for i in range(n)]
    return {"type": "AnimatorController", "name": "Animator.Seat.ChangingBooth", "defaultState": "Idle",
            "parameters": [{"name": "Enter", "type": "Trigger"}, {"name": "Exit", "type": "Trigger"}],
            "states": [{"name": "Idle", "clip": {"length": 1.0, "loop": True,
                                                 "frames": ["Art/World/Seats/changing_booth/idle_00.svg"]}},
                       {"name": "Enter", "clip": {"length": 0.4, "frames": frames("enter", 4)}},
                       {"name": "Working", "clip": {"length": 1.0, "loop": True, "frames": frames("working", 4)}},
                       {"name": "Exit", "clip": {"length": 0.4, "frames": frames("exit", 4),
                                                 "events": [{"time": 0.4, "function": "ShowStudent"}]}}],
            # A new student's "Enter" waits for the last one's exit to end (an exit cut short would
            # never show its student).
            "transitions": [{"from": "Idle", "to": "Enter", "conditions": [{"parameter": "Enter"}]},
                            {"from": "Enter", "to": "Working", "hasExitTime": True, "exitTime": 1},
                            {"from": "Enter", "to": "Exit", "conditions": [{"parameter": "Exit"}]},
                            {"from": "Working", "to": "Exit", "conditions": [{"parameter": "Exit"}]},
                            {"from": "Exit", "to": "Idle", "hasExitTime": True, "exitTime": 1}]}


def canine_figure_clips():
    """The seated figure breathes; standing up it rises off the stool in six frames."""
    sit = [dict(sit=True, bob=0), dict(sit=True, bob=0.7)]
    stand = [dict(sit=True, bob=b) for b in (0, 1.5, 3)] + [dict(bob=b) for b in (-1.5, 0.6, 0)]
    return [("sit", "Sit", 1.0, True, sit), ("stand", "Stand", 0.5, False, stand)]


def canine_figure_controller(look):
    folder = "Seats/canine_figure_%s" % look.lower()
    states = [{"name": name, "clip": {"length": length, "loop": loop, "frames": [
        "Art/World/%s/%s_back_%02d.svg" % (folder, state, i) for i in range(len(poses))]}}
        for state, name, length, loop, poses in canine_figure_clips()]
    states[1]["clip"]["events"] = [{"time": 0.5, "function": "StandUp"}]
    return {"type": "AnimatorController", "name": "Animator.Seat.CanineFigure%s" % look, "defaultState": "Sit",
            "parameters": [{"name": "Stand", "type": "Trigger"}], "states": states,
            "transitions": [{"from": "Sit", "to": "Stand", "conditions": [{"parameter": "Stand"}]},
                            {"from": "Stand", "to": "Sit", "hasExitTime": True, "exitTime": 1}]}


def addon_dog_clips(kind):
    idle, walk = dog_clips()[0][4], dog_clips()[1][4]
    clips = [("idle", "Idle", 1.0, True, idle), ("walk", "Walk", 0.4, True, walk)]
    if kind == "training":
        attack = [dict(legs=(3 * a, 2 * a, -2 * a, -1.5 * a), bob=1.5 * a, tail=1) for a in (0.5, 1, 1, 0.5)]
        pull = [dict(squat=q, legs=(2, 2, 0, 0), tail=-1) for q in (0.5, 0.8, 0.8, 0.5)]
        clips += [("attack", "Attack", 0.8, False, attack), ("pull", "Pull", 0.8, False, pull)]
    return clips


def addon_dog_svg(kind, side, comment, **pose):
    """A decorative dog seen from the side; the right-facing frames are the left ones mirrored."""
    coat, ear = ADDON_DOGS[kind]
    svg = dog_svg("front", comment, coat=coat, ear=ear, collar=RED, **pose)
    if side == "right":
        svg.body = ['<g transform="translate(%d 0) scale(-1 1)">' % DOG_W] + svg.body + ["</g>"]
    return svg


def addon_dog_controller(kind):
    folder = "Dogs/%s_dog" % kind
    states = []
    for state, name, length, loop, poses in addon_dog_clips(kind):
        states.append({"name": name, "blendParameter": "Direction", "clips": [
            {"threshold": threshold, "clip": {"length": length, "loop": loop, "frames": [
                "Art/World/%s/%s_%s_%02d.svg" % (folder, state, side, i) for i in range(len(poses))]}}
            for threshold, side in ((-1, "left"), (1, "right"))]})
    return {"type": "AnimatorController", "name": "Animator.Dog.%s" % kind.capitalize(), "defaultState": "Idle",
            "parameters": [{"name": "Direction", "type": "Float", "defaultFloat": 1}, {"name": "IsWalking", "type": "Bool"}],
            "states": states,
            "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "IsWalking", "mode": "If"}]},
                            {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "IsWalking", "mode": "IfNot"}]}]}


def training_dummy(pulled):
    """A straw dummy on a post in a red jacket; pulled, it leans over towards the dog on its left."""
    svg = Svg(48, 80, "Training dummy, %s" % ("pulled" if pulled else "standing"))
    ground_shadow(svg, 24, 74, 11, 3.5)
    lean = "rotate(%s 24 74)" % (-10 if pulled else 0)
    parts = [Limb([(24, 74), (24, 40)], 4, BROWN), rrect(13, 30, 22, 26, 8, RED), circle(24, 22, 8, light(TAN, 2)),
             Limb([(14, 36), (10 if pulled else 8, 48 if pulled else 44)], 5, RED),
             Limb([(34, 36), (40, 44)], 5, RED)]
    for part in parts:
        if isinstance(part, Shape):
            part.geometry["transform"] = lean
    # Drawn at three quarters of a student's size about its foot point: a dummy is shorter.
    svg.raw('<g transform="translate(6 18.5) scale(0.75)">')
    svg.raw('<g transform="%s">' % lean)
    render(svg, [p for p in parts if isinstance(p, Limb)])
    svg.raw("</g>")
    render(svg, [p for p in parts if isinstance(p, Shape)])
    svg.add("path", d="M19 30 L24 42 L29 30", fill="none", stroke=shade(RED), stroke_width=1.4, transform=lean)
    for dx in (-3, 3):
        svg.add("path", d="M%s 20 l2 2 m0 -2 l-2 2" % num(24 + dx - 1), stroke=INK, stroke_width=1, fill="none",
                transform=lean)
    svg.raw("</g>")
    return svg


def agility_course():
    """A green mat on one cell with a low hurdle and three weave poles: the agility dog's course."""
    svg = Svg(64, 48, "Agility course")
    cy = 32
    svg.add("polygon", points=pts([(32, cy - 16), (64, cy), (32, cy + 16), (0, cy)]), fill=light(GREEN, 2),
            stroke=shade(GREEN), stroke_width=1.4, stroke_linejoin="round")
    poles = [Limb([(x, y), (x, y - 14)], 2.5, WHITE if k % 2 else RED) for k, (x, y) in
             enumerate(((40, cy - 7), (46, cy - 4), (52, cy - 1)))]
    hurdle = [Limb([(12, cy + 1), (12, cy - 13)], 3, WHITE), Limb([(26, cy + 8), (26, cy - 6)], 3, shade(WHITE)),
              Limb([(12, cy - 9), (26, cy - 2)], 3, AMBER)]
    render(svg, hurdle + poles)
    return svg


def build_seat_addons(w, families):
    rows = []
    for look in CANINE_FIGURE_LOOKS:
        spec = next(l for l in LOOKS if l["name"] == look)
        folder = "Seats/canine_figure_%s" % look.lower()
        for state, _, _, _, poses in canine_figure_clips():
            rows.append(("%s figure %s" % (look.lower(), state), write_all(w, [
                ("%s/%s_back_%02d.svg" % (folder, state, i),
                 student_svg(spec, "back", "%s figure, %s, frame %d of %d" % (look, state, i + 1, len(poses)), **pose))
                for i, pose in enumerate(poses)])))
        w.json(os.path.join(ANIMATORS, "Seats", "CanineFigure%s.json" % look), canine_figure_controller(look))
    for kind in ADDON_DOGS:
        folder = "Dogs/%s_dog" % kind
        for state, _, _, _, poses in addon_dog_clips(kind):
            for side in ("left", "right"):
                rows.append(("%s dog %s %s" % (kind, state, side), write_all(w, [
                    ("%s/%s_%s_%02d.svg" % (folder, state, side, i), addon_dog_svg(
                        kind, side, "%s dog, %s %s, frame %d of %d" % (kind.capitalize(), state, side, i + 1, len(poses)),
                        **pose)) for i, pose in enumerate(poses)])))
        w.json(os.path.join(ANIMATORS, "Dogs", "%sDog.json" % kind.capitalize()), addon_dog_controller(kind))
    rows.append(("dummy, course", write_all(w, [("Props/training_dummy/idle_00.svg", training_dummy(False)),
                                                ("Props/training_dummy/pulled_00.svg", training_dummy(True)),
                                                ("Props/agility_course/idle_00.svg", agility_course())])))
    for state, poses in booth_clips():
        rows.append(("booth %s" % state, write_all(w, [
            ("Seats/changing_booth/%s_%02d.svg" % (state, i), booth_svg(state, i, len(poses), **pose))
            for i, pose in enumerate(poses)])))
    w.json(os.path.join(ANIMATORS, "Seats", "ChangingBooth.json"), booth_controller())
    families["SeatAddOns"] = rows
# Side-room props: the pictures of the generation room's and the grooming station's upgrade
# tracks and the bonding yard's toys. Each prop stands on one cell (64 x 80, the seats' frame and pivot) and has an absent
# look (a chalk outline on the floor: the spot is kept for it) and looks for levels 1, 2 and 3+,
# each adding to the one before. The feeding stand sits on the generation room's seats; its
# bowls (two foods) stand on the mat in front of it.

PROP_LOOKS = ("absent", "level1", "level2", "level3")


def track_prop(label, look, draw):
    """One look of a track's prop: the absent one is the cell's diamond in dashed chalk, the
    others `draw(svg, level)`."""
    svg = Svg(SEAT_W, SEAT_H, "%s: %s" % (label, look))
    if look == "absent":
        svg.add("polygon", points=pts([(32, CY - 12), (56, CY), (32, CY + 12), (8, CY)]), fill=WHITE,
                fill_opacity=0.25, stroke=WHITE, stroke_width=1.5, stroke_dasharray="3 3")
    else:
        draw(svg, PROP_LOOKS.index(look))
    return svg


def feeding_stand(level):
    svg = Svg(SEAT_W, SEAT_H, "Generation room feeding stand, level %d" % level)
    svg.add("polygon", points=pts([(32, CY - 13), (58, CY), (32, CY + 13), (6, CY)]), fill=light(GREEN, 2), stroke=INK,
            stroke_width=2, stroke_linejoin="round")
    ground_shadow(svg, 40, CY - 4, 12, 4)
    # A brush rack at the mat's back corner, fuller at each level.
    rack = iso_box(44, CY - 5, 14, 8, 10 + 4 * level, light(BROWN, 2))
    render(svg, rack)
    for k in range(level):
        x = 40 + k * 3.5
        svg.add("rect", x=num(x), y=num(CY - 21 - 4 * level), width=3, height=8, rx=1,
                fill=(RED, "#4A90D9", GOLD)[k], stroke=INK, stroke_width=1)
    if level >= 3:
        svg.add("polygon", points=pts([(32, CY - 13), (58, CY), (32, CY + 13), (6, CY)]), fill="none", stroke=GOLD,
                stroke_width=1.5, stroke_dasharray="4 2")
    return svg


def food_bowl(kind):
    svg = Svg(SEAT_W, SEAT_H, "Food bowl: %s" % kind)
    food = {"kibble": TAN, "treats": RED}[kind]
    bx, by = 26, CY + 2
    svg.add("ellipse", cx=bx, cy=by + 1.5, rx=8, ry=4, fill=shade(METAL), stroke=INK, stroke_width=1.6)
    svg.add("ellipse", cx=bx, cy=by - 1, rx=8, ry=3.6, fill=METAL, stroke=INK, stroke_width=1.4)
    svg.add("ellipse", cx=bx, cy=by - 1, rx=5.6, ry=2.3, fill=food)
    if kind == "treats":
        for dx in (-2.5, 0.5, 3):
            svg.add("circle", cx=num(bx + dx), cy=num(by - 2), r=1.2, fill=GOLD, stroke=INK, stroke_width=0.6)
    return svg


def agility_hurdles(look):
    def draw(svg, level):
        ground_shadow(svg, 32, CY + 2, 24, 8)
        parts = []
        for k in range(level):
            x, y = 16 + k * 12, CY - 8 + k * 5
            parts += [Limb([(x, y + 2), (x, y - 20)], 3, WHITE), Limb([(x + 10, y + 7), (x + 10, y - 15)], 3, shade(WHITE)),
                      Limb([(x, y - 14 + k), (x + 10, y - 9 + k)], 3, (RED, AMBER, "#4A90D9")[k])]
        render(svg, parts)
        if level >= 3:
            svg.add("path", d="M8 %s L14 %s L20 %s Z" % (num(CY + 6), num(CY - 8), num(CY + 6)), fill=AMBER, stroke=INK,
                    stroke_width=1.4, stroke_linejoin="round")

    return track_prop("Generation room agility course", look, draw)


def treat_shelf(look):
    def draw(svg, level):
        ground_shadow(svg, 32, CY + 2, 22, 8)
        render(svg, iso_box(32, CY, 34, 14, 26 + 8 * (level - 1), light(BROWN, 1)))
        for k in range(level * 2):
            jx, jy = 22 + (k % 3) * 9 + (k // 3) * 3, CY - 30 - 8 * (level - 1) + (k % 3) * 4.5 - (k // 3) * 2
            svg.add("rect", x=num(jx), y=num(jy), width=6, height=7, rx=1.5, fill=light("#4FC3F7", 2), stroke=INK,
                    stroke_width=1)
            svg.add("rect", x=num(jx + 1), y=num(jy + 3), width=4, height=3, fill=(TAN, RED, GOLD)[k % 3])

    return track_prop("Generation room treat shelf", look, draw)


def grooming_dryer(look):
    def draw(svg, level):
        ground_shadow(svg, 32, CY + 2, 18, 7)
        parts = [Limb([(32, CY), (32, CY - 34)], 3, shade(METAL)), Limb([(24, CY + 2), (40, CY - 2)], 3, METAL),
                 ellipse(38, CY - 38, 8, 6, light("#4A90D9", 1 if level < 3 else 0))]
        render(svg, parts)
        # Towels on the stand, one more at each level.
        for k in range(level):
            svg.add("rect", x=16 - k * 2, y=num(CY - 14 - k * 7), width=12, height=5, rx=1.5,
                    fill=(WHITE, light(RED, 2), light(GOLD, 1))[k], stroke=INK, stroke_width=1)

    return track_prop("Grooming station dryer", look, draw)


def yard_toys(look):
    def draw(svg, level):
        ground_shadow(svg, 32, CY + 2, 18, 7)
        render(svg, iso_box(32, CY, 24, 18, 12, light(TAN, 1)))
        # Balls and a rope toy over the rim, more at each level.
        for k in range(level + 1):
            svg.add("circle", cx=24 + k * 6, cy=num(CY - 15 - (k % 2) * 3), r=4, fill=(RED, GREEN, "#4A90D9", GOLD)[k],
                    stroke=INK, stroke_width=1.2)
        if level >= 2:
            svg.add("path", d="M40 %s q6 -10 12 -4" % num(CY - 12), fill="none", stroke=light(RED, 1), stroke_width=3,
                    stroke_linecap="round")

    return track_prop("Bonding yard toy basket", look, draw)


def build_side_room_props(w, families):
    """The generation room's and the grooming station's props (Props/<thing>/<look>_00.svg)."""
    stands = write_all(w, [("Props/feeding_stand/level%d_00.svg" % n, feeding_stand(n)) for n in (1, 2, 3)])
    bowls = write_all(w, [("Props/food_bowl/%s_00.svg" % kind, food_bowl(kind)) for kind in ("kibble", "treats")])
    hurdles = write_all(w, [("Props/agility_hurdles/%s_00.svg" % look, agility_hurdles(look)) for look in PROP_LOOKS])
    shelves = write_all(w, [("Props/treat_shelf/%s_00.svg" % look, treat_shelf(look)) for look in PROP_LOOKS])
    dryers = write_all(w, [("Props/grooming_dryer/%s_00.svg" % look, grooming_dryer(look)) for look in PROP_LOOKS])
    toys = write_all(w, [("Props/yard_toys/%s_00.svg" % look, yard_toys(look)) for look in PROP_LOOKS])
    families["SideRoomProps"] = [("feeding stand, bowls", stands + bowls), ("agility course", hurdles),
                                 ("treat shelf", shelves), ("grooming dryer", dryers), ("yard toys", toys)]
# The mid exam: the booth with an open doorway and its door (closed, half, open; 64 x 80 on the
# seat's canvas, so the door lies on the booth's front-left face), the decorative dog (the
# student dog's shapes in cream with a red collar: idle and walk for the roaming prop dogs, and
# the booth dog's Hop, Sniff, Smile and Poop). Both controllers face by "Direction" thresholds 0
# (front) and 1 (back) as every actor's; the booth's −1 for front falls nearest 0.

DECO_COAT = CREAM
DECO_PATCH = light(TAN, 2)


def deco_dog_svg(facing, comment, **pose):
    """The student dog recoloured: a cream coat (a light tan ear and far legs) and a red collar."""
    text = dog_svg(facing, comment, **pose).text()
    for old, new in ((shade(TAN), shade(DECO_COAT)), (TAN, DECO_COAT), (BROWN, DECO_PATCH), (DOG_COLLAR, RED)):
        text = text.replace('"%s"' % old, '"%s"' % new)
    return Recoloured(text)


class Recoloured:
    """A finished picture's text, written as it is."""

    def __init__(self, text):
        self.value = text

    def text(self):
        return self.value


def deco_dog_clips():
    """Idle and walk as the student dog's; the booth dog's hop (a bounce with the legs tucked),
    sniff (the head low, the tail wagging), smile (a wag standing tall) and a quick poop."""
    idle, walk = dog_clips()[0], dog_clips()[1]
    hop = [dict(bob=b, legs=(l, -l, -l, l), tail=t) for b, l, t in ((0, 0, 0), (4, 2, 1), (7, 3, 1), (3, 1.5, 0))]
    sniff = [dict(bob=-1.5 - k % 2, tail=t, legs=(0.8 * t, 0, 0, 0)) for k, t in enumerate((-1, 1, -1, 1))]
    smile = [dict(tail=t, breathe=b) for t, b in ((-1.5, 1), (1.5, 1), (-1.5, 1))]
    poop = [dict(squat=q, tail=0) for q in (0.4, 1, 1, 0.4)]
    return [idle, walk, ("hop", "Hop", 0.5, True, hop), ("sniff", "Sniff", 0.8, True, sniff),
            ("smile", "Smile", 0.6, False, smile), ("poop", "Poop", 0.4, False, poop)]


BOOTH_BOX = (32, CY, 30, 26, 44)
BOOTH_DOOR = (0.25, 0.75, 0.18, 1)


def booth_body():
    """The booth with its doorway dark; the door is a picture of its own over it."""
    svg = Svg(SEAT_W, SEAT_H, "Mid exam booth, its doorway open")
    ground_shadow(svg, 32, CY + 2, 26, 9)
    f = box_faces(*BOOTH_BOX)
    render(svg, iso_box(*BOOTH_BOX, light(SLATE, 2)))
    svg.add("polygon", points=pts(on_face(f["left"], *BOOTH_DOOR)), fill=shade(SLATE, 3), stroke=INK, stroke_width=1.4,
            stroke_linejoin="round")
    svg.add("polygon", points=pts(on_face(f["right"], 0.3, 0.7, 0.15, 0.35)), fill=light("#4A90D9", 3), stroke=INK,
            stroke_width=1)
    return svg


def booth_door(open_, comment):
    """The door hinged at the doorway's left edge, swung out by open_ (0 shut .. 1 wide)."""
    svg = Svg(SEAT_W, SEAT_H, comment)
    f = box_faces(*BOOTH_BOX)
    u0, u1, t0, t1 = BOOTH_DOOR
    (hx, hy), _, _, (bx, by) = on_face(f["left"], u0, u0, t0, t1)
    (rx, ry), _, _, (sx, sy) = on_face(f["left"], u1, u1, t0, t1)
    # Seen edge-on as it swings toward the viewer: its free edge comes in and down-left.
    k = 1 - 0.8 * open_
    drop = 4 * open_
    top = (hx + (rx - hx) * k - 3 * open_, hy + (ry - hy) * k + drop)
    bottom = (bx + (sx - bx) * k - 3 * open_, by + (sy - by) * k + drop)
    svg.add("polygon", points=pts([(hx, hy), top, bottom, (bx, by)]), fill=light(BROWN, 1 if open_ < 0.5 else 0),
            stroke=INK, stroke_width=1.4, stroke_linejoin="round")
    kx, ky = hx + (top[0] - hx) * 0.82, (hy + by) / 2 + (top[1] - hy) * 0.82
    svg.add("circle", cx=kx, cy=ky, r=1.2, fill=GOLD, stroke=INK, stroke_width=0.8)
    return svg


def build_mid_exam(w, families):
    folder = "Dogs/deco_dog"
    clips = deco_dog_clips()
    families["MidExam"] = write_actor(w, folder, "Decorative dog", "deco dog", clips,
                                      lambda facing, comment, pose: deco_dog_svg(facing, comment, **pose))
    roaming = controller("Animator.Dog.PropDog", folder, clips[:2], [])
    w.json(os.path.join(ANIMATORS, "Dogs", "PropDog.json"), roaming)
    # The booth sets "Direction" −1 for its front: the nearer threshold, 0, picks the front clips.
    booth_dog = controller("Animator.Dog.BoothDog", folder, clips, ["Smile", "Poop"])
    w.json(os.path.join(ANIMATORS, "Dogs", "BoothDog.json"), booth_dog)
    body = write_all(w, [("Seats/mid_exam_booth/booth_00.svg", booth_body())])
    steps = (0, 0.5, 1)
    opening = write_all(w, [("Seats/mid_exam_booth/door_open_%02d.svg" % i, booth_door(o, "Booth door opening, %d of 3"
                                                                                       % (i + 1)))
                            for i, o in enumerate(steps)])
    closing = write_all(w, [("Seats/mid_exam_booth/door_close_%02d.svg" % i, booth_door(o, "Booth door closing, %d of 3"
                                                                                        % (i + 1)))
                            for i, o in enumerate(reversed(steps))])
    families["MidExam"] += [("booth, door open", body + opening), ("door close", closing)]
    frames = "Art/World/Seats/mid_exam_booth/door_%s_%02d.svg"
    w.json(os.path.join(ANIMATORS, "Props", "BoothDoor.json"), {
        "type": "AnimatorController", "name": "Animator.Prop.BoothDoor", "defaultState": "Close",
        "states": [{"name": name, "clip": {"length": 0.25, "loop": False,
                                           "frames": [frames % (name.lower(), i) for i in range(3)]}}
                   for name in ("Close", "Open")]})


# ---------------------------------------------------------------------------------------------
# The bonding yard's dog: the student dog's shapes, frames and canvas (so the students' idle and
# walk clips serve it by the same names and "Direction" thresholds) in a brown coat with darker
# ears and a red collar, told apart at a glance from the tan dogs the students bring in.

YARD_DOG_COAT = light(BROWN, 1)
YARD_DOG_EAR = shade(BROWN, 1)


def yard_dog_svg(facing, comment, **pose):
    return dog_svg(facing, comment, coat=YARD_DOG_COAT, ear=YARD_DOG_EAR, collar=RED, **pose)


def build_yard_dog(w, families):
    folder = "Dogs/yard_dog"
    clips = dog_clips()[:2]
    families["YardDog"] = write_actor(w, folder, "Yard dog", "yard dog", clips,
                                      lambda facing, comment, pose: yard_dog_svg(facing, comment, **pose))
    w.json(os.path.join(ANIMATORS, "Dogs", "YardDog.json"), controller("Animator.Dog.YardDog", folder, clips, []))


# ---------------------------------------------------------------------------------------------
# Writing.


# ---------------------------------------------------------------------------------------------
# The final exam (Art/World/FinalExam): the phase scenes a lane plays while its student and dog
# are hidden (a Trainer and a tan dog), 12 frames over 1.5 s each, on a 128 x 96 canvas whose
# pivot is the handler's foot point (44, 90); the follow (the handler walking the lane with the
# dog at heel), which is also the lane's idle state: the follow phase restarts it, and the lane
# draws its player only while a phase plays; the judge with its sign
# (waiting, pass, fail: 4 frames over 0.6 s); the lane's floor strip and its doors (open, closed).

EXAM_W, EXAM_H, EXAM_FOOT = 128, 96, (44, 90)
EXAM_FRAMES, EXAM_LENGTH = 12, 1.5
JUDGE_FRAMES, JUDGE_LENGTH, JUDGE_HOLD = 4, 0.6, 1.2
FRISBEE = "#E5534B"


def mirrored(svg, width):
    """The picture turned to face the other way (down-right for a front figure)."""
    svg.body = ['<g transform="translate(%d 0) scale(-1 1)">' % width] + svg.body + ["</g>"]
    return svg


def exam_frame(comment, handler, dog, frisbee=None):
    """handler: (dx, dy, pose) from the foot point; dog: (dx, dy, pose) or None; frisbee: (x, y).
    A pose may name its "facing" (the dog's) and ask to be "mirror"ed."""
    svg = Svg(EXAM_W, EXAM_H, comment)
    fx, fy = EXAM_FOOT
    trainer = LOOKS[4]
    figures = [(handler[1], "student", handler), (dog[1], "dog", dog)] if dog else [(handler[1], "student", handler)]
    # What stands further down the picture is nearer: drawn last.
    for _, kind, (dx, dy, pose) in sorted(figures, key=lambda f: f[0]):
        pose = dict(pose)
        mirror = pose.pop("mirror", False)
        if kind == "student":
            figure = student_svg(trainer, "front", "", **pose)
            embed(svg, mirrored(figure, STUDENT_W) if mirror else figure, fx + dx - 24, fy + dy - FOOT_Y, 1)
        else:
            facing = pose.pop("facing", "front")
            figure = dog_svg(facing, "", **pose)
            embed(svg, mirrored(figure, DOG_W) if mirror else figure, fx + dx - 20, fy + dy - DOG_FOOT, 1)
    if frisbee:
        x, y = frisbee
        svg.add("ellipse", cx=x, cy=y, rx=6, ry=2.5, fill=FRISBEE, stroke=INK, stroke_width=2)
    return svg


def lerp(a, b, t):
    return a + (b - a) * t


def exam_phase(phase, success):
    """The twelve frames of one phase: the dog's place and pose, the handler's, the frisbee."""
    frames = []
    n = EXAM_FRAMES
    for i in range(n):
        t = i / (n - 1)
        run = math.sin(2 * math.pi * i / 6)
        legs_run = (2.5 * run, -2.5 * run, -2.5 * run, 2.5 * run)
        handler = (0, 0, dict(bob=abs(math.cos(math.pi * t)) * 0.8))
        dog = (24, 0, dict(tail=run))
        frisbee = None
        if phase == "sit":
            if success:
                dog = (24, 0, dict(squat=min(1.0, t * 2), tail=run * (1 - t)))
            else:
                dog = (24 + 30 * t, -8 * t, dict(legs=legs_run, tail=run))
            handler = (0, 0, dict(swing=0.6 if t < 0.5 else 0, bob=0))
        elif phase == "come":
            if success:
                dog = (lerp(60, 24, min(1.0, t * 1.3)), lerp(-30, 0, min(1.0, t * 1.3)), dict(legs=legs_run, tail=run))
            else:
                dog = (lerp(50, 62, t), lerp(-22, -34, t), dict(legs=legs_run, tail=run, facing="back"))
        elif phase == "stay":
            handler = (lerp(0, 18, t), lerp(0, 9, t), dict(step=run, swing=run, bob=abs(run) * 1.2))
            if success:
                dog = (24, 0, dict(squat=1.0, tail=0))
            else:
                dog = (lerp(24, 40, t), lerp(0, 8, t), dict(legs=legs_run, tail=run))
        elif phase == "throw":
            handler = (0, 0, dict(swing=1.0 if t < 0.25 else -0.6))
            fx, fy = lerp(50, 106, t), lerp(40, 48, t) - 18 * math.sin(math.pi * t)
            if success:
                dog = (lerp(24, 62, t), lerp(0, -26, t), dict(legs=legs_run, tail=run, facing="back"))
                frisbee = (fx, fy) if t < 0.8 else (EXAM_FOOT[0] + 62, EXAM_FOOT[1] - 26 - 16)
            else:
                dog = (24, 0, dict(squat=1.0, tail=run))
                frisbee = (fx, min(fy + 40 * t * t, 84))
        frames.append(exam_frame("Final exam: %s %s, frame %d of %d" % (phase, "passed" if success else "failed", i + 1, n),
                                 handler, dog, frisbee))
    return frames


def exam_follow():
    """The follow: the handler walks on toward the lane's end (down-right) with the dog trotting
    at heel on its near side, on the spot, so the student shown after it stands where it was:
    three steps of four frames over the clip."""
    frames = []
    for i in range(EXAM_FRAMES):
        a = 2 * math.pi * i / 4
        run = math.sin(a)
        handler = (0, 0, dict(step=run, swing=run, bob=abs(math.cos(a)) * 1.2, mirror=True))
        dog = (16, 2, dict(legs=(2.5 * run, -2.5 * run, -2.5 * run, 2.5 * run), bob=abs(run) * 0.8, tail=run,
                           mirror=True))
        frames.append(exam_frame("Final exam: follow, frame %d of %d" % (i + 1, EXAM_FRAMES), handler, dog))
    return frames


def judge_svg(sign, comment):
    """The judge (the teacher's build in a slate coat) holding its sign: None lowered, True a
    green board with a tick, False a red board with a cross."""
    look = dict(TEACHER, coat=SLATE)
    svg = Svg(48, 112, comment)
    embed(svg, teacher_svg(look, "front", "", raise_=1.0 if sign is not None else 0.0), 0, 24, 1)
    if sign is None:
        svg.add("rect", x=28, y=78, width=16, height=12, rx=2, fill=CREAM, stroke=INK, stroke_width=2)
        return svg
    colour = GREEN if sign else RED
    svg.add("path", d="M30 40 V20", stroke=BROWN, stroke_width=3, fill="none")
    svg.add("rect", x=16, y=2, width=28, height=20, rx=4, fill=colour, stroke=INK, stroke_width=2)
    if sign:
        svg.add("path", d="M23 12 L28 17 L37 7", fill="none", stroke=WHITE, stroke_width=3.5, stroke_linecap="round",
                stroke_linejoin="round")
    else:
        svg.add("path", d="M24 6 L36 18 M36 6 L24 18", fill="none", stroke=WHITE, stroke_width=3.5, stroke_linecap="round")
    return svg


def judge_frames(sign):
    frames = []
    for i in range(JUDGE_FRAMES):
        svg = judge_svg(sign, "Final exam judge: %s, frame %d of %d" % (
            {None: "waiting", True: "pass sign", False: "fail sign"}[sign], i + 1, JUDGE_FRAMES))
        frames.append(svg)
    return frames


def lane_floor():
    svg = Svg(64, 32, "Final exam lane: one cell of the lane's floor strip; pivot at the cell's centre")
    svg.add("polygon", points=pts([(32, 2), (62, 16), (32, 30), (2, 16)]), fill=light(GREEN, 3), stroke=shade(GREEN),
            stroke_width=1)
    svg.add("path", d="M12 12 L44 28 M20 4 L52 20", stroke=WHITE, stroke_width=1.2, fill="none")
    return svg


def lane_doors(open_):
    svg = Svg(64, 64, "Final exam lane doors, %s; pivot at the cell edge's middle (32, 48)" % ("open" if open_ else "closed"))
    posts = [Limb([(14, 42), (14, 14)], 4, BROWN), Limb([(50, 58), (50, 30)], 4, shade(BROWN))]
    if open_:
        leaves = [Limb([(14, 24), (6, 36)], 3, light(GOLD, 1)), Limb([(50, 40), (58, 52)], 3, light(GOLD, 1))]
    else:
        leaves = [Limb([(14, 24), (32, 33)], 3, light(GOLD, 1)), Limb([(32, 33), (50, 42)], 3, light(GOLD, 1))]
    render(svg, posts + leaves)
    return svg


def exam_controllers(w):
    """The lane's player: a state per phase and result, and the idle, the follow's picture (which the
    follow phase restarts: it ends the wait too). The judge: waiting, and the signs on "Pass" and "Fail"."""
    states = [{"name": "idle", "clip": {"length": EXAM_LENGTH, "events": [{"time": EXAM_LENGTH, "function": "AnimationEnded"}],
                                        "frames": ["Art/World/FinalExam/lane/follow_%02d.svg" % i
                                                   for i in range(EXAM_FRAMES)]}}]
    for phase in ("sit", "come", "stay", "throw"):
        for success in (True, False):
            state = "%s_%s" % (phase, "success" if success else "fail")
            states.append({"name": state, "clip": {"length": EXAM_LENGTH, "events": [
                {"time": 0.6, "function": "TriggerJudgeSuccess" if success else "TriggerJudgeFail"},
                {"time": 0.7, "function": "ShowStudentEmotion", "argument": "Happy" if success else "Sad"},
                {"time": EXAM_LENGTH, "function": "AnimationEnded"}],
                "frames": ["Art/World/FinalExam/lane/%s_%02d.svg" % (state, i) for i in range(EXAM_FRAMES)]}})
    w.json(os.path.join(ANIMATORS, "Props", "FinalExamLane.json"), {
        "type": "AnimatorController", "name": "Animator.Prop.FinalExamLane", "defaultState": "idle", "states": states})
    judge = lambda name: ["Art/World/FinalExam/judge/%s_%02d.svg" % (name, i) for i in range(JUDGE_FRAMES)]  # noqa: E731
    w.json(os.path.join(ANIMATORS, "Props", "FinalExamJudge.json"), {
        "type": "AnimatorController", "name": "Animator.Prop.FinalExamJudge", "defaultState": "Wait",
        "parameters": [{"name": "Pass", "type": "Trigger"}, {"name": "Fail", "type": "Trigger"}],
        "states": [{"name": "Wait", "clip": {"length": JUDGE_LENGTH, "loop": True, "frames": judge("wait")}},
                   {"name": "Pass", "clip": {"length": JUDGE_LENGTH, "frames": judge("pass")}},
                   {"name": "Fail", "clip": {"length": JUDGE_LENGTH, "frames": judge("fail")}},
                   # The sign stays up a while (its last picture), then goes down.
                   {"name": "PassHold", "clip": {"length": JUDGE_HOLD, "frames": judge("pass")[-1:]}},
                   {"name": "FailHold", "clip": {"length": JUDGE_HOLD, "frames": judge("fail")[-1:]}}],
        "transitions": [{"to": "Pass", "conditions": [{"parameter": "Pass"}]},
                        {"to": "Fail", "conditions": [{"parameter": "Fail"}]},
                        {"from": "Pass", "to": "PassHold", "hasExitTime": True, "exitTime": 1},
                        {"from": "Fail", "to": "FailHold", "hasExitTime": True, "exitTime": 1},
                        {"from": "PassHold", "to": "Wait", "hasExitTime": True, "exitTime": 1},
                        {"from": "FailHold", "to": "Wait", "hasExitTime": True, "exitTime": 1}]})
    # The hall of fame's crowd: the students' idle looks, turned by "Direction".
    w.json(os.path.join(ANIMATORS, "Props", "HallOfFameCrowd.json"), {
        "type": "AnimatorController", "name": "Animator.Prop.HallOfFameCrowd", "defaultState": "Cheer",
        "parameters": [{"name": "Direction", "type": "Float", "defaultFloat": 0}],
        "states": [{"name": "Cheer", "blendParameter": "Direction",
                    "clips": facing_clips("Students/%s" % look, "idle", 1.2, True, 4)}
                   for look in ("trainer",)]})


def build_final_exam(w, families):
    rows = []
    rows.append(("idle, follow", write_all(w, [("FinalExam/lane/follow_%02d.svg" % i, svg)
                                                for i, svg in enumerate(exam_follow())])))
    for phase in ("sit", "come", "stay", "throw"):
        for success in (True, False):
            state = "%s_%s" % (phase, "success" if success else "fail")
            rows.append((state.replace("_", " "), write_all(w, [("FinalExam/lane/%s_%02d.svg" % (state, i), svg)
                                                             for i, svg in enumerate(exam_phase(phase, success))])))
    for name, sign in (("wait", None), ("pass", True), ("fail", False)):
        rows.append(("judge " + name, write_all(w, [("FinalExam/judge/%s_%02d.svg" % (name, i), svg)
                                                    for i, svg in enumerate(judge_frames(sign))])))
    rows.append(("floor, doors", write_all(w, [("FinalExam/lane/floor_00.svg", lane_floor()),
                                                ("FinalExam/lane/doors_open_00.svg", lane_doors(True)),
                                                ("FinalExam/lane/doors_closed_00.svg", lane_doors(False))])))
    exam_controllers(w)
    families["FinalExam"] = rows


class Writer:
    def __init__(self):
        self.files = {}  # absolute path -> text

    def svg(self, rel, svg):
        self.files[os.path.normpath(os.path.join(ART, rel))] = svg.text()

    def json(self, path, value):
        self.files[path] = json.dumps(value, indent=1) + "\n"

    def commit(self):
        for p, text in sorted(self.files.items()):
            os.makedirs(os.path.dirname(p), exist_ok=True)
            with open(p, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)


def write_all(w, pictures):
    """Writes (relative path, picture) pairs; returns the paths in order."""
    for rel, svg in pictures:
        w.svg(rel, svg)
    return [rel for rel, _ in pictures]


def write_actor(w, folder, label, row_label, clips, draw):
    """Every frame of every clip, front and back; returns the sheet's rows."""
    rows = []
    for state, _, _, _, poses in clips:
        for facing in ("front", "back"):
            row = write_all(w, [("%s/%s_%s_%02d.svg" % (folder, state, facing, i), draw(
                facing, "%s, %s %s, frame %d of %d" % (label, state, facing, i + 1, len(poses)), pose))
                for i, pose in enumerate(poses)])
            rows.append(("%s %s %s" % (row_label, state, facing), row))
    return rows


def build():
    w = Writer()
    families = {}  # family -> [(label, [relative paths in order])]
    families["Students"] = []
    for look in LOOKS:
        folder = "Students/%s" % look["name"].lower()
        families["Students"] += write_actor(w, folder, "%s student" % look["name"], look["name"].lower(),
                                            student_clips(),
                                            lambda facing, comment, pose: student_svg(look, facing, comment, **pose))
        w.json(os.path.join(ANIMATORS, "Students", "%s.json" % look["name"]),
               controller("Animator.Student.%s" % look["name"], folder, student_clips(), []))
    folder = "Dogs/student_dog"
    families["Dogs"] = write_actor(w, folder, "Student dog", "dog", dog_clips(),
                                   lambda facing, comment, pose: dog_svg(facing, comment, **pose))
    w.json(os.path.join(ANIMATORS, "Dogs", "StudentDog.json"),
           controller("Animator.Dog.StudentDog", folder, dog_clips(), ["Poop", "Pee"]))
    row = write_all(w, [("Emotions/%s.svg" % name, emotion_svg(name)) for name in EMOTIONS])
    families["Emotions"] = [("emotions", row[:9]), ("", row[9:])]
    effects = write_all(w, [
        ("Effects/bar/frame_00.svg", bar_frame()), ("Effects/bar/segment_00.svg", bar_segment(GREEN, "green")),
        ("Effects/bar/segment_hyped_00.svg", bar_segment(AMBER, "amber, hyped")),
        ("Effects/bar/segment_lazy_00.svg", bar_segment(SLATE, "slate, lazy")),
        ("Effects/bar/sleep_00.svg", sleep_mark()), ("Effects/popup/plate_00.svg", popup_plate())])
    taps = write_all(w, [("Effects/tap/ring_%02d.svg" % i, tap_ring(i)) for i in range(6)])
    slaps = write_all(w, [("Effects/slap/slap_%02d.svg" % i, slap(i)) for i in range(6)])
    # The slap plays once each time its object is shown: "OnSlap" wakes the student, "OnFinished"
    # hides the object.
    w.json(os.path.join(ANIMATORS, "Effects", "Slap.json"), {
        "type": "AnimatorController", "name": "Animator.Effect.Slap", "defaultState": "Slap",
        "states": [{"name": "Slap", "clip": {
            "length": 0.5, "loop": False,
            "events": [{"time": 0.2, "function": "OnSlap"}, {"time": 0.5, "function": "OnFinished"}],
            "frames": ["Art/World/Effects/slap/slap_%02d.svg" % i for i in range(6)]}}]})
    construction = write_all(w, [("Construction/sign/idle_00.svg", sign()),
                                 ("Construction/site/barrier_00.svg", barrier()),
                                 ("Construction/site/cone_00.svg", cone())])
    families["Effects"] = [("bar, popup", effects), ("tap", taps), ("slap", slaps), ("construction", construction)]
    particles = write_all(w, [("Effects/particles/spark_00.svg", spark()),
                              ("Effects/particles/sparkle_00.svg", sparkle()),
                              ("Effects/particles/smoke_00.svg", smoke())])
    strips = write_all(w, [("Effects/upgrade/strip_h_00.svg", outline_strip(True)),
                           ("Effects/upgrade/strip_v_00.svg", outline_strip(False))])
    bursts = write_all(w, [("Effects/unlock/burst_room_00.svg", unlock_burst(32, light(GOLD, 1), "Station unlock burst")),
                           ("Effects/unlock/burst_seat_00.svg", unlock_burst(24, light(GREEN, 2), "Seat unlock burst")),
                           ("Effects/clean/clean_00.svg", clean_mark())])
    families["Effects"] += [("particles, strips", particles + strips), ("unlocks, clean", bursts)]
    row = write_all(w, [("Seats/%s/idle_00.svg" % kind, seat_svg(kind)) for kind in SEATS])
    carpet = write_all(w, [("Props/queue_carpet/idle_00.svg", queue_carpet())])
    families["Seats"] = [("seats", row[:5]), ("", row[5:]), ("queue carpet", carpet)]
    # Teachers, their placeholder, the class buff reveal's pictures and the sparkle.
    folder = "Teachers/teacher"
    families["Teachers"] = write_actor(w, folder, "Teacher", "teacher", teacher_clips(),
                                       lambda facing, comment, pose: teacher_svg(TEACHER, facing, comment, **pose))
    families["Teachers"].append(("placeholder", write_all(w, [("Teachers/placeholder/idle_00.svg", teacher_placeholder())])))
    w.json(os.path.join(ANIMATORS, "Teachers", "Teacher.json"), teacher_controller("Animator.Teacher.Teacher", folder))
    families["ClassBuff"] = [("class buff", write_all(w, [
        ("../UI/ClassBuff/spotlight.svg", class_buff_spotlight()),
        ("../UI/ClassBuff/glow_yellow.svg", class_buff_glow(GOLD, "yellow", True)),
        ("../UI/ClassBuff/glow_white.svg", class_buff_glow(WHITE, "white", False)),
        ("../UI/ClassBuff/plate.svg", class_buff_plate())])),
        ("", write_all(w, [("../UI/ClassBuff/ribbon.svg", class_buff_ribbon()),
                           ("../UI/ClassBuff/continue_button.svg", class_buff_button()),
                           ("Effects/sparkle/idle_00.svg", class_buff_sparkle())]))]
    build_mess(w, families)
    build_processing_menu(w, families)
    build_crate_opening(w, families)
    build_classrooms(w, families)
    build_seat_addons(w, families)
    build_side_room_props(w, families)
    build_final_exam(w, families)
    build_mid_exam(w, families)
    build_yard_dog(w, families)
    return w, families


def sheet(family, rows, scale, art_root):
    """A labelled grid of every picture of the family, each scaled (1: 64 px a cell)."""
    sizes = {}
    for _, row in rows:
        for rel in row:
            with open(os.path.join(art_root, rel), encoding="utf-8") as f:
                head = f.read(200)
            ww = int(head.split('width="')[1].split('"')[0])
            hh = int(head.split('height="')[1].split('"')[0])
            sizes[rel] = (ww, hh)
    label_w = 150
    cell_w = max(s[0] for s in sizes.values()) * scale + 8
    row_h = [max([sizes[r][1] for r in row] + [10]) * scale + 8 for _, row in rows]
    width = int(label_w + cell_w * max(len(r) for _, r in rows) + 8)
    height = int(sum(row_h) + 8)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d">'
           % (width, height), '<rect width="100%" height="100%" fill="#D7CCC8"/>']
    y = 4
    for (label, row), h in zip(rows, row_h):
        out.append('<text x="4" y="%s" font-family="sans-serif" font-size="11" fill="%s">%s</text>' % (
            num(y + h / 2), INK, label))
        for i, rel in enumerate(row):
            sw, sh = sizes[rel]
            x = label_w + i * cell_w
            out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#EFEBE9"/>' % (
                num(x), num(y), num(sw * scale), num(sh * scale)))
            # Inlined (a renderer may refuse to load files from elsewhere), ids made unique.
            with open(os.path.join(art_root, rel), encoding="utf-8") as f:
                text = f.read()
            prefix = "p%d_%d_" % (len(out), i)
            text = text.replace('id="', 'id="' + prefix).replace("url(#", "url(#" + prefix)
            text = text.replace("<svg ", '<svg x="%s" y="%s" ' % (num(x), num(y)), 1)
            text = text.replace('width="%d" height="%d"' % (sw, sh), 'width="%s" height="%s"' % (
                num(sw * scale), num(sh * scale)), 1)
            out.append(text)
        y += h
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main(argv):
    sheets = None
    if len(argv) == 2 and argv[0] in ("--sheets", "--sheets-only"):
        sheets = argv[1]
    elif argv:
        print(__doc__)
        return 2
    w, families = build()
    if argv[:1] != ["--sheets-only"]:
        w.commit()
        print("wrote %d files" % len(w.files))
    if sheets:
        os.makedirs(sheets, exist_ok=True)
        for family, rows in families.items():
            for label, scale in (("40px", 40 / 64), ("2x", 2)):
                p = os.path.join(sheets, "%s_%s.svg" % (family, label))
                with open(p, "w", encoding="utf-8") as f:
                    f.write(sheet(family, rows, scale, ART))
        print("sheets in %s" % sheets)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
