"""The last two bosses on the person rig (the crow lord and the stone golem, with heads of their
own) and the effects of a boss fight: the smoke it rises from, the splash of its escape jump and
the celebration of a kill."""
import math

from .palette import hi, base, shade, line
from .people import look, part, RIG, PARTS
from .svg import Svg, star_pts

SCALE = {"crow_lord": 2.5, "stone_golem": 2.8}

LOOKS = {
    "crow_lord": look(skin="night", hat="tricorn", hat_fam="night", hat_band="purple", shirt="purple", robe=True,
                      trousers="night", boots="gold", gloves="night", hair_style="none", belt="gold"),
    "stone_golem": look(skin="steel", hat="none", shirt="steel", pattern="plain", sleeve="none", sleeve_fam="steel",
                        trousers="steel", boots="steel", gloves="steel", belt="leaf", hair_style="none", torn=True),
}


def _head(k, draw):
    w, h = RIG["head"]["size"]
    s = Svg(w * k, h * k)
    s.group("scale(%.3f)" % k)
    draw(s)
    s.end()
    return s


def _crow(s):
    """A round black bird head with a ruff, a big yellow beak to the right and one red eye."""
    s.rect(28, 50, 14, 12, fill=shade("night"), stroke=line("night"), sw=3)
    for i, a in enumerate(range(200, 350, 30)):
        r = math.radians(a)
        x, y = 32 + 26 * math.cos(r), 36 + 26 * math.sin(r)
        s.poly([(32 + 18 * math.cos(r - 0.3), 36 + 18 * math.sin(r - 0.3)), (x, y),
                (32 + 18 * math.cos(r + 0.3), 36 + 18 * math.sin(r + 0.3))],
               fill=shade("night") if i % 2 else base("night"), stroke=line("night"), sw=2.5)
    s.circle(32, 36, 22, fill=base("night"), stroke=line("night"), sw=3.5)
    s.ellipse(26, 26, 9, 5, fill=hi("night"))
    s.poly([(48, 30), (67, 38), (48, 46)], fill=base("gold"), stroke=line("gold"), sw=3)
    s.path("M49 38 H64", stroke=shade("gold"), sw=2)
    s.circle(42, 30, 5.5, fill=base("red"), stroke=line("red"), sw=2)
    s.circle(43, 29, 2, fill=hi("gold"))
    s.path("M34 22 L48 26", stroke=line("night"), sw=3.5)


def _golem(s):
    """A blocky head of grey stone, cracked, moss on its crown and two glowing eyes."""
    s.rect(26, 48, 18, 14, fill=shade("steel"), stroke=line("steel"), sw=3)
    s.poly([(10, 20), (20, 8), (50, 6), (60, 18), (62, 44), (52, 56), (18, 56), (8, 42)],
           fill=base("steel"), stroke=line("steel"), sw=3.5)
    s.poly([(14, 22), (22, 12), (34, 11), (24, 24)], fill=hi("steel"))
    s.poly([(44, 50), (58, 42), (58, 24), (52, 48)], fill=shade("steel"))
    s.path("M40 8 L36 18 L42 24 M12 36 L20 40", stroke=line("steel"), sw=2.5)
    s.path("M16 12 Q22 2 34 6 Q44 0 54 10 Q46 10 40 14 Q30 8 24 14 Z", fill=base("leaf"), stroke=line("leaf"),
           sw=2.5)
    for x in (30, 48):
        s.rect(x - 6, 28, 12, 7, rx=2, fill=base("night"), stroke=line("night"), sw=2)
        s.rect(x - 4, 29.5, 8, 4, rx=2, fill=base("cyan"))
    s.path("M26 46 L32 42 L38 46 L44 42 L50 46", stroke=line("steel"), sw=3)


def _builder(name, boss):
    k = SCALE[boss]
    if name == "head":
        return lambda: _head(k, _crow if boss == "crow_lord" else _golem)
    return lambda: part(name, LOOKS[boss], k)


