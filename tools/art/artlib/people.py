"""Person rig parts (farmer, delivery farmers, skins, zombies, bosses).

Every figure uses the same parts and pivots (RIG); a Look picks colours and shapes.
Bosses are the same parts drawn larger: every size, pivot and attach point times
BOSS_SCALE[boss]."""
from .palette import hi, base, shade, line
from .svg import Svg, star_pts

RIG = {
    "head": {"size": (68, 66), "pivot": (34, 60), "attach": {"hat": (34, 18)}},
    "hat": {"size": (84, 52), "pivot": (42, 40), "attach": {}},
    "torso": {"size": (56, 60), "pivot": (28, 54), "attach": {
        "neck": (28, 8), "shoulder_front": (44, 14), "shoulder_back": (12, 14),
        "hip_front": (36, 50), "hip_back": (20, 50), "back": (14, 22)}},
    "upper_arm": {"size": (18, 32), "pivot": (9, 7), "attach": {"elbow": (9, 26)}},
    "lower_arm": {"size": (20, 34), "pivot": (10, 6), "attach": {"hand": (10, 26)}},
    "upper_leg": {"size": (22, 30), "pivot": (11, 6), "attach": {"knee": (11, 26)}},
    "lower_leg": {"size": (30, 32), "pivot": (11, 5), "attach": {"sole": (15, 30)}},
    "sack": {"size": (62, 62), "pivot": (31, 14), "attach": {}},
    "carry": {"size": (62, 80), "pivot": (31, 32), "attach": {}},
}
PARTS = ("head", "hat", "torso", "upper_arm", "lower_arm", "upper_leg", "lower_leg")

BOSS_SCALE = {"scarecrow": 2.2, "boar_king": 2.4, "troll": 2.6, "robot_harvester": 2.5,
              "golden_scarecrow": 2.3, "shadow_boar_king": 2.5, "frost_troll": 2.7, "rust_robot": 2.6}


def look(**kw):
    d = dict(skin="skin", hair="wood", hair_style="short", beard=None, moustache=False,
             face="normal", extra_face=None, hat="straw", hat_fam="sand", hat_band="red",
             shirt="red", pattern="plain", overalls=None, vest=None, trousers="blue",
             boots="wood", sleeve="long", gloves=None, scarf=None, belt=None, torn=False,
             robe=False, armour=False, stitches=False, head_shape="round")
    d.update(kw)
    return d


