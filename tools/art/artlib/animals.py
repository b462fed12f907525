"""Animal parts for a four-legged side-view rig facing right, and their produce.

RIG lists, per kind, each part's size, its own pivot (the joint, in the part's pixels)
and, for the body, where the other parts attach (in body pixels). The README table is
written from it."""
from .palette import hi, base, shade, line
from .svg import Svg

RIG = {
    "cow": {
        "body": ((130, 84), (65, 42)), "head": ((72, 66), (14, 40)),
        "front_leg": ((24, 46), (12, 6)), "back_leg": ((26, 46), (13, 6)), "tail": ((22, 50), (11, 4)),
        "attach": {"head": (114, 28), "front_leg": (98, 66), "back_leg": (34, 66), "tail": (8, 26)},
    },
    "pig": {
        "body": ((112, 74), (56, 37)), "head": ((62, 56), (12, 30)),
        "front_leg": ((20, 32), (10, 5)), "back_leg": ((22, 32), (11, 5)), "tail": ((24, 26), (4, 13)),
        "attach": {"head": (98, 30), "front_leg": (84, 58), "back_leg": (28, 58), "tail": (6, 28)},
    },
    "sheep": {
        "body": ((116, 84), (58, 42)), "head": ((56, 60), (10, 30)),
        "front_leg": ((18, 40), (9, 5)), "back_leg": ((18, 40), (9, 5)), "tail": ((26, 26), (20, 10)),
        "attach": {"head": (102, 30), "front_leg": (88, 66), "back_leg": (30, 66), "tail": (8, 34)},
    },
    "chicken": {
        "body": ((76, 62), (38, 31)), "head": ((44, 50), (12, 40)),
        "front_leg": ((20, 28), (8, 4)), "back_leg": ((20, 28), (8, 4)), "tail": ((34, 40), (30, 30)),
        "attach": {"head": (60, 16), "front_leg": (44, 50), "back_leg": (32, 50), "tail": (10, 24)},
    },
}


def _eye(s, x, y, r=4.5):
    s.circle(x, y, r, fill=base("night"))
    s.circle(x + r * 0.35, y - r * 0.35, r * 0.4, fill=hi("cream"))


# cow ---------------------------------------------------------------------------------
def cow_body():
    s = Svg(130, 84)
    s.path("M14 24 Q14 8 36 8 H98 Q122 8 122 32 V50 Q122 74 98 74 H36 Q10 74 10 50 Z",
           fill=base("cream"), stroke=line("cream"), sw=4)
    s.path("M34 10 Q48 20 40 34 Q28 40 20 30 Q18 16 34 10 Z", fill=base("night"))
    s.path("M76 30 Q92 22 100 36 Q96 52 80 48 Q70 40 76 30 Z", fill=base("night"))
    s.path("M108 58 Q116 62 118 52 V64 Q112 70 106 66 Z", fill=base("night"))
    s.ellipse(60, 76, 14, 7, fill=base("pink"), stroke=line("pink"), sw=3)
    s.path("M20 60 Q66 76 116 60", stroke=shade("cream"), sw=4)
    return s


def cow_head():
    s = Svg(72, 66)
    s.path("M20 12 L12 4 M40 12 L48 4", stroke=line("sand"), sw=6)
    s.path("M20 12 L12 4 M40 12 L48 4", stroke=hi("sand"), sw=3)
    s.ellipse(12, 22, 10, 6, fill=base("cream"), stroke=line("cream"), sw=3)
    s.rect(12, 10, 42, 44, rx=16, fill=base("cream"), stroke=line("cream"), sw=4)
    s.path("M22 12 Q34 24 24 34 Q16 28 14 20 Z", fill=base("night"))
    s.rect(34, 36, 34, 24, rx=11, fill=base("pink"), stroke=line("pink"), sw=4)
    s.ellipse(46, 47, 3, 4, fill=line("pink"))
    s.ellipse(58, 47, 3, 4, fill=line("pink"))
    _eye(s, 40, 26)
    return s


def _hoof_leg(w, h, px, skin, hoof, k=1.0):
    s = Svg(w, h)
    s.rect(px - 8 * k, 2, 16 * k, h - 6, rx=6 * k, fill=base(skin), stroke=line(skin), sw=3)
    s.rect(px - 8 * k, h - 14, 16 * k, 10, rx=3, fill=base(hoof), stroke=line(hoof), sw=3)
    s.rect(px - 4 * k, 6, 3, h - 22, fill=hi(skin))
    return s


