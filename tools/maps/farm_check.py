"""Measures and draws the layouts that make_maps.py builds (python3 standard library only).

report(farm) prints the size, the walking distances that set the pace (main bed to the board and to
the sell area, along the ground a farmer can walk), and returns False when:
  - a place the player needs cannot be reached through corridors at least 3 units wide;
  - a straight walk between two places a player goes back and forth between (beds, board, sell area,
    trees, bridge, gate) runs into something solid (the closed gate too, but for the walk out), or
    through the upgrade hut, the shop or the factory, whose panels would stop the walk;
  - a map with a river has too little wood on the spawn's bank to pay the bridge;
  - the boss lane is missing, narrower than LANE_WIDTH, or runs right to left (the boss walks left
    to right), or its ends lie outside the fences;
  - a delivery farmer's hand-over area touches another farmer's, an area, the board, a bed or a wall
    (he stands beside the ways, where a hired farmer saves the walk).
draw(farm, file) writes a PNG overview, 12 pixels a unit.
"""
import heapq
import math
import struct
import zlib

BODY = 0.3          # the farmer's radius
MARGIN = 0.25       # room kept between a straight walk and what it passes
CORRIDOR = 3.0      # narrowest way allowed between places
STEP = 0.25         # grid cell of the walking-distance search
WOOD = {"oak": 3, "pine": 2, "birch": 3}
PANELS = ("Upgrade", "Shop", "Factory")
FARMER_AREA = 1.6   # side of a delivery farmer's hand-over square
FARMER_ROOM = 1.0   # free ground kept around it
LANE_WIDTH = 12.0   # least width of the boss lane, so an untouched boss takes its time


def solids(f, bridge_open=False, gate_closed=False):
    """Walls, water, the unpaid bridge and, until the quests open the exit, the closed gate."""
    out = []
    for o in f.objs:
        closed_gate = o["cls"] == "area" and o["props"].get("tag") == "CompleteQuestMap"
        if o["cls"] in ("wall", "water") or (o["cls"] == "bridge" and not bridge_open) or (closed_gate and gate_closed):
            out.append((o["x"], o["y"], o["w"], o["h"]))
    return out


def crops(f, slot_filter=None):
    """The corners and the middle of each bed's grid, where the crops stand."""
    pts = []
    for slot, x, y, w, h, col, row in f.fields:
        x0, y0 = x + 0.75, y + 0.75
        x1, y1 = x0 + 1.3 * (col - 1), y0 + 1.3 * (row - 1)
        pts += [(x0, y0), (x1, y0), (x0, y1), (x1, y1), ((x0 + x1) / 2, (y0 + y1) / 2)]
    return pts


def seg_hits_rect(a, b, r, pad):
    """Whether segment a-b comes within pad of rectangle r (x, y, w, h)."""
    x0, y0, x1, y1 = r[0] - pad, r[1] - pad, r[0] + r[2] + pad, r[1] + r[3] + pad
    t0, t1 = 0.0, 1.0
    dx, dy = b[0] - a[0], b[1] - a[1]
    for p, q in ((-dx, a[0] - x0), (dx, x1 - a[0]), (-dy, a[1] - y0), (dy, y1 - a[1])):
        if p == 0:
            if q < 0:
                return False
        else:
            t = q / p
            if p < 0:
                t0 = max(t0, t)
            else:
                t1 = min(t1, t)
            if t0 > t1:
                return False
    return True


def centre(f, name):
    x, y, _, _ = f.spot[name]
    return (x, y)


def bridge_points(f):
    """The near bank's edge of the bridge (south unless the gate lies south) and its far bank's edge."""
    x, y, w, h = f.bridge_rect
    ey = centre(f, "Exit")[1]
    near, far = (y + h + 0.5, y - 0.5) if ey < y else (y - 0.5, y + h + 0.5)
    return (x + w / 2, near), (x + w / 2, far)


def walks(f):
    """The straight walks a player (and the autoplay bot) makes, as (label, from, to, bridge open).
    The gate opens at the board, so the way out (through the wood and the bridge) starts there."""
    board, sell, gate = centre(f, "Board"), centre(f, "Sell"), centre(f, "Exit")
    beds = crops(f)
    out = [("spawn-bed", centre(f, "Spawn"), c, False) for c in beds]
    for c in beds:
        out += [("bed-board", c, board, False), ("bed-sell", c, sell, False)]
        out += [("bed-bed", c, d, False) for d in beds if d != c]
    out.append(("board-sell", board, sell, False))
    if f.bridge_rect:
        near, far = bridge_points(f)
        bank = [t for t in f.trees if (t[1] - near[1]) * (centre(f, "Spawn")[1] - near[1]) > 0]
        for t in bank:
            tp = (t[0], t[1])
            out += [("board-tree", board, tp, False), ("tree-bridge", tp, near, False)]
            out += [("tree-tree", tp, (u[0], u[1]), False) for u in bank if u != t]
        out += [("board-bridge", board, near, False), ("bridge-gate", near, gate, True)]
    else:
        out.append(("board-gate", board, gate, False))
    return out


