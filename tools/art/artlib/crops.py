"""Crops in their grown look (100 x 100, standing on a small soil mound) and the
produce piece of each (48 x 48) that flies into the farmer's storage."""
import math

from .palette import hi, base, shade, line
from .svg import Svg


def _mound_back(s):
    s.shadow(50, 92, 40, 7)
    s.ellipse(50, 88, 34, 9, fill=base("wood"), stroke=line("wood"), sw=3)


def _mound_front(s):
    s.path("M18 88 Q50 100 82 88 Q50 94 18 88 Z", fill=shade("wood"))


def stalk(s, d, fam, w, tone="shade"):
    """A stem: outline first, then the fill, so it reads on grass."""
    s.path(d, stroke=line(fam), sw=w + 3)
    s.path(d, stroke=base(fam) if tone == "base" else shade(fam), sw=w)


def _leaf(s, x, y, ang, ln, wd, fam="grass"):
    """A pointed leaf from (x, y) towards angle ang (degrees, 0 = right, -90 = up)."""
    s.group("translate(%.1f %.1f) rotate(%.1f)" % (x, y, ang))
    s.path("M0 0 Q%.1f %.1f %.1f 0 Q%.1f %.1f 0 0 Z" % (ln * 0.5, -wd, ln, ln * 0.5, wd),
           fill=base(fam), stroke=line(fam), sw=3)
    s.path("M2 0 L%.1f 0" % (ln * 0.8), stroke=shade(fam), sw=2)
    s.end()


# pieces drawn around their own centre (0, 0), about 40 px big -------------------------

def carrot_piece(s, k=1.0):
    stalk(s, "M-4 -14 Q-10 -26 -4 -30 M0 -14 Q0 -28 4 -32 M4 -14 Q12 -24 12 -28", "grass", 4 * k, "base")
    s.path("M-11 -14 Q0 -20 11 -14 Q8 6 1 24 Q-1 26 -3 22 Q-10 4 -11 -14 Z",
           fill=base("orange"), stroke=line("orange"), sw=3)
    s.path("M-6 -10 Q-5 2 -1 14", stroke=hi("orange"), sw=3)
    for y in (-4, 6):
        s.path("M3 %d h5" % y, stroke=shade("orange"), sw=2)


def tomato_piece(s):
    s.circle(0, 3, 18, fill=base("red"), stroke=line("red"), sw=3)
    s.ellipse(-7, -3, 5, 4, fill=hi("red"))
    s.poly([(0, -19), (4, -12), (12, -13), (6, -8), (0, -10), (-6, -8), (-12, -13), (-4, -12)],
           fill=base("grass"), stroke=line("grass"), sw=2)
    s.path("M0 -14 V-22", stroke=line("grass"), sw=3)


def pumpkin_piece(s, k=1.0):
    stalk(s, "M0 %s Q2 %s 8 %s" % (-10 * k, -22 * k, -24 * k), "wood", 4 * k)
    for cx, rx in ((-10 * k, 12 * k), (10 * k, 12 * k)):
        s.ellipse(cx, 2 * k, rx, 15 * k, fill=base("orange"), stroke=line("orange"), sw=3)
    s.ellipse(0, 2 * k, 10 * k, 16 * k, fill=base("orange"), stroke=line("orange"), sw=3)
    s.ellipse(-3 * k, -4 * k, 3 * k, 7 * k, fill=hi("orange"))
    s.ellipse(-15 * k, 0, 2.5 * k, 7 * k, fill=hi("orange"), opacity=0.7)


def cabbage_piece(s, k=1.0):
    # outer leaves: four lobes with wavy tips, then a pale round heart wrapped by two leaves
    for a in (-150, -30, 150, 30):
        r = math.radians(a)
        s.ellipse(14 * k * math.cos(r), 4 * k + 10 * k * math.sin(r), 13 * k, 11 * k,
                  fill=base("leaf"), stroke=line("leaf"), sw=3)
    s.circle(0, 0, 15 * k, fill=hi("grass"), stroke=line("grass"), sw=3)
    s.path("M%s %s Q%s %s 0 %s Q%s %s %s %s" % (-15 * k, 0, -12 * k, -14 * k, -15 * k, 6 * k, -10 * k, 4 * k, 0),
           fill=base("grass"), stroke=line("grass"), sw=2.5)
    s.path("M%s %s Q%s %s 0 %s Q%s %s %s %s" % (15 * k, 2 * k, 14 * k, -12 * k, -15 * k, -2 * k, -6 * k, -4 * k, 4 * k),
           fill=base("grass"), stroke=line("grass"), sw=2.5)
    s.path("M%s %s Q%s %s %s %s" % (-8 * k, 8 * k, 0, 14 * k, 8 * k, 8 * k), stroke=shade("grass"), sw=2)
    s.ellipse(-6 * k, -8 * k, 3 * k, 2 * k, fill=hi("cream"), opacity=0.7)


