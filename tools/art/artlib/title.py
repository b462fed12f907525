"""The start and loading screens: a farm at morning seen from the top of the lane (sky, sun and
clouds, hills, the fence, the beds and the path down the middle), and the wooden sign the game's
name is written on. Drawn at the canvas's 1080 x 1920 so the screens fill a portrait phone."""
from .palette import hi, base, shade, line
from .svg import Svg

W, H = 1080, 1920
HORIZON = 760


def _cloud(s, cx, cy, k):
    for dx, dy, r in ((-60, 10, 46), (-10, -18, 62), (52, 4, 50), (96, 20, 34), (-100, 26, 30)):
        s.circle(cx + dx * k, cy + dy * k + 6 * k, r * k, fill=shade("cream"), opacity=0.6)
    for dx, dy, r in ((-60, 10, 46), (-10, -18, 62), (52, 4, 50), (96, 20, 34), (-100, 26, 30)):
        s.circle(cx + dx * k, cy + dy * k, r * k, fill=hi("cream"))


def _sprout(s, x, y, k, fam):
    s.path("M%s %s Q%s %s %s %s" % (x, y, x - 14 * k, y - 20 * k, x - 24 * k, y - 18 * k), stroke=line(fam),
           sw=5 * k)
    s.path("M%s %s Q%s %s %s %s" % (x, y, x + 12 * k, y - 26 * k, x + 26 * k, y - 24 * k), stroke=line(fam),
           sw=5 * k)
    s.ellipse(x - 20 * k, y - 18 * k, 12 * k, 7 * k, fill=base(fam), stroke=line(fam), sw=3 * k)
    s.ellipse(x + 22 * k, y - 24 * k, 13 * k, 8 * k, fill=hi(fam), stroke=line(fam), sw=3 * k)


def _bed(s, x, y, w, h, k, fam):
    """A soil bed in rows, sprouting, seen a little from above."""
    s.rect(x, y + 8 * k, w, h, rx=18 * k, fill=line("wood"))
    s.rect(x, y, w, h, rx=18 * k, fill=base("wood"), stroke=line("wood"), sw=5 * k)
    rows = 3
    for r in range(rows):
        ry = y + h * (r + 0.5) / rows
        s.rect(x + 14 * k, ry - 6 * k, w - 28 * k, 12 * k, rx=6 * k, fill=shade("wood"))
        n = max(2, int(w / (70 * k)))
        for i in range(n):
            _sprout(s, x + w * (i + 0.5) / n, ry - 2 * k, k, fam)


def backdrop():
    s = Svg(W, H)
    sky = s.linear([(0, hi("blue")), (0.75, hi("cream")), (1, hi("sand"))])
    s.rect(0, 0, W, HORIZON + 40, fill=sky)
    glow = s.radial([(0, hi("gold"), 0.9), (0.5, hi("gold"), 0.35), (1, hi("gold"), 0)])
    s.circle(850, 250, 220, fill=glow)
    s.circle(850, 250, 92, fill=base("gold"), stroke=shade("gold"), sw=6)
    s.circle(826, 226, 40, fill=hi("gold"))
    _cloud(s, 230, 190, 1.0)
    _cloud(s, 640, 420, 0.7)
    _cloud(s, 960, 560, 0.55)
    # far hills, then near ones
    s.path("M0 %d Q200 600 420 690 Q640 590 860 670 Q980 630 1080 660 V%d H0 Z" % (HORIZON - 40, HORIZON + 80),
           fill=base("leaf"), stroke=line("leaf"), sw=5)
    for x, y, r in ((150, 640, 34), (205, 652, 26), (760, 628, 30), (990, 640, 38)):
        s.rect(x - 5, y, 10, 40, fill=base("wood"))
        s.circle(x, y, r, fill=shade("leaf"), stroke=line("leaf"), sw=4)
        s.circle(x - r * 0.3, y - r * 0.3, r * 0.45, fill=hi("leaf"))
    s.path("M0 %d Q300 700 560 770 Q820 720 1080 760 V%d H0 Z" % (HORIZON + 10, H), fill=base("grass"))
    s.rect(0, HORIZON + 60, W, H - HORIZON - 60, fill=base("grass"))
    # the lane: narrow at the horizon, wide at the bottom
    s.path("M500 %d Q470 1100 330 1500 Q250 1720 200 %d H880 Q820 1700 720 1480 Q600 1100 580 %d Z"
           % (HORIZON + 20, H, HORIZON + 20), fill=base("sand"), stroke=shade("sand"), sw=6)
    for x, y, r in ((560, 1010, 9), (470, 1240, 12), (640, 1380, 11), (420, 1620, 14), (700, 1760, 15)):
        s.ellipse(x, y, r * 1.6, r, fill=shade("sand"))
    # a fence along the lane's top
    fy = HORIZON + 110
    s.rect(40, fy - 30, 400, 14, rx=7, fill=base("wood"), stroke=line("wood"), sw=4)
    s.rect(640, fy - 30, 400, 14, rx=7, fill=base("wood"), stroke=line("wood"), sw=4)
    for x in list(range(60, 440, 76)) + list(range(660, 1040, 76)):
        s.rect(x, fy - 54, 20, 70, rx=6, fill=base("wood"), stroke=line("wood"), sw=4)
        s.rect(x + 4, fy - 48, 6, 50, rx=3, fill=hi("wood"), opacity=0.8)
    # beds on both sides of the lane, bigger the nearer they are
    _bed(s, 30, 930, 340, 150, 0.8, "grass")
    _bed(s, 720, 930, 330, 150, 0.8, "leaf")
    _bed(s, -30, 1180, 360, 210, 1.0, "leaf")
    _bed(s, 760, 1180, 360, 210, 1.0, "grass")
    _bed(s, -60, 1520, 300, 260, 1.2, "grass")
    _bed(s, 850, 1520, 300, 260, 1.2, "leaf")
    # grass tufts
    for x, y in ((400, 1120), (700, 1130), (260, 1460), (800, 1450), (120, 1860), (980, 1880), (330, 1800)):
        s.path("M%d %d l-10 -30 M%d %d l0 -38 M%d %d l10 -30" % (x, y, x + 10, y, x + 20, y), stroke=shade("grass"),
               sw=7)
    return s


