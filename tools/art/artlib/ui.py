"""Interface pieces. Panels, buttons, bars and tabs are 9-slice friendly: rounded
corners inside the slice insets listed in the README, a plain middle that stretches."""
from .palette import hi, base, shade, line
from .svg import Svg
from .items import coin_draw, gem_draw
from .trees import log_piece
from .buildings import gear


def panel():
    s = Svg(96, 96)
    s.rect(2, 6, 92, 88, rx=24, fill=line("wood"))
    s.rect(2, 2, 92, 88, rx=24, fill=base("cream"), stroke=line("wood"), sw=4)
    s.rect(10, 10, 76, 72, rx=17, fill=hi("cream"))
    return s


def button(fam):
    def make():
        s = Svg(192, 80)
        s.rect(2, 8, 188, 70, rx=24, fill=line(fam))
        s.rect(2, 2, 188, 68, rx=24, fill=base(fam), stroke=line(fam), sw=4)
        s.rect(12, 8, 168, 22, rx=11, fill=hi(fam), opacity=0.7)
        return s
    return make


def bar(w, h, fam=None):
    def make():
        s = Svg(w, h)
        r = h / 2
        if fam is None:
            s.rect(1, 1, w - 2, h - 2, rx=r - 1, fill=shade("night"), stroke=line("night"), sw=2)
            s.rect(4, h / 2, w - 8, h / 2 - 4, rx=(h / 2 - 4) / 2, fill=base("night"))
        else:
            s.rect(3, 3, w - 6, h - 6, rx=r - 3, fill=base(fam))
            s.rect(3, h / 2 + 2, w - 6, h / 2 - 5, rx=(h / 2 - 5) / 2, fill=shade(fam))
            s.rect(10, 6, w - 20, h / 4, rx=h / 8, fill=hi(fam))
        return s
    return make


def icon_bg(fam):
    def make():
        s = Svg(64, 64)
        s.circle(32, 34, 29, fill=line(fam))
        s.circle(32, 31, 29, fill=base(fam), stroke=line(fam), sw=3)
        s.path("M12 24 A22 22 0 0 1 40 8", stroke=hi(fam), sw=5)
        return s
    return make


def _icon(draw):
    def make():
        s = Svg(64, 64)
        draw(s)
        return s
    return make


def i_coin(s):
    coin_draw(s, 32, 30, 26)


def i_gem(s):
    gem_draw(s, 32, 30, 27)


def i_wood(s):
    s.group("translate(32 40) rotate(-10) scale(1.3)")
    log_piece(s)
    s.end()
    s.group("translate(30 22) rotate(-10) scale(1.1)")
    log_piece(s)
    s.end()


def i_settings(s):
    gear(s, 32, 32, 28)


def i_close(s):
    d = "M16 16 L48 48 M48 16 L16 48"
    s.path(d, stroke=line("red"), sw=16)
    s.path(d, stroke=base("red"), sw=9)


def i_check(s):
    d = "M12 34 L26 48 L52 16"
    s.path(d, stroke=line("grass"), sw=16)
    s.path(d, stroke=base("grass"), sw=9)


def _speaker(s):
    s.path("M6 24 H18 L32 10 V54 L18 40 H6 Z", fill=hi("cream"), stroke=line("steel"), sw=4)


def i_sound_on(s):
    _speaker(s)
    s.path("M40 22 Q46 32 40 42 M46 14 Q58 32 46 50", stroke=line("steel"), sw=8)
    s.path("M40 22 Q46 32 40 42 M46 14 Q58 32 46 50", stroke=hi("cream"), sw=4)


def _slash(s):
    s.path("M8 56 L56 8", stroke=line("red"), sw=11)
    s.path("M8 56 L56 8", stroke=base("red"), sw=6)


def i_sound_off(s):
    _speaker(s)
    s.path("M40 24 L54 40 M54 24 L40 40", stroke=line("steel"), sw=8)
    s.path("M40 24 L54 40 M54 24 L40 40", stroke=hi("cream"), sw=4)


def _note(s):
    s.path("M22 44 V14 L50 8 V38", stroke=line("steel"), sw=9)
    s.path("M22 44 V14 L50 8 V38", stroke=hi("cream"), sw=4)
    for x, y in ((16, 46), (44, 40)):
        s.ellipse(x, y, 9, 7, fill=hi("cream"), stroke=line("steel"), sw=3.5)


def i_music_on(s):
    _note(s)


def i_music_off(s):
    _note(s)
    _slash(s)


def i_ad_video(s):
    s.rect(4, 12, 56, 40, rx=8, fill=base("blue"), stroke=line("blue"), sw=4)
    s.rect(10, 18, 44, 28, rx=4, fill=hi("blue"))
    s.poly([(26, 22), (42, 32), (26, 42)], fill=hi("cream"), stroke=line("blue"), sw=3)


