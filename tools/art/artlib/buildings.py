"""Buildings of the areas. Each carries a round sign with its icon so the area reads
at a glance; the ground contact is the bottom edge, centred."""
from .palette import hi, base, shade, line
from .svg import Svg
from .items import coin_draw, gem_draw


def sign(s, cx, cy, r, fam="cream"):
    s.circle(cx, cy + 3, r, fill=line(fam))
    s.circle(cx, cy, r, fill=base(fam), stroke=line(fam), sw=4)
    s.circle(cx, cy, r - 6, stroke=shade(fam), sw=2)


def up_arrow(s, cx, cy, k, fam="grass"):
    s.poly([(cx, cy - 16 * k), (cx + 14 * k, cy), (cx + 6 * k, cy), (cx + 6 * k, cy + 14 * k),
            (cx - 6 * k, cy + 14 * k), (cx - 6 * k, cy), (cx - 14 * k, cy)], fill=base(fam), stroke=line(fam), sw=3)


def shirt(s, cx, cy, k, fam="red"):
    s.path("M%s %s L%s %s H%s L%s %s L%s %s L%s %s V%s H%s V%s L%s %s Z" % (
        cx - 16 * k, cy - 6 * k, cx - 8 * k, cy - 14 * k, cx + 8 * k, cx + 16 * k, cy - 6 * k, cx + 11 * k, cy,
        cx + 9 * k, cy - 2 * k, cy + 14 * k, cx - 9 * k, cy - 2 * k, cx - 11 * k, cy),
        fill=base(fam), stroke=line(fam), sw=3)
    s.path("M%s %s Q%s %s %s %s" % (cx - 5 * k, cy - 14 * k, cx, cy - 8 * k, cx + 5 * k, cy - 14 * k), stroke=line(fam), sw=2.5)


def gear(s, cx, cy, r, fam="steel"):
    import math
    pts = []
    for i in range(32):  # eight teeth, four corners each
        a = math.radians(i * 11.25 - 5.6)
        rr = r if i % 4 in (1, 2) else r * 0.74
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    s.poly(pts, fill=base(fam), stroke=line(fam), sw=3)
    s.circle(cx, cy, r * 0.35, fill=hi(fam), stroke=line(fam), sw=3)


def _awning(s, x, y, w, n, fam_a, fam_b):
    sw = w / n
    for i in range(n):
        fam = fam_a if i % 2 == 0 else fam_b
        s.path("M%s %s H%s V%s Q%s %s %s %s Z" % (x + i * sw, y, x + (i + 1) * sw, y + 30,
                                                x + (i + 0.5) * sw, y + 44, x + i * sw, y + 30),
               fill=base(fam), stroke=line(fam_a), sw=3)


def _stall(fam_a, fam_b, icon):
    s = Svg(300, 280)
    s.shadow(150, 268, 140, 12)
    for x in (40, 252):
        s.rect(x, 90, 12, 170, fill=base("wood"), stroke=line("wood"), sw=4)
    s.rect(24, 190, 252, 74, rx=6, fill=base("wood"), stroke=line("wood"), sw=4)
    s.path("M30 214 H270 M30 240 H270", stroke=shade("wood"), sw=4)
    s.rect(24, 180, 252, 16, rx=5, fill=hi("wood"), stroke=line("wood"), sw=4)
    s.path("M18 80 L150 60 L282 80 Z", fill=base(fam_a), stroke=line(fam_a), sw=4)
    _awning(s, 18, 80, 264, 8, fam_a, fam_b)
    icon(s)
    return s


def sell_shop():
    def icon(s):
        for x, fam in ((70, "red"), (110, "orange"), (190, "grass"), (230, "gold")):
            s.circle(x, 172, 16, fill=base(fam), stroke=line(fam), sw=3)
            s.circle(x - 5, 167, 5, fill=hi(fam))
        sign(s, 150, 48, 40, "gold")
        coin_draw(s, 150, 46, 26)
    return _stall("red", "cream", icon)


