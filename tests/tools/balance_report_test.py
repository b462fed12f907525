#!/usr/bin/python3
"""The balance report reads the bot's log as the game writes it (stage rows with their coins by source,
boss rows) and judges the designer's targets on the rows."""
import importlib.machinery
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PATH = os.path.join(HERE, "..", "..", "tools", "balance", "report")
loader = importlib.machinery.SourceFileLoader("balance_report", PATH)
found = importlib.util.spec_from_loader("balance_report", loader)
report = importlib.util.module_from_spec(found)
loader.exec_module(report)

LOG = """[info] bot: bought blade spin speed level 1 for 100 coins
[info] bot: won stage 0 at 140.5 s (harvest 80 s, sell 9 s; earned 150 coins, spent 100; sales 120, quests 0, bosses 0, zombies 30, factory 0, gifts 0)
[info] bot: boss came at 250.0 s
[info] bot: boss escaped at 276.0 s (on the field 26.0 s, fought 12.5 s)
[info] bot: took booster 2 (WatchVideo) at 300.0 s
[info] bot: boss came at 390.0 s
[info] bot: boss killed at 401.0 s (on the field 11.0 s, fought 8.0 s)
[info] bot: bought blade evolution level 1 for an advert
[info] bot: won stage 1 at 440.5 s (harvest 200 s; earned 600 coins, spent 0)
""".splitlines()

failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")


rows, bosses, came = report.parse(7, LOG)
check("stages", [(r["stage"], r["seconds"]) for r in rows], [(0, 140.5), (1, 300.0)])
check("coins", [(r["coins_earned"], r["coins_spent"]) for r in rows], [(150, 100), (600, 0)])
check("upgrades", [r["upgrades_bought"] for r in rows], [1, 1])
check("boosts", [r["boosts_taken"] for r in rows], [0, 1])
check("kills and escapes", [(r["boss_kills"], r["boss_escapes"]) for r in rows], [(0, 0), (1, 1)])
check("boss visits", [(b["how"], b["fought"]) for b in bosses], [("escaped", 12.5), ("killed", 8.0)])
# The boss came back with its damage: the kill cost both fights.
check("fought to kill", [b["fought_to_kill"] for b in bosses], ["", 20.5])
check("arrivals", came, [250.0, 390.0])
check("sources", [(r["coins_sales"], r["coins_zombies"], r["coins_gifts"]) for r in rows], [(120, 30, 0), ("", "", "")])
check("escape share", [r["escape_share"] for r in rows], ["", 0.5])
check("seeds", report.seeds_of("1-3,7,9-10"), [1, 2, 3, 7, 9, 10])
check("where", [report.where([{"stage": s} for s in [4, 2]]), report.where([{"stage": s} for s in [4, 2, 4]])],
      ["stages 2, 4", "stages 4 x2, 2 x1"])
check("stalls", report.stalls(["[error] bot: stalled at stage 7 for 901 s (goal harvest, coins 40)"]), [7])


def row(stage, seconds, bought=2, kills=1, escapes=0, earned=100, spent=80, bosses=20, seed=1):
    r = {"seed": seed, "stage": stage, "seconds": seconds, "coins_earned": earned, "coins_spent": spent,
         "upgrades_bought": bought, "boosts_taken": 0, "boss_kills": kills, "boss_escapes": escapes}
    for k in report.SOURCES:
        r["coins_" + k] = 0
    r["coins_sales"], r["coins_bosses"] = earned - bosses, bosses
    return r


def judged(rows, stages):
    return {name.split(" ")[0] + " " + name.split(" ")[1]: ok for name, ok, _ in report.targets(rows, stages)}


# A run that meets every target: stage 0 at the band's edge, 10 % growth, a plateau of 400 s.
good = [row(0, 90)] + [row(s, round(90 * 1.1 ** s, 1)) for s in range(1, 12)] + [row(s, 400) for s in range(12, 25)]
check("all pass", [k for k, ok in judged(good, 25).items() if not ok], [])
cases = [
    ("stage 0", lambda rs: rs[0].update(seconds=89)),
    ("stages 1-10", lambda rs: rs[5].update(seconds=rs[4]["seconds"] * 1.3)),
    ("median 240-480", lambda rs: [r.update(seconds=500) for r in rs[12:]]),
    ("no stage", lambda rs: rs[20].update(seconds=721)),
    ("a purchase", lambda rs: rs[3].update(upgrades_bought=0)),
    ("two purchases", lambda rs: [r.update(upgrades_bought=1) for r in rs[1:8]]),
    ("stages 20", lambda rs: [r.update(coins_spent=50) for r in rs[20:]]),
    ("at most", lambda rs: [r.update(boss_escapes=1, boss_kills=2) for r in rs[10:]]),
    ("income mostly", lambda rs: rs[7].update(coins_sales=40, coins_bosses=60)),
    ("every stage", lambda rs: rs.pop()),
]
for name, spoil in cases:
    rows = [dict(r) for r in good]
    spoil(rows)
    check(f"{name} fails alone", [k for k, ok in judged(rows, 25).items() if not ok], [name])
# Two seeds: one that stalls fails its own block and the whole; the other passes.
text = report.summary(good + [dict(r, seed=2) for r in good], 25, {2: [9]})
check("summary", [line.split(":")[0] for line in text.splitlines() if line.startswith(("all", "seed"))],
      ["all seeds", "seed 1", "seed 2"])
check("summary pass counts", [line.split(": ")[1] for line in text.splitlines() if line.startswith(("all", "seed"))],
      ["10 of 11 pass", "11 of 11 pass", "10 of 11 pass"])

if failures:
    sys.exit("\n".join(failures))
print("balance report: log parsed as expected")
