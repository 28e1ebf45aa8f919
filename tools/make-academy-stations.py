#!/usr/bin/env python3
"""Writes the shipped academy's stations from the tables below.

Run from the repository root:  python3 tools/make-academy-stations.py [--estimate]
Writes the station data assets (Data/Assets/Stations/*.json) and the game scene's station
fragment (Data/Scenes/Parts/Stations.Game.json: the station manager with the main rooms in rank
order, the side rooms and the three itinerary sets, one scene object per station with its
pictures, construction sign and tuition popups, the map progression, the lazy students and the
income statistics) and the station pictures' fragment (Data/Scenes/Parts/StationVisuals.Game.json: the
seat bar pools and the templates of seats and carpets). With --estimate it prints a rough
pacing estimate: when a player who buys like the headless autoplay (the next main room when
affordable, else the cheapest gold purchase costing at most a tenth of it) gets each main room,
with tuition as the only income. The estimate assumes every student walks every unlocked main
room; the autoplay run of the game is the real measure.

Cells are the game's cell ids (x, y); the rooms stand inside the rectangles of the map's room
plan (tools/make-academy-map.py). To add a room: add it to MAIN_ROOMS or SIDE_ROOMS with its
cells and tables, add it to an itinerary when it is a side room, run this script and then
`academy --check-data`. Only the standard library is used.
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "Data")

GOLD = "Resource.Gold"
ACADEMY_POINTS = "Resource.AcademyPoints"
TEACHER_COINS = "Resource.TeacherCoins"
SPAWN_PER_MINUTE = 6  # GameplayData studentSpawnInterval (students per minute)
STARTING_GOLD = 100   # Economy.StartingResources
REWARD_FEEDBACK_OFFSET = [0, 1, 0]  # where a passing student's tuition popup starts, from the student

FINAL_EXAM_TIME = 2

# ---- Shared rules of each family of stations ----------------------------------------------------
SETTINGS = [
    {"type": "StudentStationSettings", "name": "StationSettings.Desk", "kickStudentOnFail": False,
     "progressStudentRankOnSuccess": True, "startSuccessRate": 100, "maxSeatCount": 3, "queueType": "PerSeat",
     "maxQueueLength": 3, "processingTime": [{"time": 5}, {"time": 5}, {"time": 5}], "processingTimePerSeat": True},
    {"type": "StudentStationSettings", "name": "StationSettings.Classroom", "kickStudentOnFail": False,
     "progressStudentRankOnSuccess": True, "startSuccessRate": 85, "maxSeatCount": 9, "queueType": "Single",
     "maxQueueLength": 4, "processingTime": [{"time": 9}], "processingTimePerSeat": False},
    {"type": "StudentStationSettings", "name": "StationSettings.Exam", "kickStudentOnFail": True,
     "progressStudentRankOnSuccess": True, "startSuccessRate": 40, "maxSeatCount": 6, "queueType": "Single",
     "maxQueueLength": 4, "processingTime": [{"time": 12}], "processingTimePerSeat": False},
    # The final exam's lanes hold each student some 10 s more for its five phases and their walks:
    # a shorter exam, so a seat takes its students as fast as the plain exam's 12 s did.
    {"type": "StudentStationSettings", "name": "StationSettings.FinalExam", "kickStudentOnFail": True,
     "progressStudentRankOnSuccess": True, "startSuccessRate": 40, "maxSeatCount": 6, "queueType": "Single",
     "maxQueueLength": 4, "processingTime": [{"time": FINAL_EXAM_TIME}], "processingTimePerSeat": False},
    # The wandering rooms and the generation room: one shared processing time, a single queue.
    {"type": "StudentStationSettings", "name": "StationSettings.Generation", "kickStudentOnFail": False,
     "progressStudentRankOnSuccess": False, "startSuccessRate": 100, "maxSeatCount": 9, "queueType": "Single",
     "maxQueueLength": 3, "processingTime": [{"time": 7}], "processingTimePerSeat": False},
    {"type": "StudentStationSettings", "name": "StationSettings.Wandering", "kickStudentOnFail": False,
     "progressStudentRankOnSuccess": False, "startSuccessRate": 100, "maxSeatCount": 3, "queueType": "Single",
     "maxQueueLength": 3, "processingTime": [{"time": 5}], "processingTimePerSeat": False},
    {"type": "StudentStationSettings", "name": "StationSettings.SideRoom", "kickStudentOnFail": False,
     "progressStudentRankOnSuccess": False, "startSuccessRate": 100, "maxSeatCount": 3, "queueType": "Single",
     "maxQueueLength": 3, "processingTime": [{"time": 8}, {"time": 8}, {"time": 8}], "processingTimePerSeat": True},
]

def rounded(v):
    """Prices people read: two significant figures."""
    if v < 100:
        return max(1, int(round(v)))
    digits = len(str(int(v))) - 2
    return int(round(v / 10 ** digits) * 10 ** digits)


# ---- The main rooms in rank order ---------------------------------------------------------------
# price: the first seat row (the room's unlock); reward: tuition per finished student.
# Classrooms: a single queue from the door inwards, nine seats in three rows of three behind its
# front. door: the queue's entrance cell (outside the door), inward: the step into the room.
def classroom(index, name, x0, x1, y0, y1, door, inward, exit_, price, reward, floor):
    dx, dy = inward
    length = 4 if floor == 1 else 3
    front = (door[0] + dx * length, door[1] + dy * length)
    # Seat rows run across the room behind the queue's front.
    rows = [front[1] + dy * (1 + 2 * r) for r in range(3)] if dy else None
    seats = []
    for y in rows:
        for x in (door[0], door[0] - 2, door[0] + 2):
            seats.append((x, y))
    # The teacher strolls along the front row beside the queue's front; the booster stands at
    # that row's far end; the furniture of each major level goes down the two side aisles.
    teachers = [(door[0] - 2, front[1]), (door[0] + 2, front[1]), (door[0] - 3, front[1])]
    props = [(door[0] + side * 3, y) for y in rows for side in (-1, 1)]
    return {"kind": "classroom", "index": index, "name": name, "rect": (x0, x1, y0, y1), "price": price,
            "reward": reward, "floor": floor, "queue": {"type": "Single", "orientation": "Vertical",
                                                         "start": front, "reverse": dy > 0, "length": length},
            "seats": seats, "exit": [exit_], "teachers": teachers, "booster": (door[0] + 3, front[1]),
            "props": props}


MAIN_ROOMS = [
    {"kind": "desk", "index": 0, "name": "Registration Desk", "rect": (-3, 1, 3, 8), "price": 0, "reward": 10,
     "floor": 1,
     # Three counters, each with its own line of three from the lobby side; everyone walks to the
     # desk's entrance first.
     "queue": {"type": "PerSeat", "orientation": "Horizontal", "offset": 1, "entrance": (-4, 5)},
     "seats": [(1, 5), (1, 7), (1, 3)], "exit": [(0, 0)]},
    classroom(1, "Classroom 1", 4, 12, 4, 11, (8, 2), (0, 1), (8, 1), 300, 15, 1),
    classroom(2, "Classroom 2", 4, 12, -11, -4, (8, -2), (0, -1), (8, -1), 2000, 30, 1),
    classroom(3, "Classroom 3", 15, 23, 4, 11, (19, 2), (0, 1), (19, 1), 6000, 50, 1),
    classroom(4, "Classroom 4", 15, 23, -11, -4, (19, -2), (0, -1), (19, -1), 15000, 80, 1),
    {"kind": "exam", "index": 5, "name": "Mid Exam", "rect": (40, 48, -9, -1), "price": 35000, "reward": 150,
     "floor": 1, "queue": {"type": "Single", "orientation": "Vertical", "start": (44, -3), "reverse": False,
                           "length": 4},
     "seats": [(44, -6), (42, -6), (46, -6), (44, -8), (42, -8), (46, -8)], "exit": [(44, 2)],
     "studentType": "StudentType.Handler", "related": [1, 2, 3, 4], "baseChance": 35},
    classroom(6, "Classroom 6", 27, 35, 22, 28, (31, 20), (0, 1), (31, 19), 120000, 250, 2),
    classroom(7, "Classroom 7", 17, 25, 22, 28, (21, 20), (0, 1), (21, 19), 350000, 400, 2),
    classroom(8, "Classroom 8", 7, 15, 22, 28, (11, 20), (0, 1), (11, 19), 900000, 650, 2),
    classroom(9, "Classroom 9", 37, 45, 22, 28, (41, 20), (0, 1), (41, 19), 2200000, 1000, 2),
    # Six lanes (see final_exam_visual), their seats in a row at the room's top and the queue up
    # the free column by the door.
    {"kind": "exam", "index": 10, "name": "Final Exam", "rect": (49, 56, 15, 24), "price": 5000000, "reward": 1600,
     "floor": 2, "queue": {"type": "Single", "orientation": "Vertical", "start": (49, 23), "reverse": True,
                           "length": 4},
     "seats": [(x, 23) for x in range(50, 56)], "exit": [(46, 19)],
     "studentType": "StudentType.Trainer", "related": [6, 7, 8, 9], "baseChance": 35},
]

# A main room's price is a number of minutes of the tuition the rooms before it earn (every
# student walking all of them, three in four passing the exams): the player saves that long for
# it while the cheaper upgrades of the rooms already open fill the wait.
SAVING_MINUTES = {1: 5, 2: 11, 3: 11, 4: 13, 5: 12, 6: 22, 7: 32, 8: 34, 9: 34, 10: 24}


def tuition_per_minute(rooms):
    flow, total = SPAWN_PER_MINUTE, 0.0
    for r in rooms:
        if r["kind"] == "exam":
            flow *= 0.75
        total += flow * r["reward"]
    return total


for _i, _room in enumerate(MAIN_ROOMS):
    if _i:
        _room["price"] = rounded(SAVING_MINUTES[_i] * tuition_per_minute(MAIN_ROOMS[:_i]))

# ---- Side rooms (processing rooms of three seats) ------------------------------------------------
SIDE_ROOMS = [
    {"kind": "side", "name": "Feeding Room", "rect": (25, 28, -15, -11), "price": 0, "reward": 25,
     "unlockedByDefault": True,
     "queue": {"type": "Single", "orientation": "Vertical", "start": (27, -12), "reverse": False, "length": 3},
     "seats": [(27, -14), (25, -14), (28, -14)], "exit": [(27, -8)]},
    {"kind": "side", "name": "Changing Room", "rect": (30, 33, -15, -11), "price": 6000, "reward": 25,
     "queue": {"type": "Single", "orientation": "Vertical", "start": (31, -12), "reverse": False, "length": 3},
     "seats": [(31, -14), (30, -14), (33, -14)], "exit": [(31, -8)]},
]

# The generation room and the two rooms where students wander first (the map's room plan holds
# their rectangles). A wandering room's area runs from "area" (x, y) over "rows" cells toward
# larger x and "columns" cells toward smaller y; its entrance queue leads in from the door.
SIDE_ROOMS += [
    {"kind": "generation", "name": "Generation Room", "rect": (58, 66, -9, -1), "price": 2500, "reward": 30,
     "queue": {"type": "Single", "orientation": "Vertical", "start": (62, -2), "reverse": False, "length": 3},
     "seats": [(x, y) for y in (-4, -6, -8) for x in (62, 60, 64)], "exit": [(62, 2)],
     # Three tracks; each level adds tuition, the later ones need academy points.
     "tracks": [("Brushing drills", 4, 300), ("Agility course", 5, 600), ("Treat science", 6, 1200)]},
    {"kind": "grooming", "name": "Grooming Station", "rect": (50, 56, -9, -1), "price": 1500, "reward": 35,
     "entrance": {"start": (53, -1), "length": 2}, "queueExit": [(53, -2)], "dog": (53, -3),
     "area": (50, -3), "rows": 7, "columns": 5, "exclude": [(53, -3), (53, -2)], "maxStudents": 6, "wander": 6,
     "queue": {"type": "Single", "orientation": "Horizontal", "start": (53, -8), "reverse": False, "length": 3},
     "seats": [(51, -9), (53, -9), (55, -9)], "exit": [(55, -2), (53, 2)]},
    {"kind": "yard", "name": "Bonding Yard", "rect": (69, 76, -3, 8), "price": 4000, "reward": 40,
     "entrance": {"start": (69, 2), "length": 2, "orientation": "Horizontal"},
     "path": [(70, 2), (71, 5), (72, 7), (75, 7), (75, 2), (75, -2), (72, -2), (71, 0)],
     "maxStudents": 6, "wander": 6,
     "queue": {"type": "Single", "orientation": "Vertical", "start": (73, 3), "reverse": False, "length": 3},
     "seats": [(76, 5), (76, 3), (76, 1)], "exit": [(69, 3), (66, 2)]},
]

# ---- Itineraries (station names; each step may name a fall-back) ----------------------------------
# Every list is one alternative; a student gets one valid alternative at random. Locked rooms
# are skipped, a full queue sends the student to the step's fall-back.
HALL_OF_FAME_WALK = [(31, 18), (31, 12), (36, -9), (36, -14), (45, -12), (51, -17), (39, -17), (36, -15), (36, -9)]
SECOND_FLOOR_LEAVE_PATH = [(31, 18), (31, 12)]
ITINERARIES = {
    "passedMidExam": {"prePath": [], "paths": [
        [("Changing Room", "Feeding Room")],
        [("Feeding Room", None), ("Changing Room", None)],
        [("Grooming Station", "Feeding Room"), ("Generation Room", None)],
        [("Bonding Yard", "Generation Room"), ("Feeding Room", None)],
    ]},
    "failedAfterMidExam": {"prePath": [], "paths": [
        [("Feeding Room", None)],
        [("Changing Room", "Feeding Room")],
        # The east wing's rooms come after the feeding room, which is open from the start: a
        # student leaving from the second floor cannot walk to the east wing straight.
        [("Feeding Room", None), ("Generation Room", None)],
        [("Feeding Room", None), ("Grooming Station", None), ("Bonding Yard", None)],
    ]},
    # The graduates' walk through the hall of fame; the first step is the side room that is
    # unlocked from the start, so every graduate's itinerary is valid and the walk is taken.
    "passedFinalExam": {"prePath": HALL_OF_FAME_WALK, "paths": [
        [("Feeding Room", None), ("Changing Room", None)],
        [("Feeding Room", None), ("Bonding Yard", None), ("Generation Room", None)],
    ]},
}

# Each teacher's own fragment, of the rarity its classroom's place gives (common for the first
# two, uncommon to the mid exam, rare above it). Never a placeholder (common_fragment and the
# like): rewards turn those into a specific fragment, so no balance ever holds one.
TEACHER_FRAGMENTS = {1: "Resource.CommonFragmentWhistle", 2: "Resource.CommonFragmentLeash",
                     3: "Resource.UncommonFragmentClicker", 4: "Resource.UncommonFragmentHarness",
                     6: "Resource.UncommonFragmentFrisbee", 7: "Resource.RareFragmentDiploma",
                     8: "Resource.RareFragmentMedal", 9: "Resource.RareFragmentTrophy"}
# The menu's pictures of a classroom (tools/make-classroom-menu-art.py draws them).
CLASSROOM_ART = "Art/UI/Classroom/"
TEACHER_NAMES = {1: "Ms. Barker", 2: "Mr. Paws", 3: "Dr. Fetch", 4: "Mrs. Collie", 6: "Prof. Hound",
                 7: "Ms. Setter", 8: "Mr. Beagle", 9: "Dr. Retriever"}


def ident(name):
    return name.lower().replace(" ", "_")


def asset_name(name):
    return "Station." + name.replace(" ", "")


def cell(c):
    return [c[0], c[1]]


# ---- Tables -------------------------------------------------------------------------------------
def seat_table(price, seats, default_unlocked, first_extra):
    # Row 0 is the room's unlock (given away for a room unlocked from the start); the later seats
    # cost a growing share of it.
    rows = [{"cost": 0 if default_unlocked else price}]
    base = first_extra
    for i in range(1, seats):
        rows.append({"cost": rounded(base * 1.8 ** (i - 1))})
    return {"costResource": GOLD, "levels": rows}


def time_table(first_cost, change, levels, growth=1.2):
    return {"costResource": GOLD, "processingTimeUpgrade": change,
            "levels": [{"cost": rounded(first_cost * growth ** i)} for i in range(levels)]}


def class_upgrade(price, reward):
    presets = []
    # Six blocks of ten levels, each four times dearer than the one before: the late game's
    # gold goes into them.
    names = ["Basics", "Advanced drills", "Masterclass", "Championship training", "Legendary handling",
             "Hall of fame coaching"]
    for p in range(len(names)):
        scale = 4 ** p
        presets.append({
            "baseCost": rounded(price * 0.04 * scale), "baseCostStep": rounded(price * 0.02 * scale),
            "minorLevelRewardBonus": max(1, reward // 10), "majorCost": rounded(price * 0.8 * scale),
            "upgradeName": names[p], "rewardBonus": max(2, reward // 2),
            "pointsBonus": 5 * (p + 1), "examSuccessRateBonus": 4, "classSuccessRatePenalty": -2 if p else 0,
            "propData": {"icon": CLASSROOM_ART + "prop_%d.svg" % (p + 1)}})
    # The menu has four places for the passive upgrades; the later exam-bonus levels reach none.
    passives = ["Focused dogs", "Calm handlers", "Star pupils", "Trusted partners"]
    return {"costResource": GOLD, "pointsResource": ACADEMY_POINTS, "majorLevelBreakpoint": 10,
            "classLevels": presets,
            "passiveUpgrades": [{"name": n, "icon": CLASSROOM_ART + "passive_%d.svg" % (k + 1)}
                                for k, n in enumerate(passives)]}


def teacher(room):
    i = room["index"]
    return {"type": "TeacherTemplate", "name": "Teacher." + room["name"].replace(" ", ""),
            "teacherName": TEACHER_NAMES[i], "bodyIcon": CLASSROOM_ART + "teacher_%d.svg" % i,
            "resource": TEACHER_COINS, "cost": 10 * i, "costStep": 5 * i,
            "fragmentResource": TEACHER_FRAGMENTS[i], "fragmentCost": 5, "fragmentCostStep": 3,
            "levels": [{"type": "ClassSuccessChance", "baseValue": 3, "valuePerLevel": 1},
                       {"type": "RewardBonus", "baseValue": 5, "valuePerLevel": 5},
                       {"type": "ExcitementProbability", "baseValue": 2, "valuePerLevel": 1},
                       {"type": "ReduceLaziness", "baseValue": 10, "valuePerLevel": 5},
                       {"type": "ExamSuccessRate", "baseValue": 2, "valuePerLevel": 1}],
            "visuals": "Template.Teacher." + object_name(room),
            "visualsInactive": "Template.TeacherPlaceholder." + object_name(room)}


def booster(room):
    return {"type": "StationBooster", "name": "Booster." + room["name"].replace(" ", ""),
            "boosterName": room["name"] + " treat jar", "icon": CLASSROOM_ART + "booster.svg",
            "cost": rounded(room["price"] * 2.5), "resource": GOLD,
            "rewardBonus": 25, "classSuccessRateBonus": 5, "position": cell(room["booster"]),
            "visual": "Template.Booster%d" % floor_order(room)}


def track_icon(name, level):
    """A track level's picture in the menu (tools/make-generation-art.py): one look for level 1,
    one for level 2 and one for level 3 and up."""
    return "Art/UI/Generation/%s_%d.svg" % (name.lower().replace(" ", "_"), min(level, 3))


def generation_tracks(room):
    """The tracks of a generation room (a wandering room has one, for its own tuition bonus)."""
    tracks = room.get("tracks") or [("Care routine", 4, max(200, room["price"] // 4))]
    presets = []
    for t, (name, levels, first) in enumerate(tracks):
        rows = []
        for i in range(levels):
            # The first level of the first track is in the tuition from the start: it costs nothing.
            cost = 0 if t == 0 and i == 0 else rounded(first * 2 ** i)
            rows.append({"icon": track_icon(name, i + 1), "upgradeCost": cost, "pointCost": 10 * t * i,
                         "upgradeAmount": max(2, room["reward"] // 5) * (t + 1), "pointBonus": 2 if i == levels - 1 else 0})
        presets.append({"upgradeName": name, "levels": rows})
    return {"costResource": GOLD, "pointsResource": ACADEMY_POINTS, "upgradePresets": presets}


def wandering(room):
    e = room["entrance"]
    out = {"entranceQueueSettings": {"orientation": e.get("orientation", "Vertical"), "queueStart": cell(e["start"]),
                                     "havePatience": False},
           "entranceQueueLength": e["length"], "maxStudents": room["maxStudents"],
           "wanderProcessingTime": room["wander"],
           "queueProcessingTimeUpgrade": time_table(max(300, room["price"] // 4), -0.5, 6),
           "processingTimeLabelText": "Grooming time" if room["kind"] == "grooming" else "Training time",
           "wanderingTimeLabelText": "Strolling time" if room["kind"] == "grooming" else "Trail time"}
    if "area" in room:
        out.update({"startPosition": cell(room["area"]), "width": room["columns"], "height": room["rows"]})
    return out


def queue_settings(q):
    out = {"orientation": q["orientation"], "havePatience": True}
    if q["type"] == "PerSeat":
        out.update({"offsetFromSeat": q["offset"], "queueEntrance": cell(q["entrance"])})
    else:
        out.update({"queueStart": cell(q["start"]), "reverseDirection": q["reverse"]})
    return out


def seat_icon(room):
    """The seat picture of a processing room's menu rows (Art/UI/Stations, 96 x 96 drawn), its
    size and its offset from the bottom of the row's seat area, in pixels."""
    family = SEAT_FAMILIES[room["name"]]
    return {"seatIcon": "Art/UI/Stations/seat_%s.svg" % family, "seatIconSize": 104,
            "seatIconBottomOffset": 34 if family == "desk_counter" else 30}