def grid(f, clearance, bridge_open):
    nx, ny = int(f.w / STEP), int(f.h / STEP)
    free = [[True] * nx for _ in range(ny)]
    for (x, y, w, h) in solids(f, bridge_open):
        for j in range(max(0, int((y - clearance) / STEP)), min(ny, int(math.ceil((y + h + clearance) / STEP)))):
            for i in range(max(0, int((x - clearance) / STEP)), min(nx, int(math.ceil((x + w + clearance) / STEP)))):
                cx, cy = (i + 0.5) * STEP, (j + 0.5) * STEP
                ddx = max(x - cx, 0, cx - (x + w))
                ddy = max(y - cy, 0, cy - (y + h))
                if ddx * ddx + ddy * ddy < clearance * clearance:
                    free[j][i] = False
    return free


def distances(f, start, clearance, bridge_open):
    """Shortest walking distance from start to every grid cell, through cells clear by `clearance`."""
    free = grid(f, clearance, bridge_open)
    ny, nx = len(free), len(free[0])
    si, sj = int(start[0] / STEP), int(start[1] / STEP)
    dist = [[math.inf] * nx for _ in range(ny)]
    if not free[sj][si]:
        return dist
    dist[sj][si] = 0
    heap = [(0, si, sj)]
    moves = [(1, 0, 1), (-1, 0, 1), (0, 1, 1), (0, -1, 1), (1, 1, 1.4142), (1, -1, 1.4142), (-1, 1, 1.4142), (-1, -1, 1.4142)]
    while heap:
        d, i, j = heapq.heappop(heap)
        if d > dist[j][i]:
            continue
        for di, dj, c in moves:
            a, b = i + di, j + dj
            if 0 <= a < nx and 0 <= b < ny and free[b][a] and free[j][a] and free[b][i]:
                nd = d + c * STEP
                if nd < dist[b][a]:
                    dist[b][a] = nd
                    heapq.heappush(heap, (nd, a, b))
    return dist


def near_value(dist, p, reach):
    """The least distance of any cell within reach of point p."""
    best = math.inf
    r = int(reach / STEP) + 1
    ci, cj = int(p[0] / STEP), int(p[1] / STEP)
    for j in range(cj - r, cj + r + 1):
        for i in range(ci - r, ci + r + 1):
            if 0 <= j < len(dist) and 0 <= i < len(dist[0]):
                if math.hypot((i + 0.5) * STEP - p[0], (j + 0.5) * STEP - p[1]) <= reach:
                    best = min(best, dist[j][i])
    return best


def farmers(f):
    return {o["name"]: (o["x"], o["y"]) for o in f.objs if o["cls"] == "farmer"}


def farmer_problems(f):
    """Each farmer's square, with room around it, must stay clear of the other farmer, the areas,
    the board and the beds."""
    out = []
    reach = FARMER_AREA / 2 + FARMER_ROOM
    spots = farmers(f)
    others = [(o["name"] or o["cls"], (o["x"], o["y"], o["w"], o["h"])) for o in f.objs
              if o["cls"] in ("area", "questBoard", "field", "wall", "water") and o["w"] > 0]
    for name, (x, y) in spots.items():
        for other, (ox, oy) in spots.items():
            if other > name and max(abs(ox - x), abs(oy - y)) < 2 * reach:
                out.append(f"the farmers {name} and {other} stand {math.dist((x, y), (ox, oy)):.1f} units apart")
        for other, (rx, ry, rw, rh) in others:
            if rx - reach < x < rx + rw + reach and ry - reach < y < ry + rh + reach:
                out.append(f"the farmer {name} at ({x}, {y}) stands against {other}")
    return out


def lane_problems(f):
    if not f.lane:
        return ["no boss lane"]
    (sx, sy), (ex, ey) = f.lane
    out = []
    if ex - sx < LANE_WIDTH:
        out.append(f"the boss lane runs {ex - sx:.1f} units from left to right, less than {LANE_WIDTH}")
    for x, y in f.lane:
        if not (1 <= x <= f.w - 1 and 1 <= y <= f.h - 1):
            out.append(f"the boss lane's end ({x}, {y}) lies outside the fences")
    return out


