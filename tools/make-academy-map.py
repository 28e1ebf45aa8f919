#!/usr/bin/env python3
"""Writes the academy's map file from the compact room description below.

Run from the repository root:  python3 tools/make-academy-map.py [--check]
Writes Data/Maps/Academy.tmj (a map of the Tiled editor, isometric), the tile pictures in
Data/Art/Tiles/, the tile assets in Data/Assets/Tiles/Tiles.json and the tile layers' sorting
orders in Data/Scenes/Parts/World.json. With --check it also walks
every planned leg with the game's greedy walk and reports those that fail (the game's own check,
academy --check-data, does the same on the written file).

The description is a list of rectangles of walkable cells in the game's cell ids (x, y): rooms,
corridors, doors. Walls are the cells next to a walkable cell that are not walkable themselves.
Cells map onto the editor's columns and rows as x = originX - row, y = originY - column (see
docs/ARCHITECTURE.md, "Map and students"). Only the standard library is used.
"""
import json
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "Data")
TILE_W, TILE_H = 64, 32
CHUNK = 16
LEVELS = 11  # map levels 1 to 11: the eleven main rooms open up one by one


class Area:
    """A rectangle of walkable cells, inclusive corners. kind: main, side, area or door."""

    def __init__(self, name, x0, x1, y0, y1, kind="area", floor=1, level=1, index=-1, entrance=None, exit=None,
                 picture="wood", mess=None):
        self.name, self.kind, self.floor, self.level, self.index = name, kind, floor, level, index
        self.x0, self.x1, self.y0, self.y1 = x0, x1, y0, y1
        self.entrance, self.exit, self.picture = entrance, exit, picture
        # Rooms with furniture forbid mess; halls and corridors allow it.
        self.mess = mess if mess is not None else kind not in ("main", "side", "door", "service")

    def cells(self):
        return [(x, y) for x in range(self.x0, self.x1 + 1) for y in range(self.y0, self.y1 + 1)]


