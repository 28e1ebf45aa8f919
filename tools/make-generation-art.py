#!/usr/bin/env python3
"""Writes the pictures of the generation rooms' track panel: each track's level icons (one look
for level 1, one for level 2 and one for level 3 and up, as the rooms' props change), and the
level-up arrow of a track button with levels still to buy (the lock, add and maximum marks are
the station menus' shared pictograms).

Run from anywhere:  python3 tools/make-generation-art.py
Writes Data/Art/UI/Generation/<thing>.svg and <thing>_disabled.svg, 64 x 64 each, in the art
note's style; the drawing helpers are the navigation art's. Only the standard library is used,
and nothing is random: every run writes the same bytes.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("navigation_art", os.path.join(HERE, "make-navigation-art.py"))
nav = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(nav)

OUT = os.path.join(nav.ROOT, "Data", "Art", "UI", "Generation")
Svg, shade, grey = nav.Svg, nav.shade, nav.grey

# The plate behind a track's picture by level look: tan, then metal, then gold.
PLATES = {1: nav.TAN, 2: nav.METAL, 3: nav.GOLD}


def plate(s, look):
    s.circle(32, 32, 28, PLATES[look])
    if look == 3:
        # A star at the top right for the finished look.
        s.path("M52 4 L55 11 L62 12 L57 17 L58 24 L52 20 L46 24 L47 17 L42 12 L49 11 Z", nav.WHITE, width=1.5)


def brushing_drills(look):
    s = Svg()
    plate(s, look)
    s.rect(14, 36, 30, 10, nav.BROWN, rx=4)
    s.rect(44, 38, 10, 6, nav.BROWN, rx=2)
    for x in range(17, 42, 6):
        s.rect(x, 26, 3, 10, nav.CREAM, stroke=False)
    s.line("M16 26 L42 26")
    if look >= 2:
        s.circle(48, 22, 4, nav.CADET)
    return s


def agility_course(look):
    s = Svg()
    plate(s, look)
    s.rect(14, 22, 4, 28, nav.METAL)
    s.rect(46, 22, 4, 28, nav.METAL)
    s.rect(12, 30, 40, 6, nav.RED, rx=2)
    if look >= 2:
        s.rect(12, 40, 40, 5, nav.AMBER, rx=2)
    return s


def treat_science(look):
    s = Svg()
    plate(s, look)
    s.path("M26 12 L38 12 L38 24 L48 46 Q50 52 44 52 L20 52 Q14 52 16 46 L26 24 Z", nav.WHITE)
    s.path("M21 40 L43 40 L47 47 Q48 50 44 50 L20 50 Q16 50 17 47 Z", nav.ROOKIE, stroke=False)
    s.circle(30, 44, 2, nav.WHITE, stroke=False)
    if look >= 2:
        s.circle(36, 32, 3, nav.ROOKIE)
    return s


def care_routine(look):
    # A comb with a heart: the dogs' care.
    s = Svg()
    plate(s, look)
    s.rect(12, 22, 40, 8, nav.SLATE, rx=3)
    for x in range(15, 50, 5):
        s.rect(x, 30, 3, 10, nav.SLATE)
    if look >= 2:
        s.path("M32 56 L22 46 Q18 40 24 38 Q29 37 32 42 Q35 37 40 38 Q46 40 42 46 Z", nav.RED)
    return s


TRACKS = {
    "brushing_drills": brushing_drills,
    "agility_course": agility_course,
    "treat_science": treat_science,
    "care_routine": care_routine,
}


def upgrade():
    s = Svg()
    s.path("M32 6 L54 30 L42 30 L42 56 L22 56 L22 30 L10 30 Z", nav.GREEN)
    s.path("M42 30 L54 30 L42 17 Z", shade(nav.GREEN), stroke=False)
    return s


MARKS = {"upgrade": upgrade}


def main():
    icons = {"%s_%d" % (name, look): (lambda draw=draw, look=look: draw(look))
             for name, draw in TRACKS.items() for look in PLATES}
    icons.update(MARKS)
    nav.write_all(OUT, icons)


if __name__ == "__main__":
    main()
