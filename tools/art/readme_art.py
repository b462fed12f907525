"""Writes assets/art/README.md from the palette, the rigs and the files on disk."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import animals, characters, people  # noqa: E402
from artlib.palette import FAMILIES, USES, SHADOW, SHADOW_OPACITY  # noqa: E402

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")

INTRO = """# Art

All art of the game is SVG in one flat, bright style: bold rounded shapes, a dark outline
in the darker tone of each shape's own colour family, one lit highlight, a soft shadow
ellipse under things that stand on the ground, no text. Everything is drawn by the code in
`tools/art/` (`python3 tools/art/make_art.py` rewrites every file here, then this README).

## Scale and orientation

- One world unit is 100 px at natural size; each file's `width`/`height` (px) is its natural
  size and its `viewBox` starts at 0 0 with the same numbers.
- View: top-down, slightly from the front (3/4). Things that stand stand on the bottom edge of
  their file, centred, unless a pivot below says otherwise.
- Characters and animals face right; the code mirrors them to face left.
- Locked things are drawn normally; the code fades them.

## Palette

Only these colours appear. Each family has four tones: `hi` (lit side), `base` (main fill),
`shade` (shadowed side) and `line`, the outline, darker than the rest of its family. The
ground shadow is `%s` at %d %% opacity.

| family | hi | base | shade | line (outline) | used for |
|---|---|---|---|---|---|
""" % (SHADOW, round(SHADOW_OPACITY * 100))

RULES = """
## What the files may use (the game renders them with nanosvg through SDL2_image)

- Paths, rect, circle, ellipse, line, polyline, polygon, groups with transforms, fills,
  strokes, `fill-opacity`/`stroke-opacity`, linear and radial gradients.
- Gradient coordinates in bounding-box units must be percentages (`cx="50%"`) or the
  gradient must use `gradientUnits="userSpaceOnUse"`: nanosvg reads bare fractions such as
  `0.5` as pixels and the gradient collapses to its last stop.
- No `<text>`, `<image>`, `<use>`, `style` attributes or stylesheets, masks, clip paths,
  filters or external references. Drop shadows are an offset darker shape.

## Adding art

1. Draw it in the module of its folder under `tools/art/artlib/` with the helpers of
   `artlib/svg.py` and colours from `artlib/palette.py` only (`base("red")`, `line("red")`...);
   outlines are the `line` tone of the shape's family, about 4 px on a 100 px object.
