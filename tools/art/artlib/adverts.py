"""The house adverts the desktop shows in place of other people's: cards and banner strips made of
the game's own art (crops, blades, buildings, pets), the frame pieces around them (countdown ring,
"Ad" mark), and the large icon of the daily reminder notification. The titles are not drawn here:
the game writes them in the player's language over the cream band the cards leave free."""
import math
import re

from .palette import hi, base, shade, line
from .svg import Svg
from . import crops, blades, buildings, items, trees

_embeds = [0]


def embed(s, piece, x, y, scale=1.0, rot=0):
    """Draws another file's drawing into s with its top-left at (x, y), scaled and turned about its
    centre. Gradient ids are renamed so pieces never share one."""
    _embeds[0] += 1
    tag = "e%d" % _embeds[0]
    rename = lambda text: re.sub(r'(id="|url\(#)(g\d+)', lambda m: m.group(1) + tag + m.group(2), text)
    s.defs.extend(rename(d) for d in piece.defs)
    cx, cy = piece.w / 2, piece.h / 2
    s.group("translate(%s %s) scale(%s) rotate(%s %s %s)" % (x, y, scale, rot, cx, cy))
    for b in piece.body:
        s.add(rename(b))
    s.end()


def place(s, piece, cx, bottom, width, rot=0):
    """Places a piece by the middle of its bottom edge, at a given drawn width."""
    k = width / piece.w
    embed(s, piece, cx - piece.w * k / 2, bottom - piece.h * k, k, rot)


CARD_W, CARD_H, BAND = 900, 1200, 300


def _card(sky_fam, ground_fam, draw):
    def make():
        s = Svg(CARD_W, CARD_H)
        s.rect(0, 12, CARD_W, CARD_H - 12, rx=56, fill=line("wood"))
        s.rect(0, 0, CARD_W, CARD_H - 12, rx=56, fill=base("cream"), stroke=line("wood"), sw=8)
        top = CARD_H - BAND - 12
        sky = s.linear([(0, hi(sky_fam)), (1, base(sky_fam))])
        s.rect(28, 28, CARD_W - 56, top - 28, rx=36, fill=sky)
        # A sunburst behind the scene, the way a poster pulls the eye to its middle.
        cx, cy, r = CARD_W / 2, top * 0.42, 300
        for i in range(12):
            a0, a1 = math.radians(i * 30), math.radians(i * 30 + 13)
            s.poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))],
                   fill=hi("cream"), opacity=0.2)
        w, g = CARD_W, top * 0.7
        s.path("M28 %s Q%s %s %s %s V%s Q%s %s %s %s H64 Q28 %s 28 %s Z" % (
            g, w / 2, g - top * 0.12, w - 28, g, top - 64, w - 28, top, w - 64, top, top, top - 64),
            fill=base(ground_fam))
        draw(s, top)
        s.rect(28, 28, CARD_W - 56, top - 28, rx=36, stroke=line("wood"), sw=6)
        # The band the title goes on.
        s.rect(60, top + 34, CARD_W - 120, BAND - 90, rx=40, fill=hi("cream"), stroke=shade("cream"), sw=4)
        return s
    return make


def _blade_ring(s, cx, cy, r, n, width):
    for i in range(n):
        ang = i * 360.0 / n
        bx = cx + r * math.cos(math.radians(ang - 90))
        by = cy + r * math.sin(math.radians(ang - 90))
        piece = blades.ALL["blades/blade_06"]()
        k = width / piece.w
        embed(s, piece, bx - piece.w * k / 2, by - piece.h * k / 2, k, ang)


def harvest_scene(s, top):
    glow = blades.ALL["effects/max_power_glow"]()
    embed(s, glow, CARD_W / 2 - 260, top * 0.47 - 260, 520 / glow.w)
    for i, name in enumerate(("wheat", "corn", "pumpkin", "carrot", "tomato")):
        x = 130 + i * 160
        place(s, crops.ALL["crops/" + name](), x, top - 40 - (i % 2) * 30, 180)
    _blade_ring(s, CARD_W / 2, top * 0.47, 190, 6, 120)
    for i, name in enumerate(("produce/pumpkin", "produce/tomato", "produce/corn")):
        place(s, crops.ALL[name](), 150 + i * 300, top * 0.34 - (i % 2) * 150, 100, rot=-20 + i * 20)
    for i in range(4):
        place(s, items.coin(), 150 + i * 200, top * 0.18 + (i % 2) * 40, 70)


def factory_scene(s, top):
    place(s, buildings.ALL["buildings/factory"](), CARD_W / 2, top - 60, 620)
    for i in range(5):
        place(s, items.coin(), 120 + i * 165, top * 0.2 + (i % 2) * 60, 80)
    place(s, items.gem(), CARD_W - 150, top * 0.42, 110)
    place(s, items.gem(), 150, top * 0.46, 90)
    for i, name in enumerate(("produce/wheat", "produce/strawberry", "produce/sunflower")):
        place(s, crops.ALL[name](), 250 + i * 200, top - 20, 100)