# head --------------------------------------------------------------------------------
def draw_head(s, L):
    sk = L["skin"]
    hair = L["hair"]
    st = L["hair_style"]
    if st == "long":
        s.path("M12 30 Q10 62 26 60 H46 Q60 60 58 30 Z", fill=base(hair), stroke=line(hair), sw=3)
    if st == "ponytail":
        s.path("M14 26 Q0 36 6 52 Q14 46 16 36 Z", fill=base(hair), stroke=line(hair), sw=3)
    s.rect(28, 50, 14, 12, fill=shade(sk), stroke=line(sk), sw=3)
    if L["head_shape"] == "sack":
        s.path("M12 34 Q10 10 34 10 Q58 10 56 34 Q58 58 34 58 Q10 58 12 34 Z", fill=base(sk), stroke=line(sk), sw=3.5)
        s.path("M18 22 L24 18 M44 16 L50 20 M20 46 L26 50", stroke=shade(sk), sw=2)
    elif L["head_shape"] == "boar":
        s.path("M16 10 L22 24 L10 22 Z M44 8 L40 22 L52 20 Z", fill=shade(sk), stroke=line(sk), sw=3)
        s.ellipse(32, 34, 24, 22, fill=base(sk), stroke=line(sk), sw=3.5)
        s.ellipse(52, 42, 12, 10, fill=hi("pink"), stroke=line(sk), sw=3)
        s.ellipse(50, 40, 2, 3, fill=line("pink"))
        s.ellipse(56, 43, 2, 3, fill=line("pink"))
        s.path("M44 50 Q48 58 42 62 M58 50 Q62 56 60 60", stroke=line("cream"), sw=5)
        s.path("M44 50 Q48 58 42 62 M58 50 Q62 56 60 60", stroke=hi("cream"), sw=2.5)
        s.path("M20 16 L28 10 L34 16 L40 10 L46 16", stroke=line(hair), sw=4)
    elif L["head_shape"] == "robot":
        s.rect(12, 14, 46, 40, rx=8, fill=base(sk), stroke=line(sk), sw=3.5)
        s.rect(16, 16, 10, 36, rx=4, fill=hi(sk))
        s.rect(24, 24, 32, 14, rx=7, fill=base("night"), stroke=line("night"), sw=3)
        s.rect(28, 27, 24, 8, rx=4, fill=base("cyan"))
        s.circle(46, 31, 3, fill=hi("cyan"))
        s.path("M26 46 H50", stroke=shade(sk), sw=3)
        s.path("M30 46 V50 M38 46 V50 M46 46 V50", stroke=shade(sk), sw=2)
        return
    else:
        s.circle(12, 36, 6, fill=base(sk), stroke=line(sk), sw=3)
        s.circle(34, 34, 24, fill=base(sk), stroke=line(sk), sw=3.5)
        s.ellipse(28, 22, 9, 5, fill=hi(sk))
    # hair on top
    if st in ("short", "long", "ponytail"):
        s.path("M10 34 Q8 8 34 8 Q56 8 58 26 Q46 16 30 20 Q22 22 16 34 Z", fill=base(hair), stroke=line(hair), sw=3)
    elif st == "spiky":
        s.path("M10 32 L8 18 L16 20 L18 8 L26 14 L32 4 L38 14 L46 6 L48 16 L58 16 L56 26 Q40 18 18 26 Z",
               fill=base(hair), stroke=line(hair), sw=3)
    elif st == "messy":
        s.path("M12 30 L10 16 L20 18 L22 8 L30 14 L40 6 L42 16 L54 12 L52 24 Q36 18 20 26 Z",
               fill=base(hair), stroke=line(hair), sw=3)
    # face
    face = L["face"]
    if face == "zombie":
        s.circle(44, 32, 6, fill=hi("cream"), stroke=line(sk), sw=2)
        s.circle(45, 33, 2, fill=base("red"))
        s.path("M50 26 l6 6 M56 26 l-6 6", stroke=line(sk), sw=3)
        s.path("M36 46 L40 44 L44 47 L48 44 L52 46", stroke=line(sk), sw=2.5)
        s.path("M20 40 l6 0 M22 37 v6", stroke=shade(sk), sw=2)
    elif face == "stitched":
        s.circle(40, 34, 5, fill=base("night"))
        s.circle(52, 34, 5, fill=base("night"))
        s.path("M34 44 Q44 52 54 44", stroke=line("night"), sw=3)
        s.path("M38 42 v6 M44 45 v6 M50 42 v6", stroke=line("night"), sw=2)
        s.poly([(46, 37), (51, 42), (44, 42)], fill=base("orange"), stroke=line("orange"), sw=2)
    elif face == "angry":
        s.path("M34 22 L44 26 M58 24 L50 27", stroke=line("night"), sw=3.5)
        s.circle(42, 31, 3.5, fill=base("gold"), stroke=line("night"), sw=2)
        s.circle(52, 31, 3.5, fill=base("gold"), stroke=line("night"), sw=2)
    elif face == "troll":
        s.circle(40, 28, 4, fill=base("night"))
        s.circle(52, 28, 4, fill=base("night"))
        s.ellipse(54, 38, 9, 7, fill=shade(sk), stroke=line(sk), sw=3)
        s.path("M30 48 Q42 54 54 48", stroke=line(sk), sw=3)
        s.poly([(34, 49), (37, 42), (40, 50)], fill=hi("cream"), stroke=line("cream"), sw=1.5)
        s.poly([(48, 50), (51, 42), (54, 49)], fill=hi("cream"), stroke=line("cream"), sw=1.5)
    elif L["head_shape"] == "round":
        s.ellipse(42, 32, 3.2, 4.2, fill=base("night"))
        s.ellipse(54, 32, 3.2, 4.2, fill=base("night"))
        s.circle(43, 30.5, 1.3, fill=hi("cream"))
        s.circle(55, 30.5, 1.3, fill=hi("cream"))
        s.ellipse(56, 39, 4, 3, fill=shade(sk))
        s.path("M42 46 Q49 51 55 45", stroke=line(sk), sw=2.5)
        s.circle(36, 42, 4, fill=base("pink"), opacity=0.7)
    b = L["beard"]
    if b:
        s.path("M14 36 Q14 60 36 60 Q56 60 58 40 Q50 48 44 44 Q34 48 26 44 Q18 42 14 36 Z",
               fill=base(b), stroke=line(b), sw=3)
    if L["moustache"]:
        m = L["beard"] or L["hair"]
        s.path("M42 43 Q48 38 54 42 Q60 38 62 44 Q56 48 52 45 Q46 48 42 43 Z", fill=base(m), stroke=line(m), sw=2)
    ef = L["extra_face"]
    if ef == "glasses":
        s.circle(42, 32, 6, stroke=line("night"), sw=2.5)
        s.circle(55, 32, 6, stroke=line("night"), sw=2.5)
        s.path("M48 32 H49 M36 31 L20 28", stroke=line("night"), sw=2.5)
    elif ef == "eyepatch":
        s.path("M14 24 L60 28", stroke=line("night"), sw=2.5)
        s.ellipse(54, 32, 6, 5, fill=base("night"), stroke=line("night"), sw=2)
    elif ef == "mask":
        s.path("M12 38 Q34 34 58 38 V52 Q34 62 14 50 Z", fill=base("night"), stroke=line("night"), sw=3)
    elif ef == "visor":
        s.circle(34, 34, 28, fill=hi("cyan"), stroke=line("steel"), sw=4, opacity=0.35)
        s.path("M18 22 Q24 14 32 12", stroke=hi("cream"), sw=3)
    elif ef == "scar":
        s.path("M22 22 L30 30 M24 28 l4 -4", stroke=line("red"), sw=2)


