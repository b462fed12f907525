#!/usr/bin/env python3
"""Writes the stage layouts assets/maps/Map0.tmj ... Map5.tmj (Tiled JSON maps, editable in Tiled).

One unit is 32 Tiled pixels; Tiled's y runs down. Object classes name what the game builds:
wall, water, path, decoration, tree, field, area (property "tag"), questBoard, bridge, farmer (with
route points), bossLane, zombieZone, spawn, arrowTarget. Run it again after changing a layout here,
or edit the .tmj files in Tiled directly (then stop using this script for that map).
"""
import json
import os

PX = 32
W, H = 36, 52


def rect(cls, x, y, w, h, name="", **props):
    return {"cls": cls, "x": x, "y": y, "w": w, "h": h, "name": name, "props": props}


def point(cls, x, y, name="", **props):
    return {"cls": cls, "x": x, "y": y, "w": 0, "h": 0, "name": name, "props": props, "point": True}


def border():
    return [rect("wall", 0, 0, W, 1, look="fence"), rect("wall", 0, H - 1, W, 1, look="fence"),
            rect("wall", 0, 0, 1, H, look="fence"), rect("wall", W - 1, 0, 1, H, look="fence")]


def layout(n):
    mirror = n % 2 == 1
    river = n >= 3
    mx = (lambda x, w=0: W - x - w) if mirror else (lambda x, w=0: x)
    objs = border()
    # A path from the spawn up to the exit, and one across to the buildings.
    objs.append(rect("path", 16, 2, 4, H - 4))
    objs.append(rect("path", 3, 41, W - 6, 3))
    objs.append(point("spawn", 18, 45))
    # Selling and upgrading near the spawn, on opposite sides.
    objs.append(rect("area", mx(26, 6), 42, 6, 5, "Sell", tag="Sell", art="buildings/sell_shop"))
    objs.append(rect("area", mx(4, 5), 42, 5, 5, "Upgrade", tag="Upgrade", art="buildings/upgrade_hut"))
    # The quest board in the middle of the farm.
    objs.append(rect("questBoard", mx(20, 5), 36, 5, 4, "QuestBoard"))
    # Three fields: one per quest slot, a short walk from the board.
    # The fields lie far from the board and the shop: each hand-over is a walk of several seconds.
    fy = 12 if not river else 14
    for slot, fx in enumerate([4, 14, 25] if n % 3 != 2 else [4, 25, 14]):
        objs.append(rect("field", mx(fx, 7), fy + (slot % 2) * 2, 7, 6, f"Field{slot}", slot=slot, col=5, row=4,
                         spaceX=1.3, spaceY=1.3, amount=5))
    # The shop and the factory, faded until their stage.
    objs.append(rect("area", mx(3, 6), 30, 6, 5, "Shop", tag="Shop", art="buildings/skin_shop"))
    objs.append(rect("area", mx(27, 6), 30, 6, 5, "Factory", tag="Factory", art="buildings/factory"))
    # Trees for wood along the sides.
    for i, ty in enumerate(range(21, 29, 2)):
        objs.append(point("tree", mx(3) + (0 if i % 2 else 1), ty, kind=["oak", "pine", "birch"][i % 3]))
        objs.append(point("tree", mx(W - 4) - (0 if i % 2 else 1), ty + 2, kind=["pine", "birch", "oak"][i % 3]))
    # Delivery farmers: where they wait, and their routes to the shop and the board.
    objs.append(point("farmer", mx(12), 38, "ShopFarmer", tag="ShopFarmer", route="shop"))
    objs.append(point("farmer", mx(24), 38, "QuestFarmer", tag="QuestFarmer", route="quest"))
    objs.append(point("routePoint", mx(12), 24, "shop", order=0))
    objs.append(point("routePoint", mx(29), 40, "shop", order=1))
    objs.append(point("routePoint", mx(22), 36, "quest", order=0))
    objs.append(point("routePoint", mx(22), 38, "quest", order=1))
    # The boss walks across the farm; zombies roam in two zones.
    objs.append(point("bossLane", 2, 24, "start", order=0))
    objs.append(point("bossLane", 12, 24, "centre1", order=1))
    objs.append(point("bossLane", 24, 24, "centre2", order=2))
    objs.append(point("bossLane", W - 2, 24, "end", order=3))
    objs.append(rect("zombieZone", mx(6, 8), 20, 8, 6, "ZombieGold", kind="gold"))
    objs.append(rect("zombieZone", mx(22, 8), 20, 8, 6, "ZombieGem", kind="gem"))
    # The exit at the top, with the stand-in that asks to finish the quests.
    objs.append(rect("area", 15, 1, 6, 3, "Exit", tag="Map", art="buildings/exit_gate_open"))
    objs.append(rect("area", 15, 4, 6, 2, "ExitClosed", tag="CompleteQuestMap", art="buildings/exit_gate_closed"))
    if river:
        # A river across the top third: the exit lies beyond it, only a paid bridge crosses.
        objs.append(rect("water", 1, 8, 15, 3))
        objs.append(rect("water", 20, 8, W - 21, 3))
        objs.append(rect("bridge", 16, 8, 4, 3, "Bridge", tag="Bridge", wood=8 + 2 * (n - 3)))
    # The guide arrow's four places.
    objs.append(point("arrowTarget", 18, 3, "map", target="map"))
    objs.append(point("arrowTarget", mx(7) + 3, fy + 3, "harvest", target="harvest"))
    objs.append(point("arrowTarget", mx(22), 38, "quest", target="quest"))
    objs.append(point("arrowTarget", mx(29), 44, "sell", target="sell"))
    # Bushes, flowers and rocks for the look.
    for i, (dx, dy) in enumerate([(6, 47), (30, 48), (10, 36), (27, 36), (8, 39), (29, 39), (18, 30)]):
        objs.append(point("decoration", mx(dx), dy, art=["ground/bush", "ground/flowers", "ground/rock_small"][i % 3]))
    return objs


def to_tiled(n, objs):
    out = []
    for i, o in enumerate(objs, start=1):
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
        "renderorder": "right-down", "infinite": False, "width": W, "height": H,
        "tilewidth": PX, "tileheight": PX, "nextlayerid": 2, "nextobjectid": len(out) + 1,
        "properties": [{"name": "layout", "type": "int", "value": n}],
        "tilesets": [],
        "layers": [{"id": 1, "name": "Objects", "type": "objectgroup", "draworder": "topdown",
                    "opacity": 1, "visible": True, "x": 0, "y": 0, "objects": out}],
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    maps = os.path.join(here, "..", "..", "assets", "maps")
    os.makedirs(maps, exist_ok=True)
    for n in range(6):
        with open(os.path.join(maps, f"Map{n}.tmj"), "w") as f:
            json.dump(to_tiled(n, layout(n)), f, indent=1)


if __name__ == "__main__":
    main()