def station_data(room):
    kind = room["kind"]
    x0, x1, y0, y1 = room["rect"]
    settings = {"desk": "StationSettings.Desk", "classroom": "StationSettings.Classroom", "exam": "StationSettings.Exam",
                "side": "StationSettings.SideRoom", "generation": "StationSettings.Generation",
                "grooming": "StationSettings.Wandering", "yard": "StationSettings.Wandering"}[kind]
    if room["name"] == "Final Exam":
        settings = "StationSettings.FinalExam"
    type_ = {"desk": "ProcessingStationData", "classroom": "ClassroomData", "exam": "ExamStationData",
             "side": "ProcessingStationData", "generation": "GenerationStationData",
             "grooming": "AdvancedGenerationStationData", "yard": "AdvancedGenerationStationData"}[kind]
    default_unlocked = kind == "desk" or room.get("unlockedByDefault", False)
    d = {"type": type_, "name": asset_name(room["name"]), "identifier": ident(room["name"]),
         "stationName": room["name"], "simpleName": room["name"],
         "stationDescription": {"desk": "New students enrol here and pay the registration fee.",
                                "classroom": "Students and their dogs learn a new rank here.",
                                "exam": "Students are examined; those who fail leave the academy.",
                                "side": "Students stop here on their way through the academy.",
                                "generation": "Students practise here; every course bought adds to the fee.",
                                "grooming": "Dogs are groomed while their handlers stroll about.",
                                "yard": "Handlers and dogs walk the yard's trail together."}[kind],
         "unlockedByDefault": default_unlocked, "haveReward": True, "rewardAmount": room["reward"],
         "rewardResource": GOLD, "stationSettings": settings, "processingDelay": 0.5,
         "seatSettings": {"type": "Custom", "seatsPositions": [cell(s) for s in room["seats"]],
                          "seatDirections": ["North"] * len(room["seats"])},
         "queueSettings": queue_settings(room["queue"]),
         "pathSettings": {"stationExitPath": [cell(c) for c in room["exit"]]},
         "startPosition": [x0, y0], "width": x1 - x0 + 1, "height": y1 - y0 + 1}
    if kind == "classroom" and room["floor"] == 2:
        d.update({"overrideQueueLength": True, "queueLength": room["queue"]["length"]})
    price = room["price"]
    if kind == "desk":
        d["seatUnlock"] = seat_table(0, 3, True, 25)
        d["seatUnlock"]["levels"][2]["cost"] = 150
        d["academyRankUpgrade"] = {"bonusRewardPerLevel": 1}
        # One table per counter: the second and third counters cost more to speed up.
        d["processingTimeUpgrades"] = [time_table(40 * (s + 1), -0.3, 10) for s in range(3)]
        d["haveStudentRush"] = True
        d.update(seat_icon(room))
    elif kind == "side":
        d["seatUnlock"] = seat_table(price, 3, default_unlocked, price * 0.6 if price else 500)
        d["processingTimeUpgrades"] = [time_table(300 * (s + 1), -0.5, 8) for s in range(3)]
        d.update(seat_icon(room))
    elif kind in ("generation", "grooming", "yard"):
        seats = len(room["seats"])
        d["overrideMaxSeats"], d["maxSeatCount"] = True, seats
        d["seatUnlock"] = seat_table(price, seats, default_unlocked, max(400, price // 3))
        d["processingTimeUpgrade"] = time_table(max(200, price // 5), -0.4, 6)
        d["generationStationUpgrade"] = generation_tracks(room)
        if kind != "generation":
            d.update(wandering(room))
        if "queueExit" in room:
            d["pathSettings"]["queueExitPath"] = [cell(c) for c in room["queueExit"]]
    elif kind == "classroom":
        d["seatUnlock"] = seat_table(price, 9, False, price * 0.15)
        d["processingTimeUpgrade"] = time_table(price * 0.7, -0.4, 10)
        d["classUpgrade"] = class_upgrade(price, room["reward"])
        d["booster"] = "Booster." + room["name"].replace(" ", "")
        d["teacher"] = "Teacher." + room["name"].replace(" ", "")
        d["academyRankUpgrade"] = {"bonusRewardPerLevel": max(1, room["reward"] // 10)}
    elif kind == "exam":
        d["seatUnlock"] = seat_table(price, 6, False, price * 0.2)
        # The final exam's short exam loses less a level (its lanes' phases take the same time).
        step = -0.15 if room["name"] == "Final Exam" else -0.5
        d["processingTimeUpgrades"] = [time_table(price * 0.7, step, 10)]
        d["examUpgrade"] = {"costResource": GOLD, "initialExp": 1,
                            "levels": [{"upgradeCost": rounded(price * 0.7 * 1.2 ** i), "experienceBonus": 1}
                                       for i in range(10)]}
        d["studentTypes"] = [{"studentType": room["studentType"], "baseSuccessChance": room["baseChance"],
                              "relatedClasses": [asset_name(MAIN_ROOMS[r]["name"]) for r in room["related"]]}]
        if room["name"] == "Mid Exam":
            d.update(mid_exam_time())
    return d


def object_name(room):
    return room["name"].replace(" ", "")


def state_type(room):
    return {"desk": "ProcessingStationState", "classroom": "ClassroomState", "exam": "ExamStationState",
            "side": "ProcessingStationState", "generation": "GenerationStationState",
            "grooming": "AdvancedGenerationStationState", "yard": "AdvancedGenerationStationState"}[room["kind"]]


def station_type(room):
    return {"grooming": "GroomingStation", "yard": "BondingYard"}.get(room["kind"], "StudentStation")


def world_grid():
    """The academy grid's origin and cell size, as the game scene's world fragment gives them."""
    with open(os.path.join(DATA, "Scenes", "Parts", "World.json")) as f:
        for obj in json.load(f):
            for component in obj.get("components", []):
                if component["type"] == "Grid":
                    return obj.get("position", [0, 0, 0]), component.get("cellSize", [1, 0.5, 1])
    sys.exit("Data/Scenes/Parts/World.json holds no Grid")


def world_position(room):
    """The world centre of the room's middle cell by the grid's own layout (a 2:1 diamond: cell
    (x, y) centred at origin + ((x - y) / 2 * width, (x + y + 1) / 2 * height)), where the camera
    looks when it shows the station."""
    x0, x1, y0, y1 = room["rect"]
    cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
    (ox, oy, _), (w, h, _) = world_grid()
    return [ox + (cx - cy) * 0.5 * w, oy + (cx + cy + 1) * 0.5 * h, 0]


# ---- Station pictures ----------------------------------------------------------------------------
# Every plain station gets a StudentStationVisual with one seat picture per seat (the family's
# picture, Data/Art/World/Seats), carpets at the desk and the classrooms; the wandering rooms'
# pictures come room by room. The bar pools and the templates live in their own fragment
# (Data/Scenes/Parts/StationVisuals.Game.json). Pictures are drawn at 64 px a cell.
PIXELS_PER_UNIT = 64
OVERLAY = 1
SEAT_FAMILIES = {"Registration Desk": "desk_counter", "Mid Exam": "mid_exam_booth", "Final Exam": "final_exam_lane",
                 "Feeding Room": "feeding_mat", "Changing Room": "changing_booth", "Generation Room": "generation_bench"}
BAR_POOLS = [("seat_progression_visual", "segment_00.svg", False), ("seat_progression_visual_hype", "segment_hyped_00.svg", False),
             ("seat_progression_visual_lazy", "segment_lazy_00.svg", True)]
VISUALS = "StationVisuals"


def seat_family(room):
    return "classroom_desk" if room["kind"] == "classroom" else SEAT_FAMILIES[room["name"]]


def floor_order(room):
    return 3 if room.get("floor") == 2 else 0


def seat_template_name(room):
    return ("Seat" + "".join(part.capitalize() for part in seat_family(room).split("_")) + str(floor_order(room)) +
            (seat_addon(room) or ""))


def has_station_visual(room):
    return station_type(room) == "StudentStation" or room["kind"] in SIDE_ROOM_VISUALS


def station_visual(room):
    if room["name"] == "Mid Exam":
        return mid_exam_visual(room)
    if room["kind"] == "classroom":
        return classroom_visual(room)
    if room["name"] == "Final Exam":
        return final_exam_visual(room)
    if room["kind"] in SIDE_ROOM_VISUALS:
        return SIDE_ROOM_VISUALS[room["kind"]](room)
    return plain_station_visual(room)


def plain_station_visual(room):
    return {"type": "StudentStationVisual", "parent": f"Stations/{object_name(room)}#StudentStation",
            "visualsTransform": f"Stations/{object_name(room)}/Visuals",
            "seatVisual": f"{VISUALS}/Templates/{seat_template_name(room)}#{seat_visual_type(room)}",
            "addQueueCarpet": room["kind"] in ("desk", "classroom"),
            "carpetTemplate": f"{VISUALS}/Templates/Carpet{floor_order(room)}#QueueCarpet"}

# ---- Classroom pictures --------------------------------------------------------------------------
# A classroom's picture (ClassroomVisual) adds to the plain one: the furniture of each major class
# level (one room prop per level down the side aisles, and one seat prop per level on every
# desk), the teacher's walk positions along the front row, the level-up sound; the booster and
# the teacher come from object templates (Data/Templates/Classrooms). Props are drawn by
# tools/make-world-art.py.
CLASSROOM_ROOM_PROPS = ["whiteboard", "plant", "bookshelf", "hoop", "banner", "trophy_stand"]
CLASSROOM_SEAT_PROPS = ["notebook", "water_bowl", "rosette", "treat_pouch", "pennant", "cup"]
MAJOR_LEVEL_SOUND = "Sound.Effect.ClassroomMajorLevel"
TEMPLATES = os.path.join(DATA, "Templates", "Classrooms")
# Canvases' foot points as fractions of their height (tools/make-world-art.py).
ROOM_PROP_PIVOT = [0.5, 16 / 96]
SEAT_PIVOT = [0.5, 0.2]
BOOSTER_PIVOT = [0.5, 6 / 64]
TEACHER_PIVOT = [0.5, 6 / 88]
PROP_VFX = {"vfxPositionOffset": [0, 0.45, 0], "vfxSize": [1.2, 1.2]}


def cell_centre(c):
    (ox, oy, _), (w, h, _) = world_grid()
    return [ox + (c[0] - c[1]) * 0.5 * w, oy + (c[0] + c[1] + 1) * 0.5 * h, 0]


def class_presets(room):
    return len(class_upgrade(room["price"], room["reward"])["classLevels"])


def classroom_visual(room):
    name = object_name(room)
    props = f"Stations/{name}/Visuals/Props"
    return {"type": "ClassroomVisual", "parent": f"Stations/{name}#StudentStation",
            "visualsTransform": f"Stations/{name}/Visuals",
            "seatVisual": f"{VISUALS}/Templates/{seat_template_name(room)}#ClassroomSeatVisual",
            "addQueueCarpet": True, "carpetTemplate": f"{VISUALS}/Templates/Carpet{floor_order(room)}#QueueCarpet",
            "teacherPositions": [cell_centre(c) for c in room["teachers"]],
            "propProgression": [{"props": [f"{props}/{kind}#ClassroomPropVisual"]}
                                for kind in CLASSROOM_ROOM_PROPS[:class_presets(room)]],
            "upgradeSfx": {"soundToPlay": MAJOR_LEVEL_SOUND}}


def classroom_props(room):
    """The room's furniture under its pictures' container, hidden until its major level."""
    origin = world_position(room)
    props = []
    for kind, c in zip(CLASSROOM_ROOM_PROPS[:class_presets(room)], room["props"]):
        at = cell_centre(c)
        props.append({"name": kind, "active": False, "position": [at[0] - origin[0], at[1] - origin[1], 0],
                      "components": [
                          {"type": "SpriteRenderer", "sprite": f"Art/World/Props/classroom/{kind}_00.svg",
                           "pivot": ROOM_PROP_PIVOT, "pixelsPerUnit": PIXELS_PER_UNIT, "sortingOrder": floor_order(room)},
                          dict({"type": "ClassroomPropVisual"}, **PROP_VFX)]})
    return {"name": "Props", "children": props}


def classroom_seat_template(template, room):
    """The desk's picture of a classroom: a ClassroomSeatVisual with one prop per major level,
    each drawn on the desk's canvas a hair nearer the camera than the desk."""
    name = template["name"]
    template["components"][1]["type"] = "ClassroomSeatVisual"
    template["components"][1]["propProgressions"] = [
        {"index": i, "props": [f"{VISUALS}/Templates/{name}/{kind}#ClassroomPropVisual"]}
        for i, kind in enumerate(CLASSROOM_SEAT_PROPS[:class_presets(room)])]
    template["children"] = template.get("children", []) + [
        {"name": kind, "active": False, "position": [0, -0.01, 0], "components": [
            {"type": "SpriteRenderer", "sprite": f"Art/World/Props/classroom_seat/{kind}_00.svg", "pivot": SEAT_PIVOT,
             "pixelsPerUnit": PIXELS_PER_UNIT, "sortingOrder": floor_order(room)},
            dict({"type": "ClassroomPropVisual"}, **PROP_VFX)]}
        for kind in CLASSROOM_SEAT_PROPS[:class_presets(room)]]


def teacher_look(room):
    """Classroom 1 has the first look ("Teacher"); the others their own ("Teacher2" ...)."""
    return "Teacher" if room["index"] == 1 else "Teacher%d" % room["index"]


def teacher_folder(room):
    return "teacher" if room["index"] == 1 else "teacher_%d" % room["index"]


def classroom_templates(room):
    """The hired teacher and its placeholder, both opening the teacher tab on a tap."""
    order = floor_order(room)
    teacher = {"type": "ObjectTemplate", "name": "Template.Teacher." + object_name(room), "object": {
        "name": "Teacher", "components": [
            {"type": "SpriteRenderer", "sprite": f"Art/World/Teachers/{teacher_folder(room)}/idle_front_00.svg",
             "pivot": TEACHER_PIVOT, "pixelsPerUnit": PIXELS_PER_UNIT, "sortingOrder": order},
            {"type": "Animator", "controller": "Animator.Teacher." + teacher_look(room)},
            {"type": "SpriteClickListener", "spriteRenderer": ".#SpriteRenderer"},
            {"type": "TeacherVisual", "spriteRenderer": ".#SpriteRenderer", "animator": ".#Animator"}]}}
    placeholder = {"type": "ObjectTemplate", "name": "Template.TeacherPlaceholder." + object_name(room), "object": {
        "name": "TeacherPlaceholder", "components": [
            {"type": "SpriteRenderer", "sprite": "Art/World/Teachers/placeholder/idle_00.svg", "pivot": TEACHER_PIVOT,
             "pixelsPerUnit": PIXELS_PER_UNIT, "sortingOrder": order},
            {"type": "SpriteClickListener", "spriteRenderer": ".#SpriteRenderer"},
            {"type": "TeacherVisualInactive", "cameraOffset": [0, 0.5, 0], "vfxPositionOffset": [0, 0.55, 0],
             "vfxSize": [1.2, 1.6]}]}}
    return [teacher, placeholder]


def booster_templates():
    """The treat jar, one per floor's sorting order: its inactive look until bought, then the
    active one with its gesture; a tap on either opens the booster tab."""
    out = []
    for order in (0, 3):
        look = lambda name, sprite: {"name": name, "components": [  # noqa: E731
            {"type": "SpriteRenderer", "sprite": f"Art/World/Props/booster/{sprite}_00.svg", "pivot": BOOSTER_PIVOT,
             "pixelsPerUnit": PIXELS_PER_UNIT, "sortingOrder": order}]}
        active = look("Active", "idle")
        active["components"].append({"type": "Animator", "controller": "Animator.Prop.Booster"})
        out.append({"type": "ObjectTemplate", "name": "Template.Booster%d" % order, "object": {
            "name": "Booster", "components": [
                {"type": "SpriteClickListener", "spriteRenderer": "./Active#SpriteRenderer"},
                {"type": "BoosterVisual", "idleTime": [5, 10], "activeVisuals": "./Active",
                 "inactiveVisuals": "./Inactive", "animator": "./Active#Animator", "cameraOffset": [0, 0.4, 0],
                 "vfxPositionOffset": [0, 0.4, 0], "vfxSize": [1.2, 1.2]}],
            "children": [active, look("Inactive", "inactive")]}})
    return out


def write_classroom_templates():
    write(os.path.join(TEMPLATES, "Boosters.json"), {"assets": booster_templates()})
    for room in MAIN_ROOMS:
        if room["kind"] == "classroom":
            write(os.path.join(TEMPLATES, object_name(room) + ".json"), {"assets": classroom_templates(room)})


# ---- Seat add-ons --------------------------------------------------------------------------------
# Classrooms by pair: 1 and 6 seat a figure of the student that a failing student stands up from
# (the canine-behaviour seat), 2 and 7 let the student's dog sniff (the specialised lab), 3 and 8
# send a dog round a course, 4 and 9 set a training dog on a dummy; the changing room's seats are
# booths that hide their students. Offsets are world units from the seat's cell centre; the
# course and the dummy stand on the free cell to the desk's right, cell (x + 1, y), at (0.5, 0.25).
SEAT_ADDONS = {1: "Canine", 6: "Canine", 2: "Lab", 7: "Lab", 3: "Agility", 8: "Agility", 4: "Ground", 9: "Ground"}
# The figure wears the look of the students the room teaches (Rookies below the mid exam,
# Handlers above it).
CANINE_FIGURE = {0: "Rookie", 3: "Handler"}
AGILITY_COURSE = [[0.3, 0.2, 0], [0.6, 0.1, 0], [0.35, -0.1, 0], [0, 0, 0]]


def seat_addon(room):
    return SEAT_ADDONS.get(room["index"]) if room["kind"] == "classroom" else None


def seat_visual_type(room):
    return "ChangingRoomSeatVisual" if room["name"] == "Changing Room" else "StudentSeatVisual"


def addon_sprite(sprite, order, pivot=(0.5, 0.075), depth=None):
    renderer = {"type": "SpriteRenderer", "sprite": sprite, "pivot": list(pivot), "pixelsPerUnit": PIXELS_PER_UNIT,
                "sortingOrder": order}
    if depth is not None:
        renderer["depthOffset"] = depth
    return renderer


def add_seat_addon(template, room):
    """The add-on of the room's seats beside its seat picture, or the booth's animator."""
    path = f"{VISUALS}/Templates/{template['name']}"
    order = floor_order(room)
    kind = seat_addon(room)
    # The seat's own picture: a classroom desk's is a ClassroomSeatVisual.
    seat = f"{path}#{template['components'][1]['type']}"
    if room["name"] == "Changing Room":
        visual = next(c for c in template["components"] if c["type"] == "StudentSeatVisual")
        visual.update({"type": "ChangingRoomSeatVisual", "animator": f"{path}#Animator"})
        template["components"].insert(1, {"type": "Animator", "controller": "Animator.Seat.ChangingBooth",
                                          "spriteRenderer": f"{path}#SpriteRenderer"})
    elif kind == "Canine":
        look = CANINE_FIGURE[order]
        template["components"].append({"type": "CanineBehaviorSeat", "classroomSeatVisual": seat,
                                       "animator": f"{path}/Figure#Animator", "studentVisual": f"{path}/Figure"})
        template["children"] = template.get("children", []) + [{"name": "Figure", "active": False, "position": [-0.19, -0.1, 0], "components": [
            addon_sprite(f"Art/World/Seats/canine_figure_{look.lower()}/sit_back_00.svg", order),
            {"type": "Animator", "controller": f"Animator.Seat.CanineFigure{look}",
             "spriteRenderer": f"{path}/Figure#SpriteRenderer"}]}]
    elif kind == "Lab":
        template["components"].append({"type": "SpecializedTraningLabSeat", "classroomSeatVisual": seat})
    elif kind == "Agility":
        template["components"].append({"type": "AgilitySkillSeat", "classroomSeatVisual": seat,
                                       "animator": f"{path}/Course/Dog#Animator", "path": f"{path}/Course/Dog#PathTween",
                                       "visual": f"{path}/Course"})
        template["children"] = template.get("children", []) + [{"name": "Course", "active": False, "position": [0.5, 0.25, 0], "components": [
            addon_sprite("Art/World/Props/agility_course/idle_00.svg", order, (0.5, 1 / 3), 0.3)], "children": [
            {"name": "Dog", "position": [-0.3, -0.05, 0], "components": [
                addon_sprite("Art/World/Dogs/agility_dog/idle_left_00.svg", order, (0.5, 1 / 6)),
                {"type": "Animator", "controller": "Animator.Dog.Agility",
                 "spriteRenderer": f"{path}/Course/Dog#SpriteRenderer"},
                {"type": "PathTween", "waypoints": AGILITY_COURSE, "duration": 3, "loops": -1}]}]}]
    elif kind == "Ground":
        template["components"].append({
            "type": "AdvanceTrainingGroundSeat", "classroomSeatVisual": seat, "dogMovementDuration": 1.5,
            "attackDuration": 0.8, "pullDuration": 0.8, "dummy": f"{path}/Dummy", "dummyAnimated": f"{path}/Pulled",
            "dogTransform": f"{path}/Dog", "dogTargetPosition": f"{path}/Target"})
        template["children"] = template.get("children", []) + [
            {"name": "Dog", "active": False, "position": [0.2, -0.02, 0], "components": [
                addon_sprite("Art/World/Dogs/training_dog/idle_right_00.svg", order, (0.5, 1 / 6)),
                {"type": "Animator", "controller": "Animator.Dog.Training", "spriteRenderer": f"{path}/Dog#SpriteRenderer"}]},
            {"name": "Target", "position": [0.42, 0.2, 0]},
            {"name": "Dummy", "position": [0.62, 0.27, 0], "components": [
                addon_sprite("Art/World/Props/training_dummy/idle_00.svg", order)]},
            {"name": "Pulled", "active": False, "position": [0.62, 0.27, 0], "components": [
                addon_sprite("Art/World/Props/training_dummy/pulled_00.svg", order)]}]


# ---- Side-room pictures: the generation room's props and feeding seats, the grooming station ----
# A generation room shows each upgrade track by props whose look follows the track's level
# (Art/World/Props/<thing>/<look>_00.svg: absent, level1..level3). Its seats are feeding seats:
# the stand on each seat shows track 0 and carries the bowls of two foods (tracks 1 and 2), one
# per seat of a group; the room's other props stand along its side walls. The grooming station's
# dog is put down on its dog cell, walks to the room's back corner and vanishes, and comes back
# groomed beside the student's seat. Every prop carries the upgrade outline (PropVfxFeedback).
PROPS = "Art/World/Props"
GENERATION_SOUND = "asset:Sound.Effect.Unlock"
WANDER_BAR_OFFSET = [0, 1.3, 0]
FOOD_KINDS = ["kibble", "treats"]
SIDE_ROOM_PROPS = {
    # room name -> [(track, thing, cells)]: the props standing in the room (not on the seats)
    "Generation Room": [(1, "agility_hurdles", [(58, -4), (58, -7)]), (2, "treat_shelf", [(66, -4), (66, -7)])],
    "Grooming Station": [(0, "grooming_dryer", [(50, -9), (56, -9)])],
    "Bonding Yard": [(0, "yard_toys", [(69, 7), (69, -2)])],
}
# The bonding yard's dogs roam a block of the yard off its trail's turns and its seat queue: from
# "start" over "rows" cells toward smaller y and "columns" toward larger x; a new dog starts on
# "first" and waits for its student's seat on the cell beside it (one further in y).
YARD_DOGS = {"first": (71, 3), "start": (72, 5), "rows": 6, "columns": 3,
             "exclude": [(73, 5), (73, 4), (73, 3), (73, 2)]}
FEEDING_SEAT = "SeatFeedingStand0"


def cell_world(c):
    """The world centre of a cell by the grid's own layout (see world_position)."""
    (ox, oy, _), (w, h, _) = world_grid()
    return [ox + (c[0] - c[1]) * 0.5 * w, oy + (c[0] + c[1] + 1) * 0.5 * h, 0]


def local_to(room, c):
    """A cell's centre relative to the room's object (its position is the room's middle cell)."""
    at, origin = cell_world(c), world_position(room)
    return [round(at[0] - origin[0], 4), round(at[1] - origin[1], 4), 0]


def prop_sprite(sprite):
    return {"type": "SpriteRenderer", "sprite": sprite, "pivot": [0.5, 0.2], "pixelsPerUnit": PIXELS_PER_UNIT}


def track_prop(path, thing, position=None, smoke_only=False, absent=True, looks=None):
    """One prop object at `path`: its renderer, three looks and, with `absent`, a chalk spot shown at level 0."""
    looks = looks or ["%s/%s/level%d_00.svg" % (PROPS, thing, n) for n in (1, 2, 3)]
    prop = {"type": "GenerationStationPropVisual",
            "levelVisualConfigs": [{"visual": sprite} for sprite in looks],
            "visualReference": {"visual": f"{path}#SpriteRenderer"}}
    obj = {"name": path.rsplit("/", 1)[1], "components": [prop_sprite(looks[0]), prop,
                                                         {"type": "PropVfxFeedback", "smokeVfxOnly": smoke_only}]}
    if absent:
        prop["alternateObjects"] = [f"{path}/Spot"]
        obj["children"] = [{"name": "Spot", "components": [prop_sprite(f"{PROPS}/{thing}/absent_00.svg")]}]
    if position is not None:
        obj["position"] = position
    return obj


def room_props(room):
    """The props of the room's container, by track: [(track, [paths])] and the objects."""
    container = f"Stations/{object_name(room)}/Visuals"
    tracks, objects = {}, []
    for track, thing, cells in SIDE_ROOM_PROPS.get(room["name"], []):
        for k, c in enumerate(cells):
            name = "".join(p.capitalize() for p in thing.split("_")) + str(k + 1)
            objects.append(track_prop(f"{container}/{name}", thing, local_to(room, c)))
            tracks.setdefault(track, []).append(f"{container}/{name}#GenerationStationPropVisual")
    return tracks, objects


def prop_visuals(room, seat_track):
    tracks, _ = room_props(room)
    count = len(generation_tracks(room)["upgradePresets"])
    return [{"props": [] if t == seat_track else tracks.get(t, [])} for t in range(count)]


def side_room_container(room):
    """The room's Visuals container with its props."""
    _, objects = room_props(room)
    return {"name": "Visuals", "children": objects} if objects else {"name": "Visuals"}


def feeding_seat_template():
    """The generation room's seat picture: the stand (track 0) and, hidden until a student sits,
    the bowls of the two foods for the group's other seat (slot 0) and its main seat (slot 1)."""
    root = f"{VISUALS}/Templates/{FEEDING_SEAT}"
    bowls, configs = [], []
    for track, kind in enumerate(FOOD_KINDS, start=1):
        paths = []
        for slot, offset in enumerate(([-0.28, -0.02, 0], [-0.12, -0.12, 0])):
            name = "%s%d" % (kind.capitalize(), slot)
            bowl = track_prop(f"{root}/{name}", "food_bowl", offset, smoke_only=True, absent=False,
                              looks=["%s/food_bowl/%s_00.svg" % (PROPS, kind)] * 3)
            bowl["active"] = False
            bowls.append(bowl)
            paths.append(f"{root}/{name}#GenerationStationPropVisual")
        configs.append({"index": track, "propVisuals": paths})
    stand = track_prop(f"{root}/Stand", "feeding_stand", absent=False)
    seat_prop = stand["components"][1]
    seat_prop.update({"type": "GenerationStationSeatPropVisual", "seatVisual": f"{root}#FeedingStationSeatVisual",
                      "propVisualConfigs": configs,
                      "dogOffsetByPropLevel": [[0, 0, 0], [0.04, -0.02, 0], [0.08, -0.04, 0]]})
    return {"name": FEEDING_SEAT, "components": [
        {"type": "FeedingStationSeatVisual", "takeDog": True, "dogPositionOffset": [0.45, -0.05, 0],
         "lookDirection": [-1, 0, 0], "progressionVisualOffset": [0, 1.2, 0],
         "propVisual": f"{root}/Stand#GenerationStationSeatPropVisual"}],
        "children": [stand] + bowls}


def generation_visual(room):
    picture = plain_station_visual(room)
    picture.update({"type": "GenerationStationVisual", "seatVisual": f"{VISUALS}/Templates/{FEEDING_SEAT}#FeedingStationSeatVisual",
                    "upgradeSfx": GENERATION_SOUND, "propVisuals": prop_visuals(room, 0)})
    return picture


def wandering_visual(room, picture_type):
    """What the wandering rooms' pictures share: the carpet at the entrance queue, the props of
    their tracks, the wanderers' bar."""
    name = object_name(room)
    return {"type": picture_type, "parent": f"Stations/{name}#{station_type(room)}",
            "visualsTransform": f"Stations/{name}/Visuals", "addQueueCarpet": True,
            "carpetTemplate": f"{VISUALS}/Templates/Carpet{floor_order(room)}#QueueCarpet",
            "upgradeSfx": GENERATION_SOUND, "propVisuals": prop_visuals(room, None),
            "wanderingProgressionVisualOffset": WANDER_BAR_OFFSET}


def grooming_visual(room):
    appear = cell_world(room["seats"][0])
    return {**wandering_visual(room, "GroomingStationVisual"),
            "putDogPosition": cell_world(room["dog"]),
            "dogGonePosition": cell_world((room["rect"][1], room["rect"][3])),
            "dogAppearPosition": [appear[0] + 0.45, appear[1] - 0.05, 0]}


def yard_dog_template():
    """The yard dog: a prop dog in its own brown coat (the students' dog frames and clips), over the yard's floor."""
    root = f"{VISUALS}/Templates/YardDog"
    return {"name": "YardDog", "components": [
        {"type": "SpriteRenderer", "pivot": [0.5, 0.1667], "pixelsPerUnit": PIXELS_PER_UNIT},
        {"type": "Animator", "controller": "Animator.Dog.YardDog", "spriteRenderer": f"{root}#SpriteRenderer"},
        {"type": "PropDogVisual", "spriteRenderer": f"{root}#SpriteRenderer", "animator": f"{root}#Animator"}]}


def yard_visual(room):
    return {**wandering_visual(room, "BondingYardVisual"),
            "propDogTemplate": f"{VISUALS}/Templates/YardDog#PropDogVisual",
            "dogFirstPosition": cell(YARD_DOGS["first"]), "dogAreaStart": cell(YARD_DOGS["start"]),
            "dogAreaDimensions": [YARD_DOGS["rows"], YARD_DOGS["columns"]],
            "dogAreaCellsToExclude": [cell(c) for c in YARD_DOGS["exclude"]]}


SIDE_ROOM_VISUALS = {"generation": generation_visual, "grooming": grooming_visual, "yard": yard_visual}


# ---- The final exam's lanes ----------------------------------------------------------------------
# Each seat is a lane running down the room along y: the seat at y 23, the lane's start one cell
# on (the student walks there when seated, and the doors close behind it), the five phase cells
# and the exit spot; the judge stands one cell beyond, at the lane's far end. The phase player
# is moved to each phase cell in turn; the bubbles rise from it.
FINAL_EXAM_PHASE_YS = [21, 20, 19, 18, 17, 16]
FINAL_EXAM_JUDGE_Y = 15
FINAL_EXAM_LANE = "FinalExamLane"
FINAL_EXAM_JUDGE = "FinalExamJudge"
# One cell down the lane (toward smaller y) in world units: ((dx - dy) / 2, (dx + dy) / 4).
LANE_STEP = (0.5, -0.25)
# The hall of fame's crowd: figures beside the graduates' walk, facing up the map, shown while
# the final exam is open.
HALL_OF_FAME_CROWD = [(40, -18), (42, -18), (44, -18), (46, -18), (48, -18)]


def final_exam_visual(room):
    v = plain_station_visual(room)
    v.update({"type": "FinalExamVisual",
              "seatVisual": f"{VISUALS}/Templates/{FINAL_EXAM_LANE}#FinalExamStudentSeatVisual",
              "judges": [f"{VISUALS}/Templates/{FINAL_EXAM_JUDGE}#FinalExamJudge"] * len(room["seats"]),
              # The hall of fame's crowd shows with the room: the graduates' walk starts with it.
              "crowd": "HallOfFameCrowd"})
    return v


def final_exam_templates():
    room = next(r for r in MAIN_ROOMS if r["name"] == "Final Exam")
    order = floor_order(room)
    lane = f"{VISUALS}/Templates/{FINAL_EXAM_LANE}"
    seat_y = room["seats"][0][1]
    sprite = lambda path, pivot, **kw: dict({"type": "SpriteRenderer", "sprite": path, "pivot": pivot,  # noqa: E731
                                             "pixelsPerUnit": PIXELS_PER_UNIT, "sortingOrder": order}, **kw)
    at = lambda k: [round(LANE_STEP[0] * k, 4), round(LANE_STEP[1] * k, 4), 0]  # noqa: E731
    floor = [{"name": f"Floor{k}", "position": at(k), "components": [
        sprite("Art/World/FinalExam/lane/floor_00.svg", [0.5, 0.5], depthOffset=0.3)]}
        for k in range(1, seat_y - FINAL_EXAM_PHASE_YS[-1] + 1)]
    doors = [{"name": name, "position": at(0.5), "components": [
        sprite(f"Art/World/FinalExam/lane/doors_{look}_00.svg", [0.5, 0.25])]}
        for name, look in (("DoorsOpen", "open"), ("DoorsClosed", "closed"))]
    phases = {"name": "Phases", "components": [
        sprite("Art/World/FinalExam/lane/follow_00.svg", [0.34375, 0.0625]),
        {"type": "Animator", "controller": "Animator.Prop.FinalExamLane", "spriteRenderer": f"{lane}/Phases#SpriteRenderer"},
        {"type": "FinalExamPhasesController", "seatVisual": f"{lane}#FinalExamStudentSeatVisual",
         "animator": f"{lane}/Phases#Animator"}],
        "children": [{"name": "Bubble", "position": [0, 1.3, 0]}]}
    lane_object = {"name": FINAL_EXAM_LANE, "components": [
        sprite(f"Art/World/Seats/{seat_family(room)}/idle_00.svg", [0.5, 0.2]),
        {"type": "FinalExamStudentSeatVisual", "takeDog": False, "progressionVisualOffset": [0, 1.2, 0],
         "examPhases": f"{lane}/Phases#FinalExamPhasesController", "studentTransform": f"{lane}/Phases/Bubble",
         "doorsOpen": f"{lane}/DoorsOpen", "doorsClosed": f"{lane}/DoorsClosed",
         "judgeXOffset": 0, "judgeYOffset": FINAL_EXAM_JUDGE_Y - seat_y, "examPhaseYPositions": FINAL_EXAM_PHASE_YS}],
        "children": floor + doors + [phases]}
    judge = f"{VISUALS}/Templates/{FINAL_EXAM_JUDGE}"
    judge_object = {"name": FINAL_EXAM_JUDGE, "components": [
        sprite("Art/World/FinalExam/judge/wait_00.svg", [0.5, round(6 / 112, 4)]),
        {"type": "Animator", "controller": "Animator.Prop.FinalExamJudge", "spriteRenderer": f"{judge}#SpriteRenderer"},
        {"type": "FinalExamJudge", "animator": f"{judge}#Animator"}]}
    return [lane_object, judge_object]


def final_exam_fragment():
    """The hall of fame's crowd (Data/Scenes/Parts/FinalExam.Game.json)."""
    (ox, oy, _), (w, h, _) = world_grid()
    figures = []
    for i, (x, y) in enumerate(HALL_OF_FAME_CROWD):
        name = f"HallOfFameCrowd/Figure{i}"
        figures.append({"name": f"Figure{i}", "position": [ox + (x - y) * 0.5 * w, oy + (x + y + 1) * 0.5 * h, 0],
                        "components": [
                            {"type": "SpriteRenderer", "sprite": "Art/World/Students/trainer/idle_back_00.svg",
                             "pivot": [0.5, 0.075], "pixelsPerUnit": PIXELS_PER_UNIT, "sortingOrder": 0},
                            {"type": "Animator", "controller": "Animator.Prop.HallOfFameCrowd",
                             "spriteRenderer": f"{name}#SpriteRenderer"},
                            {"type": "HallOfFameCrowd", "animator": f"{name}#Animator"}]})
    return [{"name": "HallOfFameCrowd", "children": figures}]


# ---- The mid exam's pictures ---------------------------------------------------------------------
# Six booths (MidExamSeatVisual as the seat template): the booth with its doorway, its door, the
# booth dog that comes out to the spot in front, its mess there, the figure of the student it
# leads out beside the booth, and the sound of a pass. Two prop dogs roam MID_EXAM_DOGS_AREA, a
# rectangle (the area tool's width runs along -y, height along +x) right of the queue; the data
# check wants it on the map and larger than its dogs.
MID_EXAM_TEMPLATE = "MidExamBooth"
MID_EXAM_DOGS = 2
MID_EXAM_DOGS_AREA = {"start": (46, -2), "width": 3, "height": 2}
DOG_PIVOT = [0.5, 0.1667]
# The booths hold each seat for 0.99 of the exam and then their sequence (0.6 s and 4.6 s for a
# pass, 1.43 or 2.6 s for a fail): a shorter exam than the family's 12 s keeps the room's flow
# about where it was before the booths held their seats.
MID_EXAM_TIME = 7


def mid_exam_time():
    return {"overrideProcessingTime": True, "processingTime": [{"time": MID_EXAM_TIME}]}


def mid_exam_area():
    x0, y0 = MID_EXAM_DOGS_AREA["start"]
    return [[x0 + j, y0 - i, 0] for i in range(MID_EXAM_DOGS_AREA["width"]) for j in range(MID_EXAM_DOGS_AREA["height"])]


def mid_exam_templates():
    t = f"{VISUALS}/Templates/{MID_EXAM_TEMPLATE}"
    art = "Art/World/Seats/mid_exam_booth"
    sprite = {"type": "SpriteRenderer", "pixelsPerUnit": PIXELS_PER_UNIT}
    return [{"name": MID_EXAM_TEMPLATE, "components": [
        # Drawn after whoever stands on its cell (the student inside), the door after the booth.
        dict(sprite, sprite=f"{art}/booth_00.svg", pivot=[0.5, 0.2], depthOffset=-0.05),
        {"type": "MidExamSeatVisual", "takeDog": True, "dogPositionOffset": [0.45, -0.05, 0], "lookDirection": [-1, 0, 0],
         "progressionVisualOffset": [0, 1.2, 0], "targetTransform": f"{t}/Target", "shitVisual": f"{t}/Mess",
         "studentVisual": f"{t}/Figure", "dogVisual": f"{t}/Dog", "doorAnimator": f"{t}/Door#Animator",
         "spriteRenderer": f"{t}#SpriteRenderer", "successSfx": "asset:Sound.Effect.ExamPass"}],
        "children": [
            {"name": "Door", "components": [dict(sprite, sprite=f"{art}/door_close_02.svg", pivot=[0.5, 0.2],
                                                 depthOffset=-0.06),
                                            {"type": "Animator", "controller": "Animator.Prop.BoothDoor"}]},
            {"name": "Dog", "active": False, "position": [-0.2, -0.08, 0], "components": [
                dict(sprite, sprite="Art/World/Dogs/deco_dog/idle_front_00.svg", pivot=DOG_PIVOT),
                {"type": "Animator", "controller": "Animator.Dog.BoothDog"}]},
            {"name": "Target", "position": [-0.6, -0.36, 0]},
            {"name": "Mess", "position": [-0.42, -0.5, 0], "components": [
                dict(sprite, sprite="Art/World/Mess/poop/poop_00.svg", pivot=[0.5, 0.3], depthOffset=0.3)]},
            {"name": "Figure", "active": False, "position": [-1.0, -0.3, 0], "components": [
                dict(sprite, sprite="Art/World/Students/cadet/idle_front_00.svg", pivot=[0.5, 0.075])]}]}]


def mid_exam_visual(room):
    name = object_name(room)
    visual = plain_station_visual(room)
    visual.update({"type": "MidExamVisuals", "seatVisual": f"{VISUALS}/Templates/{MID_EXAM_TEMPLATE}#MidExamSeatVisual",
                   "dogCount": MID_EXAM_DOGS, "startPosition": list(MID_EXAM_DOGS_AREA["start"]) + [0],
                   "width": MID_EXAM_DOGS_AREA["width"], "height": MID_EXAM_DOGS_AREA["height"],
                   "dogsArea": mid_exam_area(),
                   "dogVisuals": [f"Stations/{name}/Visuals/PropDog{i}#PropDogVisual" for i in range(MID_EXAM_DOGS)]})
    return visual


def mid_exam_dogs(room):
    name = object_name(room)
    return [{"name": f"PropDog{i}", "components": [
        {"type": "Animator", "controller": "Animator.Dog.PropDog",
         "spriteRenderer": f"Stations/{name}/Visuals/PropDog{i}/Sprite#SpriteRenderer"},
        {"type": "PropDogVisual", "spriteRenderer": f"Stations/{name}/Visuals/PropDog{i}/Sprite#SpriteRenderer",
         "animator": f"Stations/{name}/Visuals/PropDog{i}#Animator"}],
        "children": [{"name": "Sprite", "components": [
            {"type": "SpriteRenderer", "sprite": "Art/World/Dogs/deco_dog/idle_front_00.svg", "pivot": DOG_PIVOT,
             "pixelsPerUnit": PIXELS_PER_UNIT}]}]} for i in range(MID_EXAM_DOGS)]


def construction_sign(room):
    """The board on a post beside the site, its price on the board and the resource's icon."""
    sign = f"Stations/{object_name(room)}/Site/Sign"
    return {"name": "Sign", "components": [
        {"type": "SpriteRenderer", "sprite": "Art/World/Construction/sign/idle_00.svg", "pivot": [0.5, 0.075],
         "pixelsPerUnit": PIXELS_PER_UNIT, "sortingLayer": OVERLAY},
        {"type": "SpriteClickListener", "spriteRenderer": f"{sign}#SpriteRenderer"},
        {"type": "StationConstructionSign", "underConstruction": f"Stations/{object_name(room)}#StationUnderConstruction",
         "text": f"{sign}/Price#WorldText", "iconRenderer": f"{sign}/Icon#SpriteRenderer",
         "defaultTextColor": [1, 1, 1, 1], "redTextColor": [1, 0.35, 0.3, 1]}],
        "children": [
            {"name": "Price", "position": [0.08, 0.74, 0], "components": [
                {"type": "WorldText", "text": "", "fontSize": 0.16, "bold": True, "color": [1, 1, 1, 1],
                 "outlineColor": [0.18, 0.16, 0.21, 1], "outlineWidth": 0.02, "alignment": "Center",
                 "pivot": [0.5, 0.5], "sortingLayer": OVERLAY, "sortingOrder": 2}]},
            {"name": "Icon", "position": [-0.2, 0.74, 0], "components": [
                {"type": "SpriteRenderer", "pixelsPerUnit": 400, "sortingLayer": OVERLAY, "sortingOrder": 2}]}]}


def visuals_fragment():
    """The bar pools and the templates the station pictures copy."""
    templates = []
    templates += final_exam_templates()
    for room in MAIN_ROOMS + SIDE_ROOMS:
        if not has_station_visual(room) or room["kind"] in SIDE_ROOM_VISUALS or any(
                t["name"] == seat_template_name(room) for t in templates):
            continue
        if room["name"] == "Final Exam":
            continue
        template = {"name": seat_template_name(room), "components": [
            {"type": "SpriteRenderer", "sprite": f"Art/World/Seats/{seat_family(room)}/idle_00.svg", "pivot": [0.5, 0.2],
             "pixelsPerUnit": PIXELS_PER_UNIT, "sortingOrder": floor_order(room)},
            {"type": "StudentSeatVisual", "takeDog": True, "dogPositionOffset": [0.45, -0.05, 0],
             "lookDirection": [-1, 0, 0], "progressionVisualOffset": [0, 1.2, 0]}]}
        if room["kind"] == "classroom":
            classroom_seat_template(template, room)
        add_seat_addon(template, room)
        templates.append(template)
    templates += [feeding_seat_template(), yard_dog_template()]
    templates += mid_exam_templates()
    for order in (0, 3):
        templates.append({"name": f"Carpet{order}", "components": [
            {"type": "SpriteRenderer", "sprite": "Art/World/Props/queue_carpet/idle_00.svg", "pixelsPerUnit": PIXELS_PER_UNIT,
             "sortingOrder": order, "depthOffset": 0.3},
            {"type": "QueueCarpet", "spriteRenderer": f"{VISUALS}/Templates/Carpet{order}#SpriteRenderer"}]})
    pools = []
    for name, segment, lazy in BAR_POOLS:
        bar = f"{VISUALS}/{name}/Bar"
        components = [
            {"type": "SpriteRenderer", "sprite": "Art/World/Effects/bar/frame_00.svg", "pixelsPerUnit": PIXELS_PER_UNIT,
             "sortingLayer": OVERLAY, "material": {"_SegmentCount": 5},
             "segments": {"sprite": f"Art/World/Effects/bar/{segment}", "origin": [4, 3], "step": [9, 0]}},
            {"type": "SeatProgressionVisual", "spriteRenderer": f"{bar}#SpriteRenderer"}]
        children = []
        if lazy:
            components += [{"type": "SpriteClickListener", "spriteRenderer": f"{bar}#SpriteRenderer"},
                           {"type": "LazySeatProgressionVisual", "seatProgressionVisual": f"{bar}#SeatProgressionVisual"}]
            children = [{"name": "Sleep", "position": [0.55, 0.1, 0], "components": [
                {"type": "SpriteRenderer", "sprite": "Art/World/Effects/bar/sleep_00.svg", "pixelsPerUnit": PIXELS_PER_UNIT,
                 "sortingLayer": OVERLAY, "sortingOrder": 1}]}]
        template = {"name": "Bar", "active": False, "components": components}
        if children:
            template["children"] = children
        pools.append({"name": name, "components": [
            {"type": "SeatProgressionVisualPool", "poolName": name, "templateObject": f"{bar}#SeatProgressionVisual"}],
            "children": [template]})
    # The slap over a lazy student, hidden until a tap on the lazy bar plays it.
    slap = {"name": "Slap", "components": [
        {"type": "SpriteRenderer", "sprite": "Art/World/Effects/slap/slap_00.svg", "pixelsPerUnit": PIXELS_PER_UNIT,
         "sortingLayer": OVERLAY, "sortingOrder": 3},
        {"type": "Animator", "controller": "Animator.Effect.Slap"},
        {"type": "SlapController", "positionOffset": [0, 0.9, 0],
         "animator": f"{VISUALS}/Slap#Animator"}]}
    return [{"name": VISUALS, "children": [{"name": "Templates", "active": False, "children": templates}] + pools + [slap]}]


def station_object(room):
    station = {"type": station_type(room), "state": f"Stations/{object_name(room)}#{state_type(room)}"}
    if room["kind"] == "grooming":
        station.update({"putDogPosition": cell(room["dog"]), "wanderCellsToExclude": [cell(c) for c in room["exclude"]]})
    elif room["kind"] == "yard":
        station["wanderPath"] = [cell(c) for c in room["path"]]
    obj = {"name": object_name(room), "position": world_position(room), "components": [
        {"type": state_type(room), "stationData": asset_name(room["name"])}, station,
        # The tuition floating up from each student who passes, a unit over the student's feet.
        {"type": "StationResourceGeneratedFeedback", "parent": f"Stations/{object_name(room)}#{station_type(room)}",
         "rewardFeedbackOffset": REWARD_FEEDBACK_OFFSET},
        # A tap on the room's floor opens its menu (or, while it is locked, moves the camera to
        # it). Pictures in the world (the construction sign, the teacher, the booster) are
        # matched before any floor area, so their own taps win over the room's.
        {"type": "StationUiHandler", "stationState": f"Stations/{object_name(room)}#{state_type(room)}",
         "autoOpen": False, "focusOffset": 3},
        {"type": "GridClickListener", "onClick": {"target": f"Stations/{object_name(room)}#StationUiHandler",
                                                  "method": "OpenUi"}}]}
    if room["price"]:
        # The construction site shown until the room's first seat is bought.
        obj["components"].append({"type": "StationUnderConstruction", "mainContainer": f"Stations/{object_name(room)}/Site",
                                  "station": f"Stations/{object_name(room)}#{station_type(room)}"})
        obj["children"] = [{"name": "Site", "children": [construction_sign(room)]}]
    if has_station_visual(room):
        obj["components"].append(station_visual(room))
        visuals = side_room_container(room)
        if room["kind"] == "classroom":
            visuals["children"] = visuals.get("children", []) + [classroom_props(room)]
        if room["name"] == "Mid Exam":
            visuals["children"] = visuals.get("children", []) + mid_exam_dogs(room)
        obj.setdefault("children", []).append(visuals)
    if room["kind"] == "classroom":
        obj["components"].append(upgrade_outline(room))
    return obj


def upgrade_outline(room):
    """The outline that rises round a classroom when it levels up, over its room-plan rectangle:
    its start is the corner past the rectangle's last row (x0, y1 + 1) and it spans `height`
    cells along x and `width` cells back along y, on the floor's sorting order. The two sides
    along the back walls (up the map) sort a unit nearer, so they show in front of those walls."""
    x0, x1, y0, y1 = room["rect"]
    return {"type": "StationUpgradeVfxFeedback", "sortingOrder": floor_order(room), "startPosition": [x0, y1 + 1, 0],
            "width": y1 - y0 + 1, "height": x1 - x0 + 1, "zSorting": [-1, -1, 0, 0]}


def itineraries():
    out = {}
    for key, value in ITINERARIES.items():
        paths = []
        for alternative in value["paths"]:
            steps = []
            for station, fallback in alternative:
                step = {"station": asset_name(station)}
                if fallback:
                    step.update({"haveFallback": True, "fallbackStation": asset_name(fallback)})
                steps.append(step)
            paths.append({"destinations": steps})
        out[key] = {"prePath": [cell(c) for c in value["prePath"]], "paths": paths}
    return out


def scene_fragment():
    ref = lambda r: f"Stations/{object_name(r)}#{station_type(r)}"  # noqa: E731
    return [
        {"name": "Stations", "components": [
            {"type": "StudentStationManager", "studentStations": [ref(r) for r in MAIN_ROOMS],
             "sideRooms": [ref(r) for r in SIDE_ROOMS], "midExamIndex": 5,
             "goBeforeLeaveOnSecondFloor": [cell(c) for c in SECOND_FLOOR_LEAVE_PATH],
             "sideStationPaths": itineraries()}],
         "children": [station_object(r) for r in MAIN_ROOMS + SIDE_ROOMS]},
        {"name": "MapProgression", "components": [
            {"type": "MapProgression", "tilemapManager": "WorldMap#TilemapManager", "mapLoader": "WorldGrid#MapLoader"}]},
        {"name": "LazyStudents", "components": [
            {"type": "LazyStudentHelper", "unlockTargetStation": asset_name("Classroom 2"),
             "slap": f"{VISUALS}/Slap#SlapController"}]},
        {"name": "StationStatistics", "components": [{"type": "StudentStationStatistics"}]},
    ]


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(compact(doc))


def compact(doc):
    """Indented JSON with short arrays and small objects kept on one line."""
    def dump(v, indent):
        flat = json.dumps(v)
        if len(flat) + indent <= 110 or not isinstance(v, (list, dict)):
            return flat
        pad = " " * (indent + 2)
        if isinstance(v, list):
            return "[\n" + ",\n".join(pad + dump(x, indent + 2) for x in v) + "\n" + " " * indent + "]"
        return "{\n" + ",\n".join(pad + json.dumps(k) + ": " + dump(x, indent + 2) for k, x in v.items()) + \
            "\n" + " " * indent + "}"
    return dump(doc, 0) + "\n"


# ---- Pacing estimate ----------------------------------------------------------------------------
def estimate():
    """Every ten game seconds: income from the unlocked rooms (capacity-limited, with the academy
    rank bonus and boosters), purchases like the autoplay (seats, times, class levels, boosters,
    enrolment levels, side-room unlocks). Rough on purpose: every student walks every unlocked
    main room at once and passes, three in four at the exams; walking and queues are left out."""
    datas = [station_data(r) for r in MAIN_ROOMS]
    side = {r["name"]: station_data(r) for r in SIDE_ROOMS}
    gold, t, dt = float(STARTING_GOLD), 0.0, 1.0 / 6.0
    unlocked = [True] + [False] * (len(MAIN_ROOMS) - 1)
    seats = [1] + [0] * (len(MAIN_ROOMS) - 1)
    bought_side = {n for n, d in side.items() if d["unlockedByDefault"]}
    tuition = [r["reward"] for r in MAIN_ROOMS]
    level = [1] * len(MAIN_ROOMS)
    time_level = [1] * len(MAIN_ROOMS)
    times = {"desk": 5.0, "classroom": 9.0, "exam": 12.0}
    boosted = [False] * len(MAIN_ROOMS)
    with open(os.path.join(DATA, "Assets", "Students", "Enrolment.json")) as f:
        enrolment = [(row["cost"], row["value"]) for row in json.load(f)["levelData"]]
    enrolled, spawn = 0, float(SPAWN_PER_MINUTE)
    got = {}
    last_purchase, longest, longest_at = 0.0, 0.0, 0.0
    while t < 600:
        # Purchases available now.
        nxt = next((i for i, u in enumerate(unlocked) if not u), None)
        offers = []
        for i, d in enumerate(datas):
            if not unlocked[i]:
                continue
            rows = d["seatUnlock"]["levels"]
            if seats[i] < len(rows):
                offers.append((rows[seats[i]]["cost"], ("seat", i)))
            table = d.get("processingTimeUpgrade") or d.get("processingTimeUpgrades", [None])[0]
            if table and time_level[i] - 1 < len(table["levels"]):
                offers.append((table["levels"][time_level[i] - 1]["cost"], ("time", i)))
            if "classUpgrade" in d:
                presets = d["classUpgrade"]["classLevels"]
                lv = level[i] + 1
                p, m = (lv - 1) // 10, (lv - 1) % 10 + 1
                if p < len(presets):
                    pr = presets[p]
                    cost = pr["majorCost"] if m == 10 else pr["baseCost"] + pr["baseCostStep"] * (m - 1)
                    offers.append((cost, ("level", i)))
            if "booster" in d and not boosted[i]:
                offers.append((rounded(MAIN_ROOMS[i]["price"] * 2.5), ("booster", i)))
        if enrolled < len(enrolment):
            offers.append((enrolment[enrolled][0], ("enrolment", enrolled)))
        for n, d in side.items():
            if n not in bought_side and unlocked[5]:
                offers.append((d["seatUnlock"]["levels"][0]["cost"], ("side", n)))
        bought = None
        if nxt is not None and gold >= datas[nxt]["seatUnlock"]["levels"][0]["cost"]:
            bought = (datas[nxt]["seatUnlock"]["levels"][0]["cost"], ("room", nxt))
        else:
            limit = datas[nxt]["seatUnlock"]["levels"][0]["cost"] / 10 if nxt is not None else float("inf")
            cheap = sorted(o for o in offers if o[0] <= limit)
            if cheap and gold >= cheap[0][0]:
                bought = cheap[0]
        if bought:
            gold -= bought[0]
            kind, i = bought[1]
            if kind == "room":
                unlocked[i], seats[i] = True, 1
                got[i] = t
            elif kind == "seat":
                seats[i] += 1
            elif kind == "time":
                time_level[i] += 1
            elif kind == "level":
                level[i] += 1
                pr = datas[i]["classUpgrade"]["classLevels"][(level[i] - 2) // 10]
                tuition[i] += pr["rewardBonus"] if (level[i] - 1) % 10 == 0 else pr["minorLevelRewardBonus"]
            elif kind == "side":
                bought_side.add(i)
            elif kind == "booster":
                boosted[i] = True
            elif kind == "enrolment":
                spawn = enrolment[i][1]
                enrolled += 1
            if t - last_purchase > longest:
                longest, longest_at = t - last_purchase, t
            last_purchase = t
            continue
        # Students per minute through the chain of unlocked rooms.
        flow = spawn
        income = 0.0
        # Every main room bought after the first raises the map level, and with it the tuition
        # of the rooms that pay a bonus per academy rank.
        map_level = sum(1 for u in unlocked[1:] if u) + 1
        for i, r in enumerate(MAIN_ROOMS):
            if not unlocked[i]:
                break
            table = datas[i].get("processingTimeUpgrade") or datas[i].get("processingTimeUpgrades", [None])[0]
            seconds = times[r["kind"]] + table["processingTimeUpgrade"] * (time_level[i] - 1)
            flow = min(flow, seats[i] * 60.0 / seconds)
            if r["kind"] == "exam":
                flow *= 0.75
            bonus = datas[i].get("academyRankUpgrade", {}).get("bonusRewardPerLevel", 0) * (map_level - 1)
            income += flow * (tuition[i] + bonus) * (1.25 if boosted[i] else 1.0)
        gold += income * dt
        t += dt
    longest = max(longest, t - last_purchase)
    prev = 0.0
    for i in range(1, len(MAIN_ROOMS)):
        when = got.get(i)
        text = f"{when:6.1f} min (+{when - prev:5.1f})" if when is not None else "   not within 600 min"
        print(f"{MAIN_ROOMS[i]['name']:<14} {text}")
        if when is not None:
            prev = when
    print(f"longest wait between purchases: {longest:.1f} min (ending at {longest_at:.1f} min)")
    print("prices: " + ", ".join(f"{r['name']} {r['price']}" for r in MAIN_ROOMS[1:]))


def main():
    if "--estimate" in sys.argv:
        estimate()
        return 0
    stations = os.path.join(DATA, "Assets", "Stations")
    write(os.path.join(stations, "Settings.json"), {"assets": SETTINGS})
    for room in MAIN_ROOMS + SIDE_ROOMS:
        assets = [station_data(room)]
        if room["kind"] == "classroom":
            assets += [booster(room), teacher(room)]
        write(os.path.join(stations, object_name(room) + ".json"), {"assets": assets})
    write(os.path.join(DATA, "Scenes", "Parts", "Stations.Game.json"), scene_fragment())
    write(os.path.join(DATA, "Scenes", "Parts", "StationVisuals.Game.json"), visuals_fragment())
    write_classroom_templates()
    write(os.path.join(DATA, "Scenes", "Parts", "FinalExam.Game.json"), final_exam_fragment())
    return 0


if __name__ == "__main__":
    sys.exit(main())
