"""Blade sprites for the 15 evolution levels, ten ring effects, the hit spark and the
max-power glow. A blade points outward (up in the file) and its edge leads clockwise
(faces right); its mount point is the bottom centre (40, 114) of an 80 x 120 canvas.
Ring effects are 300 x 300, centred, drawn for a ring of radius 120 px (1.2 units)."""
import math

from .palette import hi, base, shade, line
from .svg import Svg, star_pts, arc_d

# level: (blade family, handle family, length 0..1, guard family or None, extras)
# Each level has its own blade colour, different from the level before, so the ring reads as new
# at a glance even at phone size; the shape changes every few levels (sickle, leaf, saw, broad
# cleaver, crystal, then twin blades from 9 and wings from 13), and a glow sits behind from 7.
LEVELS = [
    ("steel", "wood", 0.55, None, ()),
    ("orange", "wood", 0.6, "wood", ("wrap",)),
    ("grass", "wood", 0.64, "wood", ("wrap", "leafy")),
    ("blue", "steel", 0.68, "steel", ("wrap", "saw")),
    ("red", "night", 0.72, "gold", ("wrap", "flame")),
    ("gold", "red", 0.75, "gold", ("wrap", "broad", "shine")),
    ("purple", "night", 0.78, "gold", ("wrap", "star", "gem")),
    ("cyan", "steel", 0.8, "steel", ("crystal", "gem", "shine", "glow")),
    ("night", "red", 0.83, "red", ("edge", "saw", "gem", "glow")),
    ("steel", "gold", 0.85, "gold", ("double", "shine", "gem", "glow")),
    ("leaf", "wood", 0.87, "gold", ("double", "leafy", "glow")),
    ("purple", "gold", 0.9, "cyan", ("double", "star", "gem", "glow")),
    ("red", "night", 0.92, "gold", ("double", "flame", "broad", "glow")),
    ("gold", "cyan", 0.95, "cyan", ("wings", "double", "gem", "shine", "glow")),
    ("cyan", "gold", 1.0, "gold", ("wings", "double", "crystal", "star", "flame", "glow")),
]


def _back(L, broad):
    """The control points of a blade's back, from the guard to the tip (as _crescent draws it)."""
    top = 84 - 76 * L
    w = 18 + 16 * L
    return [(34, 86), ((8 if broad else 20) - 6 * L, 60), (22 - (10 if broad else 0), top), (40 + w, top + 6)]


def _back_point(L, broad, t):
    """A point of the blade's back at t (0 guard, 1 tip) and the unit normal pointing out of it."""
    p = _back(L, broad)
    u = 1 - t
    x = u ** 3 * p[0][0] + 3 * u * u * t * p[1][0] + 3 * u * t * t * p[2][0] + t ** 3 * p[3][0]
    y = u ** 3 * p[0][1] + 3 * u * u * t * p[1][1] + 3 * u * t * t * p[2][1] + t ** 3 * p[3][1]
    dx = 3 * u * u * (p[1][0] - p[0][0]) + 6 * u * t * (p[2][0] - p[1][0]) + 3 * t * t * (p[3][0] - p[2][0])
    dy = 3 * u * u * (p[1][1] - p[0][1]) + 6 * u * t * (p[2][1] - p[1][1]) + 3 * t * t * (p[3][1] - p[2][1])
    n = math.hypot(dx, dy) or 1
    # the back runs up the left side: its outside is to the left of the direction of travel
    return (x, y), (dy / n, -dx / n)


def _crescent(s, fam, L, edge_fam=None, mirror=False, broad=False):
    """A sickle blade from the guard at (40, 84) up to a tip curving to the right; a broad one
    bellies out to the left like a cleaver."""
    top = 84 - 76 * L
    w = 18 + 16 * L
    back = (8 if broad else 20) - 6 * L
    g = "scale(-1 1) translate(-80 0)" if mirror else "translate(0 0)"
    s.group(g)
    d = ("M34 86 C%s %s %s %s %s %s C%s %s %s %s 46 86 Z" % (
        back, 60, 22 - (10 if broad else 0), top, 40 + w, top + 6,
        34, top + 14, 36, 60))
    s.path(d, fill=base(fam), stroke=line(fam), sw=3.5)
    s.path("M36 80 C%s %s %s %s %s %s" % (26 - 4 * L - (12 if broad else 0), 58, 30 - (8 if broad else 0), top + 8,
                                         40 + w * 0.7, top + 6), stroke=hi(fam), sw=3)
    if edge_fam:
        s.path("M44 84 C%s %s %s %s %s %s" % (38, 60, 36, top + 14, 40 + w, top + 6), stroke=base(edge_fam), sw=3)
    s.end()
    return top, w