def cow_front_leg():
    return _hoof_leg(24, 46, 12, "cream", "night")


def cow_back_leg():
    s = _hoof_leg(26, 46, 13, "cream", "night", 1.1)
    return s


def cow_tail():
    s = Svg(22, 50)
    s.path("M11 4 Q6 22 11 36", stroke=line("cream"), sw=6)
    s.path("M11 4 Q6 22 11 36", stroke=base("cream"), sw=3)
    s.path("M11 32 Q2 40 8 48 Q12 44 14 48 Q20 40 11 32 Z", fill=base("night"), stroke=line("night"), sw=2)
    return s


# pig ---------------------------------------------------------------------------------
def pig_body():
    s = Svg(112, 74)
    s.ellipse(56, 37, 50, 31, fill=base("pink"), stroke=line("pink"), sw=4)
    s.path("M16 48 Q56 72 98 48", stroke=shade("pink"), sw=4)
    s.ellipse(46, 22, 22, 8, fill=hi("pink"))
    return s


def pig_head():
    s = Svg(62, 56)
    s.path("M18 16 L14 2 L30 10 Z", fill=shade("pink"), stroke=line("pink"), sw=3)
    s.circle(30, 30, 21, fill=base("pink"), stroke=line("pink"), sw=4)
    s.path("M30 12 L38 0 L44 16 Z", fill=base("pink"), stroke=line("pink"), sw=3)
    s.ellipse(50, 34, 10, 12, fill=hi("pink"), stroke=line("pink"), sw=3.5)
    s.ellipse(47, 31, 2, 3, fill=line("pink"))
    s.ellipse(53, 37, 2, 3, fill=line("pink"))
    _eye(s, 34, 24)
    s.ellipse(26, 38, 5, 3, fill=shade("pink"))
    return s


def pig_front_leg():
    return _hoof_leg(20, 32, 10, "pink", "wood", 0.9)


def pig_back_leg():
    return _hoof_leg(22, 32, 11, "pink", "wood", 1.0)


def pig_tail():
    s = Svg(24, 26)
    d = "M4 13 Q8 4 14 8 Q20 14 14 18 Q8 20 10 12"
    s.path(d, stroke=line("pink"), sw=6)
    s.path(d, stroke=base("pink"), sw=3)
    return s


# sheep -------------------------------------------------------------------------------
def _wool(s, blobs):
    for cx, cy, r in blobs:
        s.circle(cx, cy, r, fill=base("cream"), stroke=line("cream"), sw=4)
    for cx, cy, r in blobs:
        s.circle(cx, cy, r - 2.5, fill=base("cream"))


def sheep_body():
    s = Svg(116, 84)
    blobs = [(24, 40, 18), (42, 22, 18), (66, 20, 18), (88, 28, 18), (98, 50, 16), (78, 62, 18),
             (50, 64, 18), (26, 58, 16), (58, 42, 26)]
    _wool(s, blobs)
    for cx, cy in ((42, 18), (66, 16), (30, 36)):
        s.circle(cx, cy, 6, fill=hi("cream"))
    s.path("M30 62 Q58 74 90 62", stroke=shade("cream"), sw=4)
    return s


def sheep_head():
    s = Svg(56, 60)
    s.ellipse(14, 28, 10, 5, fill=base("night"), stroke=line("night"), sw=3)
    s.path("M16 20 Q18 10 30 12 Q48 16 50 36 Q50 52 36 52 Q24 52 18 40 Z", fill=base("night"), stroke=line("night"), sw=3.5)
    _wool(s, [(22, 16, 9), (34, 10, 9), (44, 18, 7)])
    s.circle(34, 30, 4.5, fill=hi("cream"))
    s.circle(35, 30, 2.5, fill=line("night"))
    s.ellipse(44, 44, 3, 2, fill=shade("night"))
    return s


def sheep_front_leg():
    return _hoof_leg(18, 40, 9, "night", "night", 0.75)


def sheep_back_leg():
    return _hoof_leg(18, 40, 9, "night", "night", 0.75)


def sheep_tail():
    s = Svg(26, 26)
    _wool(s, [(14, 13, 9)])
    return s


# chicken -----------------------------------------------------------------------------
def chicken_body():
    s = Svg(76, 62)
    s.path("M10 28 Q12 6 40 8 Q66 10 68 32 Q66 56 38 56 Q12 56 10 28 Z", fill=hi("cream"), stroke=line("cream"), sw=4)
    s.path("M22 30 Q36 22 50 30 Q44 44 26 42 Z", fill=shade("cream"), stroke=line("cream"), sw=3)
    s.path("M26 36 H40 M28 40 H38", stroke=line("cream"), sw=1.5)
    return s