def title_sign():
    """The board the game's name is written on: a wide plank hung from two posts, leaves and a
    fruit at its corners."""
    s = Svg(980, 380)
    for x in (150, 830):
        s.rect(x - 18, 250, 36, 126, rx=10, fill=base("wood"), stroke=line("wood"), sw=5)
    s.rect(20, 54, 940, 232, rx=46, fill=line("wood"))
    s.rect(20, 40, 940, 232, rx=46, fill=base("wood"), stroke=line("wood"), sw=8)
    s.rect(48, 66, 884, 180, rx=32, fill=shade("wood"))
    s.rect(56, 70, 868, 166, rx=28, fill=base("wood"))
    s.rect(90, 80, 800, 18, rx=9, fill=hi("wood"), opacity=0.8)
    for x in (44, 936):
        s.circle(x, 156, 10, fill=line("wood"))
        s.circle(x, 153, 6, fill=hi("sand"))
    # leaves over the top corners, an apple on the left one
    for cx, m in ((96, 1), (884, -1)):
        for dx, dy, rot in ((0, 0, -30), (46 * m, -8, 10 * m), (-30 * m, 18, -70 * m)):
            s.group("translate(%d %d) rotate(%d)" % (cx + dx, 46 + dy, rot))
            s.path("M0 0 Q28 -24 62 0 Q28 24 0 0 Z", fill=base("leaf"), stroke=line("leaf"), sw=5)
            s.path("M6 0 H52", stroke=hi("leaf"), sw=4)
            s.end()
    s.circle(118, 70, 34, fill=base("red"), stroke=line("red"), sw=6)
    s.circle(106, 58, 11, fill=hi("red"))
    s.path("M118 38 Q122 24 132 18", stroke=line("wood"), sw=6)
    s.circle(866, 72, 30, fill=base("gold"), stroke=line("gold"), sw=6)
    s.circle(856, 62, 10, fill=hi("gold"))
    return s


def loading_board():
    """The cream board the loading bar and its word sit on."""
    s = Svg(900, 360)
    s.rect(4, 16, 892, 340, rx=56, fill=line("wood"))
    s.rect(4, 4, 892, 340, rx=56, fill=base("wood"), stroke=line("wood"), sw=8)
    s.rect(28, 28, 844, 292, rx=38, fill=base("cream"), stroke=shade("wood"), sw=6)
    s.rect(60, 10, 780, 10, rx=5, fill=hi("wood"), opacity=0.8)
    return s


ALL = {
    "ui/title/backdrop": backdrop,
    "ui/title/sign": title_sign,
    "ui/title/loading_board": loading_board,
}