def blade(level):
    fam, handle, L, guard, ex = LEVELS[level]

    def make():
        s = Svg(80, 120)
        if "glow" in ex:
            g = s.radial([(0, hi(fam), 0.7), (0.6, base(fam), 0.25), (1, base(fam), 0)])
            s.ellipse(40, 52, 40, 56, fill=g)
        if "wings" in ex:
            for m in (1, -1):
                s.path("M40 90 Q%d 76 %d 62 Q%d 80 %d 92 Z" % (40 + 30 * m, 40 + 38 * m, 40 + 22 * m, 40 + 8 * m),
                       fill=hi("cream"), stroke=line("gold"), sw=2.5)
        broad = "broad" in ex
        if "double" in ex:
            _crescent(s, fam, L * 0.8, mirror=True, broad=broad)
        top, w = _crescent(s, fam, L, "red" if "edge" in ex else None, broad=broad)
        if "saw" in ex:
            # teeth along the back of the blade, pointing away from it
            for t in (0.12, 0.26, 0.4, 0.54):
                (x, y), (nx, ny) = _back_point(L, broad, t)
                s.poly([(x - 4 * ny, y + 4 * nx), (x + 7 * nx, y + 7 * ny), (x + 4 * ny, y - 4 * nx)],
                       fill=hi(fam), stroke=line(fam), sw=2)
        if "crystal" in ex:
            # facets across the blade
            s.path("M38 80 L30 %d L44 %d Z" % (top + 30, top + 14), fill=hi(fam), stroke=line(fam), sw=1.5,
                   opacity=0.8)
            s.path("M30 %d L40 %d" % (top + 44, top + 22), stroke=hi("cream"), sw=2)
        if "flame" in ex:
            s.path("M30 70 Q22 50 34 %d Q32 50 40 64 Q36 48 46 %d Q44 56 40 76 Z" % (top + 18, top + 26),
                   fill=base("orange"), opacity=0.85)
            s.path("M34 72 Q30 58 38 52 Q38 62 42 70 Z", fill=base("gold"))
        if "leafy" in ex:
            s.path("M40 80 Q30 %d %s %s" % (top + 30, 40 + w * 0.6, top + 10), stroke=shade(fam), sw=2)
            for t in (0.3, 0.55):
                y = 80 - (80 - top) * t
                s.path("M36 %d l-6 -4 M38 %d l6 -6" % (y, y - 6), stroke=shade(fam), sw=2)
        if "shine" in ex:
            s.poly(star_pts(30, top + 22, 6, 2, 4), fill=hi("cream"))
        if "star" in ex:
            s.poly(star_pts(34, 64, 6, 2.6), fill=base("gold"), stroke=line("gold"), sw=1.5)
        # guard
        gf = guard or handle
        if guard:
            s.rect(24, 84, 32, 8, rx=4, fill=base(gf), stroke=line(gf), sw=3)
        else:
            s.rect(33, 84, 14, 6, rx=2, fill=base("steel"), stroke=line("steel"), sw=2.5)
        if "gem" in ex:
            s.circle(40, 88, 5, fill=base("cyan" if fam != "cyan" else "red"),
                     stroke=line("cyan" if fam != "cyan" else "red"), sw=2)
        # handle down to the mount point
        s.rect(35, 92, 10, 22, rx=4, fill=base(handle), stroke=line(handle), sw=3)
        if "wrap" in ex:
            s.path("M35 98 H45 M35 104 H45 M35 110 H45", stroke=shade(handle), sw=2)
        s.circle(40, 114, 4, fill=base("steel"), stroke=line("steel"), sw=2)
        return s
    return make


# ring effects ------------------------------------------------------------------------
C, R = 150, 120


def _trail(s, fam, widths=(14, 9, 5), n=3, r=R, span=70):
    for i in range(n):
        a0 = i * 360 / n
        for j, w in enumerate(widths):
            s.path(arc_d(C, C, r, a0 + j * span / len(widths), a0 + span), stroke=base(fam) if j else hi(fam),
                   sw=w, opacity=0.25 + 0.3 * j)


def fx_wind(s):
    _trail(s, "cream")
    _trail(s, "steel", (4,), 3, R - 16, 50)


def fx_sparkle(s):
    _trail(s, "gold", (10, 6), 3)
    for i in range(9):
        a = math.radians(i * 40 + 10)
        s.poly(star_pts(C + R * math.cos(a), C + R * math.sin(a), 10, 3.5, 4), fill=hi("gold"),
               stroke=line("gold"), sw=1.5)


def fx_fire(s):
    _trail(s, "red", (18, 12), 3)
    _trail(s, "orange", (10, 6), 3, R, 60)
    for i in range(6):
        a = math.radians(i * 60 + 30)
        x, y = C + R * math.cos(a), C + R * math.sin(a)
        s.path("M%.1f %.1f q-8 -10 0 -22 q8 12 0 22 Z" % (x, y + 8), fill=base("gold"), stroke=line("orange"), sw=2)


