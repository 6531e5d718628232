#!/usr/bin/env python3
"""Writes the busy level (level_2.json and Level2Settings.json in
content/packs/levels/): a grid of road waypoints, four worker homes with five
workers each and 344 interactables, each on a waypoint of its own beside the
road, so no object stands in another's way.

The output is deterministic (fixed seed, sorted layout); run it again after
changing the numbers below and keep both files in the tree:

    python3 scripts/levels/make_busy_level.py

Options write larger or smaller copies elsewhere (the benches and the trace
test build theirs in a scratch folder): --scale N multiplies the homes and
the objects by N and the grid's area with them; --columns, --rows, --homes,
--workers-per-home and --count KIND=N set each alone; --out picks the folder.
With no option it writes the shipped level.
"""

import argparse
import json
import math
import pathlib
import random
import sys

LEVEL = 2
COLUMNS = 10
ROWS = 10
SPACING = 6
# Where a roadside spot sits from its road waypoint: one slot in each corner.
SLOTS = [(2, 2), (-2, 2), (2, -2), (-2, -2)]
HOME_NODES = [(2, 2), (7, 2), (2, 7), (7, 7)]
WORKERS_PER_HOME = 5
# Kinds and how many of each; most are worked again and again, so the level
# keeps busy. Orchards regrow between pickings and end bare; mushrooms rot
# unless picked in time (a picked one is gone); hives swarm for a while and
# calm down; wells give food every few seconds without a worker.
KINDS = [("tree", 150), ("bush", 100), ("sawmill", 30), ("store", 20),
         ("orchard", 16), ("mushroom", 12), ("hive", 8), ("well", 8)]
# Works a source gives before it is spent: more than one level's play needs.
REPEATS = 1000
# The first bushes may drop a live event's item when cleared.
EVENT_TARGET_BUSHES = 9
SEED = 20261227

WOOD, FOOD, LOG = 1, 0, 24

# The workers are made from the template content/prefabs/Worker.json.
WORKER_PREFAB = "Worker"

INSTALLERS = ["GameWindowManagerInstaller", "EffectsInstaller", "AmbientManagerInstaller",
              "SubLevelManagerInstaller", "LightSystemInstaller", "AlignManagerInstaller", "BuildingManagerInstaller", "WorkerManagerInstaller",
              "InteractableManagerInstaller", "BoosterSceneHandlerInstaller",
              "ResourceManagerInstaller", "DevModeResourcesHandlerInstaller", "DevModeUberHammerHandlerInstaller", "TimeManagerInstaller", "GoalManagerInstaller", "AnalyticsLevelContextInstaller",
              "TaskManagerInstaller", "CancelManagerInstaller", "DeadlockManagerInstaller",
              "LevelContentCheckInstaller", "UIGameCanvasInstaller",
              "GoalAttentionManagerInstaller",
              "ProducingBarInstaller", "WorkerProducingBarInstaller", "RoundBarInstaller", "RestoreableBarInstaller",
              "CooldownBarInstaller", "InteractionBarInstaller", "DroppableBarInstaller", "TapableBarInstaller",
              "MultiplyBarInstaller", "TaskMarkerInstaller", "CancelButtonInstaller",
              "UISelectableResourcesManagerInstaller", "UIHintManagerInstaller", "ComicsBubbleWindowInstaller",
              "TutorialWindowInstaller", "VisualDebugManagerInstaller"]

SETTINGS = {
    "Level": LEVEL,
    "FullTime": [600, 600],
    "Hard": 0,
    # Within what the harness's simulation brings in a few minutes: the
    # sawmills' logs come slowly behind the queue of taps, so they set no goal.
    "GoalDefinitions": [
        "type=count\nresource=food\ncount=120\nicon=Food",
        "type=count\nresource=wood\ncount=30\nicon=Wood",
    ],
    "StarCapacity": [1, 2, 3],
}


def stack(resource, count):
    return {"ResourceType": resource, "ResourceCount": count}


def balance(time, give=None, cost=None, param=None):
    record = {}
    if cost:
        record["Cost"] = cost
    if param is not None:
        record["FloatParam0"] = param
    if give:
        record["Give"] = give
    record["InteractionTime"] = time
    record["WorkerCount"] = 1
    record["WorkerType"] = 0
    return record


def interactable(name, position, controller, states, collider):
    return {"name": name, "transform": {"position": position},
            "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"}, controller,
                           {"type": "BoxCollider2D", "size": collider}],
            "children": states}


