#!/usr/bin/python3
"""Writes the ThemeItemConfig of every theme item and lists it in the built-in or the remote asset catalogue."""

import json
import os
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILT_IN = ROOT / "assets"
REMOTE = ROOT / "tools/local_server/content"

STATIC_BACKGROUND, ANIMATED_BACKGROUND, CARD_BACK, CARD_FACE = range(4)
BACKGROUND_COUNT, CARD_BACK_COUNT, CARD_FACE_COUNT = 38, 30, 6
PROMOTIONS = ("winter", "harvest", "blossom")
# In CardType order: a card shows the sprite at its own number.
CARDS = [suit + rank for suit in "hdcs" for rank in "a 2 3 4 5 6 7 8 9 10 j q k".split()]


def config(code, kind, icon, sprite=None, video=None, faces=()):
    return {"ItemName": code, "ThemeItemType": kind, "ItemIcon": icon, "ItemSprite": sprite, "ItemVideo": video,
            "CardFaces": list(faces)}


def background(folder, name):
    code = f"background_{name}"
    icon, picture, video = folder / f"{code}_icon.jpg", folder / f"{code}.jpg", folder / f"{code}.webm"
    if video.exists():
        return config(code, ANIMATED_BACKGROUND, icon, picture, video)
    return config(code, STATIC_BACKGROUND, icon, picture)


def card_back(picture, name):
    return config(f"cardback_{name}", CARD_BACK, picture, picture)


def card_face(folder, name):
    pack = folder / str(name)
    return config(f"cardface_{name}", CARD_FACE, pack / "icon.svg", faces=(pack / f"{card}.svg" for card in CARDS))


def write_json(path, value):
    """Writes `value`, with each file in it named relative to `path`."""
    def relative(file):
        if not file.is_file():
            raise SystemExit(f"{file} is missing: run the generator that draws it first")
        return os.path.relpath(file, path.parent)

    path.parent.mkdir(exist_ok=True)
    path.write_text(json.dumps(value, indent=2, default=relative) + "\n")


def publish(folder, groups):
    """Entries of the catalogue that are not theme items stay as they are."""
    path = folder / "catalogue.json"
    catalogue = json.loads(path.read_text()) if path.exists() else {"entries": {}}
    for prefix, items in groups.items():
        for item in items:
            file = folder / "themes" / f"{item['ItemName']}.json"
            write_json(file, item)
            catalogue["entries"][f"{prefix}/{item['ItemName']}/ThemeItemConfig.asset"] = file
    write_json(path, catalogue)


def main():
    art = BUILT_IN / "art"
    publish(BUILT_IN, {
        "Local/Background": [background(art / "backgrounds", number) for number in range(BACKGROUND_COUNT)],
        "Local/CardBacks": [card_back(art / f"backs/back_{number}.svg", number) for number in range(CARD_BACK_COUNT)],
        "Local/CardFaces": [card_face(art / "faces", number) for number in range(CARD_FACE_COUNT)],
    })
    publish(REMOTE, {
        "Themes/Backgrounds": [background(REMOTE / "art/backgrounds", name) for name in PROMOTIONS],
        "Themes/CardBacks": [card_back(REMOTE / f"art/backs/cardback_{name}.svg", name) for name in PROMOTIONS],
    })


if __name__ == "__main__":
    main()