def fx_leaves(s):
    _trail(s, "grass", (8, 4), 3)
    for i in range(8):
        a = i * 45
        x, y = C + R * math.cos(math.radians(a)), C + R * math.sin(math.radians(a))
        s.group("translate(%.1f %.1f) rotate(%d)" % (x, y, a + 90))
        s.path("M-10 0 Q0 -8 10 0 Q0 8 -10 0 Z", fill=base("grass"), stroke=line("grass"), sw=2)
        s.end()


def fx_ice(s):
    _trail(s, "cyan", (12, 6), 3)
    for i in range(8):
        a = i * 45 + 20
        x, y = C + R * math.cos(math.radians(a)), C + R * math.sin(math.radians(a))
        s.group("translate(%.1f %.1f) rotate(%d)" % (x, y, a))
        s.poly([(0, -12), (5, 0), (0, 12), (-5, 0)], fill=hi("cyan"), stroke=line("cyan"), sw=2)
        s.end()


def fx_magic(s):
    s.circle(C, C, R, stroke=base("purple"), sw=5, opacity=0.6)
    s.circle(C, C, R - 14, stroke=hi("purple"), sw=2.5, opacity=0.6)
    for i in range(12):
        a = math.radians(i * 30)
        x, y = C + (R - 7) * math.cos(a), C + (R - 7) * math.sin(a)
        s.poly([(x, y - 6), (x + 4, y), (x, y + 6), (x - 4, y)], fill=hi("purple"), stroke=line("purple"), sw=1.5)


def fx_lightning(s):
    for i in range(4):
        a0 = i * 90
        pts = []
        for j in range(7):
            a = math.radians(a0 + j * 10)
            r = R + (10 if j % 2 else -10)
            pts.append((C + r * math.cos(a), C + r * math.sin(a)))
        s.poly(pts, stroke=line("gold"), sw=7, closed=False)
        s.poly(pts, stroke=hi("gold"), sw=3.5, closed=False)


def fx_hearts(s):
    _trail(s, "pink", (10, 5), 3)
    for i in range(8):
        a = math.radians(i * 45)
        x, y = C + R * math.cos(a), C + R * math.sin(a)
        s.path("M%.1f %.1f c-10 -8 -10 -18 0 -12 c10 -6 10 4 0 12 Z" % (x, y + 6), fill=base("red"),
               stroke=line("red"), sw=2)


def fx_bubbles(s):
    for i in range(14):
        a = math.radians(i * 360 / 14)
        r = 6 + (i % 3) * 4
        x, y = C + (R + (i % 2) * 8 - 4) * math.cos(a), C + (R + (i % 2) * 8 - 4) * math.sin(a)
        s.circle(x, y, r, fill=hi("blue"), stroke=base("blue"), sw=2.5, opacity=0.6)
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill=hi("cream"))


def fx_rainbow(s):
    for k, fam in enumerate(("red", "orange", "gold", "grass", "blue", "purple")):
        for i in range(2):
            a0 = i * 180
            s.path(arc_d(C, C, R - 15 + k * 6, a0, a0 + 110), stroke=base(fam), sw=5, opacity=0.75)


FX = [fx_wind, fx_sparkle, fx_fire, fx_leaves, fx_ice, fx_magic, fx_lightning, fx_hearts, fx_bubbles, fx_rainbow]


def _fx(fn):
    def make():
        s = Svg(300, 300)
        fn(s)
        return s
    return make


def hit_spark():
    s = Svg(80, 80)
    s.poly(star_pts(40, 40, 38, 12, 8, -90), fill=base("gold"), stroke=line("orange"), sw=2.5)
    s.poly(star_pts(40, 40, 24, 9, 8, -67.5), fill=hi("gold"))
    s.circle(40, 40, 9, fill=hi("cream"))
    return s


def max_power_ring():
    s = Svg(300, 300)
    g = s.radial([(0, hi("gold"), 0), (0.68, hi("gold"), 0), (0.8, base("gold"), 0.75), (0.9, hi("cyan"), 0.5),
                  (1, base("cyan"), 0)])
    s.circle(150, 150, 150, fill=g)
    s.circle(150, 150, 120, stroke=hi("cream"), sw=4, opacity=0.8)
    for i in range(12):
        a = math.radians(i * 30)
        s.poly(star_pts(150 + 120 * math.cos(a), 150 + 120 * math.sin(a), 9, 3, 4), fill=hi("cream"))
    return s


ALL = {"blades/blade_%02d" % i: blade(i) for i in range(15)}
ALL.update({"effects/blade_fx_%d" % i: _fx(fn) for i, fn in enumerate(FX)})
ALL["effects/hit_spark"] = hit_spark
ALL["effects/max_power_glow"] = max_power_ring