def smoke():
    """A cloud of grey-white puffs the boss rises from; it swells and fades in the game."""
    s = Svg(300, 300)
    puffs = [(150, 190, 80), (90, 200, 56), (210, 200, 58), (120, 140, 60), (185, 135, 62), (150, 95, 48),
             (70, 160, 36), (235, 160, 38)]
    for x, y, r in puffs:
        s.circle(x, y + 6, r, fill=shade("steel"), opacity=0.7)
    for x, y, r in puffs:
        s.circle(x, y, r, fill=base("steel"), stroke=shade("steel"), sw=4)
    for x, y, r in puffs:
        s.circle(x - r * 0.3, y - r * 0.3, r * 0.45, fill=hi("steel"))
    for x, y in ((60, 90), (245, 95), (40, 230), (262, 240)):
        s.circle(x, y, 12, fill=base("steel"), stroke=shade("steel"), sw=3)
    return s


def water_splash():
    """The splash of the boss landing in the water: a crown of water and flying drops."""
    s = Svg(300, 300)
    s.ellipse(150, 240, 120, 34, fill=shade("blue"), stroke=line("blue"), sw=4)
    s.ellipse(150, 236, 90, 22, fill=base("blue"))
    s.path("M50 236 Q60 150 84 120 Q92 170 104 200 Q112 110 132 70 Q142 160 150 196 Q160 110 172 66 Q188 160 "
           "196 200 Q210 130 218 118 Q238 160 250 236 Z", fill=base("blue"), stroke=line("blue"), sw=4)
    s.path("M90 200 Q100 160 110 140 M150 190 Q150 140 160 100 M200 196 Q206 160 214 140", stroke=hi("blue"),
           sw=6)
    for x, y, r in ((60, 80, 12), (112, 38, 10), (190, 30, 11), (246, 70, 13), (30, 150, 9), (272, 150, 9),
                    (150, 20, 8)):
        s.ellipse(x, y, r * 0.8, r, fill=base("blue"), stroke=line("blue"), sw=3)
        s.circle(x - r * 0.25, y - r * 0.3, r * 0.3, fill=hi("cyan"))
    return s


def kill_celebration():
    """A burst of gold stars and confetti over the fallen boss."""
    s = Svg(360, 360)
    s.poly(star_pts(180, 180, 120, 52, 12, -90), fill=hi("gold"), opacity=0.8)
    s.poly(star_pts(180, 180, 84, 40, 8, -67.5), fill=base("gold"), stroke=line("gold"), sw=4)
    s.poly(star_pts(180, 180, 46, 22, 5, -90), fill=hi("cream"), stroke=shade("gold"), sw=3)
    fams = ["red", "blue", "grass", "purple", "orange", "cyan", "pink", "gold"]
    for i in range(20):
        a = math.radians(i * 18 + 7)
        r = 120 + (i % 3) * 22
        x, y = 180 + r * math.cos(a), 180 + r * math.sin(a)
        fam = fams[i % len(fams)]
        turn = (i * 47) % 180
        s.group("translate(%.1f %.1f) rotate(%d)" % (x, y, turn))
        s.rect(-9, -5, 18, 10, rx=2, fill=base(fam), stroke=line(fam), sw=2)
        s.end()
    for x, y in ((60, 70), (300, 80), (50, 290), (310, 300)):
        s.poly(star_pts(x, y, 16, 6, 5, -90), fill=base("gold"), stroke=line("gold"), sw=2.5)
    return s


ALL = {}
for _b in SCALE:
    for _p in PARTS:
        if _p == "hat" and LOOKS[_b]["hat"] == "none":
            continue
        ALL["bosses/%s/%s" % (_b, _p)] = _builder(_p, _b)
ALL["effects/boss_smoke"] = smoke
ALL["effects/water_splash"] = water_splash
ALL["effects/kill_celebration"] = kill_celebration
