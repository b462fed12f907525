#!/usr/bin/env python3
"""Writes the stage layouts assets/maps/Map0.tmj ... Map5.tmj (Tiled JSON maps, editable in Tiled).

One unit is 32 Tiled pixels; Tiled's y runs down, and so do the coordinates here. Object classes
name what the game builds: wall, water, path, decoration, tree, field, area (property "tag"),
questBoard, bridge, farmer (with route points), bossLane, zombieZone, spawn, arrowTarget.

  make_maps.py            write the six maps
  make_maps.py --check    also measure each layout (see farm_check.py) and fail on a problem
  make_maps.py --png DIR  also draw an overview of each layout to DIR/MapN.png

Run it again after changing a layout here, or edit the .tmj files in Tiled directly (then stop
using this script for that map).
"""
import json
import os
import sys

PX = 32
KINDS = ["oak", "pine", "birch"]
LOOKS = ["ground/bush", "ground/flowers", "ground/rock_small", "ground/rock_big", "ground/rock_flat"]


class Farm:
    """One layout under construction: the objects in placing order, and the places the checks read."""

    def __init__(self, n, w, h, name):
        self.n, self.w, self.h, self.name = n, w, h, name
        self.objs = []
        self.spot = {}
        self.fields = []
        self.trees = []
        self.bridge_rect = None
        self.lane = None
        for r in [(0, 0, w, 1), (0, h - 1, w, 1), (0, 0, 1, h), (w - 1, 0, 1, h)]:
            self.wall(*r)

    def add(self, cls, x, y, w=0, h=0, name="", **props):
        o = {"cls": cls, "x": x, "y": y, "w": w, "h": h, "name": name, "props": props}
        if w == 0 and h == 0:
            o["point"] = True
        self.objs.append(o)
        return o

    def wall(self, x, y, w, h, look="fence"):
        self.add("wall", x, y, w, h, look=look)

    def water(self, x, y, w, h):
        self.add("water", x, y, w, h)

    def path(self, x, y, w, h):
        self.add("path", x, y, w, h)

    def area(self, tag, name, art, x, y, w, h):
        self.add("area", x, y, w, h, name, tag=tag, art="buildings/" + art)
        self.spot[name] = (x + w / 2, y + h / 2, w, h)

    def sell(self, x, y):
        self.area("Sell", "Sell", "sell_shop", x, y, 6, 5)

    def upgrade(self, x, y):
        self.area("Upgrade", "Upgrade", "upgrade_hut", x, y, 5, 5)

    def shop(self, x, y):
        self.area("Shop", "Shop", "skin_shop", x, y, 6, 5)

    def factory(self, x, y):
        self.area("Factory", "Factory", "factory", x, y, 6, 5)

    def board(self, x, y):
        self.add("questBoard", x, y, 5, 4, "QuestBoard")
        self.spot["Board"] = (x + 2.5, y + 2, 5, 4)

    def exit(self, x, y, closed_below=True):
        """The gate (6x3) and, on the side the player comes from, the stand-in that asks to finish the quests."""
        self.area("Map", "Exit", "exit_gate_open", x, y, 6, 3)
        self.area("CompleteQuestMap", "ExitClosed", "exit_gate_closed", x, y + 3 if closed_below else y - 2, 6, 2)

    def field(self, slot, x, y, upright=False):
        """A bed of 5 x 4 crops (4 x 5 when upright) at 1.3 units, or a pen of that size."""
        col, row = (4, 5) if upright else (5, 4)
        w, h = (6, 7) if upright else (7, 6)
        self.add("field", x, y, w, h, f"Field{slot}", slot=slot, col=col, row=row, spaceX=1.3, spaceY=1.3, amount=5)
        self.fields.append((slot, x, y, w, h, col, row))

    def main_field(self):
        return next(fl for fl in self.fields if fl[0] == 0)

    def spawn(self, x, y):
        self.add("spawn", x, y)
        self.spot["Spawn"] = (x, y, 0, 0)

    def tree(self, x, y, i=0):
        self.add("tree", x, y, kind=KINDS[i % 3])
        self.trees.append((x, y, KINDS[i % 3]))

    def bridge(self, x, y, w, h, wood):
        self.add("bridge", x, y, w, h, "Bridge", tag="Bridge", wood=wood)
        self.bridge_rect = (x, y, w, h)

    def farmer(self, tag, route, at, points):
        """A delivery farmer's spot and the three points of his walk to the sell area or the board."""
        self.add("farmer", at[0], at[1], name=tag, tag=tag, route=route)
        for order, (px, py) in enumerate(points):
            self.add("routePoint", px, py, name=route, order=order)

    def boss_lane(self, start, end):
        """The boss rises at start (the lane's left edge), wanders between the two heights and leaves
        over the right edge at end, jumping 4.5 units on (into water where there is some)."""
        self.add("bossLane", *start, name="start")
        self.add("bossLane", *end, name="end")
        self.lane = (start, end)

    def zombies(self, gold, gem):
        self.add("zombieZone", *gold, "ZombieGold", kind="gold")
        self.add("zombieZone", *gem, "ZombieGem", kind="gem")

    def decorate(self, spots):
        for i, (x, y) in enumerate(spots):
            self.add("decoration", x, y, art=LOOKS[(i * 7 + self.n) % len(LOOKS)])

    def arrows(self):
        """The guide arrow's four places: the gate, the main field, the board and the sell area."""
        ex, ey, _, _ = self.spot["Exit"]
        _, fx, fy, fw, fh, _, _ = self.main_field()
        bx, by, _, bh = self.spot["Board"]
        sx, sy, _, sh = self.spot["Sell"]
        self.add("arrowTarget", ex, ey, name="map", target="map")
        self.add("arrowTarget", fx + fw / 2, fy + fh / 2, name="harvest", target="harvest")
        self.add("arrowTarget", bx, by + bh / 2 + 0.5, name="quest", target="quest")
        self.add("arrowTarget", sx, sy + sh / 2 + 0.5, name="sell", target="sell")


