"""Pick-ups and icons drawn as things in the world: coin, gem, wood, booster boxes (the pet icons
are drawn with the shop's art)."""
from .palette import hi, base, shade, line
from .svg import Svg, star_pts
from .trees import log_piece


def coin_draw(s, cx, cy, r):
    s.circle(cx, cy + r * 0.12, r, fill=shade("gold"), stroke=line("gold"), sw=r * 0.14)
    s.circle(cx, cy, r, fill=base("gold"), stroke=line("gold"), sw=r * 0.14)
    s.circle(cx, cy, r * 0.68, stroke=shade("gold"), sw=r * 0.1)
    s.poly(star_pts(cx, cy, r * 0.45, r * 0.2), fill=hi("gold"), stroke=shade("gold"), sw=r * 0.06)
    s.path("M%s %s A%s %s 0 0 1 %s %s" % (cx - r * 0.6, cy - r * 0.3, r * 0.7, r * 0.7, cx - r * 0.2, cy - r * 0.7),
           stroke=hi("gold"), sw=r * 0.12)


def gem_draw(s, cx, cy, r, fam="cyan"):
    top, mid, bot = cy - r * 0.7, cy - r * 0.25, cy + r
    s.poly([(cx - r, mid), (cx - r * 0.5, top), (cx + r * 0.5, top), (cx + r, mid), (cx, bot)],
           fill=base(fam), stroke=line(fam), sw=r * 0.12)
    s.poly([(cx - r, mid), (cx + r, mid), (cx, bot)], fill=shade(fam))
    s.poly([(cx - r * 0.4, mid), (cx, top), (cx + r * 0.4, mid), (cx, bot)], fill=hi(fam))
    s.path("M%s %s H%s" % (cx - r, mid, cx + r), stroke=line(fam), sw=r * 0.08)
    s.poly(star_pts(cx - r * 0.45, top + r * 0.25, r * 0.22, r * 0.07, 4), fill=hi("cream"))


def coin():
    s = Svg(48, 48)
    coin_draw(s, 24, 22, 19)
    return s


def gem():
    s = Svg(48, 48)
    gem_draw(s, 24, 22, 20)
    return s


def wood_log():
    s = Svg(64, 48)
    s.shadow(32, 42, 22, 4)
    s.group("translate(32 26) scale(1.35)")
    log_piece(s)
    s.end()
    return s


def _box(s, fam):
    s.shadow(40, 74, 30, 5)
    s.rect(10, 22, 60, 50, rx=8, fill=base(fam), stroke=line(fam), sw=4)
    s.rect(10, 22, 60, 14, rx=6, fill=hi(fam), stroke=line(fam), sw=4)
    s.rect(34, 22, 12, 50, fill=base("gold"), stroke=line("gold"), sw=3)
    s.path("M40 22 Q26 6 22 14 Q22 22 40 22 Q54 6 58 14 Q58 22 40 22 Z", fill=base("gold"), stroke=line("gold"), sw=3)
    s.circle(24, 58, 12, fill=hi("cream"), stroke=line(fam), sw=3)


def booster_storage():
    s = Svg(80, 80)
    _box(s, "blue")
    s.path("M19 54 Q16 50 20 48 H28 Q32 50 29 54 Q32 62 24 66 Q16 62 19 54 Z", fill=base("sand"), stroke=line("sand"), sw=2)
    return s


def booster_blade():
    s = Svg(80, 80)
    _box(s, "red")
    s.path("M20 66 L22 56 Q26 48 32 50 Q26 52 26 58 Z", fill=base("steel"), stroke=line("steel"), sw=2)
    s.path("M18 66 L22 62", stroke=line("wood"), sw=4)
    return s


def booster_speed():
    s = Svg(80, 80)
    _box(s, "grass")
    s.poly([(26, 48), (18, 60), (24, 60), (20, 70), (32, 55), (25, 55), (30, 48)], fill=base("gold"),
           stroke=line("gold"), sw=2)
    return s


def booster_coin():
    s = Svg(80, 80)
    _box(s, "purple")
    coin_draw(s, 24, 58, 8)
    return s


def booster_skin():
    s = Svg(80, 80)
    _box(s, "pink")
    s.path("M16 54 L20 50 H28 L32 54 L29 57 L28 56 V66 H20 V56 L19 57 Z", fill=base("red"), stroke=line("red"), sw=2)
    return s


ALL = {
    "items/coin": coin, "items/gem": gem, "items/wood_log": wood_log,
    "items/booster_storage": booster_storage, "items/booster_blade_power": booster_blade,
    "items/booster_speed": booster_speed, "items/booster_coin": booster_coin, "items/booster_skin": booster_skin,
}
