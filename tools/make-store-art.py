#!/usr/bin/env python3
"""Writes the store's pictures: the product icons (one per permanent effect), the
gold-per-minute icon of the bundle rows, the bundle portraits and the crate pictures of the
crate cards.

Run from anywhere:  python3 tools/make-store-art.py
Writes Data/Art/UI/Store/<thing>.svg: icons 64 x 64, portraits and crates 160 x 160, following
the art note with the navigation icons' helpers and palette: flat fills, a 2-px ink outline round
each shape, one shade step away from the light (top left), no letters or digits.

Only the standard library is used, and nothing is random: every run writes the same bytes.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("navigation_art", os.path.join(HERE, "make-navigation-art.py"))
nav = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(nav)

Svg, shade = nav.Svg, nav.shade
INK, WHITE, GOLD, RED, GREEN, SLATE, METAL, TAN, CREAM, BROWN, ROOKIE, CADET, TRAINER = (
    nav.INK, nav.WHITE, nav.GOLD, nav.RED, nav.GREEN, nav.SLATE, nav.METAL, nav.TAN, nav.CREAM, nav.BROWN,
    nav.ROOKIE, nav.CADET, nav.TRAINER)
HANDLER = "#F39C3D"
OUT = os.path.join(nav.ROOT, "Data", "Art", "UI", "Store")


def light(colour):
    """One step (20 %) towards white."""
    c = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(a * 0.8 + 255 * 0.2) for a in c)


# ---- Product icons ------------------------------------------------------------------------

def coin(svg, cx, cy, r):
    svg.circle(cx, cy, r, shade(GOLD))
    svg.circle(cx - 1, cy - 1, r - 5, GOLD, stroke=False)
    svg.circle(cx - r * 0.35, cy - r * 0.35, r * 0.18, light(GOLD), stroke=False)


def boost_earning():
    svg = Svg()
    coin(svg, 26, 38, 20)
    svg.path("M44 34 L44 16 L38 16 L50 4 L62 16 L56 16 L56 34 Z", GREEN)
    return svg


def offline_time():
    svg = Svg()
    svg.path("M40 6 A26 26 0 1 0 58 46 A20 20 0 1 1 40 6 Z", SLATE)
    svg.circle(44, 16, 3, GOLD, stroke=False)
    svg.circle(52, 26, 2, GOLD, stroke=False)
    return svg


def study_success_rate():
    svg = Svg()
    svg.rect(8, 12, 48, 40, CREAM, rx=6)
    svg.rect(8, 12, 48, 10, CADET, rx=4)
    svg.line("M18 36 L28 46 L46 28", width=5)
    return svg


def advancement_success_rate():
    svg = Svg()
    svg.rect(6, 44, 16, 14, ROOKIE, rx=2)
    svg.rect(24, 32, 16, 26, CADET, rx=2)
    svg.rect(42, 18, 16, 40, TRAINER, rx=2)
    svg.path("M42 4 L58 4 L58 12 L50 18 L42 12 Z", GOLD)
    return svg


def study_time():
    svg = Svg()
    svg.circle(32, 34, 26, WHITE)
    svg.circle(32, 34, 21, CREAM, stroke=False)
    svg.line("M32 34 L32 18", width=4)
    svg.line("M32 34 L44 40", width=4)
    svg.rect(26, 2, 12, 6, RED, rx=2)
    svg.path("M50 10 L58 18 L54 22 L46 14 Z", RED)
    return svg


def remove_ads():
    svg = Svg()
    svg.rect(6, 14, 52, 36, WHITE, rx=8)
    svg.path("M26 22 L42 32 L26 42 Z", RED)
    svg.circle(48, 48, 14, RED)
    svg.line("M41 41 L55 55", width=4)
    return svg


def gold_per_minute():
    svg = Svg()
    coin(svg, 26, 34, 22)
    svg.circle(46, 44, 16, WHITE)
    svg.line("M46 44 L46 34", width=3)
    svg.line("M46 44 L53 48", width=3)
    return svg


# ---- Bundle portraits and crates ----------------------------------------------------------

def gift(ribbon, box):
    def draw():
        svg = Svg(160)
        svg.circle(80, 84, 72, light(light(box)), stroke=False)
        svg.rect(26, 62, 108, 80, box, rx=8)
        svg.rect(20, 46, 120, 26, shade(box), rx=6)
        svg.rect(72, 46, 16, 96, ribbon, stroke=False)
        svg.path("M80 46 C60 18 34 26 46 44 Z", ribbon)
        svg.path("M80 46 C100 18 126 26 114 44 Z", ribbon)
        svg.line("M72 46 L72 142 M88 46 L88 142")
        svg.circle(52, 92, 6, light(box), stroke=False)
        return svg
    return draw


def crate(wood, band, gem):
    def draw():
        svg = Svg(160)
        svg.path("M18 60 L80 34 L142 60 L80 86 Z", light(wood))
        svg.path("M18 60 L80 86 L80 148 L18 122 Z", wood)
        svg.path("M142 60 L80 86 L80 148 L142 122 Z", shade(wood))
        svg.path("M18 82 L80 108 L142 82", "none", width=6)
        svg.path("M30 66 L30 128 M130 66 L130 128", "none", width=2)
        svg.path("M18 76 L80 102 L142 76 L142 86 L80 112 L18 86 Z", band)
        svg.path("M68 92 L80 82 L92 92 L80 118 Z", gem)
        return svg
    return draw


FILES = {
    "product_boost_earning": boost_earning,
    "product_offline_time": offline_time,
    "product_study_success_rate": study_success_rate,
    "product_advancement_success_rate": advancement_success_rate,
    "product_study_time": study_time,
    "product_remove_ads": remove_ads,
    "gold_per_minute": gold_per_minute,
    "bundle_starter": gift(GOLD, ROOKIE),
    "bundle_trainer": gift(WHITE, TRAINER),
    "bundle_academy": gift(RED, CADET),
    "bundle_champion": gift(CADET, GOLD),
    "crate_1": crate(TAN, METAL, ROOKIE),
    "crate_2": crate(TAN, CADET, CADET),
    "crate_3": crate(BROWN, HANDLER, HANDLER),
    "crate_4": crate(BROWN, GOLD, TRAINER),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in sorted(FILES.items()):
        with open(os.path.join(OUT, name + ".svg"), "w", newline="\n") as f:
            f.write(draw().text())


if __name__ == "__main__":
    main()
