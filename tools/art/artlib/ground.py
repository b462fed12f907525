"""Ground tiles and decorations."""
import random

from .palette import hi, base, shade, line, c
from .svg import Svg
from .crops import stalk


def _scatter(rng, n, margin, size=100):
    return [(rng.uniform(margin, size - margin), rng.uniform(margin, size - margin)) for _ in range(n)]


def grass_tile():
    s = Svg(100, 100)
    s.rect(0, 0, 100, 100, fill=base("grass"))
    rng = random.Random(3)
    # tufts stay inside the tile so it repeats without seams
    for x, y in _scatter(rng, 7, 10):
        s.path("M%.1f %.1f l-4 -9 M%.1f %.1f l0 -11 M%.1f %.1f l4 -9" % (x, y, x, y, x, y),
               stroke=shade("grass"), sw=2.5)
    for x, y in _scatter(rng, 5, 8):
        s.ellipse(x, y, 5, 3, fill=hi("grass"), opacity=0.6)
    return s


def dirt_path_tile():
    s = Svg(100, 100)
    s.rect(0, 0, 100, 100, fill=base("sand"))
    rng = random.Random(5)
    for x, y in _scatter(rng, 6, 10):
        s.ellipse(x, y, rng.uniform(3, 6), rng.uniform(2, 4), fill=shade("sand"))
    for x, y in _scatter(rng, 4, 10):
        s.ellipse(x, y, 4, 2.5, fill=hi("sand"))
    return s


def water_tile():
    s = Svg(100, 100)
    s.rect(0, 0, 100, 100, fill=base("blue"))
    for x, y in ((20, 22), (64, 40), (30, 70), (76, 82)):
        s.path("M%d %d q6 -6 12 0 q6 6 12 0" % (x - 12, y), stroke=hi("blue"), sw=3)
    for x, y in ((50, 12), (12, 48), (86, 60), (54, 88)):
        s.circle(x, y, 2.5, fill=hi("blue"), opacity=0.7)
    return s


def soil_tile():
    """Tilled soil that repeats in both directions: five furrows per tile."""
    s = Svg(100, 100)
    s.rect(0, 0, 100, 100, fill=base("wood"))
    for i in range(5):
        y = i * 20
        s.rect(0, y + 13, 100, 5, fill=shade("wood"))
        s.rect(0, y + 2, 100, 3, fill=hi("wood"), opacity=0.5)
    return s


def field_soil_patch():
    """A 3 x 3 unit field bed with rounded edges, drawn under a grid of crops."""
    s = Svg(300, 300)
    s.rect(6, 12, 290, 286, rx=30, fill=line("wood"), opacity=0.35)
    s.rect(4, 4, 290, 286, rx=30, fill=base("wood"), stroke=line("wood"), sw=5)
    for i in range(6):
        y = 36 + i * 46
        s.path("M26 %d H274" % y, stroke=shade("wood"), sw=8)
        s.path("M30 %d H270" % (y - 12), stroke=hi("wood"), sw=3, opacity=0.6)
    return s


def _plank(s, x, y, w, h):
    s.rect(x, y, w, h, rx=3, fill=base("wood"), stroke=line("wood"), sw=3)
    s.rect(x + 3, y + 3, w - 6, 3, fill=hi("wood"))


def fence_horizontal():
    s = Svg(100, 60)
    s.rect(0, 50, 100, 6, fill=c("night", "line"), opacity=0.25)
    _plank(s, -2, 14, 104, 12)
    _plank(s, -2, 34, 104, 12)
    return s


def fence_vertical():
    s = Svg(30, 100)
    s.rect(5, 0, 22, 100, fill=c("night", "line"), opacity=0.25)
    _plank(s, 4, -2, 10, 104)
    _plank(s, 16, -2, 10, 104)
    return s


def fence_post():
    s = Svg(30, 60)
    s.shadow(15, 55, 13, 4)
    s.path("M5 14 L15 4 L25 14 V54 H5 Z", fill=base("wood"), stroke=line("wood"), sw=3)
    s.rect(9, 16, 4, 34, fill=hi("wood"))
    return s


def stone_wall():
    s = Svg(100, 70)
    s.rect(0, 60, 100, 8, fill=c("night", "line"), opacity=0.25)
    s.rect(0, 8, 100, 54, fill=shade("steel"))
    for row, y in enumerate((8, 26, 44)):
        off = 0 if row % 2 == 0 else -25
        for i in range(3):
            x = off + i * 50
            s.rect(x + 2, y + 1, 46, 16, rx=6, fill=base("steel"), stroke=line("steel"), sw=3)
            s.rect(x + 7, y + 4, 22, 3, rx=1.5, fill=hi("steel"))
    return s


def bush():
    s = Svg(100, 80)
    s.shadow(50, 72, 42, 8)
    for cx, cy, r in ((28, 50, 22), (72, 50, 22), (50, 36, 28)):
        s.circle(cx, cy, r, fill=base("grass"), stroke=line("grass"))
    for cx, cy, r in ((28, 50, 22), (72, 50, 22), (50, 36, 28)):
        s.circle(cx, cy, r - 2, fill=base("grass"))
    s.circle(42, 28, 9, fill=hi("grass"))
    s.circle(22, 46, 6, fill=hi("grass"))
    s.path("M14 62 Q50 74 86 62", stroke=shade("grass"), sw=5)
    return s


def flowers():
    s = Svg(60, 50)
    for x, y, fam in ((14, 26, "red"), (32, 16, "gold"), (46, 30, "pink")):
        stalk(s, "M%d %d V46" % (x, y), "grass", 3)
        s.ellipse(x + 5, 40, 5, 2.5, fill=base("grass"))
        for dx, dy in ((-5, 0), (5, 0), (0, -5), (0, 5)):
            s.circle(x + dx, y + dy, 4.5, fill=base(fam), stroke=line(fam), sw=2)
        s.circle(x, y, 3.5, fill=hi("gold"), stroke=line("gold"), sw=1.5)
    return s


def _rock(w, h, pts, hl):
    s = Svg(w, h)
    s.shadow(w / 2, h - 5, w / 2 - 4, 4)
    s.poly(pts, fill=base("steel"), stroke=line("steel"), sw=3)
    s.poly(hl, fill=hi("steel"))
    return s


def rock_big():
    return _rock(80, 56, [(6, 48), (10, 24), (28, 8), (52, 6), (72, 20), (76, 48)],
                 [(16, 26), (30, 14), (44, 14), (30, 24)])


def rock_small():
    return _rock(44, 32, [(4, 27), (8, 12), (22, 5), (36, 9), (40, 27)], [(11, 13), (21, 9), (19, 15)])


def rock_flat():
    return _rock(64, 36, [(4, 30), (10, 14), (32, 8), (56, 12), (60, 30)], [(14, 16), (30, 12), (26, 18)])


ALL = {
    "ground/grass_tile": grass_tile,
    "ground/dirt_path_tile": dirt_path_tile,
    "ground/water_tile": water_tile,
    "ground/soil_tile": soil_tile,
    "ground/field_soil_patch": field_soil_patch,
    "ground/fence_horizontal": fence_horizontal,
    "ground/fence_vertical": fence_vertical,
    "ground/fence_post": fence_post,
    "ground/stone_wall": stone_wall,
    "ground/bush": bush,
    "ground/flowers": flowers,
    "ground/rock_big": rock_big,
    "ground/rock_small": rock_small,
    "ground/rock_flat": rock_flat,
}
