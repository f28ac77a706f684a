#!/usr/bin/python3
"""Writes the cross-promotion film, in which letter tiles drop into place, and its last frame as a still."""

import subprocess
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

FOLDER = Path(__file__).resolve().parents[2] / "assets/art/cross_promo"
WIDTH, HEIGHT, FRAME_RATE, SECONDS = 720, 1280, 30, 4
TILE, GAP = 116, 14
VIOLET, GOLD, PAPER, INK = "#4a3496", "#ffc93f", "#fff9ec", "#22332d"


def lato(size):
    return ImageFont.truetype("/usr/share/fonts/truetype/lato/Lato-Black.ttf", size)


def frame(time):
    image = Image.new("RGB", (WIDTH, HEIGHT), VIOLET)
    draw = ImageDraw.Draw(image)
    for index, letter in enumerate("LETTRABO"):
        fall = 1 - min(max((time - 0.25 * index) / 0.6, 0), 1)
        x = (WIDTH - 4 * TILE - 3 * GAP) / 2 + index % 4 * (TILE + GAP)
        y = 440 + index // 4 * (TILE + GAP) - 720 * fall**3
        draw.rounded_rectangle((x, y, x + TILE, y + TILE), 20, PAPER if index else GOLD)
        draw.text((x + TILE / 2, y + TILE / 2), letter, INK, lato(76), "mm")
    if time >= 2.5:
        draw.text((WIDTH / 2, 780), "Eight letters, endless words", PAPER, lato(38), "mm")
    return image


def main():
    FOLDER.mkdir(exist_ok=True)
    frame(SECONDS).save(FOLDER / "lettrabo.jpg", quality=88)
    command = (f"ffmpeg -v error -y -f rawvideo -pix_fmt rgb24 -s {WIDTH}x{HEIGHT} -r {FRAME_RATE} -i - "
               f"-pix_fmt yuv420p -c:v libvpx -threads 1 -crf 10 -b:v 400k -cpu-used 4 -fflags +bitexact").split()
    with subprocess.Popen([*command, FOLDER / "lettrabo.webm"], stdin=subprocess.PIPE) as encoder:
        for index in range(SECONDS * FRAME_RATE):
            encoder.stdin.write(frame(index / FRAME_RATE).tobytes())
    if encoder.returncode:
        raise SystemExit("ffmpeg could not write the film")


if __name__ == "__main__":
    main()
