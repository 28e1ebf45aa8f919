#!/usr/bin/env python3
"""Writes the pictograms of the station menus: the navigation arrows and close handle, the value
arrow of the upgrade rows, lock, add and max marks, the seat slot, the rating mark, and the
student types an exam promotes to.

Run from anywhere:  python3 tools/make-station-menu-art.py
Writes Data/Art/UI/Stations/<thing>.svg and <thing>_disabled.svg, 64 x 64 each, in the same
drawing rules and palette as the shell's navigation icons (whose drawing helpers it uses):
flat fills, a 2-px ink outline, one shade step away from the light, no letters or digits.

Only the standard library is used, and nothing is random: every run writes the same bytes.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("navigation_art", os.path.join(HERE, "make-navigation-art.py"))
nav = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(nav)

Svg, shade, grey = nav.Svg, nav.shade, nav.grey
INK, WHITE, GOLD, GREEN, RED, SLATE, METAL, BROWN, SKIN = (
    nav.INK, nav.WHITE, nav.GOLD, nav.GREEN, nav.RED, nav.SLATE, nav.METAL, nav.BROWN, nav.SKIN)
OUT = os.path.join(nav.ROOT, "Data", "Art", "UI", "Stations")

APPLICANT = "#9AA3AD"
ROOKIE = "#6DBE6A"
CADET = "#4A90D9"
HANDLER = "#F39D3D"
TRAINER = "#8E5BD0"
HAIR = "#3A2A20"


# ---- Navigation and row marks ------------------------------------------------------------

def arrow_back():
    s = Svg()
    s.path("M40 10 L18 32 L40 54 L48 46 L34 32 L48 18 Z", WHITE)
    return s


def arrow_next():
    s = Svg()
    s.path("M24 10 L46 32 L24 54 L16 46 L30 32 L16 18 Z", WHITE)
    return s


def close_down():
    s = Svg()
    s.circle(32, 32, 26, nav.AMBER)
    s.path("M18 26 L32 40 L46 26", "none", width=6)
    return s


def value_arrow():
    s = Svg()
    s.path("M8 24 L34 24 L34 12 L56 32 L34 52 L34 40 L8 40 Z", GREEN)
    s.path("M10 26 L36 26 L36 16 L52 32", "none", stroke=False)
    return s


def lock():
    s = Svg()
    s.path("M20 30 L20 20 A12 12 0 0 1 44 20 L44 30", "none", width=6)
    s.path("M20 30 L20 20 A12 12 0 0 1 44 20 L44 30", "none", width=2)
    s.rect(12, 28, 40, 28, GOLD, rx=6)
    s.rect(32, 30, 18, 24, shade(GOLD), rx=4, stroke=False)
    s.circle(32, 40, 4, INK, stroke=False)
    s.rect(30, 42, 4, 8, INK, stroke=False)
    return s


def add():
    s = Svg()
    s.circle(32, 32, 26, GREEN)
    s.path("M27 16 L37 16 L37 27 L48 27 L48 37 L37 37 L37 48 L27 48 L27 37 L16 37 L16 27 L27 27 Z", WHITE)
    return s


def max_mark():
    """A star on a slate badge: the last level reached."""
    s = Svg()
    s.circle(32, 32, 27, SLATE)
    s.path("M32 12 L37.6 25.6 L52 26.4 L40.8 35.6 L44.4 50 L32 42 L19.6 50 L23.2 35.6 L12 26.4 "
           "L26.4 25.6 Z", GOLD)
    return s


def seat():
    """A classroom stool and desk seen from the front: one seat group."""
    s = Svg()
    s.rect(8, 14, 48, 12, nav.TAN, rx=3)
    s.rect(12, 26, 6, 26, BROWN, stroke=True)
    s.rect(46, 26, 6, 26, BROWN, stroke=True)
    s.rect(22, 36, 20, 8, CADET, rx=3)
    s.rect(28, 44, 8, 12, METAL)
    return s


def rating():
    """A rank medal: gold star on a red ribbon."""
    s = Svg()
    s.path("M22 6 L30 30 L22 34 L14 10 Z", RED)
    s.path("M42 6 L50 10 L42 34 L34 30 Z", shade(RED))
    s.circle(32, 40, 18, GOLD)
    s.path("M32 28 L35.5 36 L44 36.6 L37.4 42 L39.6 50.6 L32 46 L24.4 50.6 L26.6 42 L20 36.6 "
           "L28.5 36 Z", shade(GOLD), stroke=False)
    return s


# ---- Student types (head and shoulders in the type's colour) -----------------------------

def student(coat, cap=False, whistle=False):
    s = Svg()
    s.path("M10 62 L10 52 A22 14 0 0 1 54 52 L54 62 Z", coat)
    s.path("M34 40 A22 14 0 0 1 54 52 L54 62 L34 62 Z", shade(coat), stroke=False)
    s.circle(32, 28, 16, SKIN)
    s.path("M16 26 A16 16 0 0 1 48 26 L44 20 L34 16 L22 18 Z", HAIR)
    if cap:
        s.path("M14 22 A18 14 0 0 1 50 22 Z", coat)
        s.rect(30, 18, 26, 5, shade(coat), rx=2)
    s.circle(26, 30, 2, INK, stroke=False)
    s.circle(38, 30, 2, INK, stroke=False)
    s.line("M27 36 Q32 40 37 36", width=2)
    if whistle:
        s.line("M24 46 L32 54 L40 46", width=2)
        s.rect(28, 52, 8, 6, METAL, rx=2)
    return s


ICONS = {
    "arrow_back": arrow_back,
    "arrow_next": arrow_next,
    "close_down": close_down,
    "value_arrow": value_arrow,
    "lock": lock,
    "add": add,
    "max": max_mark,
    "seat": seat,
    "rating": rating,
    "student_applicant": lambda: student(APPLICANT),
    "student_rookie": lambda: student(ROOKIE),
    "student_cadet": lambda: student(CADET, cap=True),
    "student_handler": lambda: student(HANDLER),
    "student_trainer": lambda: student(TRAINER, whistle=True),
}


def main():
    nav.write_all(OUT, ICONS)


if __name__ == "__main__":
    main()
