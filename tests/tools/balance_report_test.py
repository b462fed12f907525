#!/usr/bin/python3
"""The balance report reads the bot's log as the game writes it: stage rows and boss rows."""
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
[info] bot: won stage 0 at 140.5 s (harvest 80 s, sell 9 s; earned 150 coins, spent 100)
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

if failures:
    sys.exit("\n".join(failures))
print("balance report: log parsed as expected")