# hats (pivot at brim centre (42, 40)) ----------------------------------------------------
def draw_hat(s, L):
    h = L["hat"]
    fam = L["hat_fam"]
    band = L["hat_band"]
    if h == "straw":
        s.ellipse(42, 40, 40, 9, fill=base(fam), stroke=line(fam), sw=3)
        s.path("M22 40 Q22 14 42 14 Q62 14 62 40 Z", fill=base(fam), stroke=line(fam), sw=3)
        s.rect(22, 30, 40, 7, fill=base(band), stroke=line(band), sw=2)
        s.path("M6 40 Q42 48 78 40", stroke=shade(fam), sw=2.5)
        s.path("M30 20 Q34 18 38 19", stroke=hi(fam), sw=3)
    elif h == "cap":
        s.ellipse(66, 40, 16, 5, fill=shade(fam), stroke=line(fam), sw=3)
        s.path("M18 42 Q18 14 42 14 Q64 14 64 42 Z", fill=base(fam), stroke=line(fam), sw=3)
        s.path("M42 14 V40", stroke=shade(fam), sw=2)
        s.circle(42, 14, 3, fill=base(band), stroke=line(band), sw=2)
        s.path("M28 22 Q34 18 38 18", stroke=hi(fam), sw=3)
    elif h == "cowboy":
        s.path("M2 36 Q10 46 42 46 Q74 46 82 36 Q70 40 62 38 L58 14 Q50 10 42 16 Q34 10 26 14 L22 38 Q14 40 2 36 Z",
               fill=base(fam), stroke=line(fam), sw=3)
        s.rect(24, 32, 36, 6, fill=base(band), stroke=line(band), sw=2)
        s.path("M30 18 Q34 16 38 20", stroke=hi(fam), sw=3)
    elif h == "sunhat":
        s.ellipse(42, 40, 42, 10, fill=base(fam), stroke=line(fam), sw=3)
        s.path("M24 40 Q24 18 42 18 Q60 18 60 40 Z", fill=base(fam), stroke=line(fam), sw=3)
        s.rect(24, 32, 36, 6, fill=hi("cream"))
        for dx, dy in ((-5, 0), (5, 0), (0, -5), (0, 5)):
            s.circle(62 + dx, 30 + dy, 4.5, fill=base(band), stroke=line(band), sw=1.5)
        s.circle(62, 30, 3, fill=base("gold"))
    elif h == "safari":
        s.ellipse(42, 40, 38, 8, fill=base(fam), stroke=line(fam), sw=3)
        s.path("M22 40 Q22 16 42 16 Q62 16 62 40 Z", fill=base(fam), stroke=line(fam), sw=3)
        s.rect(4, 40, 76, 10, rx=3, fill=hi("steel"), stroke=line("steel"), sw=2, opacity=0.55)
        s.path("M12 41 V49 M24 41 V49 M36 41 V49 M48 41 V49 M60 41 V49 M72 41 V49", stroke=line("steel"), sw=1.2)
        s.rect(22, 32, 40, 5, fill=base(band))
    elif h == "beanie":
        s.path("M18 42 Q18 10 42 10 Q66 10 66 42 Z", fill=base(fam), stroke=line(fam), sw=3)
        s.rect(16, 32, 52, 12, rx=5, fill=shade(fam), stroke=line(fam), sw=3)
        s.path("M24 34 V42 M32 34 V42 M40 34 V42 M48 34 V42 M56 34 V42", stroke=line(fam), sw=1.5)
        s.circle(42, 8, 7, fill=hi(band), stroke=line(band), sw=2.5)
    elif h == "chef":
        for cx, cy, r in ((28, 18, 11), (42, 13, 12), (56, 18, 11)):
            s.circle(cx, cy, r, fill=hi("cream"), stroke=line("cream"), sw=3)
        s.rect(22, 16, 40, 26, rx=3, fill=hi("cream"), stroke=line("cream"), sw=3)
        s.rect(26, 18, 32, 10, fill=hi("cream"))
        s.path("M32 26 V40 M42 24 V40 M52 26 V40", stroke=shade("cream"), sw=2)
    elif h == "helmet":
        s.path("M14 46 Q14 8 42 8 Q70 8 70 46 L62 50 V38 H22 V50 Z", fill=base("steel"), stroke=line("steel"), sw=3)
        s.path("M42 8 V38", stroke=shade("steel"), sw=3)
        s.path("M24 18 Q30 12 36 12", stroke=hi("steel"), sw=3)
        s.path("M42 8 Q36 0 24 2 Q34 4 38 10", fill=base(band), stroke=line(band), sw=2.5)
    elif h == "bandana":
        s.path("M16 40 Q16 16 42 14 Q66 14 66 40 Z", fill=base(fam), stroke=line(fam), sw=3)
        s.rect(14, 30, 56, 9, rx=3, fill=base(band), stroke=line(band), sw=2.5)
        s.path("M16 34 Q6 40 2 50 M16 34 Q8 34 4 42", stroke=line(band), sw=6)
        s.path("M16 34 Q6 40 2 50 M16 34 Q8 34 4 42", stroke=base(band), sw=3)
    elif h == "wizard":
        s.ellipse(42, 42, 36, 8, fill=base(fam), stroke=line(fam), sw=3)
        s.path("M22 42 L40 4 Q44 0 50 6 L62 42 Z", fill=base(fam), stroke=line(fam), sw=3)
        s.rect(24, 34, 38, 6, fill=base(band))
        s.poly(star_pts(44, 22, 6, 2.5), fill=base("gold"), stroke=line("gold"), sw=1.5)
        s.poly(star_pts(34, 32, 3.5, 1.5), fill=hi("gold"))
    elif h == "space":
        s.path("M16 44 Q16 12 42 12 Q68 12 68 44 Z", fill=hi("cream"), stroke=line("steel"), sw=3)
        s.rect(14, 36, 56, 8, rx=3, fill=base(band), stroke=line(band), sw=2.5)
        s.path("M56 16 L62 4", stroke=line("steel"), sw=3)
        s.circle(62, 4, 4, fill=base("cyan"), stroke=line("cyan"), sw=2)
    elif h == "tricorn":
        s.path("M4 36 Q20 44 42 40 Q64 44 80 36 L66 14 Q42 22 18 14 Z", fill=base(fam), stroke=line(fam), sw=3)
        s.path("M8 36 Q42 46 76 36", stroke=base(band), sw=3)
        s.circle(42, 28, 5, fill=hi("cream"), stroke=line("cream"), sw=1.5)
        s.path("M38 34 L46 38 M46 34 L38 38", stroke=hi("cream"), sw=2)
    elif h == "crown":
        s.path("M18 42 L14 12 L28 24 L42 6 L56 24 L70 12 L66 42 Z", fill=base("gold"), stroke=line("gold"), sw=3)
        s.rect(18, 34, 48, 8, fill=shade("gold"), stroke=line("gold"), sw=2)
        for x, fam2 in ((30, "red"), (42, "cyan"), (54, "red")):
            s.circle(x, 38, 3.5, fill=base(fam2), stroke=line(fam2), sw=1.5)
        for x, y in ((14, 12), (42, 6), (70, 12)):
            s.circle(x, y, 3.5, fill=hi("gold"), stroke=line("gold"), sw=1.5)
    elif h == "viking":
        for d in ("M18 32 Q2 28 4 6 Q12 22 22 24 Z", "M66 32 Q82 28 80 6 Q72 22 62 24 Z"):
            s.path(d, fill=hi("cream"), stroke=line("cream"), sw=3)
        s.path("M16 44 Q16 12 42 12 Q68 12 68 44 Z", fill=base("steel"), stroke=line("steel"), sw=3)
        s.rect(14, 36, 56, 8, rx=2, fill=base(band), stroke=line(band), sw=2.5)
        s.path("M42 12 V36", stroke=shade("steel"), sw=3)
    elif h == "chicken":
        s.path("M30 16 Q30 6 38 8 Q42 2 48 6 Q56 4 54 16 Z", fill=base("red"), stroke=line("red"), sw=2.5)
        s.path("M12 50 Q10 12 42 12 Q72 12 72 50 L64 46 Q62 30 42 30 Q22 30 20 46 Z",
               fill=hi("cream"), stroke=line("cream"), sw=3)
        s.poly([(68, 30), (82, 34), (68, 38)], fill=base("gold"), stroke=line("gold"), sw=2.5)
        s.circle(60, 24, 3, fill=base("night"))
    elif h == "straw_torn":
        s.ellipse(42, 40, 40, 9, fill=base(fam), stroke=line(fam), sw=3)
        s.path("M22 40 Q20 12 44 14 Q60 16 62 40 Z", fill=base(fam), stroke=line(fam), sw=3)
        s.path("M50 20 l6 6 l-6 4 Z", fill=shade(fam))
        s.path("M4 42 l-2 6 M14 46 l-2 6 M72 46 l2 6 M80 42 l3 5", stroke=line(fam), sw=2.5)
        s.rect(22, 30, 40, 6, fill=base(band))
    elif h == "antenna":
        s.path("M42 40 V10", stroke=line("steel"), sw=5)
        s.path("M42 40 V10", stroke=base("steel"), sw=2.5)
        s.circle(42, 8, 6, fill=base(band), stroke=line(band), sw=2.5)
        s.rect(30, 34, 24, 8, rx=3, fill=shade("steel"), stroke=line("steel"), sw=2.5)


