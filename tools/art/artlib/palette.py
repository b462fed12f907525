"""The one palette of the game's art. Every colour an SVG uses comes from here.

Each family has four tones: hi (lit side), base (main fill), shade (shadowed side)
and line (the outline, darker than every other tone of the family).
"""

FAMILIES = {
    # name:      (hi,        base,      shade,     line)      what it is for
    "grass":    ("#A8E865", "#6CCB3F", "#48A83A", "#24662B"),  # grass, leaves, stems, green buttons
    "leaf":     ("#5FC46A", "#329B52", "#227A44", "#114A2C"),  # tree crowns, deep leaves, husks
    "wood":     ("#D49A5E", "#A8683A", "#7E4A28", "#4A2A16"),  # wood, soil, fences, logs
    "sand":     ("#FBE7AE", "#EDC878", "#CFA050", "#7E5A24"),  # dirt path, straw, wheat, burlap
    "gold":     ("#FFF38A", "#FFD23A", "#F2A91E", "#935808"),  # coins, sun, yellow buttons
    "orange":   ("#FFBE72", "#FF8C22", "#DC6612", "#843608"),  # carrot, pumpkin, bronze
    "red":      ("#FF8E80", "#EE4238", "#C22A2A", "#6E1618"),  # tomato, strawberry, red buttons
    "pink":     ("#FFD8DE", "#FFA8B8", "#E67C94", "#95405A"),  # pig, noses, cheeks
    "purple":   ("#D2AAF4", "#9E5ED8", "#7438B2", "#3C1A6C"),  # eggplant, magic
    "blue":     ("#A2DEFF", "#4AB2F2", "#2A86D2", "#183F86"),  # water, blue buttons, denim
    "cyan":     ("#C2FFF6", "#52EADA", "#1EB8B0", "#0B6264"),  # gems, glow
    "steel":    ("#F0F4F7", "#BCC7CF", "#8D9AA6", "#48535E"),  # blades, stone, metal, grey buttons
    "night":    ("#727784", "#4E525C", "#35383F", "#1C1E23"),  # dark cloth, hair, cow spots, eyes
    "cream":    ("#FFFFFF", "#FFF6E6", "#E8DCC6", "#877C6A"),  # wool, chicken, milk, eyes, paper
    "skin":     ("#FFE2C6", "#F7C394", "#DE9C6C", "#8A5230"),  # human skin
    "umber":    ("#D9A273", "#B87A4E", "#96603A", "#5A3520"),  # darker human skin
    "rot":      ("#CDEB9E", "#9DCB68", "#74A54A", "#39602A"),  # zombie skin
    "brick":    ("#F08A68", "#C9583E", "#9C3E2C", "#5A2016"),  # roofs, bricks, boar hide
}

TONES = ("hi", "base", "shade", "line")

# The drop shadow under things: one colour, drawn semi-transparent.
SHADOW = "#1C1E23"
SHADOW_OPACITY = 0.25

USES = {
    "grass": "grass, leaves, stems, green buttons",
    "leaf": "tree crowns, deep leaves, husks",
    "wood": "wood, soil, fences, logs",
    "sand": "dirt path, straw, wheat, burlap",
    "gold": "coins, sun, yellow buttons",
    "orange": "carrot, pumpkin, bronze",
    "red": "tomato, strawberry, red buttons",
    "pink": "pig, noses, cheeks",
    "purple": "eggplant, magic",
    "blue": "water, blue buttons, denim",
    "cyan": "gems, glow",
    "steel": "blades, stone, metal, grey buttons",
    "night": "dark cloth, hair, cow spots, eyes",
    "cream": "wool, chicken, milk, eyes, paper",
    "skin": "human skin",
    "umber": "darker human skin",
    "rot": "zombie skin",
    "brick": "roofs, bricks, boar hide",
}


def c(family, tone="base"):
    return FAMILIES[family][TONES.index(tone)]


def hi(f):
    return c(f, "hi")


def base(f):
    return c(f, "base")


def shade(f):
    return c(f, "shade")


def line(f):
    return c(f, "line")


def all_colours():
    out = {SHADOW.upper()}
    for tones in FAMILIES.values():
        out.update(t.upper() for t in tones)
    return out