def meadow():
    """The first stage: one open meadow, beds in the north, the board and the sell shop far apart in the south."""
    f = Farm(0, 32, 44, "meadow")
    f.path(14, 6, 4, 34)
    f.path(3, 24, 26, 3)
    f.path(6, 30, 21, 3)
    f.exit(13, 1)
    f.shop(2, 1)
    f.factory(24, 1)
    f.field(0, 4, 8)
    f.field(1, 21, 8)
    f.field(2, 4, 16)
    f.board(22, 29)
    f.sell(4, 34)
    f.upgrade(24, 37)
    f.spawn(16, 36)
    f.water(8, 40, 5, 3)
    for i, (x, y) in enumerate([(2.5, 24), (2.5, 28), (29.5, 19), (29.5, 23), (29.5, 27), (11, 2.5), (21, 2.5), (2.5, 31.5)]):
        f.tree(x, y, i)
    f.farmer("ShopFarmer", "shop", (13, 19.5), [(16, 19.5), (16, 31), (8, 33.5)])
    f.farmer("QuestFarmer", "quest", (20, 16), [(16, 16), (16, 28), (24.5, 28.5)])
    f.boss_lane((4, 26.5), (25, 25))
    f.zombies((12, 17, 7, 6), (21, 16, 8, 6))
    f.decorate([(11, 8), (20, 8), (11, 22), (20, 23), (3, 40), (14, 42), (21, 36), (29, 35), (10, 29), (21, 42)])
    f.arrows()
    return f


def valley():
    """A long north-south valley: a stream closes the east side, the beds climb towards the gate."""
    f = Farm(1, 30, 52, "valley")
    f.water(24, 1, 3, 50)
    f.path(11, 5, 4, 43)
    f.path(3, 30, 20, 3)
    f.exit(9, 1)
    f.shop(2, 1)
    f.factory(16, 1)
    f.field(2, 3, 8)
    f.field(1, 14, 13)
    f.field(0, 3, 19)
    f.board(16, 37)
    f.sell(3, 41)
    f.upgrade(17, 45)
    f.spawn(12, 46)
    for i, (x, y) in enumerate([(2.5, 29), (2.5, 33), (21.5, 21), (21.5, 25), (21.5, 29), (21.5, 33), (7, 28), (2.5, 37)]):
        f.tree(x, y, i)
    f.farmer("ShopFarmer", "shop", (9, 27), [(13, 27), (13, 40), (8, 42)])
    f.farmer("QuestFarmer", "quest", (17, 22), [(13, 22), (13, 34), (17.5, 36.5)])
    f.boss_lane((3, 31.5), (22, 32))
    f.zombies((3, 13, 8, 5), (14, 25, 8, 5))
    f.decorate([(27.5, 8), (28, 15), (27.5, 22), (28, 30), (27.5, 38), (28, 45), (9, 35), (22, 40), (3, 49), (22, 8)])
    f.arrows()
    return f


