"""The panel kit's pieces. The engine stretches an image over its rectangle, so each piece is
drawn at the shape the panels use it in (boards, lines, buttons) and its round corners stay round."""
from .palette import hi, base, shade, line
from .svg import Svg, star_pts


def _card(s, x, y, w, h, rx, fam, lip=8, sw=5, gloss=True):
    """A rounded card with its darker lip below and one lit band along the top."""
    s.rect(x, y + lip, w, h - lip, rx=rx, fill=line(fam))
    s.rect(x, y, w, h - lip, rx=rx, fill=base(fam), stroke=line(fam), sw=sw)
    if gloss:
        s.rect(x + rx * 0.6, y + 8, w - rx * 1.2, min(26, (h - lip) * 0.28), rx=min(13, (h - lip) * 0.14),
               fill=hi(fam), opacity=0.7)


def _board(w, h, rx, open_bottom):
    def make():
        s = Svg(w, h)
        if open_bottom:
            # Runs off the bottom of the screen: only the top corners are round.
            d = "M4 %d V%d Q4 4 %d 4 H%d Q%d 4 %d %d V%d Z" % (h, rx, rx, w - rx, w - 4, w - 4, rx, h)
            s.path(d, fill=base("wood"), stroke=line("wood"), sw=8)
            d2 = "M28 %d V%d Q28 28 %d 28 H%d Q%d 28 %d %d V%d Z" % (h, rx, rx, w - rx, w - 28, w - 28, rx, h)
            s.path(d2, fill=base("cream"), stroke=shade("wood"), sw=6)
            s.rect(rx, 10, w - 2 * rx, 10, rx=5, fill=hi("wood"), opacity=0.8)
        else:
            s.rect(4, 14, w - 8, h - 18, rx=rx, fill=line("wood"))
            s.rect(4, 4, w - 8, h - 18, rx=rx, fill=base("wood"), stroke=line("wood"), sw=8)
            s.rect(28, 28, w - 56, h - 66, rx=rx - 20, fill=base("cream"), stroke=shade("wood"), sw=6)
            s.rect(rx, 10, w - 2 * rx, 10, rx=5, fill=hi("wood"), opacity=0.8)
        return s
    return make


def title_ribbon():
    s = Svg(640, 130)
    for x0, x1, x2 in ((4, 70, 40), (636, 570, 600)):
        s.poly([(x0, 34), (x1, 34), (x1, 116), (x0, 116), (x2, 75)], fill=shade("grass"), stroke=line("grass"), sw=5)
    s.rect(50, 10, 540, 98, rx=18, fill=line("grass"))
    s.rect(50, 4, 540, 96, rx=18, fill=base("grass"), stroke=line("grass"), sw=5)
    s.rect(74, 12, 492, 20, rx=10, fill=hi("grass"), opacity=0.7)
    return s


def line_back():
    s = Svg(1000, 180)
    s.rect(3, 9, 994, 168, rx=30, fill=shade("cream"))
    s.rect(3, 3, 994, 166, rx=30, fill=hi("cream"), stroke=line("cream"), sw=4)
    return s


def icon_frame():
    s = Svg(150, 150)
    s.rect(4, 10, 142, 136, rx=30, fill=line("blue"))
    s.rect(4, 4, 142, 134, rx=30, fill=hi("blue"), stroke=line("blue"), sw=5)
    s.path("M24 30 Q26 18 40 18 H90", stroke=hi("cream"), sw=7, opacity=0.8)
    return s


def level_bar(fam):
    def make():
        w, h = 420, 44
        s = Svg(w, h)
        if fam is None:
            s.rect(2, 2, w - 4, h - 4, rx=20, fill=shade("night"), stroke=line("night"), sw=3)
            s.rect(8, h / 2, w - 16, h / 2 - 7, rx=8, fill=base("night"))
        else:
            s.rect(5, 5, w - 10, h - 10, rx=17, fill=base(fam))
            s.rect(5, h / 2 + 2, w - 10, h / 2 - 7, rx=8, fill=shade(fam))
            s.rect(14, 9, w - 28, 9, rx=4.5, fill=hi(fam))
        return s
    return make


def cap_mark():
    s = Svg(180, 70)
    _card(s, 3, 3, 174, 64, 26, "gold", lip=6, sw=4)
    return s


def button(fam, w=280, h=110):
    def make():
        s = Svg(w, h)
        _card(s, 3, 3, w - 6, h - 6, 30, fam, lip=10, sw=5)
        return s
    return make