def skin_shop():
    def icon(s):
        s.rect(60, 120, 12, 64, fill=shade("wood"))
        s.rect(228, 120, 12, 64, fill=shade("wood"))
        s.path("M60 124 H240", stroke=line("steel"), sw=4)
        for x, fam in ((96, "blue"), (150, "grass"), (204, "gold")):
            shirt(s, x, 150, 1.4, fam)
        sign(s, 150, 48, 40, "cream")
        shirt(s, 150, 48, 1.5, "purple")
    return _stall("purple", "pink", icon)


def quest_board():
    # 250 x 200: a header plank for the stage over a frame with three paper strips, one per quest
    # row (icon, count, tick); drawn 5 x 4 units, so 50 px to the unit.
    s = Svg(250, 200)
    s.shadow(125, 192, 100, 8)
    for x in (34, 204):
        s.rect(x, 120, 12, 74, fill=base("wood"), stroke=line("wood"), sw=4)
    s.rect(8, 40, 234, 112, rx=10, fill=base("wood"), stroke=line("wood"), sw=4)
    s.rect(16, 46, 218, 100, rx=6, fill=shade("wood"), stroke=line("wood"), sw=2)
    for y in (48, 82, 116):
        s.rect(22, y, 206, 28, rx=4, fill=hi("cream"), stroke=line("cream"), sw=2)
        s.circle(30, y + 14, 3, fill=base("red"), stroke=line("red"), sw=1)
        s.circle(220, y + 14, 3, fill=base("red"), stroke=line("red"), sw=1)
    s.rect(40, 4, 170, 38, rx=8, fill=hi("wood"), stroke=line("wood"), sw=4)
    s.path("M48 14 H202", stroke=base("wood"), sw=2)
    for x in (50, 200):
        s.circle(x, 23, 3.5, fill=base("steel"), stroke=line("steel"), sw=1.5)
    return s


def _hut(s, w, roof_fam, wall_fam):
    s.rect(40, 120, w - 80, 130, fill=base(wall_fam), stroke=line(wall_fam), sw=4)
    for y in (150, 180, 210):
        s.path("M44 %d H%d" % (y, w - 44), stroke=shade(wall_fam), sw=3)
    s.path("M20 130 L%d 50 L%d 130 Z" % (w / 2, w - 20), fill=base(roof_fam), stroke=line(roof_fam), sw=4)
    s.path("M40 118 L%d 62" % (w / 2), stroke=hi(roof_fam), sw=5)
    s.rect(w / 2 - 26, 176, 52, 74, rx=6, fill=shade("wood"), stroke=line("wood"), sw=4)
    s.circle(w / 2 + 14, 214, 4, fill=base("gold"))


def upgrade_hut():
    s = Svg(280, 280)
    s.shadow(140, 268, 130, 12)
    _hut(s, 280, "blue", "wood")
    # anvil at the door
    s.path("M172 236 H248 L240 246 H220 V258 H236 V266 H186 V258 H202 V246 H190 Z",
           fill=base("night"), stroke=line("night"), sw=3)
    s.path("M172 236 H248 Q246 226 236 226 H186 Q176 228 172 236 Z", fill=shade("steel"), stroke=line("steel"), sw=3)
    sign(s, 140, 64, 38, "cream")
    up_arrow(s, 140, 66, 1.7)
    return s


