"""The upgrade hut, the helpers' hiring and the factory: the 15 evolution boxes (one per
blade level, in that level's colours, more bands and stars the higher it goes), the burst
shown on the farmer after an upgrade, the lines' and tabs' icons, the two helpers'
portraits, the factory's products and its upgrade icons, and the highlight of the chosen
product slot. Icons are 100 x 100 with the subject centred."""
import math

from .palette import hi, base, shade, line
from .svg import Svg, star_pts, reg_pts, arc_d
from .items import coin_draw, gem_draw
from .buildings import gear, up_arrow
from .blades import LEVELS


# evolution boxes -------------------------------------------------------------------------

def _box(level):
    fam, trim, _, guard, extras = LEVELS[level]
    band = guard or "gold"

    def make():
        s = Svg(120, 120)
        s.shadow(60, 110, 46, 7)
        if "glow" in extras:
            g = s.radial([(0, hi(fam), 0.6), (0.7, base(fam), 0.2), (1, base(fam), 0)])
            s.circle(60, 62, 58, fill=g)
        # body and lid
        s.rect(14, 46, 92, 60, rx=10, fill=base(fam), stroke=line(fam), sw=4)
        s.rect(14, 80, 92, 26, rx=10, fill=shade(fam))
        s.rect(14, 46, 92, 60, rx=10, stroke=line(fam), sw=4)
        s.path("M10 48 Q10 22 60 20 Q110 22 110 48 Z", fill=hi(fam), stroke=line(fam), sw=4)
        s.path("M22 40 Q30 28 52 26", stroke=hi("cream"), sw=4, opacity=0.7)
        # bands: one more every few levels
        bands = 1 + level // 5
        for i in range(bands):
            x = 60 + (i - (bands - 1) / 2) * 26
            s.rect(x - 6, 21, 12, 85, fill=base(band), stroke=line(band), sw=3)
        # the clasp
        s.rect(48, 52, 24, 22, rx=5, fill=base("gold"), stroke=line("gold"), sw=3)
        if "gem" in extras:
            gem_draw(s, 60, 60, 7, "cyan" if fam != "cyan" else "red")
        else:
            s.circle(60, 63, 4, fill=line("gold"))
        # stars across the lid: the tier, 1 to 3
        stars = 1 + level // 5
        for i in range(stars):
            x = 60 + (i - (stars - 1) / 2) * 22
            s.poly(star_pts(x, 10, 8, 3.4), fill=base("gold"), stroke=line("gold"), sw=2)
        if "wings" in extras:
            for m in (1, -1):
                s.path("M%d 58 Q%d 40 %d 34 Q%d 56 %d 70 Z" % (60 + 46 * m, 60 + 58 * m, 60 + 60 * m, 60 + 54 * m,
                                                                60 + 46 * m), fill=hi("cream"), stroke=line("gold"),
                       sw=2.5)
        return s
    return make


def burst():
    s = Svg(160, 160)
    g = s.radial([(0, hi("gold"), 0.95), (0.45, base("gold"), 0.55), (1, base("gold"), 0)])
    s.circle(80, 80, 78, fill=g)
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = 30, 74 if i % 2 == 0 else 58
        w = 0.12
        pts = [(80 + r0 * math.cos(a - w), 80 + r0 * math.sin(a - w)), (80 + r1 * math.cos(a), 80 + r1 * math.sin(a)),
               (80 + r0 * math.cos(a + w), 80 + r0 * math.sin(a + w))]
        s.poly(pts, fill=hi("gold"), stroke=base("gold"), sw=2)
    s.poly(star_pts(80, 80, 30, 13), fill=hi("cream"), stroke=base("gold"), sw=3)
    for x, y, r in ((40, 44, 7), (120, 52, 6), (112, 118, 8), (46, 114, 5)):
        s.poly(star_pts(x, y, r, r * 0.35, 4), fill=hi("cream"))
    return s


# line and tab icons ----------------------------------------------------------------------

def _mini_blade(s, cx, cy, k, a, fam="steel"):
    s.group("translate(%s %s) rotate(%s) scale(%s)" % (cx, cy, a, k))
    s.path("M-5 0 C-12 -16 -8 -34 14 -40 C0 -30 -2 -16 5 0 Z", fill=base(fam), stroke=line(fam), sw=3)
    s.path("M-3 -4 C-8 -16 -4 -28 8 -34", stroke=hi(fam), sw=2.5)
    s.rect(-6, -2, 12, 10, rx=3, fill=base("wood"), stroke=line("wood"), sw=2.5)
    s.end()


