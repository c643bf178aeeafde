#!/usr/bin/python3
"""Sets the turn budgets in turns.txt from the bot's plays, then writes data/levels/ and the measured win rates.

Every variant is first played with a generous budget. A play of the bot depends only on its seed and on what is on
the screen, so a play that won in N turns is won under any budget of N or more: one round of plays gives the win
rate of every budget. Each variant gets the budget that brings it nearest its target rate; a second round with those
budgets measures the rates that the levels really have.
"""

import argparse
import subprocess
import sys
from pathlib import Path

from build import GROUPS, LEVELS, ROOT, TURNS, write_files
from converter.level_file import level_files
from converter.source import VARIANT_COUNT, DesignError, read_designs, read_turns, write_turns

HERE = Path(__file__).resolve().parent
RATES = HERE / "win_rates.txt"
DRIVER = ROOT / "build" / "quendrel-drive"

LEVELS_PER_GROUP = 6
GROUP_COUNT = 15
# The mean win rate of the first and of the last group.
EASIEST, HARDEST = 0.90, 0.45
# Variant 1 is this much easier than its group's rate, variant 3 this much harder.
VARIANT_STEP = 0.06
LEAST_WINS = 4
# Never so few turns that a level is over before its lessons and boosters have been shown.
FEWEST_TURNS = 8
PROBE_TURNS = 99


def group_of(level):
    return (level - 1) // LEVELS_PER_GROUP + 1


def target_rate(level, variant):
    group_rate = EASIEST + (HARDEST - EASIEST) * (group_of(level) - 1) / (GROUP_COUNT - 1)
    return group_rate + VARIANT_STEP * (2 - variant)


def play(names, seeds, jobs, driver):
    """Returns (level, variant) -> the turns of each play, None for a lost one."""
    command = [str(driver), "levels", "--seeds", str(seeds), "--jobs", str(jobs), "--turns"]
    command += ["--only", *names] if names else []
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        sys.exit(f"the bot's plays failed:\n{done.stdout}{done.stderr}")
    plays = {}
    for line in done.stdout.splitlines():
        name, _, *turns = line.split()
        level, variant = map(int, name.split("."))
        plays[level, variant] = [None if turn == "-" else int(turn) for turn in turns]
    return plays


def budget_for(turns, target, seeds):
    """The budget whose win count comes nearest the target, never below LEAST_WINS; None when no budget reaches it."""
    won = [turn for turn in turns if turn is not None]
    if len(won) < LEAST_WINS:
        return None
    wins = {budget: sum(turn <= budget for turn in won) for budget in {max(FEWEST_TURNS, turn) for turn in won}}
    allowed = [budget for budget, count in wins.items() if count >= LEAST_WINS]
    return min(allowed, key=lambda budget: (abs(wins[budget] - target * seeds), budget))


def write_levels(turns):
    write_turns(TURNS, turns)
    write_files(level_files(read_designs(GROUPS), read_turns(TURNS)), LEVELS)


def rate(turns):
    return sum(turn is not None for turn in turns) / len(turns)


def write_rates(plays, turns):
    lines = ["# level.variant: turns, wins of the bot's plays. Written by tune.py."]
    for level, variant in sorted(plays):
        wins = sum(turn is not None for turn in plays[level, variant])
        lines.append(f"{level}.{variant} {turns[level, variant]} {wins}/{len(plays[level, variant])}")
    RATES.write_text("\n".join(lines) + "\n")


def summary(plays):
    lines = ["group  mean  variant 1  variant 2  variant 3"]
    for group in range(1, GROUP_COUNT + 1):
        by_variant = [
            [rate(turns) for (level, variant), turns in plays.items() if group_of(level) == group and variant == v]
            for v in range(1, VARIANT_COUNT + 1)
        ]
        every = [value for values in by_variant for value in values]
        if every:
            means = "".join(f"{sum(values) / len(values):9.0%}  " for values in by_variant)
            lines.append(f"{group:5}  {sum(every) / len(every):4.0%}  {means}")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seeds", type=int, default=20, help="plays of each variant")
    parser.add_argument("--jobs", type=int, default=4, help="plays at the same time")
    parser.add_argument("--driver", type=Path, default=DRIVER, help="the built quendrel-drive")
    parser.add_argument("--only", nargs="*", default=[], help="retune these levels or variants alone")
    parser.add_argument("--probe", action="store_true", help="only show the wins and turns with the generous budget")
    arguments = parser.parse_args()
    if arguments.probe:
        return probe(arguments)

    turns = read_turns(TURNS)
    chosen = [key for key in turns if not arguments.only or any(name in arguments.only for name in names_of(key))]
    write_levels(turns | dict.fromkeys(chosen, PROBE_TURNS))
    probed = play(arguments.only, arguments.seeds, arguments.jobs, arguments.driver)

    hopeless = []
    for key in chosen:
        budget = budget_for(probed[key], target_rate(*key), arguments.seeds)
        if budget is None:
            hopeless.append(f"{key[0]}.{key[1]}")
        turns[key] = budget or PROBE_TURNS
    write_levels(turns)
    plays = play(arguments.only, arguments.seeds, arguments.jobs, arguments.driver)
    if not arguments.only:
        write_rates(plays, turns)
    print(summary(plays))
    if short := [f"{level}.{variant}" for (level, variant), won in plays.items() if rate(won) * len(won) < LEAST_WINS]:
        print(f"fewer than {LEAST_WINS} wins: {' '.join(short)}")
    if hopeless:
        sys.exit(f"fewer than {LEAST_WINS} wins in {PROBE_TURNS} turns: {' '.join(hopeless)}")


def probe(arguments):
    turns = read_turns(TURNS)
    chosen = [key for key in turns if not arguments.only or any(name in arguments.only for name in names_of(key))]
    write_levels(turns | dict.fromkeys(chosen, PROBE_TURNS))
    probed = play(arguments.only, arguments.seeds, arguments.jobs, arguments.driver)
    write_levels(turns)
    for (level, variant), won in sorted(probed.items()):
        used = sorted(turn for turn in won if turn is not None)
        median = used[len(used) // 2] if used else "-"
        print(f"{level}.{variant} {len(used)}/{len(won)} median {median} turns")


def names_of(key):
    return (str(key[0]), f"{key[0]}.{key[1]}")


if __name__ == "__main__":
    try:
        main()
    except DesignError as error:
        sys.exit(str(error))