def report(f):
    problems = []
    main = f.main_field()
    bed = (main[1] + main[3] / 2, main[2] + main[4] / 2)
    spawn = centre(f, "Spawn")
    wide = distances(f, spawn, CORRIDOR / 2, bridge_open=True)
    places = {name: centre(f, name) for name in f.spot}
    places.update({f"Field{s[0]}": (s[1] + s[3] / 2, s[2] + s[4] / 2) for s in f.fields})
    for name, p in places.items():
        if name == "Spawn":
            continue
        half = max(f.spot[name][2], f.spot[name][3]) / 2 if name in f.spot else 3
        if near_value(wide, p, half + CORRIDOR / 2) == math.inf:
            problems.append(f"{name} cannot be reached by a way 3 units wide")
    for t in f.trees:
        if near_value(wide, t, 1.0 + CORRIDOR / 2) == math.inf:
            problems.append(f"tree at {t[:2]} cannot be reached by a way 3 units wide")
    walk = distances(f, bed, BODY + 0.05, bridge_open=False)
    to_board = near_value(walk, places["Board"], 1.0)
    to_sell = near_value(walk, places["Sell"], 1.0)
    blocked = {}
    for label, a, b, open_ in walks(f):
        # Only the walk out goes through the gate, and by then it is open.
        for r in solids(f, open_, gate_closed=not label.endswith("-gate")):
            if label.endswith("-bridge") and r == f.bridge_rect:
                continue
            if seg_hits_rect(a, b, r, BODY + MARGIN):
                blocked.setdefault(label, (a, b, r))
        for name in PANELS:
            x, y, w, h = f.spot[name]
            if seg_hits_rect(a, b, (x - w / 2, y - h / 2, w, h), BODY):
                blocked.setdefault(label, (a, b, name))
    problems += farmer_problems(f)
    problems += lane_problems(f)
    for label, (a, b, r) in blocked.items():
        problems.append(f"{label} walk {tuple(round(v, 1) for v in a)} -> {tuple(round(v, 1) for v in b)} meets {r}")
    line = f"Map{f.n} {f.name}: {f.w} x {f.h}; main bed to board {to_board:.1f}, to sell {to_sell:.1f} units"
    if f.lane:
        line += f"; boss lane {f.lane[1][0] - f.lane[0][0]:.1f} wide"
    if f.bridge_rect:
        near, _ = bridge_points(f)
        wood = sum(WOOD[t[2]] for t in f.trees if (t[1] - near[1]) * (spawn[1] - near[1]) > 0)
        price = next(o["props"]["wood"] for o in f.objs if o["cls"] == "bridge")
        line += f"; bridge {price} wood, {wood} on the spawn's bank"
        if wood < price:
            problems.append(f"only {wood} wood on the spawn's bank for a bridge of {price}")
    for d, what in ((to_board, "board"), (to_sell, "sell area")):
        if not 18 <= d <= 50:
            problems.append(f"the main bed is {d:.1f} units from the {what}")
    print(line)
    for p in problems:
        print("  problem:", p)
    return not problems


COLOURS = {
    "wall": (120, 80, 40), "water": (60, 120, 220), "path": (200, 170, 120), "field": (150, 100, 50),
    "bridge": (170, 110, 60), "zombieZone": (200, 80, 200), "questBoard": (240, 200, 40),
    "Sell": (40, 180, 60), "Upgrade": (40, 160, 200), "Shop": (230, 120, 180), "Factory": (130, 130, 130),
    "Map": (250, 250, 250), "CompleteQuestMap": (60, 60, 60),
}
POINTS = {"tree": (20, 90, 20), "spawn": (255, 0, 0), "decoration": (110, 170, 90), "farmer": (255, 140, 0),
          "routePoint": (255, 200, 120), "bossLane": (180, 0, 0), "arrowTarget": (0, 0, 0)}


def draw(f, file, scale=12):
    w, h = f.w * scale, f.h * scale
    px = [[(120, 190, 90)] * w for _ in range(h)]

    def fill(x, y, rw, rh, c, outline=False):
        x0, y0 = int(x * scale), int(y * scale)
        x1, y1 = int((x + rw) * scale), int((y + rh) * scale)
        for j in range(max(0, y0), min(h, y1)):
            for i in range(max(0, x0), min(w, x1)):
                if not outline or j in (y0, y1 - 1) or i in (x0, x1 - 1):
                    px[j][i] = c

    order = ["path", "water", "field", "zombieZone", "area", "questBoard", "bridge", "wall"]
    for cls in order:
        for o in f.objs:
            if o["cls"] != cls:
                continue
            key = o["props"].get("tag", cls) if cls == "area" else cls
            fill(o["x"], o["y"], o["w"], o["h"], COLOURS[key], outline=cls == "zombieZone")
    for slot, x, y, fw, fh, col, row in f.fields:
        for i in range(col):
            for j in range(row):
                fill(x + 0.75 + 1.3 * i - 0.3, y + 0.75 + 1.3 * j - 0.3, 0.6, 0.6, (230, 220, 60) if slot == 0 else (90, 200, 60) if slot == 1 else (240, 120, 40))
    for o in f.objs:
        if o.get("point") and o["cls"] in POINTS:
            r = 0.9 if o["cls"] == "tree" else 0.35
            fill(o["x"] - r, o["y"] - r, 2 * r, 2 * r, POINTS[o["cls"]])
    raw = b"".join(b"\x00" + bytes(v for c in row for v in c) for row in px)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(file, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