def _icon_back(s, fam):
    s.circle(50, 52, 44, fill=hi(fam), stroke=line(fam), sw=3, opacity=0.5)


def icon_spin():
    s = Svg(100, 100)
    _icon_back(s, "blue")
    for a in (0, 180):
        _mini_blade(s, 50, 52, 0.9, a)
    s.circle(50, 52, 8, fill=base("steel"), stroke=line("steel"), sw=3)
    # the turning arrows
    for a0 in (-60, 120):
        s.path(arc_d(50, 52, 38, a0, a0 + 70), stroke=base("grass"), sw=7)
        a = math.radians(a0 + 76)
        x, y = 50 + 38 * math.cos(a), 52 + 38 * math.sin(a)
        t = a + math.pi / 2
        s.poly([(x + 9 * math.cos(t), y + 9 * math.sin(t)), (x + 9 * math.cos(a), y + 9 * math.sin(a)),
                (x - 9 * math.cos(a), y - 9 * math.sin(a))], fill=base("grass"), stroke=line("grass"), sw=2)
    return s


def icon_blade_count():
    s = Svg(100, 100)
    _icon_back(s, "purple")
    for a in (0, 120, 240):
        _mini_blade(s, 50, 54, 0.95, a)
    s.circle(50, 54, 8, fill=base("steel"), stroke=line("steel"), sw=3)
    s.circle(80, 22, 13, fill=base("grass"), stroke=line("grass"), sw=3)
    s.path("M80 15 V29 M73 22 H87", stroke=hi("cream"), sw=4)
    return s


def icon_blade_size():
    s = Svg(100, 100)
    _icon_back(s, "orange")
    _mini_blade(s, 46, 82, 1.55, 12)
    for (x, y, a) in ((84, 20, -45), (86, 62, 20)):
        s.group("translate(%s %s) rotate(%s)" % (x, y, a))
        s.poly([(0, -12), (10, 2), (3, 2), (3, 12), (-3, 12), (-3, 2), (-10, 2)], fill=base("grass"),
               stroke=line("grass"), sw=2)
        s.end()
    return s


def icon_walk_speed():
    s = Svg(100, 100)
    _icon_back(s, "grass")
    for i, y in enumerate((38, 52, 66)):
        s.path("M%d %d H%d" % (8 + i * 4, y, 30 + i * 2), stroke=base("blue"), sw=5)
    # a boot
    s.path("M40 24 H62 V56 Q62 60 66 62 L84 68 Q92 72 90 80 H40 Z", fill=base("wood"), stroke=line("wood"), sw=4)
    s.path("M40 74 H90", stroke=line("wood"), sw=4)
    s.rect(38, 20, 28, 10, rx=4, fill=shade("wood"), stroke=line("wood"), sw=3)
    s.path("M48 40 H60 M48 48 H60", stroke=hi("sand"), sw=3)
    return s


def _sack(s, cx, cy, k, fam="sand"):
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        cx - 10 * k, cy - 20 * k, cx - 30 * k, cy, cx - 22 * k, cy + 22 * k, cx, cy + 30 * k, cx + 22 * k, cy + 22 * k,
        cx + 30 * k, cy, cx + 10 * k, cy - 20 * k), fill=base(fam), stroke=line(fam), sw=4)
    s.path("M%s %s Q%s %s %s %s" % (cx - 18 * k, cy + 6 * k, cx - 16 * k, cy + 18 * k, cx - 6 * k, cy + 24 * k),
           stroke=hi(fam), sw=3)
    s.path("M%s %s L%s %s L%s %s Z" % (cx - 12 * k, cy - 20 * k, cx, cy - 30 * k, cx + 12 * k, cy - 20 * k),
           fill=shade(fam), stroke=line(fam), sw=3)
    s.rect(cx - 13 * k, cy - 23 * k, 26 * k, 7 * k, rx=3, fill=base("red"), stroke=line("red"), sw=2.5)


def icon_capacity():
    s = Svg(100, 100)
    _icon_back(s, "sand")
    _sack(s, 46, 56, 1.2)
    up_arrow(s, 80, 30, 1.0)
    return s


def _hat(s, cx, cy, k):
    s.ellipse(cx, cy + 6 * k, 34 * k, 9 * k, fill=base("sand"), stroke=line("sand"), sw=3)
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (cx - 20 * k, cy + 4 * k, cx - 20 * k, cy - 20 * k, cx, cy - 20 * k,
                                                   cx + 20 * k, cy - 20 * k, cx + 20 * k, cy + 4 * k),
           fill=hi("sand"), stroke=line("sand"), sw=3)
    s.path("M%s %s H%s" % (cx - 20 * k, cy - 2 * k, cx + 20 * k), stroke=base("red"), sw=5 * k)


