#!/usr/bin/env python3
"""Plays the first stages with the bot and rescales the quest amounts toward a pacing curve.

The curve: stage 0 (the tutorial) should take `--stage0` seconds (0 leaves it as it is); stage n >= 1
should take first * growth ** (n - 1) seconds of play, but never more than `--cap` seconds. The bot
plays as a player would, buying upgrades with what it earns, so the curve is met with upgrades bought.
Each round plays stages 0..N-1 headless from an empty save (`orchardine --autoplay`), reads the
bot's "won stage N at T s" lines, and multiplies each stage's amounts by (target / measured) ** damping.
Stages after N keep their produce and their mix, and are levelled off: each one asks for as much work
as `--tail-start` (85 %) of stage N-1 did (an animal unit counting as ANIMAL_WORK crop units), plus `--tail-growth` (0.5 %) a
stage, at most 15 % more.

    tools/balance/retime_quests.py --game build/orchardine --stages 18 --rounds 3 --seeds 1,2,3,4,5 \
        --stage0 150 --first 170 --growth 1.15 --cap 660 --tail-start 0.95 [--write]

(the values the shipped quests were last timed with).

Without --write it only prints the table (stage, target, measured, factor).
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
QUESTS = os.path.join(HERE, "..", "..", "assets", "data", "quests.json")
WON = re.compile(r"bot: won stage (\d+) at ([0-9.]+) s")


def play(game, stages, seeds, quests):
    """Per stage, the mean seconds over the seeds, measured with this quest table."""
    sums = [0.0] * stages
    counts = [0] * stages
    with tempfile.TemporaryDirectory() as tmp:
        assets = os.path.join(tmp, "assets")
        src = os.path.realpath(os.path.join(HERE, "..", "..", "assets"))
        os.makedirs(os.path.join(assets, "data"))
        # Copies, not links: the game refuses an asset folder whose links lead out of it.
        for name in os.listdir(src):
            if name != "data":
                copy = shutil.copytree if os.path.isdir(os.path.join(src, name)) else shutil.copy
                copy(os.path.join(src, name), os.path.join(assets, name))
        for name in os.listdir(os.path.join(src, "data")):
            if name != "quests.json":
                shutil.copy(os.path.join(src, "data", name), os.path.join(assets, "data", name))
        with open(os.path.join(assets, "data", "quests.json"), "w") as f:
            json.dump(quests, f)
        # The seeds play side by side; each run is one process on its own save.
        runs = []
        for seed in seeds:
            data = os.path.join(tmp, f"save{seed}")
            env = dict(os.environ, ORCHARDINE_ASSETS=assets)
            runs.append((seed, subprocess.Popen([game, "--headless", "--autoplay", "--seconds", str(stages * 900),
                                                 "--seed", str(seed), "--data-dir", data, "--stop-after-stage",
                                                 str(stages - 1)], env=env, stdout=subprocess.PIPE,
                                                stderr=subprocess.STDOUT, text=True)))
        for seed, run in runs:
            out, _ = run.communicate()
            if run.returncode != 0:
                raise subprocess.CalledProcessError(run.returncode, run.args, out)
            last = 0.0
            per_seed = []
            for m in WON.finditer(out):
                n, t = int(m.group(1)), float(m.group(2))
                if n < stages:
                    sums[n] += t - last
                    counts[n] += 1
                    per_seed.append(round(t - last))
                last = t
            print(f"  seed {seed}: {per_seed}", flush=True)
            if len(per_seed) < stages:
                print(f"  seed {seed}: stuck in stage {len(per_seed)} (its later stages are left out)", flush=True)
    return [s / c if c else None for s, c in zip(sums, counts)]


# An animal unit takes about this many crop units of play: animals walk off, take more hits, and
# the bot's measured stage times put it near 3.
ANIMAL_WORK = 3.0


def total(stage):
    """The stage's work in crop units."""
    return sum(row["amount"] * (ANIMAL_WORK if row["produce"] >= 100 else 1) for row in stage["rows"])


def level_tail(stages, played, growth, start):
    base = total(stages[played - 1]) * start
    for n in range(played, len(stages)):
        want = base * min(1.15, 1 + growth * (n - played + 1))
        k = want / total(stages[n])
        for row in stages[n]["rows"]:
            row["amount"] = max(1, round(row["amount"] * k))


def target(n, first, growth, cap):
    return min(first * growth ** (n - 1), cap)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", default=os.path.join(HERE, "..", "..", "build", "orchardine"))
    ap.add_argument("--stages", type=int, default=12)
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--seeds", default="1,2")
    ap.add_argument("--stage0", type=float, default=0.0, help="seconds the tutorial stage should take (0: keep it)")
    ap.add_argument("--first", type=float, default=170.0, help="seconds stage 1 should take")
    ap.add_argument("--growth", type=float, default=1.15)
    ap.add_argument("--cap", type=float, default=600.0)
    ap.add_argument("--damping", type=float, default=0.8)
    ap.add_argument("--tail-growth", type=float, default=0.005)
    ap.add_argument("--tail-start", type=float, default=0.85,
                    help="work of the first levelled stage against the last played one (its stronger crops strain the ring)")
    ap.add_argument("--write", action="store_true")
    a = ap.parse_args()
    seeds = [int(s) for s in a.seeds.split(",")]
    with open(QUESTS) as f:
        quests = json.load(f)
    stages = quests["stages"]
    for round_ in range(a.rounds):
        times = play(a.game, a.stages, seeds, quests)
        print(f"round {round_ + 1}")
        for n in range(min(a.stages, len(stages))):
            t = times[n]
            if (n == 0 and not a.stage0) or t is None:
                print(f"  stage {n:2d}: measured {t if t is None else round(t)} s (kept)")
                continue
            want = a.stage0 if n == 0 else target(n, a.first, a.growth, a.cap)
            factor = (want / t) ** a.damping
            print(f"  stage {n:2d}: target {want:5.0f} s, measured {t:5.0f} s, x{factor:.2f}")
            for row in stages[n]["rows"]:
                row["amount"] = max(1, round(row["amount"] * factor))
    level_tail(stages, a.stages, a.tail_growth, a.tail_start)
    if a.write:
        with open(QUESTS, "w") as f:
            json.dump(quests, f, indent=1)
            f.write("\n")
        print("wrote", os.path.normpath(QUESTS))


if __name__ == "__main__":
    main()
