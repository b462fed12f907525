"""The looks of every figure built on the person rig: the delivery farmer (people/),
the fifteen player skins, two zombies and the bosses."""
from .people import look, part, sack_svg, PARTS, BOSS_SCALE
from .palette import hi, base, shade, line
from .svg import Svg

FARMER = look(hat="cap", hat_fam="grass", hat_band="gold", shirt="cream", overalls="grass",
              trousers="grass", hair="night", boots="wood")

# (name shown in the README, look)
SKINS = [
    ("classic farmer: straw hat, red plaid shirt, blue overalls",
     look(hat="straw", shirt="red", pattern="plaid", overalls="blue", trousers="blue", hair="wood")),
    ("cap kid: red cap, yellow shirt, spiky blond hair",
     look(hat="cap", hat_fam="red", hat_band="cream", shirt="gold", trousers="blue", hair="gold",
          hair_style="spiky", sleeve="short", boots="red")),
    ("cowboy: brown hat, orange shirt, leather vest, moustache",
     look(hat="cowboy", hat_fam="wood", hat_band="night", shirt="orange", vest="wood", trousers="blue",
          hair="night", moustache=True, belt="wood", boots="wood", skin="umber")),
    ("gardener: pink sun hat with a flower, long red hair, green shirt",
     look(hat="sunhat", hat_fam="pink", hat_band="red", shirt="grass", pattern="dots", trousers="sand",
          hair="brick", hair_style="long", boots="grass", gloves="gold")),
    ("beekeeper: safari hat with net, striped yellow shirt",
     look(hat="safari", hat_fam="cream", hat_band="gold", shirt="gold", pattern="stripes",
          pattern_fam="night", trousers="cream", hair="wood", gloves="cream", boots="night")),
    ("lumberjack: red bobble beanie, plaid, ginger beard",
     look(hat="beanie", hat_fam="red", hat_band="cream", shirt="red", pattern="plaid", trousers="blue",
          hair="orange", beard="orange", boots="wood", gloves="wood")),
    ("chef: tall white hat, white jacket, red scarf",
     look(hat="chef", shirt="cream", trousers="night", hair="night", scarf="red", moustache=True,
          beard=None, boots="night", skin="umber")),
    ("knight: steel helmet with red plume, armour",
     look(hat="helmet", hat_band="red", armour=True, trousers="steel", boots="steel", gloves="steel",
          hair="wood")),
    ("ninja: black bandana and mask, black suit, red belt",
     look(hat="bandana", hat_fam="night", hat_band="red", shirt="night", trousers="night", boots="night",
          extra_face="mask", belt="red", hair="night")),
    ("wizard: starry purple hat, purple robe, white beard",
     look(hat="wizard", hat_fam="purple", hat_band="gold", shirt="purple", robe=True, trousers="purple",
          hair="cream", beard="cream", boots="purple")),
    ("astronaut: white space helmet, visor, white suit with orange trim",
     look(hat="space", hat_band="orange", shirt="cream", belt="orange", trousers="cream", boots="orange",
          gloves="orange", extra_face="visor", hair="wood")),
    ("pirate: black tricorn, eye patch, blue coat",
     look(hat="tricorn", hat_fam="night", hat_band="gold", shirt="blue", vest="blue", belt="wood",
          trousers="sand", hair="night", beard="night", extra_face="eyepatch", boots="night", skin="umber")),
    ("king: gold crown, red robe, brown beard",
     look(hat="crown", shirt="red", robe=True, trousers="red", hair="wood", beard="wood", boots="gold")),
    ("viking: horned helmet, fur vest, blond beard",
     look(hat="viking", hat_band="wood", shirt="brick", vest="sand", trousers="wood", hair="gold",
          beard="gold", belt="night", boots="wood", sleeve="none")),
    ("chicken suit: feather hood with comb and beak, white suit",
     look(hat="chicken", shirt="cream", pattern="plain", trousers="cream", boots="gold", gloves="cream",
          hair="gold", scarf="red")),
]

ZOMBIES = {
    "zombie_gold": look(skin="rot", hat="straw_torn", hat_fam="sand", hat_band="wood", shirt="wood",
                        overalls="blue", trousers="blue", hair="night", hair_style="messy", face="zombie",
                        torn=True, boots="night"),
    "zombie_gem": look(skin="rot", hat="none", shirt="purple", trousers="night", hair="brick",
                       hair_style="messy", face="zombie", torn=True, boots="night", sleeve="short"),
}