def _face(s, cx, cy, k, skin="skin"):
    s.circle(cx, cy, 24 * k, fill=base(skin), stroke=line(skin), sw=3)
    s.circle(cx - 8 * k, cy - 2 * k, 3 * k, fill=base("night"))
    s.circle(cx + 8 * k, cy - 2 * k, 3 * k, fill=base("night"))
    s.path("M%s %s Q%s %s %s %s" % (cx - 8 * k, cy + 9 * k, cx, cy + 15 * k, cx + 8 * k, cy + 9 * k),
           stroke=line(skin), sw=3)
    s.circle(cx - 15 * k, cy + 6 * k, 4 * k, fill=base("pink"), opacity=0.7)
    s.circle(cx + 15 * k, cy + 6 * k, 4 * k, fill=base("pink"), opacity=0.7)


def icon_farmer_sell():
    s = Svg(100, 100)
    _icon_back(s, "gold")
    _face(s, 42, 54, 1.0)
    _hat(s, 42, 30, 1.0)
    coin_draw(s, 76, 72, 15)
    return s


def _board(s, cx, cy, k):
    s.rect(cx - 16 * k, cy - 20 * k, 32 * k, 40 * k, rx=4, fill=base("wood"), stroke=line("wood"), sw=3)
    s.rect(cx - 12 * k, cy - 14 * k, 24 * k, 30 * k, rx=2, fill=hi("cream"), stroke=line("cream"), sw=2)
    for i in range(3):
        y = cy - 8 * k + i * 9 * k
        s.path("M%s %s l3 3 l5 -6" % (cx - 9 * k, y), stroke=base("grass"), sw=2.5)
        s.path("M%s %s H%s" % (cx - 1 * k, y, cx + 8 * k), stroke=shade("cream"), sw=2.5)
    s.rect(cx - 7 * k, cy - 23 * k, 14 * k, 7 * k, rx=2, fill=base("steel"), stroke=line("steel"), sw=2)


def icon_farmer_quest():
    s = Svg(100, 100)
    _icon_back(s, "blue")
    _face(s, 42, 54, 1.0, "umber")
    _hat(s, 42, 30, 1.0)
    _board(s, 76, 70, 0.9)
    return s


def _portrait(face_skin, extra):
    def make():
        s = Svg(230, 230)
        s.shadow(115, 214, 70, 9)
        # shoulders in overalls
        s.path("M40 214 Q44 150 115 146 Q186 150 190 214 Z", fill=base("blue"), stroke=line("blue"), sw=5)
        s.path("M78 152 V214 M152 152 V214", stroke=shade("blue"), sw=8)
        s.rect(96, 170, 38, 30, rx=6, fill=shade("blue"), stroke=line("blue"), sw=3)
        s.path("M70 150 Q115 174 160 150", fill=base("red"), stroke=line("red"), sw=4)
        _face(s, 115, 104, 2.1, face_skin)
        _hat(s, 115, 52, 2.0)
        extra(s)
        return s
    return make


def _sell_extra(s):
    _sack(s, 186, 168, 1.25, "sand")
    coin_draw(s, 186, 176, 14)
    coin_draw(s, 40, 172, 16)


def _quest_extra(s):
    _board(s, 186, 164, 1.7)


# factory -----------------------------------------------------------------------------------

def _jar(s, fam, label_fam):
    s.rect(30, 34, 60, 66, rx=14, fill=base(fam), stroke=line(fam), sw=4)
    s.rect(38, 44, 10, 40, rx=5, fill=hi(fam), opacity=0.8)
    s.rect(34, 58, 52, 26, rx=5, fill=hi("cream"), stroke=line("cream"), sw=2.5)
    s.circle(60, 71, 7, fill=base(label_fam), stroke=line(label_fam), sw=2)


def jam():
    s = Svg(120, 120)
    s.shadow(60, 108, 36, 6)
    _jar(s, "red", "pink")
    s.rect(26, 24, 68, 14, rx=5, fill=base("red"), stroke=line("red"), sw=3)
    s.path("M26 24 L36 16 H84 L94 24", fill=hi("cream"), stroke=line("cream"), sw=3)
    s.path("M36 16 L40 24 M50 16 L52 24 M70 16 L68 24 M84 16 L80 24", stroke=base("red"), sw=3)
    return s