def shop_scene(s, top):
    place(s, buildings.ALL["buildings/skin_shop"](), CARD_W / 2, top * 0.72, 520)
    for i, name in enumerate(("pet_dog", "pet_cat", "pet_bunny")):
        place(s, items.ALL["items/" + name](), 220 + i * 230, top - 40, 210)
    place(s, items.ALL["items/booster_skin"](), 150, top * 0.3, 150, rot=-12)
    place(s, items.gem(), CARD_W - 150, top * 0.3, 110)


def bridge_scene(s, top):
    water = s.linear([(0, hi("blue")), (1, base("blue"))])
    s.path("M28 %s C300 %s 600 %s %s %s V%s C600 %s 300 %s 28 %s Z" % (
        top * 0.66, top * 0.6, top * 0.74, CARD_W - 28, top * 0.66, top * 0.86, top * 0.94, top * 0.8, top * 0.88),
        fill=water, stroke=line("blue"), sw=5)
    place(s, buildings.ALL["buildings/bridge_open"](), CARD_W / 2, top * 0.97, 230)
    place(s, trees.ALL["trees/oak_tree"](), 160, top * 0.64, 230)
    place(s, trees.ALL["trees/birch_tree"](), 300, top * 0.58, 130)
    place(s, trees.ALL["trees/pine_tree"](), CARD_W - 170, top * 0.62, 220)
    for i, x in enumerate((170, 730)):
        place(s, items.ALL["items/wood_log"](), x, top - 30, 150, rot=-10 + i * 20)


BANNER_W, BANNER_H = 1080, 150


def _banner(fam, draw):
    def make():
        s = Svg(BANNER_W, BANNER_H)
        s.rect(0, 0, BANNER_W, BANNER_H, fill=line(fam))
        s.rect(0, 6, BANNER_W, BANNER_H - 6, fill=s.linear([(0, base(fam)), (1, shade(fam))]))
        s.rect(0, 6, BANNER_W, 10, fill=hi(fam), opacity=0.6)
        # The stage the icons stand on, on the left; the title takes the rest.
        s.rect(24, 22, 440, BANNER_H - 40, rx=40, fill=hi("cream"), opacity=0.25)
        draw(s)
        return s
    return make


def banner_harvest_icons(s):
    for i, name in enumerate(("wheat", "pumpkin", "corn")):
        place(s, crops.ALL["crops/" + name](), 90 + i * 120, BANNER_H - 20, 110)
    piece = blades.ALL["blades/blade_06"]()
    embed(s, piece, 400 - 30, 20, 60 / piece.w * 1.0, 30)


def banner_pet_icons(s):
    for i, name in enumerate(("pet_dog", "pet_cat", "pet_bunny")):
        place(s, items.ALL["items/" + name](), 100 + i * 130, BANNER_H - 16, 110)
    place(s, items.gem(), 420, BANNER_H - 30, 60)


def ring_back():
    s = Svg(128, 128)
    s.circle(64, 64, 62, fill=line("night"), opacity=0.7)
    s.circle(64, 64, 50, stroke=base("night"), sw=12)
    return s


def ring():
    s = Svg(128, 128)
    s.circle(64, 64, 50, stroke=base("gold"), sw=12)
    s.circle(64, 64, 50, stroke=hi("gold"), sw=4)
    return s


def badge():
    s = Svg(120, 64)
    s.rect(2, 6, 116, 56, rx=20, fill=line("gold"))
    s.rect(2, 2, 116, 56, rx=20, fill=base("gold"), stroke=line("gold"), sw=4)
    s.rect(12, 8, 96, 14, rx=7, fill=hi("gold"), opacity=0.7)
    return s


def notification_icon():
    """The reminder's large icon: a pumpkin in a ring of blades on a grass tile."""
    s = Svg(256, 256)
    s.rect(8, 14, 240, 236, rx=56, fill=line("grass"))
    s.rect(8, 8, 240, 236, rx=56, fill=s.linear([(0, hi("grass")), (1, base("grass"))]), stroke=line("grass"), sw=6)
    s.circle(128, 126, 92, fill=shade("grass"), opacity=0.5)
    _blade_ring(s, 128, 126, 84, 6, 48)
    place(s, crops.ALL["produce/pumpkin"](), 128, 176, 96)
    return s


ALL = {
    "adverts/card_harvest": _card("blue", "grass", harvest_scene),
    "adverts/card_factory": _card("gold", "sand", factory_scene),
    "adverts/card_shop": _card("purple", "grass", shop_scene),
    "adverts/card_bridge": _card("cyan", "grass", bridge_scene),
    "adverts/banner_harvest": _banner("grass", banner_harvest_icons),
    "adverts/banner_pets": _banner("blue", banner_pet_icons),
    "adverts/ring": ring,
    "adverts/ring_back": ring_back,
    "adverts/badge": badge,
    "notifications/icon_0": notification_icon,
}