# ---- The academy ------------------------------------------------------------------------------
# x grows up-right on the screen (North), y up-left (West). Regions by x: lobby x <= 1, hallway
# 2..24, middle hall 25..37, east wing x >= 38 (the walk above the mid exam at 1 <= y <= 4, the
# hall of fame at y <= -10). The second floor lies beyond the middle hall at y >= 13, reached by
# the stairs from it.
#
# The greedy walk never turns back, so a room whose door a walker passes on its way somewhere
# beyond it is a trap. The plan keeps walkers away from doors: the rooms of the middle hall and
# the east wing hang south of the walkers' way (doors facing north), the second floor lies
# north, and its rooms lie north of its corridor, away from the stairs. A room's planned queue
# entrance is the cell outside its door and its exit the corridor cell beyond.
AREAS = [
    # Ground floor: the street, the lobby with the registration desk, the hallway with the first
    # four classrooms.
    # No mess outside the academy (the robot's walks from the lobby do not reach the street) nor
    # on the way into the hall of fame (no helper path leads there, nor a leg from the hall).
    Area("Street", -12, -10, -9, 9, picture="street", mess=False),
    Area("Entrance", -9, -9, 4, 6, kind="door", picture="tiles"),
    Area("Exit", -9, -9, -6, -4, kind="door", picture="tiles"),
    Area("Lobby", -8, 1, -8, 8, picture="tiles"),
    Area("Registration Desk", -3, 1, 3, 8, kind="main", index=0, entrance=(-4, 5), exit=(0, 0), picture="tiles"),
    Area("Hallway", 2, 24, -2, 2),
    Area("Classroom 1", 4, 12, 4, 11, kind="main", index=1, level=1, entrance=(8, 2), exit=(8, 1)),
    Area("Classroom 1 door", 7, 9, 3, 3, kind="door", level=1),
    Area("Classroom 2", 4, 12, -11, -4, kind="main", index=2, level=2, entrance=(8, -2), exit=(8, -1)),
    Area("Classroom 2 door", 7, 9, -3, -3, kind="door", level=2),
    Area("Classroom 3", 15, 23, 4, 11, kind="main", index=3, level=3, entrance=(19, 2), exit=(19, 1)),
    Area("Classroom 3 door", 18, 20, 3, 3, kind="door", level=3),
    Area("Classroom 4", 15, 23, -11, -4, kind="main", index=4, level=4, entrance=(19, -2), exit=(19, -1)),
    Area("Classroom 4 door", 18, 20, -3, -3, kind="door", level=4),
    # The middle hall, open everywhere. The cleaning station is a nook of it, open to the hall,
    # so no walk from its entrance turns into a dead end. Two side rooms hang south of it, and
    # the way to the hall of fame.
    Area("Middle Hall", 25, 37, -9, 12, level=4),
    Area("Cleaning Station", 35, 37, 9, 12, kind="service", level=4, entrance=(34, 8)),
    Area("Feeding Room", 25, 28, -15, -11, kind="side", level=6, entrance=(27, -9), exit=(27, -8)),
    Area("Feeding Room door", 26, 27, -10, -10, kind="door", level=6),
    Area("Changing Room", 30, 33, -15, -11, kind="side", level=6, entrance=(31, -9), exit=(31, -8)),
    Area("Changing Room door", 31, 32, -10, -10, kind="door", level=6),
    Area("Hall of Fame Approach", 35, 37, -15, -10, level=10, picture="marble", mess=False),
    Area("Hall of Fame", 38, 52, -18, -11, level=10, picture="marble"),
    # The east wing: the walk above the mid exam, with the exam and three side rooms south of
    # it and the bonding yard at its end.
    Area("Exam Walk", 38, 67, 1, 4, level=5),
    Area("Mid Exam", 40, 48, -9, -1, kind="main", index=5, level=5, entrance=(44, 1), exit=(44, 2)),
    Area("Mid Exam door", 43, 45, 0, 0, kind="door", level=5),
    Area("Grooming Station", 50, 56, -9, -1, kind="side", level=6, entrance=(53, 1), exit=(53, 2)),
    Area("Grooming Station door", 52, 54, 0, 0, kind="door", level=6),
    Area("Generation Room", 58, 66, -9, -1, kind="side", level=6, entrance=(62, 1), exit=(62, 2)),
    Area("Generation Room door", 61, 63, 0, 0, kind="door", level=6),
    Area("Bonding Yard", 69, 76, -3, 8, kind="side", level=6, entrance=(67, 2), exit=(66, 2), picture="grass"),
    Area("Bonding Yard door", 68, 68, 1, 4, kind="door", level=6),
    # The second floor: the stairs up from the middle hall, a corridor with four classrooms north
    # of it and the final exam at its far end.
    Area("Stairs", 29, 33, 13, 15, level=6, picture="stairs"),
    Area("Stairs Top", 29, 33, 16, 17, floor=2, level=6, picture="stairs"),
    Area("Upper Corridor", 5, 47, 18, 20, floor=2, level=6),
    Area("Classroom 6", 27, 35, 22, 28, kind="main", index=6, floor=2, level=6, entrance=(31, 20), exit=(31, 19)),
    Area("Classroom 6 door", 30, 32, 21, 21, kind="door", floor=2, level=6),
    Area("Classroom 7", 17, 25, 22, 28, kind="main", index=7, floor=2, level=7, entrance=(21, 20), exit=(21, 19)),
    Area("Classroom 7 door", 20, 22, 21, 21, kind="door", floor=2, level=7),
    Area("Classroom 8", 7, 15, 22, 28, kind="main", index=8, floor=2, level=8, entrance=(11, 20), exit=(11, 19)),
    Area("Classroom 8 door", 10, 12, 21, 21, kind="door", floor=2, level=8),
    Area("Classroom 9", 37, 45, 22, 28, kind="main", index=9, floor=2, level=9, entrance=(41, 20), exit=(41, 19)),
    Area("Classroom 9 door", 40, 42, 21, 21, kind="door", floor=2, level=9),
    Area("Final Exam", 49, 56, 15, 24, kind="main", index=10, floor=2, level=10, entrance=(47, 19), exit=(46, 19)),
    Area("Final Exam door", 48, 48, 18, 20, kind="door", floor=2, level=10),
]