def factory():
    s = Svg(360, 320)
    s.shadow(180, 306, 170, 13)
    s.rect(252, 30, 40, 120, fill=base("brick"), stroke=line("brick"), sw=4)
    s.rect(248, 22, 48, 16, fill=shade("brick"), stroke=line("brick"), sw=4)
    for cx, cy, r in ((272, 12, 14), (292, 4, 10)):
        s.circle(cx, cy, r, fill=hi("steel"), stroke=base("steel"), sw=2, opacity=0.9)
    s.rect(20, 130, 320, 168, fill=base("brick"), stroke=line("brick"), sw=4)
    for y in (160, 190, 220, 250, 280):
        s.path("M24 %d H336" % y, stroke=shade("brick"), sw=3)
    s.path("M20 130 L73 96 L127 130 L180 96 L233 130 L287 96 L340 130 Z", fill=base("steel"), stroke=line("steel"), sw=4)
    for x in (40, 276):
        s.rect(x, 160, 44, 40, rx=4, fill=hi("blue"), stroke=line("blue"), sw=4)
        s.path("M%d 180 H%d M%d 160 V200" % (x, x + 44, x + 22), stroke=line("blue"), sw=3)
    s.rect(120, 190, 120, 108, rx=6, fill=shade("steel"), stroke=line("steel"), sw=4)
    for y in (210, 232, 254, 276):
        s.path("M124 %d H236" % y, stroke=line("steel"), sw=3)
    sign(s, 180, 120, 40, "gold")
    gear(s, 180, 120, 28)
    return s


def _water_bed(s, w, h):
    s.rect(0, 40, w, h - 80, fill=base("blue"))
    for y in (70, 130, 190, 240):
        s.path("M10 %d q10 -8 20 0 q10 8 20 0 M150 %d q10 -8 20 0" % (y, y + 14), stroke=hi("blue"), sw=3)
    s.rect(0, 30, w, 12, fill=base("grass"))
    s.rect(0, h - 42, w, 12, fill=base("grass"))


def _posts(s):
    for x, y in ((40, 24), (160, 24), (40, 268), (160, 268)):
        s.rect(x - 9, y - 18, 18, 34, rx=4, fill=base("wood"), stroke=line("wood"), sw=4)
        s.ellipse(x, y - 18, 9, 4, fill=hi("wood"), stroke=line("wood"), sw=2)


def bridge_open():
    s = Svg(200, 300)
    for x in (44, 156):
        s.path("M%d 10 V286" % x, stroke=line("wood"), sw=6)
    for i in range(12):
        y = 14 + i * 23
        s.rect(36, y, 128, 19, rx=3, fill=base("wood"), stroke=line("wood"), sw=3)
        s.rect(42, y + 3, 60, 4, fill=hi("wood"))
    s.path("M40 8 Q30 150 40 284 M160 8 Q170 150 160 284", stroke=shade("sand"), sw=5)
    _posts(s)
    return s


def bridge_closed():
    s = Svg(200, 300)
    for i, (ang, dx) in enumerate(((0, 0), (6, 4), (0, 0), (-14, -8), (0, 0), (0, 0), (0, 0), (0, 0), (10, 6),
                                    (0, 0), (0, 0), (0, 0))):
        y = 14 + i * 23
        if i in (4, 5, 6, 7):
            continue  # the broken gap
        s.group("rotate(%d 100 %d) translate(%d 0)" % (ang, y + 10, dx))
        s.rect(36, y, 128, 19, rx=3, fill=shade("wood"), stroke=line("wood"), sw=3)
        s.end()
    s.path("M36 100 L60 112 L56 104 L80 116", stroke=line("wood"), sw=4)
    s.path("M164 190 L140 176 L146 186 L124 172", stroke=line("wood"), sw=4)
    s.path("M44 10 Q36 60 50 110 M156 10 Q164 60 150 110 M40 284 Q30 230 48 184", stroke=shade("sand"), sw=5)
    _posts(s)
    s.circle(100, 150, 30, fill=line("wood"))
    s.circle(100, 146, 30, fill=base("cream"), stroke=line("cream"), sw=4)
    s.group("translate(100 146) rotate(-20) scale(1.3)")
    from .trees import log_piece
    log_piece(s)
    s.end()
    return s


def _pillar(s, x):
    s.rect(x, 50, 50, 142, rx=6, fill=base("steel"), stroke=line("steel"), sw=4)
    for y in (80, 110, 140, 170):
        s.path("M%d %d H%d" % (x + 4, y, x + 46), stroke=shade("steel"), sw=3)
    s.rect(x - 6, 36, 62, 20, rx=5, fill=hi("steel"), stroke=line("steel"), sw=4)
    s.circle(x + 25, 26, 12, fill=base("gold"), stroke=line("gold"), sw=3)


