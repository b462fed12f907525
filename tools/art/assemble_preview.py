"""Puts rig parts together by their pivots into whole figures (preview SVGs in a temp
folder), so the check sheet shows each animal, skin, zombie and boss as the game's rig
would. usage: python3 assemble_preview.py OUT_DIR"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import animals, people  # noqa: E402

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")
_n = [0]


def _inner(path):
    txt = open(os.path.join(ART, path)).read()
    _n[0] += 1
    pre = "p%d_" % _n[0]
    txt = re.sub(r'id="', 'id="' + pre, txt).replace("url(#", "url(#" + pre)
    return re.sub(r"^.*?<svg[^>]*>", "", txt, flags=re.S).replace("</svg>", "")


def place(path, pivot, at, rot=0.0, scale=1.0):
    return '<g transform="translate(%s %s) rotate(%s) scale(%s) translate(%s %s)">%s</g>' % (
        at[0], at[1], rot, scale, -pivot[0], -pivot[1], _inner(path))


def write(out, name, w, h, items):
    with open(os.path.join(out, name + ".svg"), "w") as fh:
        fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
                 % (w, h, w, h, "".join(items)))


def animal(out, kind):
    r = animals.RIG[kind]
    (bw, bh), bp = r["body"]
    ox, oy = 40, 40
    at = lambda p: (ox + r["attach"][p][0], oy + r["attach"][p][1])  # noqa: E731
    d = "animals/%s/" % kind
    items = [place(d + "back_leg.svg", r["back_leg"][1], (at("back_leg")[0] - 10, at("back_leg")[1])),
             place(d + "front_leg.svg", r["front_leg"][1], (at("front_leg")[0] - 10, at("front_leg")[1])),
             place(d + "tail.svg", r["tail"][1], at("tail")),
             place(d + "body.svg", bp, (ox + bp[0], oy + bp[1])),
             place(d + "back_leg.svg", r["back_leg"][1], at("back_leg")),
             place(d + "front_leg.svg", r["front_leg"][1], at("front_leg")),
             place(d + "head.svg", r["head"][1], at("head"))]
    write(out, "animal_" + kind, bw + 110, bh + 90, items)


def person(out, name, folder, prefix, scale=1.0, sack=None):
    R0 = people.RIG
    R = {p: {"pivot": tuple(v * scale for v in R0[p]["pivot"]),
             "attach": {a: tuple(v * scale for v in xy) for a, xy in R0[p]["attach"].items()}} for p in R0}
    return _person(out, name, folder, prefix, scale, sack, R)


def _person(out, name, folder, prefix, scale, sack, R):
    """folder/prefix + part names; stands with the hip at a fixed point."""
    k = scale
    hip = (90 * k, 110 * k)
    tor = R["torso"]
    def on_torso(p):  # noqa: E306
        return (hip[0] + (tor["attach"][p][0] - tor["pivot"][0]), hip[1] + (tor["attach"][p][1] - tor["pivot"][1]))
    def part(p):  # noqa: E306
        return "%s/%s%s.svg" % (folder, prefix, p)
    items = []
    sh_b, sh_f = on_torso("shoulder_back"), on_torso("shoulder_front")
    hb, hf = on_torso("hip_back"), on_torso("hip_front")
    ul = R["upper_leg"]
    items.append(place(part("upper_arm"), R["upper_arm"]["pivot"], sh_b, 20))
    items.append(place(part("upper_leg"), ul["pivot"], hb, 0))
    items.append(place(part("lower_leg"), R["lower_leg"]["pivot"],
                       (hb[0], hb[1] + (ul["attach"]["knee"][1] - ul["pivot"][1])), 0))
    items.append(place(part("upper_leg"), ul["pivot"], hf, 0))
    items.append(place(part("lower_leg"), R["lower_leg"]["pivot"],
                       (hf[0], hf[1] + (ul["attach"]["knee"][1] - ul["pivot"][1])), 0))
    if sack:
        items.append(place(sack, people.RIG["carry" if "carry" in sack else "sack"]["pivot"], on_torso("back"), 0))
    items.append(place(part("torso"), tor["pivot"], hip, 0))
    neck = on_torso("neck")
    hd = R["head"]
    items.append(place(part("head"), hd["pivot"], neck, 0))
    crown = (neck[0] + (hd["attach"]["hat"][0] - hd["pivot"][0]), neck[1] + (hd["attach"]["hat"][1] - hd["pivot"][1]))
    if os.path.exists(os.path.join(ART, part("hat"))):
        items.append(place(part("hat"), R["hat"]["pivot"], crown, 0))
    ua = R["upper_arm"]
    items.append(place(part("upper_arm"), ua["pivot"], sh_f, -15))
    import math
    a = math.radians(-15)
    ex, ey = 0, (ua["attach"]["elbow"][1] - ua["pivot"][1])
    elbow = (sh_f[0] + ex * math.cos(a) - ey * math.sin(a), sh_f[1] + ex * math.sin(a) + ey * math.cos(a))
    items.append(place(part("lower_arm"), R["lower_arm"]["pivot"], elbow, -40))
    write(out, name, int(180 * k), int(200 * k), items)


def main(out):
    os.makedirs(out, exist_ok=True)
    for kind in animals.RIG:
        animal(out, kind)
    if os.path.exists(os.path.join(ART, "people/torso.svg")):
        person(out, "person_base", "people", "")
        person(out, "person_base_loaded", "people", "", sack="people/sack.svg")
    for n in range(15):
        if os.path.exists(os.path.join(ART, "people/skins/skin_%d_torso.svg" % n)):
            person(out, "skin_%02d" % n, "people/skins", "skin_%d_" % n)
    for z in ("zombie_gold", "zombie_gem"):
        if os.path.exists(os.path.join(ART, "zombies/%s/torso.svg" % z)):
            person(out, z, "zombies/" + z, "", sack="zombies/%s/carry.svg" % z)
    for b, k in people.BOSS_SCALE.items():
        if os.path.exists(os.path.join(ART, "bosses/%s/torso.svg" % b)):
            person(out, "boss_" + b, "bosses/" + b, "", scale=k)


if __name__ == "__main__":
    main(sys.argv[1])