def l_farm():
    """An L-shaped farm: a fenced wood fills the north-east; the beds lie in the east arm, the gate up the west arm."""
    f = Farm(2, 38, 48, "l_farm")
    # The wood: a fence round the block, bushes inside for the look.
    f.wall(19, 1, 1, 21)
    f.wall(19, 21, 18, 1)
    f.path(7, 4, 4, 32)
    f.path(7, 32, 29, 4)
    f.exit(6, 1)
    f.field(0, 28, 26)
    f.field(1, 28, 39)
    f.field(2, 19, 40)
    f.board(8, 38)
    f.sell(2, 19)
    f.upgrade(13, 9)
    f.factory(13, 1)
    f.shop(1, 41)
    f.spawn(10, 30)
    f.water(1, 4, 5, 6)
    for i, (x, y) in enumerate([(2.5, 12), (16.5, 16), (16.5, 19.5), (2.5, 27), (5, 30), (21, 25), (24.5, 29), (36, 45)]):
        f.tree(x, y, i)
    f.farmer("ShopFarmer", "shop", (26, 31), [(20, 34), (9, 30), (6, 21.5)])
    f.farmer("QuestFarmer", "quest", (25, 37), [(20, 34), (14, 34), (10.5, 37.5)])
    f.boss_lane((8, 34.5), (28, 33.5))
    f.zombies((21, 23, 6, 6), (12, 15, 6, 5))
    f.decorate([(23, 4), (28, 8), (33, 5), (25, 14), (31, 17), (35, 11), (22, 18), (3, 46), (36, 23), (16, 46)])
    f.arrows()
    return f


def river_crossing(f, y, gap_x, wood, steps=()):
    """A river across the whole farm at depth y (3 deep); only the bridge at gap_x (4 wide) crosses it.
    steps: (x, dy) pairs: from x on eastwards the river runs dy lower (a bend, with a short north-south reach)."""
    xs = [1] + [s[0] for s in steps] + [f.w - 1]
    dys = [0] + [s[1] for s in steps]
    for i in range(len(dys)):
        x0, x1, ry = xs[i], xs[i + 1], y + dys[i]
        if x0 <= gap_x < x1:
            if gap_x > x0:
                f.water(x0, ry, gap_x - x0, 3)
            f.bridge(gap_x, ry, 4, 3, wood)
            if x1 > gap_x + 4:
                f.water(gap_x + 4, ry, x1 - gap_x - 4, 3)
        else:
            f.water(x0, ry, x1 - x0, 3)
        if i > 0:
            top, bottom = min(ry, y + dys[i - 1]), max(ry, y + dys[i - 1])
            f.water(x0, top, 3, bottom - top + 3)


def pond_farm():
    """A farm round a pond, the gate beyond the river in the north."""
    f = Farm(3, 36, 50, "pond_farm")
    river_crossing(f, 8, 16, 8)
    f.exit(15, 1)
    f.water(25, 23, 8, 8)
    f.path(16, 11, 4, 36)
    f.path(20, 19, 14, 3)
    f.path(20, 32, 14, 3)
    f.path(4, 33, 12, 3)
    f.field(1, 3, 12)
    f.field(0, 3, 21)
    f.field(2, 13, 36)
    f.board(24, 13)
    f.sell(8, 42)
    f.upgrade(29, 43)
    f.shop(28, 36)
    f.factory(1, 43)
    f.spawn(22, 44)
    for i, (x, y) in enumerate([(12, 13), (12, 17), (12, 22), (12, 27), (21.5, 25), (21.5, 29), (14, 31.5), (2.5, 31),
                                (6, 30)]):
        f.tree(x, y, i)
    f.farmer("ShopFarmer", "shop", (11, 31), [(18, 31), (18, 40), (13, 42)])
    f.farmer("QuestFarmer", "quest", (13.5, 19.5), [(18, 19.5), (18, 16), (24, 15)])
    f.boss_lane((4, 33.5), (21.5, 29.5))
    f.zombies((21, 37, 6, 5), (30, 12, 5, 6))
    f.decorate([(4, 3), (9, 5), (27, 3), (32, 5), (22, 6), (29, 22), (34, 27), (24, 27), (34, 47), (15, 48)])
    f.arrows()
    return f


def ring_farm():
    """A ring of paths round a fenced farmhouse yard; the river runs along the south, the gate beyond it."""
    f = Farm(4, 36, 50, "ring_farm")
    # The yard: fenced all round, its garden inside for the look.
    f.wall(19, 17, 10, 1)
    f.wall(19, 25, 10, 1)
    f.wall(19, 17, 1, 9)
    f.wall(28, 17, 1, 9)
    for x, y, w, h in [(15, 13, 18, 3), (15, 27, 18, 3), (15, 13, 3, 17), (30, 13, 3, 17)]:
        f.path(x, y, w, h)
    f.path(16, 30, 4, 11)
    river_crossing(f, 41, 16, 10)
    f.exit(15, 46, closed_below=False)
    f.field(1, 3, 2)
    f.field(0, 3, 13)
    f.field(2, 3, 24)
    f.board(5, 35)
    f.sell(20, 2)
    f.shop(28, 2)
    f.upgrade(23, 33)
    f.factory(29, 33)
    f.spawn(17, 37)
    for i, (x, y) in enumerate([(12, 31), (12, 35), (14, 39), (21, 31.5), (21, 37), (10, 39), (17, 33), (13, 26.5)]):
        f.tree(x, y, i)
    f.farmer("ShopFarmer", "shop", (12, 10), [(13, 8), (17, 6), (21, 5)])
    f.farmer("QuestFarmer", "quest", (12, 22), [(13, 28), (11, 33), (8, 35)])
    f.boss_lane((11, 15), (31, 14))
    f.zombies((29, 8, 6, 4), (19, 30, 10, 3))
    f.decorate([(21, 19.5), (26, 19.5), (23.5, 22), (21, 23.5), (26, 23.5), (8, 47), (28, 47), (33, 47), (4, 47), (34, 24)])
    f.arrows()
    return f