def strawberry_piece(s, k=1.0):
    s.path("M0 %s Q%s %s %s %s Q%s %s 0 %s Q%s %s %s %s Q%s %s 0 %s Z" % (
        -10 * k, 14 * k, -14 * k, 14 * k, 0, 12 * k, 12 * k, 20 * k, -12 * k, 12 * k, -14 * k, 0,
        -14 * k, -14 * k, -10 * k), fill=base("red"), stroke=line("red"), sw=3)
    s.ellipse(-6 * k, -4 * k, 3 * k, 4 * k, fill=hi("red"))
    for x, y in ((4, -4), (-2, 4), (7, 5), (1, 12), (-8, 2), (-3, -6)):
        s.ellipse(x * k, y * k, 1.3 * k, 2 * k, fill=hi("gold"))
    s.poly([(0, -8 * k), (-10 * k, -14 * k), (-4 * k, -12 * k), (0, -17 * k), (4 * k, -12 * k), (10 * k, -14 * k)],
           fill=base("grass"), stroke=line("grass"), sw=2)


def eggplant_piece(s, k=1.0):
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        -6 * k, -12 * k, -16 * k, 0, -10 * k, 16 * k, 0, 26 * k, 10 * k, 16 * k, 14 * k, 0, 6 * k, -12 * k),
        fill=base("purple"), stroke=line("purple"), sw=3)
    s.ellipse(-6 * k, 6 * k, 3 * k, 8 * k, fill=hi("purple"))
    s.poly([(-9 * k, -10 * k), (0, -18 * k), (9 * k, -10 * k), (4 * k, -6 * k), (0, -9 * k), (-4 * k, -6 * k)],
           fill=base("grass"), stroke=line("grass"), sw=2)
    s.path("M0 %s V%s" % (-16 * k, -24 * k), stroke=line("grass"), sw=3)


def wheat_head(s, x, y, ang, k=1.0):
    s.group("translate(%.1f %.1f) rotate(%.1f) scale(%.2f)" % (x, y, ang, k))
    for i in range(4):
        yy = -4 - i * 6
        s.ellipse(-4, yy, 4, 5, fill=base("gold"), stroke=line("gold"), sw=2)
        s.ellipse(4, yy, 4, 5, fill=base("gold"), stroke=line("gold"), sw=2)
    s.ellipse(0, -28, 3.5, 5, fill=base("gold"), stroke=line("gold"), sw=2)
    s.end()


def wheat_piece(s):
    for a in (-20, 0, 20):
        r = math.radians(a - 90)
        stalk(s, "M0 20 L%.1f %.1f" % (22 * math.cos(r), 20 + 22 * math.sin(r)), "gold", 2.5)
    for a in (-20, 0, 20):
        r = math.radians(a - 90)
        wheat_head(s, 22 * math.cos(r), 20 + 22 * math.sin(r), a, 0.75)
    s.rect(-8, 6, 16, 6, rx=2, fill=base("wood"), stroke=line("wood"), sw=2)


def corn_piece(s, k=1.0):
    s.ellipse(0, 0, 10 * k, 20 * k, fill=base("gold"), stroke=line("gold"), sw=3)
    for i in range(-2, 3):
        s.path("M%s %s V%s" % (i * 4 * k, -16 * k, 16 * k), stroke=shade("gold"), sw=1.5)
    for j in range(-3, 4):
        s.path("M%s %s H%s" % (-9 * k, j * 5 * k, 9 * k), stroke=shade("gold"), sw=1.2)
    s.path("M0 %s Q%s %s %s %s Q%s %s 0 %s Z" % (22 * k, -16 * k, 10 * k, -12 * k, -14 * k, -4 * k, 0, 22 * k),
           fill=base("leaf"), stroke=line("leaf"), sw=2.5)
    s.path("M0 %s Q%s %s %s %s Q%s %s 0 %s Z" % (22 * k, 16 * k, 10 * k, 12 * k, -14 * k, 4 * k, 0, 22 * k),
           fill=hi("leaf"), stroke=line("leaf"), sw=2.5)


