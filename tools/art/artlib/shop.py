"""The shop, the daily reward and the reward offers: a portrait of each of the 15 skins,
the pet icons, the frames of the shop, the seven gift boxes and the light behind a box
ready to collect, and the offer panels' shine, arrow and chest."""
import math

from .palette import hi, base, shade, line
from .svg import Svg, star_pts
from .people import DRAW, RIG
from .characters import SKINS
from .items import gem_draw


# skin portraits ------------------------------------------------------------------------
def _place(s, name, L, pivot_at):
    """Draws rig part `name` with its pivot at `pivot_at` (local units); returns its origin."""
    px, py = RIG[name]["pivot"]
    ox, oy = pivot_at[0] - px, pivot_at[1] - py
    s.group("translate(%.2f %.2f)" % (ox, oy))
    DRAW[name](s, L)
    s.end()
    return ox, oy


def _attach(origin, name, point):
    ax, ay = RIG[name]["attach"][point]
    return origin[0] + ax, origin[1] + ay


def portrait(L):
    """Head and shoulders on a round badge in the colour of the skin's shirt."""
    def make():
        s = Svg(160, 160)
        fam = L["shirt"]
        s.circle(80, 84, 74, fill=line(fam))
        s.circle(80, 80, 74, fill=hi(fam), stroke=line(fam), sw=4)
        s.circle(80, 80, 62, fill=base("cream"), opacity=0.55)
        # The rig in its own units, scaled so the head fills the badge; the torso runs off the bottom.
        s.group("translate(80 148) scale(1.1)")
        torso = (-RIG["torso"]["pivot"][0], -RIG["torso"]["pivot"][1])
        back = _attach(torso, "torso", "shoulder_back")
        _place(s, "upper_arm", L, back)
        _place(s, "torso", L, (0, 0))
        front = _attach(torso, "torso", "shoulder_front")
        _place(s, "upper_arm", L, front)
        head = _place(s, "head", L, _attach(torso, "torso", "neck"))
        if L["hat"] != "none":
            _place(s, "hat", L, _attach(head, "head", "hat"))
        s.end()
        return s
    return make


def portrait_back():
    s = Svg(400, 400)
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        s.poly([(200, 200), (200 + 196 * math.cos(a0), 200 + 196 * math.sin(a0)),
                (200 + 196 * math.cos(a1), 200 + 196 * math.sin(a1))], fill=hi("gold"), opacity=0.55)
    s.circle(200, 206, 170, fill=line("blue"))
    s.circle(200, 200, 170, fill=base("blue"), stroke=line("blue"), sw=6)
    s.circle(200, 200, 150, fill=hi("blue"))
    s.path("M80 150 A130 130 0 0 1 190 64", stroke=hi("cream"), sw=10)
    return s


def frame_selected():
    s = Svg(200, 200)
    s.rect(6, 6, 188, 188, rx=36, stroke=line("gold"), sw=14)
    s.rect(6, 6, 188, 188, rx=36, stroke=base("gold"), sw=8)
    s.path("M30 14 H90", stroke=hi("gold"), sw=4)
    for x, y in ((18, 18), (182, 18), (18, 182), (182, 182)):
        s.poly(star_pts(x, y, 16, 7), fill=hi("gold"), stroke=line("gold"), sw=3)
    return s


# pet icons -------------------------------------------------------------------------------
def pet_chick():
    s = Svg(64, 64)
    s.circle(32, 32, 30, fill=hi("grass"), stroke=line("grass"), sw=3)
    s.path("M28 12 Q30 4 34 10 Q38 4 38 14", fill=base("gold"), stroke=line("gold"), sw=2)
    s.circle(32, 36, 18, fill=base("gold"), stroke=line("gold"), sw=3)
    s.ellipse(22, 42, 7, 5, fill=shade("gold"), stroke=line("gold"), sw=2)
    s.circle(26, 32, 2.8, fill=base("night"))
    s.circle(38, 32, 2.8, fill=base("night"))
    s.poly([(28, 38), (36, 38), (32, 44)], fill=base("orange"), stroke=line("orange"), sw=1.5)
    s.circle(24, 39, 2.5, fill=base("pink"))
    s.circle(40, 39, 2.5, fill=base("pink"))
    return s


def pet_piglet():
    s = Svg(64, 64)
    s.circle(32, 32, 30, fill=hi("blue"), stroke=line("blue"), sw=3)
    s.poly([(14, 26), (16, 10), (26, 18)], fill=base("pink"), stroke=line("pink"), sw=3)
    s.poly([(50, 26), (48, 10), (38, 18)], fill=base("pink"), stroke=line("pink"), sw=3)
    s.ellipse(32, 34, 19, 17, fill=hi("pink"), stroke=line("pink"), sw=3)
    s.ellipse(32, 40, 9, 6.5, fill=base("pink"), stroke=line("pink"), sw=2.5)
    s.ellipse(29, 40, 1.8, 2.6, fill=line("pink"))
    s.ellipse(35, 40, 1.8, 2.6, fill=line("pink"))
    s.circle(25, 30, 2.8, fill=base("night"))
    s.circle(39, 30, 2.8, fill=base("night"))
    return s