def juice():
    s = Svg(120, 120)
    s.shadow(60, 108, 30, 6)
    s.path("M44 14 H76 V30 Q92 40 92 58 V96 Q92 104 84 104 H36 Q28 104 28 96 V58 Q28 40 44 30 Z",
           fill=base("orange"), stroke=line("orange"), sw=4)
    s.rect(36, 48, 10, 46, rx=5, fill=hi("orange"), opacity=0.8)
    s.rect(42, 8, 36, 10, rx=3, fill=base("grass"), stroke=line("grass"), sw=3)
    s.circle(62, 72, 16, fill=hi("gold"), stroke=line("orange"), sw=3)
    for a in range(0, 360, 60):
        r = math.radians(a)
        s.line(62, 72, 62 + 13 * math.cos(r), 72 + 13 * math.sin(r), shade("orange"), sw=2)
    return s


def bread():
    s = Svg(120, 120)
    s.shadow(60, 100, 46, 7)
    s.path("M14 84 Q10 40 60 36 Q110 40 106 84 Q106 96 94 96 H26 Q14 96 14 84 Z",
           fill=base("orange"), stroke=line("wood"), sw=4)
    s.path("M14 84 Q60 92 106 84 Q106 96 94 96 H26 Q14 96 14 84 Z", fill=shade("orange"))
    for x in (38, 60, 82):
        s.path("M%d 50 Q%d 60 %d 70" % (x - 6, x, x + 4), stroke=hi("sand"), sw=5)
    s.path("M26 56 Q36 42 56 42", stroke=hi("gold"), sw=4)
    return s


def cheese():
    s = Svg(120, 120)
    s.shadow(60, 102, 46, 6)
    s.poly([(14, 96), (14, 62), (96, 30), (106, 62), (106, 96)], fill=base("gold"), stroke=line("gold"), sw=4)
    s.poly([(14, 62), (96, 30), (106, 62)], fill=hi("gold"), stroke=line("gold"), sw=4)
    for x, y, r in ((34, 78, 7), (62, 86, 5), (84, 74, 8), (60, 52, 4), (78, 46, 3)):
        s.circle(x, y, r, fill=shade("gold"), stroke=line("gold"), sw=2)
    return s


def cake():
    s = Svg(120, 120)
    s.shadow(60, 108, 46, 6)
    s.rect(16, 62, 88, 40, rx=8, fill=base("pink"), stroke=line("pink"), sw=4)
    s.rect(16, 62, 88, 12, rx=6, fill=hi("cream"), stroke=line("pink"), sw=3)
    s.rect(28, 34, 64, 32, rx=7, fill=base("pink"), stroke=line("pink"), sw=4)
    s.path("M28 44 Q36 52 44 44 Q52 52 60 44 Q68 52 76 44 Q84 52 92 44 V38 H28 Z", fill=hi("cream"),
           stroke=line("pink"), sw=2.5)
    s.rect(56, 14, 8, 20, rx=3, fill=base("blue"), stroke=line("blue"), sw=2.5)
    s.path("M60 4 Q66 10 60 14 Q54 10 60 4 Z", fill=base("orange"), stroke=line("orange"), sw=2)
    for x in (34, 60, 86):
        s.circle(x, 84, 5, fill=base("red"), stroke=line("red"), sw=2)
    return s


def honey():
    s = Svg(120, 120)
    s.shadow(60, 108, 40, 6)
    s.path("M30 40 Q18 70 30 96 Q38 106 60 106 Q82 106 90 96 Q102 70 90 40 Z", fill=base("gold"),
           stroke=line("orange"), sw=4)
    s.path("M36 50 Q28 70 36 90", stroke=hi("gold"), sw=6)
    s.rect(26, 28, 68, 16, rx=6, fill=base("wood"), stroke=line("wood"), sw=3)
    s.path("M40 44 Q40 58 46 58 Q52 58 50 44 M66 44 Q66 64 72 64 Q78 64 76 44", fill=shade("gold"),
           stroke=line("orange"), sw=2.5)
    s.poly(reg_pts(64, 80, 12, 6, rot=0), fill=shade("orange"), stroke=line("orange"), sw=2)
    # the dipper
    s.path("M80 30 L104 6", stroke=line("wood"), sw=9)
    s.path("M80 30 L104 6", stroke=base("wood"), sw=5)
    return s


PRODUCTS = {"jam": jam, "juice": juice, "bread": bread, "cheese": cheese, "cake": cake, "honey": honey}