def close():
    s = Svg(110, 110)
    s.circle(55, 60, 50, fill=line("red"))
    s.circle(55, 54, 50, fill=base("red"), stroke=line("red"), sw=5)
    s.path("M26 36 A32 32 0 0 1 62 18", stroke=hi("red"), sw=7)
    d = "M38 37 L72 71 M72 37 L38 71"
    s.path(d, stroke=line("red"), sw=17)
    s.path(d, stroke=hi("cream"), sw=9)
    return s


def tab():
    s = Svg(300, 110)
    s.path("M4 108 V34 Q4 6 32 6 H268 Q296 6 296 34 V108 Z", fill=base("gold"), stroke=line("gold"), sw=5)
    s.rect(26, 14, 248, 20, rx=10, fill=hi("gold"), opacity=0.7)
    s.rect(4, 96, 292, 12, fill=shade("gold"))
    return s


def counter_back():
    s = Svg(320, 100)
    s.rect(2, 2, 316, 96, rx=48, fill=line("night"), opacity=0.55)
    return s


def switch(on):
    def make():
        s = Svg(220, 100)
        fam = "grass" if on else "steel"
        s.rect(4, 12, 212, 84, rx=42, fill=line(fam))
        s.rect(4, 6, 212, 84, rx=42, fill=base(fam), stroke=line(fam), sw=5)
        s.rect(30, 22, 160, 20, rx=10, fill=shade(fam), opacity=0.6)
        cx = 166 if on else 54
        s.circle(cx, 52, 34, fill=line("cream"))
        s.circle(cx, 47, 34, fill=hi("cream"), stroke=line("cream"), sw=4)
        s.circle(cx - 10, 36, 9, fill=base("cream"))
        return s
    return make


def lang_button(selected):
    def make():
        s = Svg(420, 120)
        fam = "gold" if selected else "cream"
        _card(s, 3, 3, 414, 114, 30, fam, lip=10, sw=5)
        if selected:
            d = "M356 56 L372 72 L398 38"
            s.path(d, stroke=line("grass"), sw=14)
            s.path(d, stroke=base("grass"), sw=7)
        return s
    return make


def sign_plank():
    """The wooden name board under a building and on a barrier: a plank on two pegs."""
    s = Svg(320, 100)
    _card(s, 3, 3, 314, 94, 24, "wood", lip=9, sw=5, gloss=False)
    s.rect(24, 14, 272, 12, rx=6, fill=hi("wood"), opacity=0.75)
    s.path("M30 62 H120 M190 70 H290", stroke=shade("wood"), sw=4, opacity=0.8)
    for x in (20, 300):
        s.circle(x, 46, 7, fill=line("wood"))
        s.circle(x, 44, 4, fill=hi("sand"))
    return s


def _icon(draw):
    def make():
        s = Svg(64, 64)
        draw(s)
        return s
    return make


def i_star(s):
    s.poly(star_pts(32, 35, 29, 13), fill=line("gold"))
    s.poly(star_pts(32, 32, 29, 13), fill=base("gold"), stroke=line("gold"), sw=4)
    s.poly(star_pts(28, 26, 9, 4), fill=hi("gold"))


def i_globe(s):
    s.circle(32, 34, 27, fill=line("blue"))
    s.circle(32, 31, 27, fill=base("blue"), stroke=line("blue"), sw=4)
    s.path("M7 31 H57 M32 5 V57 M32 5 Q14 31 32 57 M32 5 Q50 31 32 57 M11 17 H53 M11 45 H53",
           stroke=hi("blue"), sw=3.5)


ALL = {
    "ui/kit/board_tall": _board(1080, 1000, 70, True),
    "ui/kit/board_short": _board(1080, 520, 60, True),
    "ui/kit/board_centre": _board(900, 1100, 70, False),
    "ui/kit/title_ribbon": title_ribbon,
    "ui/kit/line_back": line_back,
    "ui/kit/icon_frame": icon_frame,
    "ui/kit/level_back": level_bar(None),
    "ui/kit/level_fill": level_bar("grass"),
    "ui/kit/cap_mark": cap_mark,
    "ui/kit/price_coin": button("grass"),
    "ui/kit/price_gem": button("blue"),
    "ui/kit/price_ad": button("purple"),
    "ui/kit/close": close,
    "ui/kit/tab": tab,
    "ui/kit/counter_back": counter_back,
    "ui/kit/switch_on": switch(True),
    "ui/kit/switch_off": switch(False),
    "ui/kit/lang_button": lang_button(False),
    "ui/kit/lang_button_selected": lang_button(True),
    "ui/kit/sign_plank": sign_plank,
    "ui/kit/icon_star": _icon(i_star),
    "ui/kit/icon_globe": _icon(i_globe),
}