# Paths the students walk that are the map's own: in from the street to the desk's queue, out of
# the academy, down from the second floor, and the graduates' walk through the hall of fame.
SPAWN_PATH = [(-11, 8), (-9, 5), (-6, 5)]
EXIT_PATH = [(2, 2), (-5, -5), (-9, -5), (-11, -8)]
SECOND_FLOOR_LEAVE_PATH = [(31, 18), (31, 12)]
HALL_OF_FAME_WALK = [(31, 18), (31, 12), (36, -9), (36, -14), (45, -12), (51, -17), (39, -17), (36, -15), (36, -9)]
# The cleaning robot's helper paths: walked in order from the cleaning station's entrance into
# the areas its greedy legs cannot reach from there, and in reverse back. Its scene fragment
# (Data/Scenes/Parts/Mess.Game.json) carries the same cells; academy --check-data compares them.
ROBOT_PATHS = [("pathToSecondFloor", [(31, 12), (31, 18)]), ("pathToLobbyHallway", [(25, 0)]),
               ("pathToLobby", [(25, 0), (2, 0)]), ("pathToAboveMidExam", [(36, 2)]),
               ("pathToHallOfFame", [(36, -9), (36, -14)])]

# ---- Tiles ------------------------------------------------------------------------------------
# One image-collection tileset. Data tiles mark what a Path cell means through their properties;
# picture tiles carry the look. Tiles that scenes refer to name a tile asset ("tile").
TILES = []  # (name, image, properties)


def tile(name, image, **props):
    TILES.append((name, image, props))
    return len(TILES) - 1


PATH = {}
for floor in (1, 2):
    for level in range(1, LEVELS + 1):
        props = {"level": ("int", level)}
        if floor == 2:
            props["secondFloor"] = ("bool", True)
        PATH[(floor, level)] = tile(f"path {floor}F L{level}", f"path_{floor}f_{level}.svg", **props)
NO_MESS = tile("no mess", "no_mess.svg")
ROOM = tile("room", "room.svg")
QUEUE = tile("queue", "queue.svg", tile=("string", "QueueTile"))
PICTURES = {name: tile(name, f"floor_{name}.svg") for name in ("wood", "tiles", "marble", "street", "grass", "stairs")}
PICTURES["wood"] = tile("floor", "floor_wood_asset.svg", tile=("string", "FloorTile"))
WALL = tile("wall", "wall.svg", tile=("string", "WallTile"))
PLANT = tile("plant", "plant.svg")
TROPHY = tile("trophy", "trophy.svg")


def svg_diamond(fill, stroke, text=None, height=0):
    """A 64 x 32 diamond (raised by `height` pixels for walls), with an optional label."""
    h = TILE_H + height
    top = f"32,{height} 64,{16 + height} 32,{32 + height} 0,{16 + height}"
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{TILE_W}" height="{h}" viewBox="0 0 {TILE_W} {h}">']
    if height:
        parts.append(f'<polygon points="0,{16 + height} 32,{32 + height} 32,32 0,16" fill="{stroke}"/>')
        parts.append(f'<polygon points="64,{16 + height} 32,{32 + height} 32,32 64,16" fill="{fill}"/>')
        top = "32,0 64,16 32,32 0,16"
    parts.append(f'<polygon points="{top}" fill="{fill}" stroke="{stroke}" stroke-width="1"/>')
    if text:
        parts.append(f'<text x="32" y="{21 + (0 if height else height)}" font-family="sans-serif" font-size="12" '
                     f'text-anchor="middle" fill="#202020">{text}</text>')
    parts.append("</svg>\n")
    return "".join(parts)


def tile_picture(name, image, props):
    if image.startswith("path_"):
        second = "secondFloor" in props
        return svg_diamond("#ffeb04" if second else "#7fc97f", "#404040", str(props["level"][1]))
    looks = {
        "no_mess.svg": ("#b07040", "#503010", "x"),
        "room.svg": ("#9ecae1", "#3182bd", None),
        "queue.svg": ("#fdd0a2", "#e6550d", "q"),
        "floor_wood.svg": ("#c49a6c", "#8c6239", None),
        "floor_wood_asset.svg": ("#c49a6c", "#8c6239", None),
        "floor_tiles.svg": ("#e0e0e0", "#9e9e9e", None),
        "floor_marble.svg": ("#f5f0e6", "#c8b88a", None),
        "floor_street.svg": ("#7a7a7a", "#505050", None),
        "floor_grass.svg": ("#8bc34a", "#558b2f", None),
        "floor_stairs.svg": ("#a1887f", "#5d4037", "="),
        "plant.svg": ("#2e7d32", "#1b5e20", "*"),
        "trophy.svg": ("#ffd54f", "#ff8f00", "T"),
    }
    if image == "wall.svg":
        return svg_diamond("#d7ccc8", "#8d6e63", height=24)
    fill, stroke, text = looks[image]
    return svg_diamond(fill, stroke, text)