BOSSES = {
    "scarecrow": look(skin="sand", head_shape="sack", face="stitched", hat="straw_torn", hat_fam="wood",
                      hat_band="red", shirt="blue", stitches=True, patch="gold", trousers="wood",
                      hand="straw", boots="night", hair_style="none"),
    "boar_king": look(skin="brick", head_shape="boar", face="angry", hat="crown", shirt="purple", robe=True,
                      trousers="night", hand="hoof", boots="night", hair="night", hair_style="none"),
    "troll": look(skin="blue", face="troll", hat="none", shirt="wood", pattern="plain", sleeve="none",
                  belt="night", trousers="wood", torn=True, boots="blue", hair="orange", hair_style="messy",
                  extra_face="scar"),
    "robot_harvester": look(skin="steel", head_shape="robot", hat="antenna", hat_band="red", shirt="orange",
                            armour=False, pattern="stripes", pattern_fam="night", sleeve_fam="steel",
                            trousers="steel", hand="claw", foot="track", belt="night", hair_style="none"),
    # Later looks of the same four: new colours for the bosses past the first few dozen.
    "golden_scarecrow": look(skin="gold", head_shape="sack", face="stitched", hat="straw_torn", hat_fam="orange",
                             hat_band="purple", shirt="purple", stitches=True, patch="red", trousers="brick",
                             hand="straw", boots="night", hair_style="none"),
    "shadow_boar_king": look(skin="night", head_shape="boar", face="angry", hat="crown", shirt="red", robe=True,
                             trousers="brick", hand="hoof", boots="night", hair="brick", hair_style="none"),
    "frost_troll": look(skin="cyan", face="troll", hat="none", shirt="steel", pattern="plain", sleeve="none",
                        belt="blue", trousers="blue", torn=True, boots="steel", hair="cream", hair_style="messy",
                        extra_face="scar"),
    "rust_robot": look(skin="orange", head_shape="robot", hat="antenna", hat_band="cyan", shirt="steel",
                       armour=False, pattern="stripes", pattern_fam="brick", sleeve_fam="orange",
                       trousers="brick", hand="claw", foot="track", belt="night", hair_style="none"),
}


def gold_carry():
    """A sack of coins on the back; the coins stick out above the shoulder."""
    s = Svg(62, 80)
    for x, y in ((20, 16), (32, 8), (44, 18), (28, 22)):
        s.circle(x, y, 8, fill=base("gold"), stroke=line("gold"), sw=2.5)
        s.circle(x, y, 4, fill=hi("gold"))
    s.group("translate(0 18)")
    from .people import draw_sack
    draw_sack(s)
    s.circle(33, 38, 7, fill=base("gold"), stroke=line("gold"), sw=2.5)
    s.end()
    return s


def gem_carry():
    """A big gem tied on the back, standing well above the shoulder."""
    s = Svg(62, 80)
    s.poly([(10, 18), (22, 2), (40, 2), (52, 18), (31, 58)], fill=base("cyan"), stroke=line("cyan"), sw=3.5)
    s.poly([(10, 18), (52, 18), (31, 58)], fill=shade("cyan"))
    s.poly([(22, 18), (31, 2), (40, 18), (31, 58)], fill=hi("cyan"))
    s.path("M10 18 H52", stroke=line("cyan"), sw=2.5)
    s.path("M18 8 l4 -4", stroke=hi("cream"), sw=3)
    s.rect(6, 40, 50, 36, rx=12, fill=base("purple"), stroke=line("purple"), sw=3.5)
    s.path("M8 50 Q31 58 54 50", stroke=shade("purple"), sw=3)
    s.path("M31 40 L24 78 M31 40 L40 78", stroke=line("wood"), sw=3)
    return s


def _builder(name, L, k=1.0):
    return lambda: part(name, L, k)


def _empty(k):
    w, h = 84 * k, 52 * k
    return lambda: Svg(w, h)


ALL = {"people/sack": sack_svg}
for _p in PARTS:
    ALL["people/" + _p] = _builder(_p, FARMER)
for _n, (_desc, _L) in enumerate(SKINS):
    for _p in PARTS:
        ALL["people/skins/skin_%d_%s" % (_n, _p)] = _builder(_p, _L)
for _z, _L in ZOMBIES.items():
    for _p in PARTS:
        if _p == "hat" and _L["hat"] == "none":
            continue
        ALL["zombies/%s/%s" % (_z, _p)] = _builder(_p, _L)
ALL["zombies/zombie_gold/carry"] = gold_carry
ALL["zombies/zombie_gem/carry"] = gem_carry
for _b, _L in BOSSES.items():
    for _p in PARTS:
        if _p == "hat" and _L["hat"] == "none":
            continue
        ALL["bosses/%s/%s" % (_b, _p)] = _builder(_p, _L, BOSS_SCALE[_b])