def icon_factory():
    s = Svg(100, 100)
    _icon_back(s, "brick")
    s.rect(16, 46, 68, 40, fill=base("brick"), stroke=line("brick"), sw=4)
    s.poly([(16, 46), (32, 34), (32, 46), (48, 34), (48, 46), (64, 34), (64, 46)], fill=shade("brick"),
           stroke=line("brick"), sw=3)
    s.rect(68, 16, 12, 30, fill=base("steel"), stroke=line("steel"), sw=3)
    s.circle(76, 10, 6, fill=hi("steel"), opacity=0.8)
    s.circle(84, 6, 4, fill=hi("steel"), opacity=0.6)
    for x in (24, 42, 60):
        s.rect(x, 58, 12, 12, rx=2, fill=hi("gold"), stroke=line("brick"), sw=2.5)
    s.rect(40, 72, 20, 14, fill=base("wood"), stroke=line("wood"), sw=3)
    return s


def icon_factory_speed():
    s = Svg(100, 100)
    _icon_back(s, "steel")
    gear(s, 46, 56, 30)
    s.poly([(66, 10), (50, 44), (62, 44), (52, 76), (84, 34), (70, 34), (80, 10)], fill=base("gold"),
           stroke=line("gold"), sw=3)
    return s


def icon_quality():
    s = Svg(100, 100)
    _icon_back(s, "purple")
    s.poly([(36, 60), (24, 94), (38, 86), (46, 98), (52, 66)], fill=base("red"), stroke=line("red"), sw=3)
    s.poly([(64, 60), (76, 94), (62, 86), (54, 98), (48, 66)], fill=base("blue"), stroke=line("blue"), sw=3)
    s.circle(50, 44, 28, fill=base("gold"), stroke=line("gold"), sw=4)
    s.circle(50, 44, 20, stroke=shade("gold"), sw=3)
    s.poly(star_pts(50, 44, 15, 6.5), fill=hi("gold"), stroke=shade("gold"), sw=2)
    return s


def icon_warehouse():
    s = Svg(100, 100)
    _icon_back(s, "wood")
    for x, y in ((18, 58), (52, 58), (35, 26)):
        s.rect(x, y, 32, 30, rx=3, fill=base("wood"), stroke=line("wood"), sw=3.5)
        s.path("M%d %d L%d %d M%d %d L%d %d" % (x, y, x + 32, y + 30, x + 32, y, x, y + 30), stroke=shade("wood"),
               sw=3)
        s.rect(x, y, 32, 30, rx=3, stroke=line("wood"), sw=3.5)
    up_arrow(s, 84, 28, 0.9)
    return s


def product_card():
    """A product's card in the factory: a warm window the product stands in, on a plate, over the
    shelf its income is written on."""
    s = Svg(286, 176)
    s.rect(3, 11, 280, 162, rx=26, fill=line("wood"))
    s.rect(3, 3, 280, 162, rx=26, fill=base("cream"), stroke=line("wood"), sw=5)
    s.rect(14, 14, 258, 84, rx=18, fill=hi("sand"))
    g = s.radial([(0, hi("cream"), 0.9), (1, hi("sand"), 0)])
    s.circle(143, 58, 46, fill=g)
    s.ellipse(143, 90, 52, 8, fill=shade("sand"), opacity=0.8)
    s.rect(14, 104, 258, 50, rx=16, fill=base("sand"))
    s.rect(26, 108, 234, 8, rx=4, fill=hi("sand"), opacity=0.8)
    return s


def slot_selected():
    s = Svg(300, 190)
    s.rect(4, 4, 292, 182, rx=26, fill=hi("gold"), stroke=base("gold"), sw=8, opacity=0.55)
    s.rect(4, 4, 292, 182, rx=26, stroke=line("gold"), sw=3)
    for x, y in ((22, 22), (278, 22), (22, 168), (278, 168)):
        s.poly(star_pts(x, y, 12, 5), fill=hi("cream"), stroke=line("gold"), sw=2)
    return s


ALL = {"upgrade/box_%02d" % i: _box(i) for i in range(15)}
ALL.update({
    "upgrade/burst": burst,
    "upgrade/icon_spin": icon_spin, "upgrade/icon_blade_count": icon_blade_count,
    "upgrade/icon_blade_size": icon_blade_size, "upgrade/icon_walk_speed": icon_walk_speed,
    "upgrade/icon_capacity": icon_capacity, "upgrade/icon_farmer_sell": icon_farmer_sell,
    "upgrade/icon_farmer_quest": icon_farmer_quest,
    "delivery/farmer_sell": _portrait("skin", _sell_extra), "delivery/farmer_quest": _portrait("umber", _quest_extra),
    "factory/icon_factory": icon_factory, "factory/icon_speed": icon_factory_speed,
    "factory/icon_quality": icon_quality, "factory/icon_capacity": icon_warehouse,
    "factory/slot_selected": slot_selected, "factory/product_card": product_card,
})
ALL.update({"factory/" + name: fn for name, fn in PRODUCTS.items()})