def flag_event_target(thing):
    """Marks `thing` as a candidate for a live event's item drop (its controller's flag)."""
    controller = thing["components"][2]
    flagged = {"type": controller.pop("type"), "IsItemEventTargetObject": True}
    flagged.update(controller)
    thing["components"][2] = flagged


def repeating(name, record, repeats, spent):
    # A source worked again and again: each finished work returns it to its
    # first state until `repeats` are done, then it stands spent.
    return [{"name": name, "components": [{"type": "RepeatState", "RepeatCount": repeats, "_repeatStateNumber": 0,
                                           "BalanceSettings": record}]},
            {"name": spent, "components": [{"type": "BaseState", "Interactable": False,
                                            "PathSettings": {"Attached": False}}]}]


# What each state shows: its sprite (content/textures) and size in world units.
PICTURES = {
    "tree": {"Grown": ("oak_tall", [1, 2.25]), "Stump": ("oak_stump", [1, 1.25])},
    "bush": {"Berries": ("bush_berries", [1.2, 1]), "Bare": ("bush_bare", [1.2, 1])},
    "sawmill": {"Saw": ("sawmill", [1.4, 1.2]), "WornOut": ("sawmill_worn", [1.4, 1.2])},
    "store": {"Full": ("store_full", [1.4, 1.2]), "Half": ("store_half", [1.4, 1.2]), "Empty": ("store_empty", [1.4, 1.2])},
    "orchard": {"Laden": ("orchard_laden", [1.2, 1.3]), "Sparse": ("orchard_sparse", [1.2, 1.3]),
                "Bare": ("orchard_bare", [1.2, 1.3])},
    "mushroom": {"Fresh": ("mushroom_fresh", [0.8, 0.8]), "Rotten": ("mushroom_rotten", [0.8, 0.8])},
    "hive": {"Swarming": ("hive_swarming", [1, 1]), "Calm": ("hive_calm", [1, 1])},
    "well": {"Drawing": ("well", [1, 1.1])},
    "home": {},
}
# Every other tree is a birch.
BIRCH = {"oak_tall": "birch_tall", "oak_stump": "birch_stump"}


def dress(kind, thing):
    """Gives each state of `thing` the sprite of its kind (homes: every level)."""
    birch = kind == "tree" and sum(map(ord, thing["name"])) % 2 == 1
    for state in thing["children"]:
        picture = PICTURES[kind].get(state["name"], ("worker_home", [1.6, 1.6]) if kind == "home" else None)
        if picture is None:
            continue
        sprite, size = picture
        if birch:
            sprite = BIRCH.get(sprite, sprite)
        state["components"].append({"type": "SpriteRenderer", "sprite": sprite, "size": size})
    return thing


def make_kind(kind, name, position, rng):
    return dress(kind, make_bare_kind(kind, name, position, rng))


def make_bare_kind(kind, name, position, rng):
    if kind == "tree":
        record = balance(rng.choice([2, 2.5, 3]), give=[stack(WOOD, 2)])
        return interactable(name, position, {"type": "ForwardStateController", "GoalTag": "tree"},
                            repeating("Grown", record, REPEATS, "Stump"), [1, 2])
    if kind == "bush":
        record = balance(rng.choice([1.5, 2]), give=[stack(FOOD, 2)])
        return interactable(name, position, {"type": "ForwardStateController", "GoalTag": "bush"},
                            repeating("Berries", record, REPEATS, "Bare"), [1, 1])
    if kind == "sawmill":
        record = balance(3, give=[stack(LOG, 1)], cost=[stack(WOOD, 2)])
        return interactable(name, position, {"type": "ForwardStateController", "GoalTag": "sawmill"},
                            repeating("Saw", record, REPEATS, "WornOut"), [1, 1])
    if kind == "store":
        portion = {"type": "BaseState", "BalanceSettings": balance(2, give=[stack(FOOD, 3)])}
        states = [{"name": "Full", "components": [portion]}, {"name": "Half", "components": [portion]},
                  {"name": "Empty", "components": [{"type": "BaseState", "Interactable": False,
                                                    "PathSettings": {"Attached": False}}]}]
        return interactable(name, position, {"type": "StorageStateController", "GoalTag": "store", "Count": 4},
                            states, [1, 1])
    if kind == "orchard":
        # Four pickings, two per stage; each empties the trees until they regrow.
        def stage(name):
            record = balance(2, give=[stack(FOOD, 2)], param=rng.choice([4, 5, 6]))
            return {"name": name, "components": [{"type": "StorageRestoreableState", "BalanceSettings": record}],
                    "children": [{"name": "Ripe"}, {"name": "Picked"}, {"name": "Budding"}]}
        states = [stage("Laden"), stage("Sparse"),
                  {"name": "Bare", "components": [{"type": "BaseState", "Interactable": False,
                                                   "PathSettings": {"Attached": False}}]}]
        return interactable(name, position, {"type": "StorageStateController", "GoalTag": "orchard", "Count": 4},
                            states, [1, 1])
    if kind == "mushroom":
        record = balance(1.5, give=[stack(FOOD, 3)], param=rng.choice([30, 45, 60]))
        states = [{"name": "Fresh", "components": [{"type": "CooldownState", "BalanceSettings": record}]},
                  {"name": "Rotten", "components": [{"type": "BaseState", "Interactable": False,
                                                     "PathSettings": {"Attached": False}}]}]
        return interactable(name, position, {"type": "CooldownStateController", "GoalTag": "mushroom"},
                            states, [1, 1])
    if kind == "hive":
        record = balance(2, give=[stack(FOOD, 4)], param=rng.choice([20, 30]))
        states = [{"name": "Swarming", "components": [{"type": "BaseState", "BalanceSettings": record}]},
                  {"name": "Calm", "components": [{"type": "BaseState", "Interactable": False,
                                                   "PathSettings": {"Attached": False}}]}]
        controller = {"type": "CooldownStateController", "GoalTag": "hive", "CooldownStates": [name + "/Swarming"]}
        return interactable(name, position, controller, states, [1, 1])
    if kind == "well":
        # Draws by itself from the start, with no worker.
        record = balance(0, give=[stack(FOOD, 1)], param=20)
        states = [{"name": "Drawing", "components": [{"type": "ResourceProviderState", "Interactable": False,
                                                      "BalanceSettings": record}]}]
        return interactable(name, position, {"type": "ForwardStateController", "GoalTag": "well"}, states, [1, 1])
    raise ValueError(kind)