# ---- Cells ------------------------------------------------------------------------------------
def build_cells():
    walk = {}  # (x, y) -> area (the last area listed wins, so rooms drawn over halls keep their room)
    for a in AREAS:
        for c in a.cells():
            walk[c] = a
    return walk


def walls_of(walk, floor, visible):
    cells = {c for c, a in walk.items() if a.floor == floor and visible(a)}
    out = set()
    for (x, y) in cells:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                n = (x + dx, y + dy)
                if n not in walk:
                    out.add(n)
    return out


# ---- The greedy walk of the game (the same steps, so legs can be checked before the game runs) --
DIRS = [(1, 0), (0, -1), (0, 1), (-1, 0), (1, -1), (1, 1), (-1, -1), (-1, 1)]


def distance(a, b):
    dx, dy = abs(a[0] - b[0]), abs(a[1] - b[1])
    return 14 * min(dx, dy) + 10 * (max(dx, dy) - min(dx, dy))


def greedy_walk(walkable, start, end):
    """The game's greedy walk: (whether it reached end, the cells it went through)."""
    open_, closed = [(start, 0, 0)], []
    while open_:
        pick = 0
        for i in range(1, len(open_)):
            c, b = open_[i], open_[pick]
            if c[1] + c[2] < b[1] + b[2] or (c[1] + c[2] == b[1] + b[2] and c[2] < b[2]):
                pick = i
        cur = open_[pick]
        open_ = []
        closed.append(cur[0])
        if cur[0] == end:
            return True, closed
        seen = set(closed)
        for d in DIRS:
            n = (cur[0][0] + d[0], cur[0][1] + d[1])
            if n not in walkable or n in seen:
                continue
            open_.append((n, cur[1] + distance(cur[0], n), distance(n, end)))
    return False, closed


def greedy(walkable, start, end):
    reached, closed = greedy_walk(walkable, start, end)
    return closed if reached else None


def planned_legs():
    by_name = {a.name: a for a in AREAS}
    mains = sorted((a for a in AREAS if a.kind == "main"), key=lambda a: a.index)
    sides = [a for a in AREAS if a.kind == "side"]
    legs = []

    def path(name, cells):
        for a, b in zip(cells, cells[1:]):
            legs.append((a, b, name))

    path("spawn path", SPAWN_PATH)
    legs.append((SPAWN_PATH[-1], mains[0].entrance, "spawn path to " + mains[0].name))
    for a, b in zip(mains, mains[1:]):
        legs.append((a.exit, b.entrance, f"{a.name} to {b.name}"))
    mid = by_name["Mid Exam"]
    for s in sides:
        legs.append((mid.exit, s.entrance, f"{mid.name} to {s.name}"))
        legs.append((s.exit, mains[6].entrance, f"{s.name} to {mains[6].name}"))
        legs.append((s.exit, EXIT_PATH[0], f"{s.name} to the exit"))
        for t in sides:
            if t is not s:
                legs.append((s.exit, t.entrance, f"{s.name} to {t.name}"))
    final = by_name["Final Exam"]
    legs.append((final.exit, HALL_OF_FAME_WALK[0], "Final Exam to the hall of fame"))
    path("the hall of fame walk", HALL_OF_FAME_WALK)
    for s in sides:
        legs.append((HALL_OF_FAME_WALK[-1], s.entrance, f"the hall of fame walk to {s.name}"))
    for a in mains:
        if a.floor == 1:
            legs.append((a.exit, EXIT_PATH[0], f"{a.name} to the exit"))
        else:
            legs.append((a.exit, SECOND_FLOOR_LEAVE_PATH[0], f"{a.name} to the way down"))
    path("the way down", SECOND_FLOOR_LEAVE_PATH)
    legs.append((SECOND_FLOOR_LEAVE_PATH[-1], EXIT_PATH[0], "the way down to the exit"))
    path("exit path", EXIT_PATH)
    return legs


def dead_end(walkable, start, end):
    """Where a failing walk got stuck, for the report."""
    closed = greedy_walk(walkable, start, end)[1]
    return closed[-1], len(closed)


