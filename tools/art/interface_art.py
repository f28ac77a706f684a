#!/usr/bin/python3
"""Writes the art of the menus and popups to assets/art/: icons, trophies, flags, rewards, illustrations and the logo."""

from interface import brand, flags, icons, illustrations, league, rewards, trophies

if __name__ == "__main__":
    for family in (icons, trophies, league, flags, rewards, illustrations, brand):
        family.write_all()
