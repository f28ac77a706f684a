#!/usr/bin/python3
"""Writes the numbered sound clips. All that is pitched is in C major, like the music."""

import wave
from functools import partial
from pathlib import Path

import numpy as np

from synth import RATE, band, chime, decibels, fade, loudness, mix, piano, slide, snap, wood

FOLDER = Path(__file__).resolve().parents[2] / "assets/sounds"

# Loudness in dBFS. What is heard on every move is quieter than what rewards one.
TOUCH, CARD, NOTE, FANFARE = -29, -25, -21, -18
# Clips overlap, so each leaves room for another.
PEAK_LIMIT = -5


def run(pitches, step, seconds=0.55):
    return mix(*((index * step, chime(pitch, seconds)) for index, pitch in enumerate(pitches)))


def button():
    return mix((0, wood(79, 0.07)), (0, 0.15 * snap(4000, 1, 0.004)))


def toggle():
    return mix((0, wood(76, 0.05)), (0.055, wood(83, 0.07)))


def popup():
    return mix((0, 0.2 * slide(0.16, 1800, 2)), (0.06, 0.6 * chime(67, 0.2)), (0.12, chime(72, 0.28)))


def stock_turn():
    return mix((0, 0.35 * slide(0.07, 4600, 3)), (0.05, snap(4200, 4)), (0.052, 0.6 * wood(57, 0.06)))


def flip():
    return mix((0, 0.6 * snap(5200, 5, 0.006)), (0.01, 0.25 * slide(0.07, 3400, 6)), (0.07, snap(3000, 7)))


def foundation(pitch):
    return mix((0, 0.16 * snap(3200, pitch)), (0.004, chime(pitch)), (0.004, 0.22 * chime(pitch - 12, 0.3)))


def hint():
    return run((79, 86), 0.11, 0.6)


def card_touch():
    return mix((0, snap(2600, 8, 0.013)), (0, 1.3 * wood(54, 0.08)))


def riffle(seconds, count):
    starts = seconds * np.linspace(0, 1, count) ** 0.85
    return mix(*((start, (0.45 + 0.55 * np.sin(np.pi * index / count)) * snap(3000 + 50 * index, 20 + index, 0.006))
                 for index, start in enumerate(starts)))


def shuffle_booster():
    return mix((0, riffle(0.42, 18)), (0.3, 0.4 * run((72, 76, 79, 84), 0.06)))


def card_slide():
    return slide(0.15, 3200, 9)


def deal():
    dealt = [(0.56 + 0.07 * index, (0.9 - 0.04 * index) * snap(2600 + 500 * (index % 3), 60 + index)) for index in range(10)]
    return mix((0, riffle(0.36, 20)), (0.43, 0.8 * card_touch()), *dealt)


def win():
    call = [(0, 67), (0.13, 72), (0.26, 76), (0.39, 79), (0.65, 76), (0.78, 79)]
    chords = [(0, (48, 60, 64), 0.5), (0.39, (55, 62, 71), 0.7), (1.04, (48, 60, 67, 72, 76), 1.7)]
    return mix(*((start, chime(pitch)) for start, pitch in call),
               *((start, 0.4 * piano(pitch, seconds)) for start, pitches, seconds in chords for pitch in pitches),
               (1.04, 1.2 * chime(84, 1.6)), (1.25, 0.3 * run((88, 91, 93, 96, 100), 0.08, 0.9)))


def refusal():
    return mix((0, wood(62, 0.15)), (0.105, 0.9 * wood(57, 0.2)))


def reward():
    return run((76, 79, 84, 88), 0.065, 0.7)


def unlock():
    return mix((0, run((72, 79, 84), 0.1)), (0.3, 0.7 * run((84, 88, 91, 96), 0.025, 1.1)), (0.3, 0.6 * piano(60, 1.1)))


def progress():
    pitches = (60, 62, 64, 67, 69, 72, 74, 76, 79, 81)
    return mix(*((0.08 * index, (0.5 + 0.04 * index) * chime(pitch, 0.2)) for index, pitch in enumerate(pitches)),
               (0.8, chime(84)))


def tick():
    return wood(88, 0.04)


def league_climb():
    """Its run comes after a second and a half, when the player's row starts to move."""
    return mix((0, 0.6 * run((67, 72), 0.12, 0.9)), (0, 0.35 * piano(55, 1.5)), (1.3, 0.1 * slide(0.6, 2600, 10)),
               (1.5, 0.8 * run((72, 76, 79, 84), 0.09)), (1.86, chime(88, 0.9)), (1.86, 0.5 * piano(60, 0.9)))


# A run of foundation moves climbs through these clips.
SCALE = {5: 72, 13: 74, 14: 76, 15: 77, 16: 79, 17: 81, 18: 83, 19: 84, 20: 88}

CLIPS = {
    0: (button, TOUCH), 1: (toggle, TOUCH), 2: (popup, CARD), 3: (stock_turn, CARD), 4: (flip, TOUCH),
    6: (hint, NOTE), 7: (card_touch, CARD), 8: (shuffle_booster, NOTE), 9: (card_slide, TOUCH), 10: (deal, CARD),
    11: (win, FANFARE), 12: (refusal, CARD), 21: (reward, NOTE), 22: (unlock, FANFARE), 23: (progress, NOTE),
    24: (tick, TOUCH), 25: (league_climb, NOTE),
    **{number: (partial(foundation, pitch), NOTE) for number, pitch in SCALE.items()},
}


def master(sound, level):
    sound = fade(band(np.pad(sound, (RATE // 500, RATE // 100)), 70, 11000), 0.002, 0.01)
    gain = min(level - loudness(sound), PEAK_LIMIT - decibels(np.abs(sound).max()))
    return sound * 10 ** (gain / 20)


def main():
    FOLDER.mkdir(exist_ok=True)
    for number, (make, level) in sorted(CLIPS.items()):
        sound = master(make(), level)
        with wave.open(str(FOLDER / f"{number}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(np.round(sound * 32767).astype("<i2").tobytes())
        print(f"{number:2}: {len(sound) / RATE:.2f} s, peak {decibels(np.abs(sound).max()):5.1f}, "
              f"loudness {loudness(sound):5.1f} dBFS")


if __name__ == "__main__":
    main()