def check(walk):
    walkable = set(walk)
    failures = 0
    for a, b, what in planned_legs():
        if greedy(walkable, a, b) is None:
            failures += 1
            print(f"leg {what}: {a} -> {b} fails (stuck at {dead_end(walkable, a, b)})")
    # The cleaning robot walks to mess in the middle hall and the east wing (outside the walk above
    # the mid exam and the hall of fame) in one leg from its entrance.
    cleaning = next(a for a in AREAS if a.name == "Cleaning Station").entrance
    for c, a in walk.items():
        x, y = c
        if a.floor != 1 or not a.mess:
            continue
        robot = (25 <= x <= 37) or (x >= 38 and (-9 <= y <= 0 or y >= 5))
        if robot and greedy(walkable, cleaning, c) is None:
            failures += 1
            print(f"the robot cannot reach {c} in one leg")
    # Its helper paths, out from the entrance and back.
    for name, cells in ROBOT_PATHS:
        walk_out = [cleaning] + cells
        for a, b in list(zip(walk_out, walk_out[1:])) + list(zip(walk_out[::-1], walk_out[::-1][1:])):
            if greedy(walkable, a, b) is None:
                failures += 1
                print(f"the robot's {name}: {a} -> {b} fails (stuck at {dead_end(walkable, a, b)})")
    return failures