def sunflower_head(s, x, y, r):
    s.group("translate(%.1f %.1f)" % (x, y))
    for i in range(12):
        a = i * 30
        s.group("rotate(%d)" % a)
        s.ellipse(0, -r * 0.68, r * 0.2, r * 0.36, fill=base("gold"), stroke=line("gold"), sw=2)
        s.end()
    s.circle(0, 0, r * 0.45, fill=shade("wood"), stroke=line("wood"), sw=2.5)
    for dx, dy in ((-4, -3), (3, -4), (0, 2), (5, 3), (-4, 4)):
        s.circle(dx * r / 30, dy * r / 30, r * 0.05, fill=line("wood"))
    s.circle(-r * 0.15, -r * 0.15, r * 0.12, fill=base("wood"))
    s.end()


def sunflower_piece(s):
    sunflower_head(s, 0, 0, 22)


# grown crops --------------------------------------------------------------------------

def wheat():
    s = Svg(100, 100)
    _mound_back(s)
    tops = [(22, 30, -18), (36, 18, -8), (50, 12, 0), (64, 18, 8), (78, 30, 18)]
    for x, y, _ in tops:
        stalk(s, "M50 88 Q%d %d %d %d" % ((50 + x) // 2, 60, x, y + 2), "gold", 3)
    _leaf(s, 48, 78, -150, 30, 6)
    _leaf(s, 52, 76, -30, 30, 6)
    for x, y, a in tops:
        wheat_head(s, x, y + 4, a, 0.95)
    _mound_front(s)
    return s


def corn():
    s = Svg(100, 100)
    _mound_back(s)
    stalk(s, "M50 88 V10", "grass", 6)
    stalk(s, "M44 12 L50 2 L56 12", "sand", 2.5)
    _leaf(s, 50, 70, -160, 40, 9)
    _leaf(s, 50, 56, -20, 40, 9)
    _leaf(s, 50, 40, -150, 32, 7)
    s.group("translate(62 44) rotate(12)")
    corn_piece(s, 1.15)
    s.end()
    s.group("translate(36 50) rotate(-14)")
    corn_piece(s, 0.9)
    s.end()
    _leaf(s, 50, 84, -10, 34, 8)
    _mound_front(s)
    return s


def carrot():
    s = Svg(100, 100)
    _mound_back(s)
    for ang in (-130, -105, -80, -55):
        _leaf(s, 50, 52, ang, 40, 9)
    for ang in (-118, -68):
        _leaf(s, 50, 54, ang, 30, 7, "leaf")
    s.group("translate(50 70) scale(1.5)")
    s.path("M-13 -12 Q0 -18 13 -12 Q10 6 1 22 Q-1 24 -3 20 Q-12 4 -13 -12 Z",
           fill=base("orange"), stroke=line("orange"), sw=2.5)
    s.path("M-7 -8 Q-6 2 -2 12", stroke=hi("orange"), sw=2.5)
    s.path("M4 -4 h5 M2 6 h5", stroke=shade("orange"), sw=1.6)
    s.end()
    _mound_front(s)
    return s


def tomato():
    s = Svg(100, 100)
    _mound_back(s)
    s.path("M74 88 V14", stroke=base("wood"), sw=5)
    s.path("M74 88 V14", stroke=line("wood"), sw=1)
    for cx, cy, r in ((34, 52, 22), (66, 50, 22), (50, 32, 22), (50, 62, 24)):
        s.circle(cx, cy, r, fill=base("leaf"), stroke=line("leaf"), sw=3)
    for cx, cy, r in ((34, 52, 20), (66, 50, 20), (50, 32, 20), (50, 62, 22)):
        s.circle(cx, cy, r, fill=base("leaf"))
    s.circle(42, 26, 7, fill=hi("leaf"))
    for x, y, k in ((36, 50, 0.85), (64, 42, 0.8), (52, 68, 0.9)):
        s.group("translate(%d %d) scale(%.2f)" % (x, y, k))
        tomato_piece(s)
        s.end()
    _mound_front(s)
    return s


def pumpkin():
    s = Svg(100, 100)
    _mound_back(s)
    _leaf(s, 30, 56, -150, 30, 12)
    _leaf(s, 70, 52, -40, 26, 11)
    stalk(s, "M60 36 Q76 24 84 34", "grass", 2.5)
    s.group("translate(50 64)")
    pumpkin_piece(s, 1.6)
    s.end()
    _mound_front(s)
    return s


def cabbage():
    s = Svg(100, 100)
    _mound_back(s)
    for ang in (-175, -5, -150, -30):
        _leaf(s, 50, 78, ang, 36, 13, "leaf")
    s.group("translate(50 58)")
    cabbage_piece(s, 1.55)
    s.end()
    _mound_front(s)
    return s


def strawberry():
    s = Svg(100, 100)
    _mound_back(s)
    for cx, cy in ((30, 58), (50, 48), (70, 58), (40, 70), (62, 70)):
        s.group("translate(%d %d)" % (cx, cy))
        s.path("M0 10 C-16 4 -16 -12 0 -12 C16 -12 16 4 0 10 Z", fill=base("grass"), stroke=line("grass"), sw=3)
        s.path("M0 8 V-8", stroke=shade("grass"), sw=2)
        s.end()
    for dx, dy in ((-5, 0), (5, 0), (0, -5), (0, 5)):
        s.circle(50 + dx, 30 + dy, 4.5, fill=hi("cream"), stroke=line("cream"), sw=1.5)
    s.circle(50, 30, 3, fill=base("gold"))
    for x, y, k in ((28, 70, 1.0), (72, 68, 1.0), (50, 78, 1.1)):
        s.group("translate(%d %d) scale(%.2f)" % (x, y, k))
        strawberry_piece(s)
        s.end()
    _mound_front(s)
    return s


def eggplant():
    s = Svg(100, 100)
    _mound_back(s)
    stalk(s, "M50 88 V30", "leaf", 5)
    _leaf(s, 50, 40, -150, 34, 12, "leaf")
    _leaf(s, 50, 34, -30, 34, 12, "leaf")
    _leaf(s, 50, 24, -95, 26, 10, "leaf")
    stalk(s, "M50 46 Q40 46 36 52 M50 46 Q60 44 66 50", "leaf", 3)
    for x, y, a in ((34, 66, 12), (66, 64, -12)):
        s.group("translate(%d %d) rotate(%d) scale(1.15)" % (x, y, a))
        eggplant_piece(s)
        s.end()
    _mound_front(s)
    return s


def sunflower():
    s = Svg(100, 100)
    _mound_back(s)
    stalk(s, "M50 88 Q46 60 50 36", "grass", 6)
    _leaf(s, 49, 70, -160, 30, 11)
    _leaf(s, 49, 60, -20, 30, 11)
    sunflower_head(s, 50, 32, 30)
    _mound_front(s)
    return s


def grape_piece(s, k=1.0):
    # a bunch: rows of berries narrowing downwards, a leaf and a curled stem on top
    stalk(s, "M0 %s Q%s %s %s %s" % (-14 * k, 2 * k, -22 * k, 8 * k, -24 * k), "wood", 3 * k)
    _leaf(s, 0, -14 * k, -30, 16 * k, 7 * k, "grass")
    for row, (y, xs) in enumerate(((-8, (-10, 0, 10)), (1, (-6, 4, 13)), (10, (-9, 1)), (18, (-3,)))):
        for x in xs:
            s.circle(x * k, y * k, 6.5 * k, fill=base("purple"), stroke=line("purple"), sw=2.5)
            s.circle((x - 2) * k, (y - 2) * k, 1.8 * k, fill=hi("purple"))


def pineapple_piece(s, k=1.0):
    # the crown's spiky leaves first, then the gold body crossed by its diamond pattern
    for a in (-130, -110, -90, -70, -50):
        _leaf(s, 0, -10 * k, a, 20 * k, 5 * k, "leaf")
    s.ellipse(0, 6 * k, 13 * k, 17 * k, fill=base("gold"), stroke=line("gold"), sw=3)
    for x, y in ((-5, -3), (5, -3), (-8, 6), (0, 6), (8, 6), (-5, 15), (5, 15)):
        s.path("M%s %s l%s %s M%s %s l%s %s" % ((x - 3) * k, (y - 3) * k, 6 * k, 6 * k, (x + 3) * k, (y - 3) * k,
                                               -6 * k, 6 * k), stroke=shade("gold"), sw=1.8)
    s.ellipse(-5 * k, 0, 3 * k, 6 * k, fill=hi("gold"), opacity=0.8)


def watermelon_piece(s, k=1.0):
    s.ellipse(0, 4 * k, 20 * k, 15 * k, fill=base("leaf"), stroke=line("leaf"), sw=3)
    for x in (-12, -4, 4, 12):
        s.path("M%s %s Q%s %s %s %s" % (x * k, -9 * k, (x * 1.3) * k, 4 * k, x * k, 17 * k), stroke=hi("grass"), sw=3 * k)
    s.ellipse(-8 * k, -3 * k, 5 * k, 3 * k, fill=hi("grass"), opacity=0.7)
    stalk(s, "M0 %s Q%s %s %s %s" % (-10 * k, 3 * k, -16 * k, 8 * k, -17 * k), "wood", 3 * k)


def grape():
    s = Svg(100, 100)
    _mound_back(s)
    # a vine on a stake: the post, the vine climbing it, leaves, two hanging bunches
    s.rect(46, 20, 8, 68, rx=2, fill=base("wood"), stroke=line("wood"), sw=3)
    stalk(s, "M50 86 Q38 66 50 52 Q62 38 50 24", "grass", 4)
    _leaf(s, 50, 30, -160, 26, 11)
    _leaf(s, 50, 28, -20, 26, 11)
    _leaf(s, 48, 56, -170, 22, 9)
    for x, y in ((34, 52), (66, 50)):
        s.group("translate(%d %d) scale(0.9)" % (x, y))
        grape_piece(s)
        s.end()
    _mound_front(s)
    return s


def pineapple():
    s = Svg(100, 100)
    _mound_back(s)
    for a, ln in ((-170, 30), (-150, 34), (-30, 34), (-10, 30)):
        _leaf(s, 50, 84, a, ln, 8, "leaf")
    s.group("translate(50 52) scale(1.4)")
    pineapple_piece(s)
    s.end()
    _mound_front(s)
    return s


def watermelon():
    s = Svg(100, 100)
    _mound_back(s)
    stalk(s, "M18 84 Q34 70 50 78 Q70 86 84 72", "grass", 4)
    _leaf(s, 24, 78, -120, 22, 10)
    _leaf(s, 80, 74, -60, 22, 10)
    s.group("translate(50 66) scale(1.45)")
    watermelon_piece(s)
    s.end()
    _mound_front(s)
    return s


def _icon(draw, k=1.0):
    def make():
        s = Svg(48, 48)
        s.shadow(24, 44, 14, 3)
        s.group("translate(24 23) scale(%.2f)" % k)
        draw(s)
        s.end()
        return s
    return make


ALL = {
    "crops/wheat": wheat, "crops/corn": corn, "crops/carrot": carrot, "crops/tomato": tomato,
    "crops/pumpkin": pumpkin, "crops/cabbage": cabbage, "crops/strawberry": strawberry,
    "crops/eggplant": eggplant, "crops/sunflower": sunflower,
    "produce/wheat": _icon(wheat_piece, 0.9), "produce/corn": _icon(corn_piece, 0.95),
    "produce/carrot": _icon(carrot_piece, 0.72), "produce/tomato": _icon(tomato_piece, 0.95),
    "produce/pumpkin": _icon(pumpkin_piece, 0.95), "produce/cabbage": _icon(cabbage_piece, 0.95),
    "produce/strawberry": _icon(strawberry_piece, 1.0), "produce/eggplant": _icon(eggplant_piece, 0.8),
    "produce/sunflower": _icon(sunflower_piece, 0.9),
    "crops/grape": grape, "crops/pineapple": pineapple, "crops/watermelon": watermelon,
    "produce/grape": _icon(grape_piece, 0.85), "produce/pineapple": _icon(pineapple_piece, 0.72),
    "produce/watermelon": _icon(watermelon_piece, 0.9),
}