def terraces():
    """Terraces climbing north in a zig-zag: stone edges reach in from alternate sides; the river bends
    below the gate and the bridge sits on its western reach."""
    f = Farm(5, 38, 52, "terraces")
    river_crossing(f, 8, 13, 12, steps=[(22, 3)])
    f.exit(12, 1)
    # Terrace edges, from the west, then the east, then the west again.
    f.wall(1, 22, 7, 1, look="stone")
    f.wall(31, 33, 6, 1, look="stone")
    f.wall(1, 42, 5, 1, look="stone")
    f.path(13, 11, 4, 11)
    f.path(8, 22, 22, 3)
    f.path(26, 25, 4, 10)
    f.path(14, 34, 16, 3)
    f.path(14, 37, 4, 12)
    f.field(1, 12, 14)
    f.field(0, 22, 16)
    f.field(2, 11, 25)
    f.board(8, 36)
    f.sell(22, 42)
    f.upgrade(31, 44)
    f.shop(31, 16)
    f.factory(1, 45)
    f.spawn(16, 45)
    for i, (x, y) in enumerate([(9.5, 33), (3, 36), (20, 29), (20, 32), (9, 29), (19, 43), (20.5, 12.5), (20.5, 20.5),
                                (29, 40)]):
        f.tree(x, y, i)
    f.farmer("ShopFarmer", "shop", (27, 24), [(28, 30), (27, 38), (26, 42)])
    f.farmer("QuestFarmer", "quest", (20, 26), [(20, 33), (15, 35.5), (10.5, 35.5)])
    f.boss_lane((8, 24), (29, 23))
    f.zombies((30, 24, 6, 8), (32, 35, 5, 6))
    f.decorate([(3, 23.5), (7, 23.5), (32, 34.5), (35, 34.5), (3, 43.5), (5, 43.5), (4, 5), (26, 6), (34, 9), (28, 49)])
    f.arrows()
    return f


LAYOUTS = [meadow, valley, l_farm, pond_farm, ring_farm, terraces]


def to_tiled(f):
    out = []
    for i, o in enumerate(f.objs, start=1):
        props = []
        for k, v in o["props"].items():
            t = "bool" if isinstance(v, bool) else "int" if isinstance(v, int) else "float" if isinstance(v, float) else "string"
            props.append({"name": k, "type": t, "value": v})
        ob = {"id": i, "name": o["name"], "type": o["cls"], "x": o["x"] * PX, "y": o["y"] * PX,
              "width": o["w"] * PX, "height": o["h"] * PX, "rotation": 0, "visible": True}
        if o.get("point"):
            ob["point"] = True
        if props:
            ob["properties"] = props
        out.append(ob)
    return {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "orthogonal",
        "renderorder": "right-down", "infinite": False, "width": f.w, "height": f.h,
        "tilewidth": PX, "tileheight": PX, "nextlayerid": 2, "nextobjectid": len(out) + 1,
        "properties": [{"name": "layout", "type": "int", "value": f.n}, {"name": "shape", "type": "string", "value": f.name}],
        "tilesets": [],
        "layers": [{"id": 1, "name": "Objects", "type": "objectgroup", "draworder": "topdown",
                    "opacity": 1, "visible": True, "x": 0, "y": 0, "objects": out}],
    }


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    maps = os.path.join(here, "..", "..", "assets", "maps")
    os.makedirs(maps, exist_ok=True)
    farms = [make() for make in LAYOUTS]
    for f in farms:
        with open(os.path.join(maps, f"Map{f.n}.tmj"), "w") as out:
            json.dump(to_tiled(f), out, indent=1)
    ok = True
    if "--check" in argv or "--png" in argv:
        sys.path.insert(0, here)
        import farm_check
        for f in farms:
            if "--check" in argv:
                ok = farm_check.report(f) and ok
            if "--png" in argv:
                d = argv[argv.index("--png") + 1]
                os.makedirs(d, exist_ok=True)
                farm_check.draw(f, os.path.join(d, f"Map{f.n}.png"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