def home(name, position, workers):
    # A home's states give nothing to a tap: only the map around it does.
    states = [{"name": "Level%d" % i, "components": [{"type": "BaseState", "Interactable": False}]}
              for i in range(workers + 1)]
    controller = {"type": "WorkerBuilding", "StartState": workers, "MaximumState": workers,
                  "WorkerType": 0, "WorkerPrefab": WORKER_PREFAB}
    return dress("home", {"name": name, "transform": {"position": position},
                          "components": [{"type": "ObjectContext"}, {"type": "InteractableInstaller"}, controller,
                                         {"type": "BoxCollider2D", "size": [1, 1]}],
                          "children": states})


def road_name(column, row):
    return "r%d_%d" % (column, row)


def home_nodes(columns, rows, homes):
    # Homes spread over the grid in a near-square array of equal cells, one in each.
    across = max(d for d in range(1, math.isqrt(homes) + 1) if homes % d == 0)
    down = homes // across
    return [(int((i + 0.5) * columns / across), int((j + 0.5) * rows / down))
            for j in range(down) for i in range(across)]


def build(columns=COLUMNS, rows=ROWS, homes=HOME_NODES, workers=WORKERS_PER_HOME, kinds_counts=KINDS):
    rng = random.Random(SEED)
    spots = [(c, r, s) for r in range(rows) for c in range(columns) for s in range(len(SLOTS))]
    home_spots = [(c, r, len(SLOTS) - 1) for (c, r) in homes]
    free = [spot for spot in spots if spot not in home_spots]
    total = sum(count for _, count in kinds_counts)
    if total > len(free):
        raise SystemExit("%d interactables do not fit %d roadside spots" % (total, len(free)))
    kinds = [kind for kind, count in kinds_counts for _ in range(count)]
    rng.shuffle(kinds)
    # Every road waypoint gets at least its first slot filled, the rest are spread at random.
    rng.shuffle(free)
    free.sort(key=lambda spot: spot[2] != 0)
    chosen = sorted(free[:total])

    def position(spot):
        c, r, s = spot
        dx, dy = SLOTS[s]
        return [c * SPACING + dx, r * SPACING + dy, 0]

    def spot_name(spot):
        return "s%d_%d_%d" % spot

    links = {road_name(c, r): [] for r in range(rows) for c in range(columns)}
    for r in range(rows):
        for c in range(columns):
            for dc, dr in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                if 0 <= c + dc < columns and 0 <= r + dr < rows:
                    links[road_name(c, r)].append(road_name(c + dc, r + dr))
    used = sorted(chosen + home_spots)
    for spot in used:
        links[road_name(spot[0], spot[1])].append(spot_name(spot))

    waypoints = []
    for r in range(rows):
        for c in range(columns):
            name = road_name(c, r)
            waypoints.append({"name": name, "transform": {"position": [c * SPACING, r * SPACING, 0]},
                              "components": [{"type": "WayPoint", "ConnectedWayPoints": links[name]}]})
    for spot in used:
        waypoints.append({"name": spot_name(spot), "transform": {"position": position(spot)},
                          "components": [{"type": "WayPoint", "ConnectedWayPoints": [road_name(spot[0], spot[1])]}]})

    objects = [
        {"name": "GameSceneContext",
         "components": [{"type": "SceneContext", "installers": INSTALLERS, "installerObjects": ["WayPoints"]}]},
        {"name": "Ground", "transform": {"position": [0, 0, 10]},
         "components": [{"type": "SpriteRenderer", "sprite": "ground_meadow"}]},
        {"name": "WayPoints", "components": [{"type": "PathServiceInstaller"}], "children": waypoints},
    ]
    for index, spot in enumerate(home_spots):
        objects.append(home("Home%d" % (index + 1), position(spot), workers))
    counters = {}
    for spot, kind in zip(chosen, kinds):
        counters[kind] = counters.get(kind, 0) + 1
        thing = make_kind(kind, "%s%03d" % (kind.capitalize(), counters[kind]), position(spot), rng)
        if kind == "bush" and counters[kind] <= EVENT_TARGET_BUSHES:
            flag_event_target(thing)
        objects.append(thing)
    return {"objects": objects}


