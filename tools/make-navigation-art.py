#!/usr/bin/env python3
"""Writes the pictures of the shell's navigation: the bottom bar's tab icons, the side
buttons' icons, the notification badge, the ad-free pass's look and the call-to-action hand.

Run from anywhere:  python3 tools/make-navigation-art.py
Writes Data/Art/UI/Navigation/<thing>.svg and <thing>_disabled.svg, 64 x 64 each (the hand
96 x 96, the ad-free frame 128 x 128), following the art note: flat fills from the palette,
a 2-px ink outline round each shape, one shade step away from the light (top left), no
letters or digits. A `_disabled` twin redraws every fill in the greys.

Only the standard library is used, and nothing is random: every run writes the same bytes.
"""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "Data", "Art", "UI", "Navigation")

INK = "#2E2A35"
WHITE = "#FFFFFF"
GOLD = "#F5C242"
RED = "#E5534B"
GREEN = "#43A047"
AMBER = "#FFB300"
SLATE = "#7986CB"
METAL = "#B0BEC5"
TAN = "#C8874A"
CREAM = "#F4E9D8"
BROWN = "#6D4C41"
SKIN = "#F2C9A0"
ROOKIE = "#6DBE6A"
CADET = "#4A90D9"
TRAINER = "#8E5BD0"
GREY_LIGHT = "#BDBDBD"
GREY_DARK = "#757575"


