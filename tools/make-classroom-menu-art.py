#!/usr/bin/env python3
"""Writes the classroom menu's pictures: the props of the six class level blocks, the four passive
upgrades, the booster (a treat jar), the five teacher attributes (64 x 64, each with its
_disabled twin) and the eight teachers' portraits (256 x 256, front-facing: the world's
teachers seen closer, told apart by coat and hair).

Run from anywhere:  python3 tools/make-classroom-menu-art.py
Writes Data/Art/UI/Classroom/<thing>.svg, in the drawing rules and palette of the shell's
navigation icons (whose helpers it uses): flat fills, a 2-px ink outline, one shade step away
from the light, no letters or digits. Only the standard library is used, and nothing is random:
every run writes the same bytes.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_module = importlib.util.spec_from_file_location("navigation_art", os.path.join(HERE, "make-navigation-art.py"))
nav = importlib.util.module_from_spec(_module)
_module.loader.exec_module(nav)

Svg, shade, grey = nav.Svg, nav.shade, nav.grey
INK, WHITE, GOLD, GREEN, RED, SLATE, METAL, BROWN, SKIN, TAN, CREAM, AMBER = (
    nav.INK, nav.WHITE, nav.GOLD, nav.GREEN, nav.RED, nav.SLATE, nav.METAL, nav.BROWN, nav.SKIN, nav.TAN,
    nav.CREAM, nav.AMBER)
OUT = os.path.join(nav.ROOT, "Data", "Art", "UI", "Classroom")
HAIR_DARK, HAIR_FAIR = "#3A2A20", "#C98A3C"
SKIN_MID, SKIN_DARK = "#D59A6A", "#8D5A3B"


# ---- Class level props, one per block of ten levels ---------------------------------------------

def prop_desk():
    s = Svg()
    s.rect(8, 24, 48, 10, TAN, rx=3)
    s.rect(8, 30, 48, 4, shade(TAN), stroke=False)
    s.rect(12, 34, 6, 22, BROWN)
    s.rect(46, 34, 6, 22, BROWN)
    s.rect(26, 12, 14, 12, CREAM, rx=2)
    return s


def prop_cones():
    s = Svg()
    for x in (10, 28, 46):
        s.path("M%d 54 L%d 18 L%d 54 Z" % (x - 8, x, x + 8), AMBER)
        s.rect(x - 5, 34, 10, 5, WHITE, stroke=False)
    s.rect(4, 52, 56, 6, shade(AMBER), rx=2)
    return s


def prop_board():
    s = Svg()
    s.rect(8, 8, 48, 34, GREEN, rx=4)
    s.rect(12, 12, 40, 26, shade(GREEN), rx=2, stroke=False)
    s.line("M18 22 Q26 16 32 24 T46 22", width=3)
    s.rect(20, 42, 6, 16, BROWN)
    s.rect(38, 42, 6, 16, BROWN)
    return s


def prop_hurdle():
    s = Svg()
    s.rect(10, 16, 6, 40, METAL)
    s.rect(48, 16, 6, 40, METAL)
    s.rect(8, 20, 48, 8, RED, rx=3)
    s.rect(8, 34, 48, 8, WHITE, rx=3)
    s.rect(6, 54, 14, 4, shade(METAL), rx=2)
    s.rect(44, 54, 14, 4, shade(METAL), rx=2)
    return s


def prop_podium():
    s = Svg()
    s.rect(4, 36, 18, 22, METAL, rx=2)
    s.rect(23, 24, 18, 34, GOLD, rx=2)
    s.rect(42, 42, 18, 16, TAN, rx=2)
    s.path("M32 6 L35 13 L42 13 L36 18 L38 25 L32 21 L26 25 L28 18 L22 13 L29 13 Z", AMBER)
    return s


def prop_trophy():
    s = Svg()
    s.path("M18 10 L46 10 L44 30 Q32 40 20 30 Z", GOLD)
    s.path("M18 14 Q6 14 10 24 Q14 30 20 28", "none", width=3)
    s.path("M46 14 Q58 14 54 24 Q50 30 44 28", "none", width=3)
    s.rect(28, 36, 8, 10, shade(GOLD))
    s.rect(18, 46, 28, 10, BROWN, rx=2)
    return s


# ---- Passive upgrades -----------------------------------------------------------------------

def dog_head(s, cx, cy, coat=CREAM):
    s.path("M%d %d Q%d %d %d %d Z" % (cx - 16, cy - 8, cx - 22, cy + 10, cx - 10, cy + 4), BROWN)
    s.path("M%d %d Q%d %d %d %d Z" % (cx + 16, cy - 8, cx + 22, cy + 10, cx + 10, cy + 4), BROWN)
    s.circle(cx, cy, 14, coat)
    s.circle(cx - 5, cy - 2, 2, INK, stroke=False)
    s.circle(cx + 5, cy - 2, 2, INK, stroke=False)
    s.circle(cx, cy + 5, 3, INK, stroke=False)


def passive_focus():
    s = Svg()
    s.circle(32, 32, 26, SLATE)
    s.circle(32, 32, 17, WHITE)
    s.circle(32, 32, 8, RED)
    return s


def passive_calm():
    s = Svg()
    s.path("M32 56 Q8 40 10 22 Q12 10 24 12 Q30 14 32 20 Q34 14 40 12 Q52 10 54 22 Q56 40 32 56 Z", GREEN)
    s.path("M22 30 Q32 38 42 30", "none", width=3)
    return s


def passive_star():
    s = Svg()
    s.path("M32 6 L39 23 L57 24 L43 36 L48 54 L32 44 L16 54 L21 36 L7 24 L25 23 Z", GOLD)
    s.path("M32 14 L36 25 L32 40 Z", shade(GOLD), stroke=False)
    return s


def passive_partners():
    s = Svg()
    s.circle(22, 36, 16, SKIN)
    s.circle(17, 33, 2, INK, stroke=False)
    s.circle(27, 33, 2, INK, stroke=False)
    s.path("M8 30 Q10 16 22 18 Q34 16 36 30 Q30 22 22 24 Q14 22 8 30 Z", HAIR_DARK)
    dog_head(s, 44, 38)
    s.path("M28 52 L36 52 L32 58 Z", RED)
    return s


# ---- The booster: a treat jar ----------------------------------------------------------------

def booster():
    s = Svg()
    s.rect(16, 8, 32, 8, RED, rx=3)
    s.path("M14 18 L50 18 L52 52 Q52 58 46 58 L18 58 Q12 58 12 52 Z", "#CFE8F3")
    s.path("M40 20 L48 20 L50 52 Q50 56 46 56 L42 56 Z", shade("#CFE8F3"), stroke=False)
    for x, y in ((24, 44), (34, 46), (29, 34), (40, 36)):
        s.path("M%d %d l8 0 a3 3 0 1 1 0 5 l-8 0 a3 3 0 1 1 0 -5 Z" % (x - 4, y - 2), TAN)
    return s


# ---- Teacher attributes ----------------------------------------------------------------------

def attribute_class_success():
    s = Svg()
    s.path("M6 26 L32 12 L58 26 L32 40 Z", SLATE)
    s.path("M18 32 L18 46 Q32 54 46 46 L46 32 L32 40 Z", shade(SLATE))
    s.path("M52 28 L52 44", "none", width=3)
    s.circle(52, 46, 3, GOLD)
    return s


def attribute_tuition():
    s = Svg()
    s.circle(26, 38, 18, GOLD)
    s.circle(26, 38, 11, shade(GOLD), stroke=False)
    s.circle(42, 24, 16, GOLD)
    s.circle(42, 24, 9, shade(GOLD), stroke=False)
    return s


def attribute_hype():
    s = Svg()
    s.path("M34 4 L14 36 L30 36 L24 60 L50 24 L34 24 Z", AMBER)
    s.path("M34 24 L50 24 L30 52 Z", shade(AMBER), stroke=False)
    return s


def attribute_laziness():
    s = Svg()
    s.circle(32, 34, 24, SLATE)
    s.path("M20 34 Q26 38 30 34", "none", width=3)
    s.path("M34 34 Q38 38 44 34", "none", width=3)
    s.path("M8 8 L58 58", "none", width=6)
    s.path("M8 8 L58 58", RED, stroke=False)
    s.line("M10 10 L56 56", width=2)
    return s


def attribute_exam_success():
    s = Svg()
    s.rect(12, 6, 40, 52, CREAM, rx=4)
    s.rect(22, 2, 20, 10, METAL, rx=3)
    s.path("M20 34 L29 44 L46 22", "none", width=6)
    s.path("M20 34 L29 44 L46 22", "none", width=2)
    return s


# ---- Teachers' portraits -------------------------------------------------------------------------

# Coat, hair colour, hair style, skin: one per classroom, as the world draws them.
TEACHERS = {
    1: ("#C8874A", HAIR_FAIR, "bun", SKIN),
    2: ("#6D4C41", HAIR_DARK, "short", SKIN_MID),
    3: ("#F4E9D8", HAIR_DARK, "curly", SKIN_DARK),
    4: ("#43A047", HAIR_FAIR, "long", SKIN),
    6: ("#7986CB", HAIR_DARK, "bald", SKIN_MID),
    7: ("#E5534B", HAIR_DARK, "long", SKIN),
    8: ("#FFB300", HAIR_FAIR, "short", SKIN_DARK),
    9: ("#8E5BD0", "#B0BEC5", "curly", SKIN_MID),
}


def portrait(coat, hair, style, skin):
    s = Svg(256)
    s.circle(128, 128, 124, "#FCE9C8", stroke=False)
    # Shoulders in the long coat, with the collar and a whistle.
    s.path("M40 256 Q40 176 128 168 Q216 176 216 256 Z", coat)
    s.path("M150 176 Q206 186 212 256 L176 256 Z", shade(coat), stroke=False)
    s.path("M104 170 L128 206 L152 170 Z", WHITE)
    s.path("M112 200 L128 226 L144 200", "none", width=3)
    s.rect(120, 224, 16, 12, METAL, rx=4)
    if style == "long":
        s.path("M66 96 Q64 180 84 196 L172 196 Q192 180 190 96 Z", hair)
    # The big head.
    s.rect(112, 146, 32, 30, skin, rx=8)
    s.circle(128, 104, 62, skin)
    s.path("M150 50 Q192 70 188 118 Q176 150 150 164 Q178 120 150 50 Z", shade(skin), stroke=False)
    s.circle(106, 108, 7, INK, stroke=False)
    s.circle(150, 108, 7, INK, stroke=False)
    s.line("M108 136 Q128 150 148 136", width=4)
    s.circle(94, 126, 7, "#F2A6A0", stroke=False)
    s.circle(162, 126, 7, "#F2A6A0", stroke=False)
    if style == "bun":
        s.circle(128, 34, 22, hair)
        s.path("M66 100 Q70 40 128 42 Q186 40 190 100 Q160 70 128 72 Q96 70 66 100 Z", hair)
    elif style == "short":
        s.path("M66 96 Q64 40 128 40 Q192 40 190 96 Q176 64 128 66 Q80 64 66 96 Z", hair)
    elif style == "curly":
        for x, y in ((76, 72), (96, 50), (128, 42), (160, 50), (180, 72)):
            s.circle(x, y, 20, hair)
    elif style == "long":
        s.path("M66 100 Q64 40 128 40 Q192 40 190 100 Q170 60 128 62 Q86 60 66 100 Z", hair)
    elif style == "bald":
        s.path("M66 104 Q66 84 76 80 L78 112 Z", hair)
        s.path("M190 104 Q190 84 180 80 L178 112 Z", hair)
    return s


ICONS = {
    "prop_1": prop_desk,
    "prop_2": prop_cones,
    "prop_3": prop_board,
    "prop_4": prop_hurdle,
    "prop_5": prop_podium,
    "prop_6": prop_trophy,
    "passive_1": passive_focus,
    "passive_2": passive_calm,
    "passive_3": passive_star,
    "passive_4": passive_partners,
    "booster": booster,
    "attribute_class_success": attribute_class_success,
    "attribute_tuition": attribute_tuition,
    "attribute_hype": attribute_hype,
    "attribute_laziness": attribute_laziness,
    "attribute_exam_success": attribute_exam_success,
}


def main():
    portraits = {"teacher_%d" % i: (lambda look=look: portrait(*look)) for i, look in TEACHERS.items()}
    nav.write_all(OUT, ICONS, portraits)


if __name__ == "__main__":
    main()
