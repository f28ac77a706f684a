#!/usr/bin/python3
"""Writes the card faces, the card backs, the pile wells and the card shadow.

Needs python3-fonttools, python3-pil, fonts-lato, fonts-league-spartan, fonts-roboto-slab and fonts-vollkorn.
"""

import svg
from cards import backs, faces, table
from cards.card import HEIGHT, RANKS, SUITS, WIDTH

ART = svg.ASSETS / "art"
SERVED_ART = svg.ROOT / "tools/local_server/content/art"


def write(file, elements):
    svg.write(file, WIDTH, HEIGHT, elements)


def main():
    for number, pack in enumerate(faces.PACKS):
        for suit in SUITS:
            for rank in RANKS:
                write(ART / f"faces/{number}/{suit}{rank}.svg", pack(rank, suit))
        write(ART / f"faces/{number}/icon.svg", faces.icon(pack))
    for number, back in enumerate(backs.built_in()):
        write(ART / f"backs/back_{number}.svg", back)
    for name, back in backs.promoted().items():
        write(SERVED_ART / f"backs/cardback_{name}.svg", back)
    for name, well in table.wells().items():
        write(ART / f"table/well_{name}.svg", well)
    svg.write(ART / "table/win_lines.svg", table.WIN_LINES_SIZE, table.WIN_LINES_SIZE, table.win_lines())
    table.shadow().save(ART / "table/card_shadow.png", optimize=True)


if __name__ == "__main__":
    main()
