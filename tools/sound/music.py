#!/usr/bin/python3
"""Writes the music loop: a slow piano waltz of 32 bars in C major."""

import subprocess
from pathlib import Path

import numpy as np

from synth import RATE, chime, decibels, fade, loudness, pad, piano, room

FILE = Path(__file__).resolve().parents[2] / "assets/sounds/music.ogg"
BEAT = 0.75
BAR = 3 * BEAT
# Under the card sounds even at its loudest.
LEVEL = -26

CHORDS = {
    "C": "C3 G3 E4", "G/B": "B2 G3 D4", "Am": "A2 E3 C4", "Em": "E3 G3 B3", "F": "F2 C3 A3", "C/E": "E3 G3 C4",
    "Dm": "D3 A3 F4", "G": "G2 D3 B3", "Gsus": "G2 D3 C4",
}
# One bar an entry: the chord, then the tune as note:beats, with "-" for a rest.
SCORE = """
    C E5:2 G5:1   | G/B D5:3        | Am C5:1 E5:1 A5:1 | Em G5:3       | F A4:1 C5:1 F5:1 | C/E E5:2 C5:1 | Dm D5:2 A4:1 | G B4:2 D5:1
    C E5:2 G5:1   | G/B D5:2 G5:1   | Am A5:1.5 G5:.5 E5:1 | Em G5:3    | F F5:1 E5:1 C5:1 | Dm A4:2 F5:1  | G D5:2 B4:1  | C C5:3
    F -:1 A5:1 C6:1 | G B5:2 G5:1   | Em -:1 G5:1 B5:1  | Am A5:2 E5:1  | Dm F5:1.5 E5:.5 D5:1 | C/E G5:2 E5:1 | F A5:2 F5:1 | Gsus D5:3
    C E5:2 G5:1   | G/B D5:3        | Am C5:1 B4:1 A4:1 | Em B4:2 G4:1  | F A4:1 C5:1 E5:1 | G D5:2 B4:1   | C C5:3       | C -:3
"""
BARS = [bar.split() for line in SCORE.strip().splitlines() for bar in line.split("|")]


def pitch_of(name):
    return 12 * (int(name[1]) + 1) + "C.D.EF.G.A.B".index(name[0])


def accompaniment(index, chord):
    """(beat, sound, pan) of a bar's broken chord, which flows in the middle verses and rests in the last bar."""
    bass, fifth, top = map(pitch_of, CHORDS[chord].split())
    if index == len(BARS) - 1:
        return
    figure = [(0, bass), (1, fifth), (2, top)]
    if 8 <= index < 24:
        figure = [(0, bass), (0.5, fifth), (1, top), (1.5, bass + 12), (2, top)]
    for beat, pitch in figure:
        yield beat, (0.34 if beat else 0.5) * piano(pitch, BAR - beat * BEAT + 0.5), -0.3
    for pitch, pan in ((fifth + 12, -0.6), (top, 0.6)):
        yield 0, 0.035 * pad(pitch, BAR * 1.3), pan


def tune(index, notes):
    """(beat, sound, pan) of a bar's melody, which a chime doubles in the third verse."""
    beat = 0
    for name, beats in (note.split(":") for note in notes):
        if name != "-":
            yield beat, (0.55 if beat else 0.65) * piano(pitch_of(name), float(beats) * BEAT + 0.7), 0.2
            if 16 <= index < 24:
                yield beat, 0.07 * chime(pitch_of(name) + 12, 1.8), 0.6
        beat += float(beats)


def perform():
    length = round(len(BARS) * BAR * RATE)
    dry, hand = np.zeros((2, length)), np.random.RandomState(1)
    for index, (chord, *notes) in enumerate(BARS):
        for beat, sound, pan in (*accompaniment(index, chord), *tune(index, notes)):
            start = round((0.05 + index * BAR + beat * BEAT + hand.uniform(0, 0.016)) * RATE)
            dry[:, start:start + len(sound)] += np.outer((1 - pan / 2, 1 + pan / 2), sound) * hand.uniform(0.85, 1)
    wet = [np.fft.irfft(np.fft.rfft(side) * np.fft.rfft(room(2.4, seed), length), length) for seed, side in enumerate(dry)]
    # The piece breathes out before it starts again, so a player that pauses to rewind leaves no audible seam.
    return np.array([fade(side, 0.04, 0.5) for side in dry + 0.4 * np.array(wet)])


def main():
    music = perform()
    music *= 10 ** ((LEVEL - loudness(music.mean(0))) / 20)
    command = f"ffmpeg -v error -y -f f32le -ar {RATE} -ac 2 -i - -c:a libvorbis -q:a 3 -fflags +bitexact".split()
    subprocess.run([*command, FILE], input=music.T.astype("<f4").tobytes(), check=True)
    print(f"{music.shape[1] / RATE:.0f} s, peak {decibels(np.abs(music).max()):.1f}, mean {decibels(music.std()):.1f} dBFS")


if __name__ == "__main__":
    main()