# torso (pivot at the hip centre (28, 54)) -------------------------------------------------
def draw_torso(s, L):
    sh = L["shirt"]
    if L["robe"]:
        s.path("M10 12 Q10 6 18 6 H38 Q46 6 46 12 L52 58 H4 Z", fill=base(sh), stroke=line(sh), sw=3.5)
        s.path("M28 8 V58", stroke=base("cream"), sw=6)
        s.path("M4 56 H52", stroke=base("cream"), sw=5)
    elif L["armour"]:
        s.rect(8, 6, 40, 50, rx=12, fill=base("steel"), stroke=line("steel"), sw=3.5)
        s.path("M12 26 H44 M12 38 H44", stroke=shade("steel"), sw=3)
        s.rect(14, 10, 8, 12, rx=3, fill=hi("steel"))
        s.poly(star_pts(28, 18, 6, 2.6), fill=base(L["hat_band"]), stroke=line(L["hat_band"]), sw=1.5)
    else:
        s.rect(8, 6, 40, 50, rx=14, fill=base(sh), stroke=line(sh), sw=3.5)
        p = L["pattern"]
        if p == "plaid":
            for x in (18, 30, 40):
                s.path("M%d 9 V53" % x, stroke=shade(sh), sw=3)
            for y in (20, 34, 46):
                s.path("M10 %d H46" % y, stroke=shade(sh), sw=3)
            for x in (24, 36):
                s.path("M%d 9 V53" % x, stroke=line(sh), sw=1.2)
        elif p == "stripes":
            for y in (16, 28, 40):
                s.rect(9, y, 38, 6, fill=base(L["pattern_fam"]))
        elif p == "dots":
            for x, y in ((18, 18), (36, 22), (24, 34), (40, 40), (16, 46)):
                s.circle(x, y, 3, fill=hi(sh))
        s.rect(12, 10, 7, 20, rx=3, fill=hi(sh), opacity=0.6)
    if L["vest"]:
        v = L["vest"]
        s.path("M8 18 Q8 6 20 6 L22 54 H12 Q8 54 8 48 Z", fill=base(v), stroke=line(v), sw=3)
        s.path("M48 18 Q48 6 36 6 L34 54 H44 Q48 54 48 48 Z", fill=base(v), stroke=line(v), sw=3)
    if L["overalls"]:
        o = L["overalls"]
        s.path("M14 6 L18 28 M42 6 L38 28", stroke=line(o), sw=7)
        s.path("M14 6 L18 28 M42 6 L38 28", stroke=base(o), sw=4)
        s.path("M14 26 H42 V50 Q42 56 36 56 H20 Q14 56 14 50 Z", fill=base(o), stroke=line(o), sw=3)
        s.rect(22, 32, 12, 8, rx=2, fill=shade(o))
        s.circle(18, 29, 2.5, fill=base("gold"))
        s.circle(38, 29, 2.5, fill=base("gold"))
    if L["belt"]:
        b = L["belt"]
        s.rect(8, 44, 40, 7, fill=base(b), stroke=line(b), sw=2.5)
        s.rect(24, 43, 8, 9, rx=1, fill=base("gold"), stroke=line("gold"), sw=2)
    if L["scarf"]:
        c = L["scarf"]
        s.path("M12 10 Q28 18 44 10 L44 16 Q28 24 12 16 Z", fill=base(c), stroke=line(c), sw=2.5)
        s.path("M36 16 L40 32 L32 30 Z", fill=base(c), stroke=line(c), sw=2.5)
    if L["torn"]:
        s.poly([(10, 48), (16, 56), (20, 48), (26, 56), (30, 50), (36, 56), (40, 48), (46, 56), (46, 60), (10, 60)],
               fill=hi("cream"), opacity=0)
        s.path("M10 50 L16 56 L20 50 L26 57 L32 50 L38 57 L46 50", stroke=line(sh), sw=3)
        s.path("M30 20 L36 26 L32 30", fill=base(L["skin"]), stroke=line(sh), sw=2)
        s.path("M14 32 L20 36", stroke=line(sh), sw=2)
    if L["stitches"]:
        s.rect(30, 30, 12, 12, fill=base(L["patch"]), stroke=line(L["patch"]), sw=2)
        s.path("M32 30 v-3 M36 30 v-3 M40 30 v-3", stroke=line("night"), sw=1.5)
        s.rect(12, 14, 10, 10, fill=base("red"), stroke=line("red"), sw=2)