def exit_gate_closed():
    s = Svg(300, 200)
    s.shadow(150, 190, 140, 9)
    _pillar(s, 10)
    _pillar(s, 240)
    for x in (60, 150):
        s.rect(x, 70, 90, 116, rx=4, fill=base("wood"), stroke=line("wood"), sw=4)
        for xx in range(x + 16, x + 90, 20):
            s.path("M%d 74 V182" % xx, stroke=shade("wood"), sw=3)
        s.path("M%d 90 H%d M%d 160 H%d" % (x + 4, x + 86, x + 4, x + 86), stroke=line("wood"), sw=6)
    s.rect(138, 110, 24, 30, rx=4, fill=base("steel"), stroke=line("steel"), sw=3)
    s.circle(150, 122, 4, fill=line("steel"))
    return s


def exit_gate_open():
    s = Svg(300, 200)
    s.shadow(150, 190, 140, 9)
    s.rect(60, 150, 180, 44, fill=base("sand"))
    for x, sk in ((60, 1), (240, -1)):
        s.poly([(x, 70), (x + 30 * sk, 58), (x + 30 * sk, 198), (x, 186)], fill=shade("wood"), stroke=line("wood"), sw=4)
    _pillar(s, 10)
    _pillar(s, 240)
    # The board over the way out, hung from a beam between the pillars: a flag on the next field and
    # an arrow pointing on, so it reads as "onwards" in any language.
    s.rect(40, 40, 220, 14, rx=6, fill=base("wood"), stroke=line("wood"), sw=4)
    for x in (104, 196):
        s.path("M%d 52 V62" % x, stroke=line("wood"), sw=4)
    s.rect(86, 62, 128, 58, rx=12, fill=line("grass"))
    s.rect(86, 58, 128, 56, rx=12, fill=base("grass"), stroke=line("grass"), sw=4)
    s.rect(96, 64, 108, 10, rx=5, fill=hi("grass"), opacity=0.8)
    s.path("M110 106 V70", stroke=line("wood"), sw=4)
    s.poly([(112, 70), (136, 77), (112, 85)], fill=base("red"), stroke=line("red"), sw=2.5)
    d = "M146 86 H184 M172 74 L186 86 L172 98"
    s.path(d, stroke=line("grass"), sw=12)
    s.path(d, stroke=hi("cream"), sw=6)
    s.poly([(150, 132), (174, 152), (162, 152), (162, 168), (138, 168), (138, 152), (126, 152)],
           fill=base("gold"), stroke=line("gold"), sw=3)
    return s


def delivery_cart():
    s = Svg(160, 120)
    s.shadow(80, 112, 70, 7)
    s.path("M136 72 L158 60", stroke=line("wood"), sw=7)
    s.path("M136 72 L158 60", stroke=base("wood"), sw=3.5)
    for x, fam in ((36, "orange"), (62, "red"), (90, "grass"), (116, "gold")):
        s.circle(x, 42, 16, fill=base(fam), stroke=line(fam), sw=3)
        s.circle(x - 5, 37, 5, fill=hi(fam))
    s.rect(14, 48, 126, 40, rx=6, fill=base("wood"), stroke=line("wood"), sw=4)
    s.path("M18 62 H136 M18 76 H136", stroke=shade("wood"), sw=3)
    for x in (40, 114):
        s.circle(x, 92, 18, fill=base("night"), stroke=line("night"), sw=4)
        s.circle(x, 92, 8, fill=base("steel"), stroke=line("steel"), sw=3)
    return s


ALL = {
    "buildings/sell_shop": sell_shop, "buildings/quest_board": quest_board, "buildings/upgrade_hut": upgrade_hut,
    "buildings/factory": factory, "buildings/skin_shop": skin_shop, "buildings/bridge_closed": bridge_closed,
    "buildings/bridge_open": bridge_open, "buildings/exit_gate_closed": exit_gate_closed,
    "buildings/exit_gate_open": exit_gate_open, "buildings/delivery_cart": delivery_cart,
}