def parse(argv):
    parser = argparse.ArgumentParser(description="Writes the busy level, or a copy of another size.")
    parser.add_argument("--scale", type=int, default=1,
                        help="homes and objects times N, the grid's area with them (default 1)")
    parser.add_argument("--columns", type=int, help="road waypoints across")
    parser.add_argument("--rows", type=int, help="road waypoints down")
    parser.add_argument("--homes", type=int, help="worker homes, spread over the grid")
    parser.add_argument("--workers-per-home", type=int, help="workers each home makes")
    parser.add_argument("--count", action="append", default=[], metavar="KIND=N",
                        help="objects of a kind (%s)" % ", ".join(kind for kind, _ in KINDS))
    parser.add_argument("--level", type=int, default=LEVEL, help="the level's number (default %d)" % LEVEL)
    parser.add_argument("--out", type=pathlib.Path, help="the folder written (default content/packs/levels)")
    args = parser.parse_args(argv)
    if args.scale < 1:
        parser.error("--scale must be 1 or more")
    columns = args.columns if args.columns is not None else round(COLUMNS * math.sqrt(args.scale))
    rows = args.rows if args.rows is not None else round(ROWS * math.sqrt(args.scale))
    if columns < 1 or rows < 1:
        parser.error("the grid needs a waypoint at least")
    if args.homes is not None and args.homes < 1:
        parser.error("--homes must be 1 or more")
    if args.homes is None and args.scale == 1 and args.columns is None and args.rows is None:
        homes = HOME_NODES
    else:
        homes = home_nodes(columns, rows, args.homes if args.homes is not None else len(HOME_NODES) * args.scale)
    workers = args.workers_per_home if args.workers_per_home is not None else WORKERS_PER_HOME
    if workers < 0:
        parser.error("--workers-per-home must be 0 or more")
    counts = dict((kind, count * args.scale) for kind, count in KINDS)
    for item in args.count:
        kind, _, number = item.partition("=")
        if kind not in counts or not number.isdigit():
            parser.error("--count wants KIND=N with a kind of %s" % ", ".join(counts))
        counts[kind] = int(number)
    return args, dict(columns=columns, rows=rows, homes=homes, workers=workers,
                      kinds_counts=[(kind, counts[kind]) for kind, _ in KINDS])


def main(argv):
    args, layout = parse(argv)
    folder = args.out
    if folder is None:
        folder = pathlib.Path(__file__).resolve().parents[2] / "content" / "packs" / "levels"
    folder.mkdir(parents=True, exist_ok=True)
    scene = build(**layout)
    settings = dict(SETTINGS, Level=args.level)
    (folder / ("level_%d.json" % args.level)).write_text(json.dumps(scene, indent=1) + "\n", encoding="utf-8")
    (folder / ("Level%dSettings.json" % args.level)).write_text(json.dumps(settings, indent=2) + "\n",
                                                                encoding="utf-8")
    homes = len(layout["homes"])
    interactables = len(scene["objects"]) - 3 - homes
    print("level_%d: %d homes, %d workers, %d interactables" %
          (args.level, homes, homes * layout["workers"], interactables))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