2. Register it in the module's `ALL` table (`"folder/lower_snake_name": function`).
3. Run `python3 tools/art/make_art.py`, then `tools/art/render_check.sh`: it checks names,
   sizes, palette and the allowed SVG subset, renders every file through SDL2_image (the
   game's loader) and rsvg-convert, assembles the rigs into whole figures, and writes contact
   sheets to `/tmp/art_check/sheets/`. Look at the sheets at phone size before committing.
   (The check needs gcc, libsdl2-image-dev, librsvg2-bin and imagemagick; they are checking
   tools, not build dependencies.) PNGs are never committed.
"""

SIZES = """
## Natural sizes

| what | size (px) | anchor |
|---|---|---|
| ground tiles (grass, dirt path, water, soil) | 100 x 100 | seamless; nothing touches the edges except the soil furrows, which repeat |
| field soil patch | 300 x 300 | a 3 x 3 unit bed drawn under a crop grid |
| fence horizontal / vertical / post | 100 x 60 / 30 x 100 / 30 x 60 | fence segments repeat end to end |
| stone wall segment | 100 x 70 | repeats horizontally |
| bush, flowers, rocks | 100 x 80, 60 x 50, 80 x 56 / 64 x 36 / 44 x 32 | bottom centre |
| crops | 100 x 100 | bottom centre; the mound's centre is (50, 88) |
| produce pieces | 48 x 48 | centre |
| trees | 200 x 240 | trunk foot at (100, 222) |
| stump | 100 x 70 | bottom centre |
| blades | 80 x 120 | mount point (40, 114); the blade points outward (up) and its edge faces right, the way a clockwise ring moves |
| ring effects, max-power glow | 300 x 300 | centre (150, 150); drawn for a ring radius of 120 px (1.2 units), scale with the ring |
| hit spark | 80 x 80 | centre |
| coin, gem | 48 x 48 | centre |
| wood log item | 64 x 48 | centre |
| booster boxes | 80 x 80 | bottom centre; the round badge shows what the box gives |
| pet icons (chick, piglet, lamb) | 64 x 64 | centre |
| skin portraits | 160 x 160 | centre; head and shoulders on a round badge |
| shop frame / portrait back | 200 x 200 / 400 x 400 | centre |
| gift boxes / their light | 160 x 160 / 260 x 260 | bottom centre / centre |
| daily cards | 280 x 300, 880 x 300 | centre |
| offer shine / arrow / chest | 300 x 300 / 110 x 90 / 128 x 128 | centre; the arrow points right |
| sell shop, skin shop | 300 x 280 | bottom centre |
| quest board | 200 x 220 | bottom centre |
| upgrade hut | 280 x 280 | bottom centre |
| factory | 360 x 320 | bottom centre |
| bridge closed / open | 200 x 300 | runs up the screen over a river; centre |
| exit gate closed / open | 300 x 200 | bottom centre |
| delivery cart | 160 x 120 | bottom centre, handle to the right |
| ui panel | 96 x 96 | 9-slice insets 32 on every side |
| ui buttons | 192 x 80 | 9-slice insets 30 left/right, 30 top, 32 bottom (the lip) |
| progress / boss hp bars | 200 x 32 | 9-slice insets 16 left/right; fill drawn the same size as the back, cropped from the right |
| storage bar back / fill / fill_full | 240 x 40 | as progress bars, insets 20 |
| tabs | 160 x 64 | 9-slice insets 24 |
| icons, round icon backgrounds | 64 x 64 | centre |
| direction arrow | 80 x 100 | points up; rotate about the centre (40, 50) |
| joystick base / knob | 200 x 200 / 90 x 90 | centre |
| speech bubble | 160 x 120 | tail tip at (80, 116); 9-slice insets 28 for the body above y = 92 |
"""


def main():
    out = [INTRO]
    for fam, tones in FAMILIES.items():
        out.append("| %s | `%s` | `%s` | `%s` | `%s` | %s |\n" % ((fam,) + tones + (USES[fam],)))
    out.append("\n## Folders\n\n| folder | files | what |\n|---|---|---|\n")
    what = {
        "ground": "tiles and decorations", "crops": "grown crops", "produce": "produce pieces that fly into storage",
        "trees": "wood targets and the stump", "animals": "four-legged rig parts per kind",
        "people": "person rig parts (the delivery farmer), the carried sack; skins/ holds the 15 player skins",
        "zombies": "zombie parts, two variants", "bosses": "boss parts on the person rig, drawn bigger",
        "blades": "blade sprite per evolution level 0-14", "effects": "ring effects 0-9, hit spark, max-power glow, boss smoke, water splash, kill celebration",
        "items": "coin, gem, log, booster boxes, pet icons", "buildings": "area buildings, bridge, gate, cart",
        "ui": "interface pieces and icons",
        "boosts": "timed boost badges, the borrowed skins' icons (7, 9), what the farmer wears while a boost runs",
        "shop": "skin portraits 0-14 for the shop, its selection frame and portrait back",
        "daily": "daily reward gift boxes 0-6, their light and cards",
        "offers": "reward offer shine, arrow and chest",
    }
    for d in sorted(os.listdir(ART)):
        p = os.path.join(ART, d)
        if os.path.isdir(p):
            n = sum(len([f for f in fs if f.endswith(".svg")]) for _, _, fs in os.walk(p))
            out.append("| `%s/` | %d | %s |\n" % (d, n, what.get(d, "")))
    out.append(SIZES)
    out.append("\n## Animal rig (`animals/<kind>/`)\n\nParts: `body`, `head`, `front_leg`, `back_leg`, `tail`. "
               "The rig draws the far legs first (same file, slightly left of the near ones and tinted darker by "
               "the code), then tail, body, near legs, head. Legs hang straight down from their pivot. The chicken "
               "uses the same part list: both legs are the chicken leg.\n\n"
               "| kind | part | size | pivot (joint, in the part) | attaches to body at |\n|---|---|---|---|---|\n")
    for kind, r in animals.RIG.items():
        for p in ("body", "head", "front_leg", "back_leg", "tail"):
            (w, h), pv = r[p]
            at = "(body origin)" if p == "body" else str(r["attach"][p])
            out.append("| %s | %s | %d x %d | %s | %s |\n" % (kind, p, w, h, pv, at))
    out.append("\n## Person rig (`people/`, `people/skins/`, `zombies/<variant>/`, `bosses/<boss>/`)\n\n"
               "Parts: `head`, `hat`, `torso`, `upper_arm`, `lower_arm` (with the hand), `upper_leg`, `lower_leg` "
               "(with the foot, toes to the right), plus `people/sack.svg` (the loaded look) and, for zombies, "
               "`carry.svg` (what the zombie carries on its back). Both arms and both legs use the same files; "
               "the back arm and leg are drawn behind the torso. Draw order, back to front: back arm, back leg, "
               "front leg, sack or carry, torso, head, hat, front arm. The figure stands about 150 px tall.\n\n"
               "| part | size | pivot (joint, in the part) | child attach points (in the part) |\n|---|---|---|---|\n")
    for p in ("torso", "head", "hat", "upper_arm", "lower_arm", "upper_leg", "lower_leg", "sack", "carry"):
        r = people.RIG[p]
        at = ", ".join("%s %s" % (k, v) for k, v in r["attach"].items()) or "-"
        out.append("| %s | %d x %d | %s | %s |\n" % (p, r["size"][0], r["size"][1], r["pivot"], at))
    out.append("\nThe torso's pivot is the hip centre; `neck` takes the head's pivot, `shoulder_front`/`shoulder_back` "
               "the upper arms, `hip_front`/`hip_back` the upper legs, `back` the sack or carry. The head's `hat` point "
               "takes the hat's pivot (the brim centre). `elbow` takes the lower arm, `knee` the lower leg.\n\n"
               "Bosses use the same parts and files names, drawn larger: every size, pivot and attach point above is "
               "multiplied by the boss's scale: %s. A zombie or boss without a hat has no `hat` file.\n"
               % ", ".join("%s x%s" % (b, k) for b, k in people.BOSS_SCALE.items()))
    out.append("\n## Farmer skins (`people/skins/skin_<n>_<part>.svg`)\n\nEvery skin has all seven parts "
               "(`head`, `hat`, `torso`, `upper_arm`, `lower_arm`, `upper_leg`, `lower_leg`); the sack is shared. "
               "The plain `people/` parts are the delivery farmers (green cap, green overalls).\n\n"
               "| skin | look |\n|---|---|\n")
    for n, (desc, _) in enumerate(characters.SKINS):
        out.append("| %d | %s |\n" % (n, desc))
    out.append("\n## Zombies and bosses\n\n"
               "- `zombies/zombie_gold/`: torn straw hat, brown shirt and blue overalls, carries a sack of coins.\n"
               "- `zombies/zombie_gem/`: bare-headed, torn purple shirt, carries a big gem in a bundle.\n"
               "- `bosses/scarecrow/`: burlap head with stitched face, torn hat, patched shirt, straw hands.\n"
               "- `bosses/boar_king/`: boar head with tusks and a crown, purple robe, hooves.\n"
               "- `bosses/troll/`: blue troll with a big nose, tusks and scar, torn brown tunic.\n"
               "- `bosses/robot_harvester/`: steel box head with a cyan visor and antenna, striped orange body, "
               "claws, tracks for feet.\n")
    out.append("\n## Blades and effects\n\n`blades/blade_00` to `_14` are the blades of the 15 evolution levels; each "
               "has its own colour, unlike the level before, and grows a little longer: a plain steel sickle (0), "
               "bronze with a wrapped grip (1), a green leaf blade (2), a blue saw (3), a red blade on fire (4), a "
               "broad gold cleaver (5), purple with a star and a gem (6), a cyan crystal (7), a dark saw with a red "
               "edge (8), then twin blades: silver (9), deep green leaves (10), purple magic (11), broad red on "
               "fire (12), and winged: gold (13), a cyan crystal with fire and a star (14). From level 7 a soft "
               "glow sits behind the blade; the evolution boxes `upgrade/box_00` to `_14` take the same colours."
               "\n\n"
               "`effects/blade_fx_0` to `_9`: wind, sparkles, fire, leaves, ice, magic circle, lightning, hearts, "
               "bubbles, rainbow. `effects/hit_spark` flashes on a hit; `effects/max_power_glow` rings the blades "
               "during the max-power booster.\n")
    out.append(RULES)
    with open(os.path.join(ART, "README.md"), "w") as fh:
        fh.write("".join(out))


if __name__ == "__main__":
    main()