def i_lock(s):
    s.path("M20 30 V20 Q20 8 32 8 Q44 8 44 20 V30", stroke=line("steel"), sw=10)
    s.path("M20 30 V20 Q20 8 32 8 Q44 8 44 20 V30", stroke=base("steel"), sw=5)
    s.rect(12, 28, 40, 30, rx=6, fill=base("gold"), stroke=line("gold"), sw=4)
    s.circle(32, 40, 5, fill=line("gold"))
    s.rect(30, 42, 4, 9, fill=line("gold"))


def i_arrow(s):
    s.poly([(56, 32), (34, 10), (34, 22), (8, 22), (8, 42), (34, 42), (34, 54)],
           fill=base("gold"), stroke=line("gold"), sw=4)
    s.path("M12 28 H36", stroke=hi("gold"), sw=4)


def direction_arrow():
    s = Svg(80, 100)
    s.poly([(40, 8), (76, 52), (54, 52), (54, 94), (26, 94), (26, 52), (4, 52)], fill=line("orange"))
    s.poly([(40, 4), (74, 48), (52, 48), (52, 90), (28, 90), (28, 48), (6, 48)],
           fill=base("orange"), stroke=line("orange"), sw=4)
    s.poly([(40, 12), (60, 40), (40, 36)], fill=hi("orange"))
    return s


def joystick_base():
    s = Svg(200, 200)
    s.circle(100, 100, 96, fill=base("night"), stroke=hi("cream"), sw=4, opacity=0.45)
    s.circle(100, 100, 70, stroke=hi("cream"), sw=3, opacity=0.35)
    for pts in ([(100, 14), (110, 28), (90, 28)], [(186, 100), (172, 110), (172, 90)],
                [(100, 186), (90, 172), (110, 172)], [(14, 100), (28, 90), (28, 110)]):
        s.poly(pts, fill=hi("cream"), opacity=0.7)
    return s


def joystick_knob():
    s = Svg(90, 90)
    s.circle(45, 49, 40, fill=line("steel"))
    s.circle(45, 45, 40, fill=hi("cream"), stroke=line("steel"), sw=4)
    s.circle(45, 45, 26, fill=base("steel"))
    s.circle(38, 36, 8, fill=hi("cream"))
    return s


def speech_bubble():
    s = Svg(160, 120)
    d = "M24 4 H136 Q156 4 156 24 V72 Q156 92 136 92 H96 L80 116 L64 92 H24 Q4 92 4 72 V24 Q4 4 24 4 Z"
    s.path(d, fill=hi("cream"), stroke=line("cream"), sw=4)
    s.path("M18 20 Q20 12 30 12", stroke=base("cream"), sw=4)
    return s


def tab(active):
    def make():
        s = Svg(160, 64)
        fam = "gold" if active else "steel"
        s.path("M2 62 V22 Q2 4 20 4 H140 Q158 4 158 22 V62 Z", fill=base(fam), stroke=line(fam), sw=4)
        s.rect(12, 10, 136, 14, rx=7, fill=hi(fam), opacity=0.7)
        return s
    return make


ICONS = {"coin": i_coin, "gem": i_gem, "wood": i_wood, "settings": i_settings, "close": i_close,
         "sound_on": i_sound_on, "sound_off": i_sound_off, "music_on": i_music_on, "music_off": i_music_off,
         "ad_video": i_ad_video, "lock": i_lock, "check": i_check, "arrow": i_arrow}

ALL = {"ui/panel": panel}
for _f, _n in (("grass", "green"), ("gold", "yellow"), ("blue", "blue"), ("red", "red"), ("steel", "grey")):
    ALL["ui/button_" + _n] = button(_f)
ALL.update({
    "ui/progress_back": bar(200, 32), "ui/progress_fill": bar(200, 32, "grass"),
    "ui/storage_bar_back": bar(240, 40), "ui/storage_bar_fill": bar(240, 40, "orange"),
    "ui/storage_bar_fill_full": bar(240, 40, "red"), "ui/boss_hp_fill": bar(200, 32, "red"),
    "ui/direction_arrow": direction_arrow, "ui/joystick_base": joystick_base, "ui/joystick_knob": joystick_knob,
    "ui/speech_bubble": speech_bubble, "ui/tab_active": tab(True), "ui/tab_inactive": tab(False),
})
for _f, _n in (("blue", "blue"), ("gold", "yellow"), ("grass", "green"), ("red", "red"), ("purple", "purple")):
    ALL["ui/icon_bg_" + _n] = icon_bg(_f)
for _n, _d in ICONS.items():
    ALL["ui/icon_" + _n] = _icon(_d)