def shade(colour):
    """One step (20 %) towards the ink."""
    c = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    k = [int(INK[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(a * 0.8 + b * 0.2) for a, b in zip(c, k))


def grey(colour):
    """The disabled twin's fill: light colours to the light grey, dark ones to the dark."""
    if colour in (INK, "none"):
        return colour
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return GREY_LIGHT if 0.299 * r + 0.587 * g + 0.114 * b > 140 else GREY_DARK


class Svg:
    def __init__(self, size=64):
        self.size = size
        self.parts = []

    def add(self, tag, fill, **attrs):
        a = " ".join('%s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
        self.parts.append((tag, fill, a))
        return self

    def circle(self, cx, cy, r, fill, stroke=True):
        return self.add("circle", fill, cx=cx, cy=cy, r=r, **self._stroke(stroke))

    def rect(self, x, y, w, h, fill, rx=0, stroke=True):
        return self.add("rect", fill, x=x, y=y, width=w, height=h, rx=rx, **self._stroke(stroke))

    def path(self, d, fill, stroke=True, width=2):
        return self.add("path", fill, d=d, **self._stroke(stroke, width))

    def line(self, d, width=2):
        return self.add("path", "none", d=d, stroke=INK, stroke_width=width, stroke_linecap="round",
                        stroke_linejoin="round")

    @staticmethod
    def _stroke(on, width=2):
        return {"stroke": INK, "stroke_width": width, "stroke_linejoin": "round"} if on else {}

    def text(self, recolour=None):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (self.size, self.size, self.size, self.size)]
        for tag, fill, attrs in self.parts:
            f = recolour(fill) if recolour else fill
            out.append('  <%s fill="%s" %s/>' % (tag, f, attrs))
        out.append("</svg>\n")
        return "\n".join(out)


# ---- Tab icons --------------------------------------------------------------------------

def home():
    s = Svg()
    s.path("M8 30 L32 10 L56 30 Z", RED)
    s.rect(14, 28, 36, 26, CREAM)
    s.rect(34, 28, 16, 26, shade(CREAM), stroke=False)
    s.rect(26, 38, 12, 16, BROWN, rx=2)
    s.rect(17, 33, 7, 7, CADET, rx=1)
    return s


def store():
    s = Svg()
    s.rect(10, 24, 44, 30, CREAM, rx=3)
    s.rect(36, 24, 18, 30, shade(CREAM), stroke=False)
    s.path("M8 16 L56 16 L56 26 Q50 32 44 26 Q38 32 32 26 Q26 32 20 26 Q14 32 8 26 Z", RED)
    s.rect(26, 36, 12, 18, CADET, rx=2)
    return s


def monitoring():
    # A clipboard with a ticked line: the school's report.
    s = Svg()
    s.rect(14, 10, 36, 46, TAN, rx=4)
    s.rect(18, 16, 28, 36, WHITE, rx=2)
    s.rect(24, 6, 16, 8, METAL, rx=2)
    s.line("M22 26 L26 30 L32 22")
    s.line("M22 40 L42 40")
    s.line("M22 46 L36 46")
    return s


def upgrades():
    # The biscuit booth's arrow up over a biscuit.
    s = Svg()
    s.circle(32, 40, 16, TAN)
    s.circle(26, 36, 2, BROWN, stroke=False)
    s.circle(36, 44, 2, BROWN, stroke=False)
    s.circle(38, 34, 2, BROWN, stroke=False)
    s.path("M32 4 L46 20 L38 20 L38 30 L26 30 L26 20 L18 20 Z", GREEN)
    return s


# ---- Side-button icons ------------------------------------------------------------------

def cup_game():
    s = Svg()
    for x in (8, 24, 40):
        s.path("M%d 48 L%d 20 L%d 20 L%d 48 Z" % (x, x + 3, x + 13, x + 16), RED)
    s.circle(32, 54, 4, WHITE)
    return s


def doggy_bank():
    s = Svg()
    s.path("M12 28 Q14 14 32 14 Q52 14 54 30 Q56 48 36 50 L20 50 Q10 46 12 28 Z", TAN)
    s.path("M16 22 L12 10 L24 16 Z", shade(TAN))
    s.circle(44, 28, 3, INK, stroke=False)
    s.rect(22, 12, 14, 4, BROWN, rx=2)
    s.rect(18, 48, 8, 8, TAN, rx=2)
    s.rect(38, 48, 8, 8, TAN, rx=2)
    return s


def events():
    # A flag on a pole: an event about to start.
    s = Svg()
    s.rect(14, 6, 5, 52, METAL, rx=2)
    s.path("M19 8 L52 14 L40 24 L52 34 L19 32 Z", AMBER)
    s.circle(16, 58, 4, BROWN)
    return s


def gold_frenzy():
    s = Svg()
    s.circle(26, 38, 16, GOLD)
    s.circle(40, 26, 16, GOLD)
    s.circle(40, 26, 9, shade(GOLD), stroke=False)
    s.line("M50 6 L54 14 L58 6", 2)
    return s


def lazy_students():
    # A sleeping student: a head resting with a "z" mark.
    s = Svg()
    s.circle(28, 38, 16, SKIN)
    s.path("M12 34 Q14 20 28 20 Q42 20 44 32 Q30 26 12 34 Z", BROWN)
    s.line("M20 42 L26 42")
    s.line("M32 42 L38 42")
    s.line("M44 8 L54 8 L44 18 L54 18", 3)
    return s


def missions():
    s = Svg()
    s.rect(14, 8, 36, 48, CREAM, rx=4)
    s.rect(34, 8, 16, 48, shade(CREAM), stroke=False)
    s.circle(24, 22, 4, GREEN)
    s.circle(24, 36, 4, GREEN)
    s.circle(24, 50, 4, WHITE)
    s.line("M32 22 L44 22")
    s.line("M32 36 L44 36")
    s.line("M32 50 L40 50")
    return s


def dog_mess():
    s = Svg()
    s.path("M14 50 Q12 40 22 40 Q18 30 28 28 Q26 18 34 16 Q38 24 42 28 Q50 30 46 40 Q54 42 50 50 Z", BROWN)
    s.path("M30 22 Q34 26 38 28", "none")
    s.circle(26, 44, 2, WHITE, stroke=False)
    return s


def robot():
    # The cleaning robot at work.
    s = Svg()
    s.rect(12, 20, 40, 28, METAL, rx=8)
    s.rect(34, 20, 18, 28, shade(METAL), stroke=False)
    s.circle(24, 32, 4, CADET)
    s.circle(40, 32, 4, CADET)
    s.rect(30, 8, 4, 12, INK, stroke=False)
    s.circle(32, 8, 3, RED)
    s.rect(10, 48, 44, 6, GREY_DARK, rx=3)
    return s


def seasonal_gift():
    s = Svg()
    s.rect(10, 26, 44, 28, RED, rx=3)
    s.rect(8, 18, 48, 10, shade(RED), rx=3)
    s.rect(28, 18, 8, 36, GOLD)
    s.path("M32 18 Q20 4 16 14 Q18 20 32 18 Z", GOLD)
    s.path("M32 18 Q44 4 48 14 Q46 20 32 18 Z", GOLD)
    return s


def ad_free():
    # A crown over a crossed-out advert screen: the pass that ends adverts.
    s = Svg()
    s.rect(10, 26, 44, 30, SLATE, rx=4)
    s.path("M28 34 L40 41 L28 48 Z", WHITE)
    s.path("M14 22 L18 6 L26 14 L32 4 L38 14 L46 6 L50 22 Z", GOLD)
    s.line("M8 58 L56 24", 4)
    return s


# ---- Badge, ad-free look, hand ----------------------------------------------------------

def notification():
    s = Svg()
    s.circle(32, 32, 26, RED)
    s.circle(32, 32, 18, shade(RED), stroke=False)
    s.rect(28, 16, 8, 20, WHITE, rx=4, stroke=False)
    s.circle(32, 45, 4, WHITE, stroke=False)
    return s


def badge_completed():
    # Done: a tick on green.
    s = Svg()
    s.circle(32, 32, 26, GREEN)
    s.circle(32, 32, 18, shade(GREEN), stroke=False)
    s.add("path", "none", d="M18 33 L28 43 L47 22", stroke=WHITE, stroke_width=7, stroke_linecap="round",
          stroke_linejoin="round")
    return s


def badge_on_going():
    # Running: clock hands on amber.
    s = Svg()
    s.circle(32, 32, 26, AMBER)
    s.circle(32, 32, 18, WHITE)
    s.add("path", "none", d="M32 20 L32 32 L41 38", stroke=INK, stroke_width=4, stroke_linecap="round",
          stroke_linejoin="round")
    return s


def ad_free_frame():
    # The ad-free pass button's gold frame with a ribbon, drawn behind its icon.
    s = Svg(128)
    s.rect(6, 6, 116, 116, GOLD, rx=28)
    s.rect(16, 16, 96, 96, TRAINER, rx=20)
    s.path("M20 100 L44 124 L64 108 L84 124 L108 100 Z", RED)
    return s


def hand():
    # A pointing hand, finger up and to the left; the marker mirrors it to point elsewhere.
    s = Svg(96)
    s.path("M22 10 Q30 6 34 14 L46 42 L52 38 Q58 36 62 42 L66 40 Q72 38 76 46 L80 46 Q88 46 88 56 "
           "L86 72 Q82 88 66 90 L48 90 Q36 88 30 76 L20 54 Q18 46 26 46 L32 50 L18 18 Q16 12 22 10 Z", SKIN)
    s.line("M52 40 L58 56")
    s.line("M66 42 L70 56")
    s.path("M40 88 L72 88 L72 94 L40 94 Z", CADET)
    return s


ICONS = {
    # Tabs.
    "tab_home": home,
    "tab_store": store,
    "tab_monitoring": monitoring,
    "tab_upgrades": upgrades,
    # Side buttons.
    "cup_game": cup_game,
    "doggy_bank": doggy_bank,
    "events": events,
    "gold_frenzy": gold_frenzy,
    "lazy_students": lazy_students,
    "missions": missions,
    "dog_mess": dog_mess,
    "robot": robot,
    "seasonal_gift": seasonal_gift,
    "ad_free": ad_free,
    "notification": notification,
    "badge_completed": badge_completed,
    "badge_on_going": badge_on_going,
}

ONCE = {
    "ad_free_frame": ad_free_frame,
    "hand": hand,
}


def write_all(out, icons, once=None):
    """Writes each icon and its _disabled twin, and each picture of `once` alone, into out."""
    os.makedirs(out, exist_ok=True)

    def write(name, text):
        with open(os.path.join(out, name + ".svg"), "w", newline="\n") as f:
            f.write(text)

    for name, draw in sorted(icons.items()):
        svg = draw()
        write(name, svg.text())
        write(name + "_disabled", svg.text(grey))
    for name, draw in sorted((once or {}).items()):
        write(name, draw().text())


def main():
    write_all(OUT, ICONS, ONCE)


if __name__ == "__main__":
    main()