# limbs -------------------------------------------------------------------------------
def _sleeve_fam(L):
    return L["skin"] if L["sleeve"] == "none" else (L["sleeve_fam"] if L.get("sleeve_fam") else
                                                     ("steel" if L["armour"] else L["shirt"]))


def draw_upper_arm(s, L):
    f = _sleeve_fam(L)
    s.rect(2, 2, 14, 28, rx=7, fill=base(f), stroke=line(f), sw=3)
    s.rect(5, 6, 3, 16, fill=hi(f))
    if L["torn"]:
        s.path("M2 26 L6 30 L10 26 L14 30", stroke=line(f), sw=2)


def draw_lower_arm(s, L):
    f = _sleeve_fam(L) if L["sleeve"] == "long" else L["skin"]
    s.rect(3, 1, 14, 24, rx=7, fill=base(f), stroke=line(f), sw=3)
    hand = L["gloves"] or L["skin"]
    if L.get("hand") == "straw":
        s.path("M4 22 L2 33 M8 24 L7 34 M12 24 L13 34 M16 22 L18 32", stroke=line("sand"), sw=4)
        s.path("M4 22 L2 33 M8 24 L7 34 M12 24 L13 34 M16 22 L18 32", stroke=base("sand"), sw=2)
    elif L.get("hand") == "claw":
        s.path("M4 24 L2 33 L8 30 M16 24 L18 33 L12 30", fill=base("steel"), stroke=line("steel"), sw=3)
        s.circle(10, 24, 6, fill=base("orange"), stroke=line("orange"), sw=2.5)
    elif L.get("hand") == "hoof":
        s.rect(3, 20, 14, 12, rx=3, fill=base("night"), stroke=line("night"), sw=3)
    else:
        s.circle(10, 26, 7, fill=base(hand), stroke=line(hand), sw=3)
        s.circle(8, 24, 2.5, fill=hi(hand))


