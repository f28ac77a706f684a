#!/usr/bin/python3
"""Paints the table backgrounds with their gallery icons, and films the animated ones."""

import argparse
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image

from scenery import cloth, landscapes, loops, ornament, surfaces
from scenery.canvas import HEIGHT, WIDTH

ROOT = Path(__file__).resolve().parents[2]
BUILT_IN_FOLDER = ROOT / "assets/art/backgrounds"
REMOTE_FOLDER = ROOT / "tools/local_server/content/art/backgrounds"

# In gallery order. Stored unlocks name a background by its number, so new ones go at the end.
BUILT_IN = [
    cloth.green_felt, cloth.linen, surfaces.walnut, cloth.suited_felt, loops.aurora,
    cloth.buttoned_leather, landscapes.green_hills, ornament.deco_fans, landscapes.mountain_lake, ornament.guilloche,
    loops.reef, cloth.cross_stitch, ornament.ocean_scales, surfaces.parquet, ornament.quatrefoil,
    cloth.tartan, ornament.damask, loops.lighthouse, surfaces.gilded_marble, landscapes.dunes,
    cloth.club_felt, ornament.star_tiles, loops.fireflies, cloth.argyle, cloth.knit,
    surfaces.contours, landscapes.lavender, ornament.folk_flowers, ornament.star_chart, loops.lanterns,
    landscapes.bamboo, ornament.tumbling_blocks, surfaces.honeycomb, landscapes.city, surfaces.cut_paper,
    landscapes.palms, surfaces.terrazzo, landscapes.balloons,
]
REMOTE = {"winter": landscapes.winter, "harvest": landscapes.harvest, "blossom": landscapes.blossom}

ICON_SIZE = (240, 336)
ICON_CROP = (60, 456, 1020, 1800)
VIDEO_SIZE = (720, 1200)
LOOP_SECONDS, FRAME_RATE = 10, 20


def text_contrast(image):
    """The contrast of white text with the brightest patch of the rows that can lie under the score."""
    patches = np.asarray(image.crop((0, 0, WIDTH, 300)).reduce(60)) / 255
    luminance = ((patches + 0.055) / 1.055) ** 2.4 @ (0.2126, 0.7152, 0.0722)
    return 1.05 / (luminance.max() + 0.05)


def film(frame, path):
    count = LOOP_SECONDS * FRAME_RATE
    command = (f"ffmpeg -v error -y -f rawvideo -pix_fmt rgb24 -s {WIDTH}x{HEIGHT} -r {FRAME_RATE} -i - "
               f"-s {VIDEO_SIZE[0]}x{VIDEO_SIZE[1]} -pix_fmt yuv420p -colorspace smpte170m -c:v libvpx -threads 1 "
               f"-crf 6 -qmin 4 -qmax 16 -b:v 700k -g {count} -cpu-used 2 -fflags +bitexact").split()
    with subprocess.Popen([*command, path], stdin=subprocess.PIPE) as encoder:
        for index in range(count):
            encoder.stdin.write(frame(index / count).image().tobytes())
    if encoder.returncode:
        raise SystemExit(f"ffmpeg could not write {path}")


def write(design, folder, code, with_video):
    animated = design.__module__ == loops.__name__
    painted = design()
    still = (painted(0) if animated else painted).image()
    folder.mkdir(parents=True, exist_ok=True)
    still.save(folder / f"{code}.jpg", quality=80, optimize=True)
    still.resize(ICON_SIZE, Image.LANCZOS, ICON_CROP).save(folder / f"{code}_icon.jpg", quality=85, optimize=True)
    if animated and with_video:
        film(painted, folder / f"{code}.webm")
    contrast = text_contrast(still)
    print(f"{code}: {design.__name__}, contrast {contrast:.1f}" + ("  TOO BRIGHT for the score" if contrast < 4.5 else ""))


def main():
    designs = {str(number): (design, BUILT_IN_FOLDER) for number, design in enumerate(BUILT_IN)}
    designs |= {name: (design, REMOTE_FOLDER) for name, design in REMOTE.items()}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="numbers, or names of remote backgrounds (default: all)")
    parser.add_argument("--no-video", action="store_true", help="leave the videos as they are")
    arguments = parser.parse_args()
    if unknown := set(arguments.names) - set(designs):
        parser.error(f"no such background: {', '.join(sorted(unknown))}")
    for name in arguments.names or designs:
        write(*designs[name], f"background_{name}", not arguments.no_video)


if __name__ == "__main__":
    main()