def pet_lamb():
    s = Svg(64, 64)
    s.circle(32, 32, 30, fill=hi("gold"), stroke=line("gold"), sw=3)
    for x, y in ((18, 22), (26, 16), (38, 16), (46, 22), (48, 32), (16, 32)):
        s.circle(x, y, 8, fill=hi("cream"), stroke=line("cream"), sw=2.5)
    s.ellipse(14, 34, 6, 3.5, fill=base("night"), stroke=line("night"), sw=2)
    s.ellipse(50, 34, 6, 3.5, fill=base("night"), stroke=line("night"), sw=2)
    s.ellipse(32, 38, 12, 14, fill=base("night"), stroke=line("night"), sw=3)
    s.circle(27, 35, 2.6, fill=hi("cream"))
    s.circle(37, 35, 2.6, fill=hi("cream"))
    s.ellipse(32, 45, 4, 2.5, fill=shade("night"))
    s.circle(32, 20, 9, fill=hi("cream"), stroke=line("cream"), sw=2.5)
    return s


# daily reward ----------------------------------------------------------------------------
GIFT_COLOURS = [("red", "gold"), ("blue", "gold"), ("purple", "gold"), ("grass", "red"),
                ("orange", "blue"), ("cyan", "purple"), ("gold", "red")]


def gift_box(fam, ribbon, big):
    def make():
        s = Svg(160, 160)
        s.shadow(80, 148, 60, 8)
        w = 120 if big else 104
        x0 = 80 - w / 2
        s.rect(x0 + 6, 66, w - 12, 78, rx=10, fill=base(fam), stroke=line(fam), sw=5)
        s.rect(x0 + 6, 100, w - 12, 44, rx=10, fill=shade(fam))
        s.rect(x0, 48, w, 30, rx=10, fill=hi(fam), stroke=line(fam), sw=5)
        s.rect(70, 48, 20, 96, fill=base(ribbon), stroke=line(ribbon), sw=4)
        s.rect(74, 50, 6, 90, fill=hi(ribbon))
        s.path("M80 48 Q52 10 44 28 Q42 46 80 48 Q108 10 116 28 Q118 46 80 48 Z",
               fill=base(ribbon), stroke=line(ribbon), sw=4)
        s.circle(80, 46, 9, fill=hi(ribbon), stroke=line(ribbon), sw=3)
        if big:
            s.poly(star_pts(80, 104, 20, 9), fill=hi("gold"), stroke=line("gold"), sw=3)
        return s
    return make


def glow(size, rays, half_degrees, stops, opacity):
    """A round glow with pointed rays from its centre: the light behind a gift or an offer's prize."""
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c - 4, fill=s.radial(stops))
    for i in range(rays):
        a0 = math.radians(i * 360 / rays - half_degrees)
        a1 = math.radians(i * 360 / rays + half_degrees)
        s.poly([(c, c), (c + (c - 2) * math.cos(a0), c + (c - 2) * math.sin(a0)),
                (c + (c - 2) * math.cos(a1), c + (c - 2) * math.sin(a1))], fill=hi("gold"), opacity=opacity)
    return s


def light():
    return glow(260, 12, 6, [(0, hi("gold"), 0.95), (0.55, base("gold"), 0.45), (1, base("gold"), 0)], 0.5)


def box_back(w):
    def make():
        s = Svg(w, 300)
        s.rect(4, 12, w - 8, 284, rx=30, fill=line("wood"))
        s.rect(4, 4, w - 8, 284, rx=30, fill=base("sand"), stroke=line("wood"), sw=5)
        s.rect(16, 16, w - 32, 80, rx=20, fill=hi("sand"))
        s.rect(16, 210, w - 32, 66, rx=20, fill=shade("sand"))
        return s
    return make


# reward offers ---------------------------------------------------------------------------
def shine():
    return glow(300, 10, 8, [(0, hi("gold"), 0.9), (0.6, hi("gold"), 0.35), (1, hi("gold"), 0)], 0.45)


def arrow():
    s = Svg(110, 90)
    pts = [(8, 30), (58, 30), (58, 8), (104, 45), (58, 82), (58, 60), (8, 60)]
    s.poly([(x, y + 5) for x, y in pts], fill=line("grass"))
    s.poly(pts, fill=base("grass"), stroke=line("grass"), sw=5)
    s.path("M14 38 H62 V22", stroke=hi("grass"), sw=5)
    return s


def chest():
    s = Svg(128, 128)
    s.shadow(64, 118, 50, 7)
    s.rect(14, 58, 100, 56, rx=8, fill=base("wood"), stroke=line("wood"), sw=5)
    s.path("M14 60 Q14 22 64 22 Q114 22 114 60 Z", fill=hi("wood"), stroke=line("wood"), sw=5)
    s.rect(14, 56, 100, 12, fill=base("gold"), stroke=line("gold"), sw=4)
    s.rect(56, 50, 16, 26, rx=4, fill=base("gold"), stroke=line("gold"), sw=4)
    gem_draw(s, 64, 92, 12)
    s.path("M30 34 Q44 28 58 28", stroke=hi("sand"), sw=4)
    return s


ALL = {
    "shop/portrait_back": portrait_back, "shop/frame_selected": frame_selected,
    "items/pet_chick": pet_chick, "items/pet_piglet": pet_piglet, "items/pet_lamb": pet_lamb,
    "daily/light": light, "daily/box_back": box_back(280), "daily/box_back_wide": box_back(880),
    "offers/shine": shine, "offers/arrow": arrow, "offers/chest": chest,
}
for _n, (_desc, _L) in enumerate(SKINS):
    ALL["shop/skin_%d" % _n] = portrait(_L)
for _n, (_f, _r) in enumerate(GIFT_COLOURS):
    ALL["daily/gift_box_%d" % _n] = gift_box(_f, _r, _n == len(GIFT_COLOURS) - 1)
