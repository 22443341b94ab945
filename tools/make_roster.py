#!/usr/bin/env python3
"""Writes content/pvp/players.yaml: the player database with its roster of leaderboard bots.

The bots are made up: each name is put together from invented syllables and an optional number, and is
unique, since a bot's name is the identity its saved points are kept under. Points fall off steeply from
the top, so that a new player starts far down the board, past its rank cap, and climbs. The generator is
seeded, so the output only changes with this script. Run from the repository root; the output is committed.
"""

import pathlib
import random

OUT = pathlib.Path("content/pvp/players.yaml")
COUNT = 260
TOP_POINTS = 3200  # medals of the best bot, about
FLAGS = "at be br ca ch de dk es fi fr gb ie in it jp kr mx nl no pl se tr ua us".split()
AVATARS = ["fox", "owl", "cat", "wolf", "raven", "tiger"]
FIRST = ["Ka", "Vel", "Mor", "Tes", "Ri", "Dun", "Ash", "Quo", "Zan", "Pel", "Ori", "Bex", "Syl", "Fen",
         "Gal", "Hux", "Ivo", "Jor", "Lum", "Nyx", "Ost", "Pry", "Rho", "Sev", "Tam", "Ulm", "Vry", "Wex",
         "Yor", "Zel"]
MIDDLE = ["", "a", "e", "i", "o", "ra", "li", "mo", "ven", "dar", "sk", "th", "x"]
LAST = ["n", "ra", "vik", "os", "ette", "ax", "ion", "ly", "mir", "ka", "dor", "zen", "wyn", "ko"]
DIFFICULTIES = [(100, "Noob"), (250, "VeryEasy"), (500, "Easy"), (900, "Medium"), (1500, "Hard"),
                (2300, "VeryHard")]


def difficulty(points):
    for below, name in DIFFICULTIES:
        if points < below:
            return name
    return "Insane"


def names(rng):
    seen = set()
    while len(seen) < COUNT:
        name = rng.choice(FIRST) + rng.choice(MIDDLE) + rng.choice(LAST)
        if rng.random() < 0.35:
            name += str(rng.randrange(1, 100))
        elif rng.random() < 0.2:
            name = name.upper()
        if name not in seen:
            seen.add(name)
            yield name


def main():
    rng = random.Random(20260131)
    lines = [
        "# The player database: the stored name and medals of the player, the avatars and frames, the flag",
        "# table, and the roster of bots that the leaderboard ranks the player among. Written by",
        "# tools/make_roster.py; edit the script, not this file.",
        "asset:",
        "  type: PlayerDatabaseSO",
        '  m_PlayerNameVariable: "pvp/profile#PlayerName"',
        "  m_PlayerNumOfPointsVariable: economy/medal",
        '  m_AvatarManagerSO: "pvp/profile#Avatars"',
        '  m_FrameManagerSO: "pvp/profile#Frames"',
        '  m_NationalFlagManagerSO: "pvp/profile#Flags"',
        '  m_SavedDataSO: "pvp/profile#RosterPoints"',
        '  m_AnonymousBotGeneratorSO: "pvp/profile#Strangers"',
        "  m_BotInfos:",
    ]
    for name in names(rng):
        points = max(1, round(TOP_POINTS * rng.random() ** 2.6))
        flag = rng.choice(FLAGS)
        lines.append(
            f"    - {{m_Name: {name}, m_Avatar: sprites/pvp/avatar_{rng.choice(AVATARS)}, "
            f"m_CountryCode: {flag.upper()}, m_CountryFlag: sprites/flags/{flag}, "
            f"m_TotalNumOfPoints: {points}, m_DifficultyType: {difficulty(points)}}}")
    OUT.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