# ---- Writing ----------------------------------------------------------------------------------
def write_map(walk):
    xs = [c[0] for c in walk] + [c[0] for c in walls_of(walk, 1, lambda a: True) | walls_of(walk, 2, lambda a: True)]
    ys = [c[1] for c in walk] + [c[1] for c in walls_of(walk, 1, lambda a: True) | walls_of(walk, 2, lambda a: True)]
    x_min, x_max, y_min, y_max = min(xs), max(xs), min(ys), max(ys)
    origin_x, origin_y = x_max, y_max
    width, height = y_max - y_min + 1, x_max - x_min + 1

    def layer(name, cells, props=None, visible=True):
        # Stored as the editor stores an infinite map: 16 x 16 chunks, the empty ones left out.
        chunks = {}
        for c, gid in cells.items():
            col, row = origin_y - c[1], origin_x - c[0]
            key = (col // CHUNK * CHUNK, row // CHUNK * CHUNK)
            chunk = chunks.setdefault(key, [0] * (CHUNK * CHUNK))
            chunk[(row - key[1]) * CHUNK + (col - key[0])] = gid + 1
        out = {"type": "tilelayer", "name": name, "x": 0, "y": 0, "startx": 0, "starty": 0, "width": width,
               "height": height, "opacity": 1, "visible": visible,
               "chunks": [{"x": k[0], "y": k[1], "width": CHUNK, "height": CHUNK, "data": chunks[k]}
                          for k in sorted(chunks, key=lambda k: (k[1], k[0]))]}
        if props:
            out["properties"] = [{"name": k, "type": t, "value": v} for k, (t, v) in props.items()]
        return out

    next_id = [1]

    def lid(layer_):
        layer_["id"] = next_id[0]
        next_id[0] += 1
        return layer_

    path = {c: PATH[(a.floor, a.level)] for c, a in walk.items()}
    no_mess = {c: NO_MESS for c, a in walk.items() if not a.mess}
    planning = {c: ROOM for a in AREAS if a.kind in ("main", "side", "service") for c in a.cells()}
    layers = [lid(layer("Path", path)), lid(layer("Planning", planning, visible=False)),
              lid(layer("PoopMap", no_mess, visible=False))]
    for name in ("Floor", "Walls", "Props1", "Floor2", "Walls2", "Props2"):
        layers.append(lid(layer(name, {})))
    start = (x_min, y_max)
    for level in range(1, LEVELS + 1):
        seen = lambda a, level=level: a.level <= level  # noqa: E731
        floor1 = {c: PICTURES[a.picture] for c, a in walk.items() if a.floor == 1 and seen(a)}
        floor2 = {c: PICTURES[a.picture] for c, a in walk.items() if a.floor == 2 and seen(a)}
        props1 = {}
        props2 = {}
        for a in AREAS:
            if not seen(a):
                continue
            corner = (a.x1, a.y1)
            if a.name == "Lobby":
                props1[corner] = PLANT
            if a.name == "Hall of Fame":
                for x in range(a.x0 + 1, a.x1, 3):
                    props1[(x, a.y0)] = TROPHY
        shown = [c for c, a in walk.items() if seen(a)]
        # The camera lays its bounds from its start cell: the first number (its width) counts cells
        # toward smaller y, the second (its height) cells toward larger x. The camera settings'
        # startPosition must be `start`.
        bounds = (start[1] - min(c[1] for c in shown) + 1, max(c[0] for c in shown) - start[0] + 1)
        if level == 1:
            first_bounds = bounds
        group = {"type": "group", "name": f"Level {level}", "opacity": 1, "visible": level == LEVELS, "x": 0, "y": 0,
                 "properties": [{"name": "levelUp", "type": "int", "value": level + 1},
                                {"name": "cameraBoundsX", "type": "int", "value": bounds[0]},
                                {"name": "cameraBoundsY", "type": "int", "value": bounds[1]}] +
                               ([{"name": "default", "type": "bool", "value": True}] if level == LEVELS else []),
                 "layers": [lid(layer("Floor", floor1)), lid(layer("Walls", {c: WALL for c in walls_of(walk, 1, seen)})),
                            lid(layer("Props1", props1)), lid(layer("Floor2", floor2)),
                            lid(layer("Walls2", {c: WALL for c in walls_of(walk, 2, seen)})),
                            lid(layer("Props2", props2))]}
        layers.append(lid(group))

    def text(v):
        return v if isinstance(v, str) else f"{v[0]},{v[1]}"

    objects = []
    for a in AREAS:
        if a.kind == "door":
            continue
        col0, row0 = origin_y - a.y1, origin_x - a.x1
        props = [{"name": "kind", "type": "string", "value": "area" if a.kind == "service" else a.kind},
                 {"name": "floor", "type": "string", "value": "second" if a.floor == 2 else "first"},
                 {"name": "level", "type": "int", "value": a.level},
                 {"name": "index", "type": "int", "value": a.index}]
        if a.entrance:
            props.append({"name": "queueEntrance", "type": "string", "value": text(a.entrance)})
        if a.exit:
            props.append({"name": "exit", "type": "string", "value": text(a.exit)})
        objects.append({"id": len(objects) + 1, "name": a.name, "type": "", "x": col0 * TILE_H, "y": row0 * TILE_H,
                        "width": (a.y1 - a.y0 + 1) * TILE_H, "height": (a.x1 - a.x0 + 1) * TILE_H, "rotation": 0,
                        "visible": True, "properties": props})
    rooms = lid({"type": "objectgroup", "name": "Rooms", "opacity": 1, "visible": False, "x": 0, "y": 0,
                 "draworder": "topdown", "objects": objects})
    layers.append(rooms)

    # Planned paths of the station manager, as polylines through the centres of their cells.
    def polyline(oid, name, cells):
        pts = [((origin_y - c[1] + 0.5) * TILE_H, (origin_x - c[0] + 0.5) * TILE_H) for c in cells]
        return {"id": oid, "name": name, "type": "", "x": pts[0][0], "y": pts[0][1], "width": 0, "height": 0,
                "rotation": 0, "visible": True,
                "polyline": [{"x": px - pts[0][0], "y": py - pts[0][1]} for px, py in pts]}

    paths = [polyline(len(objects) + 1, "Second floor leave path", SECOND_FLOOR_LEAVE_PATH),
             polyline(len(objects) + 2, "Hall of fame walk", HALL_OF_FAME_WALK)]
    paths += [polyline(len(objects) + 3 + i, "Cleaning robot " + name, cells) for i, (name, cells) in enumerate(ROBOT_PATHS)]
    layers.append(lid({"type": "objectgroup", "name": "Paths", "opacity": 1, "visible": False, "x": 0, "y": 0,
                       "draworder": "topdown", "objects": paths}))

    tiles = []
    for i, (name, image, props) in enumerate(TILES):
        entry = {"id": i, "type": name, "image": "../Art/Tiles/" + image, "imagewidth": TILE_W,
                 "imageheight": TILE_H + (24 if image == "wall.svg" else 0)}
        if props:
            entry["properties"] = [{"name": k, "type": t, "value": v} for k, (t, v) in props.items()]
        tiles.append(entry)
    doc = {
        "type": "map", "version": "1.10", "tiledversion": "1.10.2", "orientation": "isometric",
        "renderorder": "right-down", "width": width, "height": height, "tilewidth": TILE_W, "tileheight": TILE_H,
        "infinite": True, "nextlayerid": next_id[0], "nextobjectid": len(objects) + 3 + len(ROBOT_PATHS), "compressionlevel": -1,
        "properties": [{"name": "originX", "type": "int", "value": origin_x},
                       {"name": "originY", "type": "int", "value": origin_y}],
        "tilesets": [{"firstgid": 1, "name": "Academy", "tilewidth": TILE_W, "tileheight": TILE_H + 24,
                      "tilecount": len(TILES), "columns": 0, "margin": 0, "spacing": 0,
                      "grid": {"orientation": "isometric", "width": TILE_W, "height": TILE_H}, "tiles": tiles}],
        "layers": layers,
    }
    with open(os.path.join(DATA, "Maps", "Academy.tmj"), "w") as f:
        f.write(dump(doc, CHUNK))
    return {"search": (min(x_min, y_min) - 1, max(x_max, y_max) + 2), "origin": (origin_x, origin_y),
            "size": (width, height), "camera": start, "bounds": first_bounds}


def dump(doc, width):
    """JSON as the editor writes it: indented, with each row of layer data on a line."""
    text = json.dumps(doc, indent=1)
    out, i = [], 0
    lines = text.split("\n")
    while i < len(lines):
        line = lines[i]
        if line.rstrip().endswith('"data": ['):
            values = []
            i += 1
            while not lines[i].strip().startswith("]"):
                values.append(lines[i].strip().rstrip(","))
                i += 1
            indent = line[: len(line) - len(line.lstrip())]
            rows = [", ".join(values[r:r + width]) for r in range(0, len(values), width)]
            out.append(line + "\n" + ",\n".join(indent + " " + r for r in rows) + "\n" + lines[i])
        else:
            out.append(line)
        i += 1
    return "\n".join(out) + "\n"


def write_tiles():
    art = os.path.join(DATA, "Art", "Tiles")
    os.makedirs(art, exist_ok=True)
    for name, image, props in TILES:
        with open(os.path.join(art, image), "w") as f:
            f.write(tile_picture(name, image, props))
    # One tile picture is TILE_W pixels wide and spans one cell of the grid (one unit wide).
    assets = {"assets": [
        {"type": "Tile", "name": "FloorTile", "sprite": "Art/Tiles/floor_wood_asset.svg", "pixelsPerUnit": TILE_W},
        {"type": "Tile", "name": "QueueTile", "sprite": "Art/Tiles/queue.svg", "pixelsPerUnit": TILE_W},
        {"type": "AdvancedIsometricRuleTile", "name": "WallTile", "sprite": "Art/Tiles/wall.svg",
         "pixelsPerUnit": TILE_W, "alwaysConnect": False, "checkSelf": True, "rules": []},
    ]}
    os.makedirs(os.path.join(DATA, "Assets", "Tiles"), exist_ok=True)
    with open(os.path.join(DATA, "Assets", "Tiles", "Tiles.json"), "w") as f:
        json.dump(assets, f, indent=2)
        f.write("\n")


# Sorting orders of the tile layers (the art note's world orders): floor tiles under everything
# at -1; walls and props among what stands on the ground floor at 0; the second floor's at 3.
# The data layers lie on the floor too (shown only while planning). All in sorting layer 0.
LAYER_ORDERS = {"Path": -1, "Planning": -1, "Floor": -1, "Walls": 0, "Props1": 0, "Floor2": -1, "Walls2": 3,
                "Props2": 3, "PoopMap": -1}


def write_layer_orders():
    """Sets each tile layer's sortingOrder in the world scene part, leaving the rest of it as written."""
    path = os.path.join(DATA, "Scenes", "Parts", "World.json")
    with open(path) as f:
        text = f.read()
    for name, order in LAYER_ORDERS.items():
        pattern = re.compile(r'(\{"name": "' + name + r'", "components": \[\{"type": "Tilemap", "sortingOrder": )-?\d+')
        text, n = pattern.subn(lambda m: m.group(1) + str(order), text)
        if n != 1:
            raise SystemExit(f"Scenes/Parts/World.json: tile layer {name} found {n} times, expected once")
    with open(path, "w") as f:
        f.write(text)


def main():
    walk = build_cells()
    info = write_map(walk)
    write_tiles()
    write_layer_orders()
    print(f"Data/Maps/Academy.tmj: {info['size'][0]} x {info['size'][1]} tiles, origin {info['origin']}, "
          f"cell search range {info['search']}, camera start cell {info['camera']} and bounds {info['bounds']} "
          f"(Data/Assets/Camera/GameCamera.json: startPosition, width, height)")
    if "--check" in sys.argv:
        failures = check(walk)
        print(f"{failures} failing legs")
        return 1 if failures else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
