"""Every piece of music of the game: its score, tempo and length, and how it is played (looped, or once
before its map's loop). Each map's intro lasts exactly as long as the day waits before it starts the loop.

A loop's length in beats at its tempo is a whole number of the synthesiser's 64-sample blocks, so that
every pass of the score falls on the same samples and the passes match to the sample where they are joined.
"""

import math
from dataclasses import dataclass

RATE = 44100
BLOCK = 64  # samples the synthesiser renders at a time; a note starts on a block


@dataclass(frozen=True)
class Piece:
    score: str  # the ABC file
    kind: str  # "music loop", "short music loop" or "intro" (the limits of each are in sfx/levels.py)
    beats: int  # quarter notes in the score
    bpm: int = 0  # quarter notes a minute; an intro's is worked out from its length
    exact_length: float = None  # s, for an intro

    @property
    def tempo(self):
        """Quarter notes a minute: an intro's is the slowest that fits its beats into its length."""
        return self.bpm or math.ceil(60 * self.beats / self.exact_length)

    @property
    def seconds(self):
        """How long the piece is played: the loop's length, or the intro's."""
        return self.exact_length or self.beats * 60 / self.bpm


def loop(score, bpm, beats, kind="music loop"):
    return Piece(score, kind, beats, bpm)


def intro(score, beats, seconds):
    return Piece(score, "intro", beats, exact_length=seconds)


PIECES = {
    "main_menu_bgm": loop("main_menu.abc", 100, 80),
    "tutorial_bgm": loop("story.abc", 75, 64),
    "map_1_forest_bgm_intro": intro("forest_intro.abc", 16, 7.613),
    "map_1_forest_bgm": loop("forest.abc", 125, 96),
    "map_2_desert_bgm_intro": intro("desert_intro.abc", 16, 9.55),
    "map_2_desert_bgm": loop("desert.abc", 100, 80),
    "map_3_ruin_bgm_intro": intro("ruin_intro.abc", 24, 12.738),
    "map_3_ruin_bgm": loop("ruin.abc", 120, 96),
    "map_4_cave_bgm_intro": intro("cave_intro.abc", 16, 12.75),
    "map_4_cave_bgm": loop("cave.abc", 75, 64),
    "map_5_mountain_bgm_intro": intro("mountain_intro.abc", 11, 4.45),
    "map_5_mountain_bgm": loop("mountain.abc", 150, 128),
    "boss_bgm": loop("boss.abc", 150, 128),
    "gameplay_win_bgm": loop("won.abc", 125, 32, kind="short music loop"),
    "gameplay_lost_bgm": loop("lost.abc", 75, 24, kind="short music loop"),
}