def chicken_head():
    s = Svg(44, 50)
    s.path("M14 12 Q14 4 20 6 Q22 0 28 4 Q34 2 32 10 Z", fill=base("red"), stroke=line("red"), sw=2.5)
    s.path("M8 42 Q6 16 20 10 Q32 8 34 20 Q34 34 24 44 Z", fill=hi("cream"), stroke=line("cream"), sw=3.5)
    s.poly([(32, 20), (42, 24), (32, 28)], fill=base("gold"), stroke=line("gold"), sw=2.5)
    s.path("M30 30 Q34 38 28 38 Q26 34 28 30 Z", fill=base("red"), stroke=line("red"), sw=2)
    _eye(s, 24, 19, 3.5)
    return s


def chicken_leg():
    s = Svg(20, 28)
    s.path("M8 4 V20", stroke=line("gold"), sw=5.5)
    s.path("M8 4 V20", stroke=base("gold"), sw=2.5)
    s.path("M8 20 L2 25 M8 20 L16 25 M8 20 L9 26", stroke=line("gold"), sw=4)
    s.path("M8 20 L2 25 M8 20 L16 25 M8 20 L9 26", stroke=base("gold"), sw=1.8)
    return s


def chicken_tail():
    s = Svg(34, 40)
    for d in ("M30 30 Q6 30 4 6 Q18 14 30 30 Z", "M30 30 Q14 34 6 20 Q20 22 30 30 Z"):
        s.path(d, fill=hi("cream"), stroke=line("cream"), sw=3)
    s.path("M30 30 Q20 16 14 8", stroke=shade("cream"), sw=2)
    return s


# produce -----------------------------------------------------------------------------
def _produce(draw):
    def make():
        s = Svg(48, 48)
        s.shadow(24, 44, 14, 3)
        draw(s)
        return s
    return make


def milk(s):
    s.path("M16 14 V10 H32 V14 L36 22 V40 Q36 44 32 44 H16 Q12 44 12 40 V22 Z",
           fill=hi("cream"), stroke=line("cream"), sw=3)
    s.rect(12, 24, 24, 12, fill=base("blue"))
    s.circle(24, 30, 4, fill=hi("cream"))
    s.rect(15, 4, 18, 7, rx=2, fill=base("blue"), stroke=line("blue"), sw=2.5)


def meat(s):
    s.path("M8 24 Q8 8 24 8 Q38 8 38 22 Q38 34 26 36 Q14 38 8 24 Z", fill=base("red"), stroke=line("red"), sw=3)
    s.path("M16 20 Q22 14 30 18", stroke=hi("red"), sw=3)
    s.path("M28 34 L36 42", stroke=line("cream"), sw=8)
    s.path("M28 34 L36 42", stroke=hi("cream"), sw=4)
    s.circle(38, 40, 4, fill=hi("cream"), stroke=line("cream"), sw=2.5)
    s.circle(34, 44, 4, fill=hi("cream"), stroke=line("cream"), sw=2.5)


def wool(s):
    _wool(s, [(16, 28, 10), (32, 28, 10), (24, 18, 11), (24, 32, 10)])
    s.path("M14 26 Q24 20 34 26 M16 32 Q24 28 32 32", stroke=shade("cream"), sw=2)


def egg(s):
    s.path("M24 6 Q38 6 38 28 Q38 42 24 42 Q10 42 10 28 Q10 6 24 6 Z", fill=base("cream"), stroke=line("cream"), sw=3)
    s.ellipse(18, 20, 4, 7, fill=hi("cream"))
    s.path("M14 36 Q24 42 34 34", stroke=shade("cream"), sw=3)


ALL = {}
for _kind in ("cow", "pig", "sheep"):
    for _part in ("body", "head", "front_leg", "back_leg", "tail"):
        ALL["animals/%s/%s" % (_kind, _part)] = globals()["%s_%s" % (_kind, _part)]
ALL.update({
    "animals/chicken/body": chicken_body, "animals/chicken/head": chicken_head,
    "animals/chicken/front_leg": chicken_leg, "animals/chicken/back_leg": chicken_leg,
    "animals/chicken/tail": chicken_tail,
    "produce/cow_produce": _produce(milk), "produce/pig_produce": _produce(meat),
    "produce/sheep_produce": _produce(wool), "produce/chicken_produce": _produce(egg),
})
