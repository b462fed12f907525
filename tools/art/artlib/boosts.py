"""The timed boosts: the round badges of the gameplay screen, the skin icons of the two borrowed
skins (7 and 9), and what the farmer shows on the field while each boost runs."""
import math

from .palette import hi, base, shade, line
from .svg import Svg, star_pts
from .items import coin_draw
from .people import DRAW as PERSON
from . import characters

BADGE = 96


def _round(s, fam):
    c = BADGE / 2
    s.circle(c, c + 3, 44, fill=line(fam))
    s.circle(c, c, 44, fill=base(fam), stroke=line(fam), sw=4)
    s.circle(c, c, 35, fill=shade(fam))
    s.path("M18 38 A32 32 0 0 1 56 10", stroke=hi(fam), sw=6)


def badge_storage():
    s = Svg(BADGE, BADGE)
    _round(s, "blue")
    # a full sack with the sign of no limit on it
    s.path("M30 46 Q26 38 34 34 H62 Q70 38 66 46 Q76 62 66 74 Q48 82 30 74 Q20 62 30 46 Z",
           fill=base("sand"), stroke=line("sand"), sw=3)
    s.path("M36 34 Q48 26 60 34", stroke=line("sand"), sw=3)
    s.path("M36 58 C36 50 46 50 48 58 C50 66 60 66 60 58 C60 50 50 50 48 58 C46 66 36 66 36 58 Z",
           stroke=line("blue"), sw=4)
    return s


def badge_blade():
    s = Svg(BADGE, BADGE)
    _round(s, "red")
    # a sickle blade crossed by a spark
    s.path("M28 70 Q30 34 66 22 Q48 40 46 66 Z", fill=hi("steel"), stroke=line("steel"), sw=3)
    s.path("M24 74 L34 64", stroke=line("wood"), sw=7)
    s.poly([(62, 40), (54, 56), (62, 56), (56, 74), (72, 50), (64, 50), (70, 40)], fill=base("gold"),
           stroke=line("gold"), sw=2.5)
    return s


def badge_speed():
    s = Svg(BADGE, BADGE)
    _round(s, "grass")
    # a winged boot
    s.path("M40 26 H56 V58 L74 64 Q78 72 70 74 H38 Q34 74 34 68 Z", fill=base("orange"), stroke=line("orange"), sw=3)
    s.rect(36, 68, 40, 7, rx=3, fill=base("night"), stroke=line("night"), sw=2)
    s.path("M40 36 Q24 28 16 34 Q26 38 24 44 Q32 40 40 46 Z", fill=hi("cream"), stroke=line("cream"), sw=2.5)
    for y in (52, 60):
        s.path("M12 %d H26" % y, stroke=hi("grass"), sw=4)
    return s


def badge_coin():
    s = Svg(BADGE, BADGE)
    _round(s, "purple")
    coin_draw(s, 42, 54, 20)
    # an arrow up: more coins for each sale
    s.poly([(70, 20), (82, 36), (75, 36), (75, 52), (65, 52), (65, 36), (58, 36)], fill=base("grass"),
           stroke=line("grass"), sw=2.5)
    return s


def badge_skin():
    s = Svg(BADGE, BADGE)
    _round(s, "pink")
    # a shirt on a hanger; the screen lays the borrowed skin's face over it
    s.path("M48 18 Q44 18 44 22 M48 18 Q52 18 52 22 L48 26", stroke=line("steel"), sw=3)
    s.path("M28 34 L40 26 H56 L68 34 L74 46 L66 50 L62 44 V74 H34 V44 L30 50 L22 46 Z",
           fill=base("cream"), stroke=line("cream"), sw=3)
    return s


def _skin_icon(skin, fam):
    def make():
        s = Svg(BADGE, BADGE)
        _round(s, fam)
        _, look = characters.SKINS[skin]
        # the skin's head with its hat on, the hat's brim centre on the head's hat point
        ox, oy = 14, 28
        s.group("translate(%d %d)" % (ox, oy))
        PERSON["head"](s, look)
        s.end()
        s.group("translate(%d %d)" % (ox + 34 - 42, oy + 18 - 40))
        PERSON["hat"](s, look)
        s.end()
        return s
    return make


# What the farmer wears while a boost runs. Each sits in its own place around the figure (about
# 150 px tall, feet at the origin) so several boosts at once stay apart.

def aura_blade():
    """A hot ring on the ground under the farmer."""
    s = Svg(220, 110)
    s.ellipse(110, 60, 104, 44, fill=s.radial([(0.55, base("orange"), 0), (0.85, base("orange"), 0.45),
                                                (1, base("red"), 0.8)]))
    s.ellipse(110, 60, 100, 40, stroke=base("red"), sw=5, opacity=0.85)
    for i in range(10):
        a = math.radians(i * 36 + 18)
        x, y = 110 + 100 * math.cos(a), 60 + 40 * math.sin(a)
        s.poly([(x - 7, y + 2), (x, y - 18), (x + 7, y + 2)], fill=base("gold"), stroke=line("orange"), sw=2)
    return s


def aura_speed():
    """Wind streaks on both sides of the legs."""
    s = Svg(240, 70)
    for side in (-1, 1):
        for k, (y, l) in enumerate(((16, 56), (36, 72), (56, 48))):
            x0 = 120 + side * (44 + 6 * k)
            x1 = x0 + side * l
            s.path("M%d %d H%d" % (x0, y, x1), stroke=line("grass"), sw=9)
            s.path("M%d %d H%d" % (x0, y, x1), stroke=hi("cream"), sw=5)
    return s


def aura_storage():
    """Bubbles of no limit rising at the farmer's sides."""
    s = Svg(200, 120)
    for x, y, r in ((22, 86, 12), (40, 50, 9), (28, 20, 7), (178, 80, 12), (160, 44, 9), (172, 16, 7)):
        s.circle(x, y, r, fill=hi("blue"), stroke=line("blue"), sw=2.5, opacity=0.9)
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill=hi("cream"))
    return s


def aura_coin():
    """A crown of coins over the head."""
    s = Svg(150, 60)
    for x, y in ((28, 36), (75, 24), (122, 36)):
        coin_draw(s, x, y, 17)
    return s


def aura_skin():
    """Stars twinkling round the borrowed skin's head."""
    s = Svg(200, 90)
    for x, y, r in ((20, 60, 13), (38, 20, 9), (180, 58, 13), (160, 18, 9)):
        s.poly(star_pts(x, y, r, r * 0.42, 4), fill=hi("gold"), stroke=line("gold"), sw=2)
    for x, y in ((12, 30), (190, 34)):
        s.circle(x, y, 4, fill=base("pink"), stroke=line("pink"), sw=1.5)
    return s


ALL = {
    "boosts/badge_storage": badge_storage, "boosts/badge_blade": badge_blade, "boosts/badge_speed": badge_speed,
    "boosts/badge_coin": badge_coin, "boosts/badge_skin": badge_skin,
    "boosts/skin_7": _skin_icon(7, "steel"), "boosts/skin_9": _skin_icon(9, "purple"),
    "boosts/aura_blade": aura_blade, "boosts/aura_speed": aura_speed, "boosts/aura_storage": aura_storage,
    "boosts/aura_coin": aura_coin, "boosts/aura_skin": aura_skin,
}