def draw_upper_leg(s, L):
    t = L["trousers"]
    s.rect(2, 1, 18, 28, rx=7, fill=base(t), stroke=line(t), sw=3)
    s.rect(6, 5, 3, 16, fill=hi(t))


def draw_lower_leg(s, L):
    t = L["trousers"]
    b = L["boots"]
    s.rect(4, 1, 14, 20, rx=5, fill=base(t), stroke=line(t), sw=3)
    if L["torn"]:
        s.path("M4 18 L8 22 L12 18 L16 22", stroke=line(t), sw=2)
    if L.get("foot") == "track":
        s.rect(1, 18, 28, 12, rx=6, fill=base("night"), stroke=line("night"), sw=3)
        for x in (7, 15, 23):
            s.circle(x, 24, 3, fill=base("steel"))
        return
    s.path("M3 16 H18 Q28 18 28 26 V30 H3 Z", fill=base(b), stroke=line(b), sw=3)
    s.path("M6 20 H16", stroke=hi(b), sw=2.5)


def draw_sack(s, L=None):
    s.path("M16 10 Q10 4 20 4 H42 Q52 4 46 10 Q60 24 58 44 Q56 60 31 60 Q6 60 4 44 Q2 24 16 10 Z",
           fill=base("sand"), stroke=line("sand"), sw=3.5)
    s.path("M16 12 Q31 18 46 12", stroke=line("wood"), sw=4)
    s.path("M14 30 Q12 44 20 52", stroke=hi("sand"), sw=4)
    s.rect(26, 30, 14, 12, rx=2, fill=shade("sand"), stroke=line("sand"), sw=2)
    s.path("M22 12 L12 2 M40 12 L50 2", stroke=line("wood"), sw=3)


DRAW = {"head": draw_head, "hat": draw_hat, "torso": draw_torso, "upper_arm": draw_upper_arm,
        "lower_arm": draw_lower_arm, "upper_leg": draw_upper_leg, "lower_leg": draw_lower_leg}


def part(name, L, k=1.0):
    w, h = RIG[name]["size"]
    s = Svg(w * k, h * k)
    if k != 1.0:
        s.group("scale(%.3f)" % k)
    DRAW[name](s, L)
    if k != 1.0:
        s.end()
    return s


def sack_svg():
    s = Svg(62, 62)
    draw_sack(s)
    return s
