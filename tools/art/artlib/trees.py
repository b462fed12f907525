"""Trees (wood targets, 2 x 2.4 units), a stump and the log piece."""
from .palette import hi, base, shade, line
from .svg import Svg


def _trunk(s, x, top, bottom, w):
    s.path("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        x - w / 2, top, x - w / 2 - 4, bottom - 6, x - w / 2 - 10, bottom, x - w / 2 - 14, bottom + 2,
        x + w / 2 + 14, bottom + 2, x + w / 2 + 10, bottom, x + w / 2 + 4, bottom - 6),
        fill=base("wood"), stroke=line("wood"), sw=4)
    s.path("M%s %s V%s" % (x - w / 4, top + 10, bottom - 10), stroke=hi("wood"), sw=4)
    s.path("M%s %s V%s" % (x + w / 4, top + 20, bottom - 16), stroke=shade("wood"), sw=3)


def oak_tree():
    s = Svg(200, 240)
    s.shadow(100, 226, 70, 12)
    _trunk(s, 100, 120, 222, 34)
    blobs = ((56, 118, 44), (144, 118, 44), (100, 132, 46), (70, 72, 46), (130, 72, 46), (100, 50, 48))
    for cx, cy, r in blobs:
        s.circle(cx, cy, r, fill=base("leaf"), stroke=line("leaf"), sw=5)
    for cx, cy, r in blobs:
        s.circle(cx, cy, r - 2.5, fill=base("leaf"))
    s.path("M30 130 Q100 180 170 130 Q150 168 100 172 Q50 168 30 130 Z", fill=shade("leaf"))
    for cx, cy, r in ((84, 36, 18), (56, 66, 13), (124, 56, 11)):
        s.circle(cx, cy, r, fill=hi("leaf"))
    return s


def pine_tree():
    s = Svg(200, 240)
    s.shadow(100, 226, 60, 11)
    _trunk(s, 100, 170, 222, 26)
    tiers = ((100, 8, 50, 84), (100, 48, 70, 136), (100, 92, 88, 186))
    for cx, top, hw, bottom in reversed(tiers):
        pass
    for cx, top, hw, bottom in tiers[::-1]:
        s.path("M%d %d L%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            cx, top, cx + hw, bottom, cx + hw / 2, bottom + 12, cx, bottom + 4,
            cx - hw / 2, bottom + 12, cx - hw, bottom), fill=base("grass"), stroke=line("leaf"), sw=5)
        s.path("M%d %d L%d %d Q%d %d %d %d Z" % (cx, top + 6, cx - hw + 14, bottom - 4, cx - hw / 2, bottom + 4,
                                             cx - 6, bottom), fill=hi("grass"), opacity=0.55)
    for cx, top, hw, bottom in tiers:
        s.path("M%d %d Q%d %d %d %d" % (cx - hw + 10, bottom - 2, cx, bottom + 10, cx + hw - 10, bottom - 2),
               stroke=shade("leaf"), sw=3)
    return s


def birch_tree():
    s = Svg(200, 240)
    s.shadow(100, 226, 56, 10)
    s.path("M88 226 L92 110 H108 L112 226 Z", fill=hi("cream"), stroke=line("cream"), sw=4)
    for y in (132, 160, 196):
        s.path("M93 %d h9 M100 %d h8" % (y, y + 10), stroke=base("night"), sw=4)
    s.path("M104 130 L128 104", stroke=line("cream"), sw=8)
    s.path("M104 130 L128 104", stroke=hi("cream"), sw=4)
    for cx, cy, rx, ry in ((100, 80, 60, 62), (62, 100, 36, 30), (138, 96, 36, 32)):
        s.ellipse(cx, cy, rx, ry, fill=base("gold"), stroke=line("gold"), sw=5)
    for cx, cy, rx, ry in ((100, 80, 57, 59), (62, 100, 33, 27), (138, 96, 33, 29)):
        s.ellipse(cx, cy, rx, ry, fill=base("gold"))
    s.path("M46 112 Q100 150 156 110 Q140 140 100 142 Q60 140 46 112 Z", fill=shade("gold"))
    s.ellipse(82, 48, 18, 12, fill=hi("gold"))
    return s


def stump():
    s = Svg(100, 70)
    s.shadow(50, 62, 42, 8)
    s.path("M18 30 V52 Q10 60 6 62 H94 Q90 60 82 52 V30 Z", fill=base("wood"), stroke=line("wood"), sw=4)
    s.path("M30 40 V56 M66 40 V56", stroke=shade("wood"), sw=3)
    s.ellipse(50, 30, 32, 14, fill=hi("sand"), stroke=line("wood"), sw=4)
    s.ellipse(50, 30, 20, 8, stroke=shade("sand"), sw=2.5)
    s.ellipse(50, 30, 9, 3.5, stroke=shade("sand"), sw=2.5)
    return s


def log_piece(s, k=1.0):
    s.group("scale(%.2f)" % k)
    s.rect(-20, -10, 36, 20, rx=4, fill=base("wood"), stroke=line("wood"), sw=3)
    s.path("M-14 -4 H6 M-10 4 H10", stroke=shade("wood"), sw=2)
    s.ellipse(16, 0, 7, 10, fill=hi("sand"), stroke=line("wood"), sw=3)
    s.ellipse(16, 0, 3, 5, stroke=shade("sand"), sw=1.5)
    s.end()


def wood_icon():
    s = Svg(48, 48)
    s.shadow(24, 42, 16, 3)
    s.group("translate(24 30) rotate(-8)")
    log_piece(s, 0.95)
    s.end()
    s.group("translate(22 18) rotate(-8)")
    log_piece(s, 0.8)
    s.end()
    return s


ALL = {
    "trees/oak_tree": oak_tree,
    "trees/pine_tree": pine_tree,
    "trees/birch_tree": birch_tree,
    "trees/stump": stump,
    "produce/wood": wood_icon,
}
