"""The line icons.

One family: a 24-unit grid with a 2-unit margin and one round pen. They are drawn in black; the game tints them.
"""

import svg

PEN = 1.9


def line(data):
    return svg.path(data)


def solid(data):
    return svg.path(data, "#000", stroke_width=1)


def ring(x, y, radius):
    return svg.circle(x, y, radius)


def dot(x, y, radius=1.2):
    return svg.circle(x, y, radius, "#000", stroke="none")


def box(x, y, width, height, radius=2.5):
    return svg.rect(x, y, width, height, rx=radius)


def sparkle(x, y, r):
    return solid(f"M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}Q{x} {y} {x} {y - r}Z")


def diamond(x, y, r):
    return solid(f"M{x} {y - r:g}L{x + r * .72:g} {y}L{x} {y + r:g}L{x - r * .72:g} {y}Z")


TOOTH = ((-19, 7), (-11, 9.6), (11, 9.6), (19, 7))
GEAR = svg.outline(svg.polar(radius, turn + angle, 12, 12) for turn in range(0, 360, 60) for angle, radius in TOOTH)
STAR = svg.outline(svg.star(12, 12.8, 9.6, 4.7))
DISC = ring(12, 12, 9.2)
SPEAKER = line("M3 9.5v5h3.5l5 4.2V5.3l-5 4.2Z")
SLASH = line("M4 4l16 16")
CARD = box(5, 2.8, 14, 18.4)

ICONS = {
    # Getting about
    "arrow_down": line("M12 4.5v15M6 13.5l6 6 6-6"),
    "arrow_up": line("M12 19.5v-15M6 10.5l6-6 6 6"),
    "back": line("M19.5 12h-15M11 5.5L4.5 12l6.5 6.5"),
    "check": line("M4.5 12.5l5 5 10-10.5"),
    "chevron_down": line("M5.5 9l6.5 6.5L18.5 9"),
    "chevron_left": line("M15 5.5L8.5 12l6.5 6.5"),
    "chevron_right": line("M9 5.5l6.5 6.5L9 18.5"),
    "chevron_up": line("M5.5 15L12 8.5l6.5 6.5"),
    "close": line("M6 6l12 12M18 6L6 18"),
    "exit": line("M10 3.5H6.5A2.5 2.5 0 0 0 4 6v12a2.5 2.5 0 0 0 2.5 2.5H10M10 12h11M16.5 7.5L21 12l-4.5 4.5"),
    "link": line("M10 5H6.5A2.5 2.5 0 0 0 4 7.5v10A2.5 2.5 0 0 0 6.5 20h10a2.5 2.5 0 0 0 2.5-2.5V14"
                 "M14 3.5h6.5V10M20.5 3.5l-9 9"),
    "menu": line("M4 6.5h16M4 12h16M4 17.5h16"),
    "plus": line("M12 5v14M5 12h14"),
    "spinner": svg.circle(12, 12, 9, stroke_opacity=0.25, stroke_width=2.6) + svg.path("M12 3a9 9 0 0 1 9 9", stroke_width=2.6),
    "search": ring(10.5, 10.5, 6.7) + line("M15.5 15.5l5 5"),
    # The table
    "cards": box(9, 3, 12, 17, 2.3) + line("M6 6.2l-2 .5A2 2 0 0 0 2.6 9.1L5.7 19.8") + diamond(15, 11.5, 2.8),
    "clock": DISC + line("M12 7v5.3l3.4 2"),
    "draw_one": CARD + line("M10 9.8l2.6-2v8.4"),
    "draw_three": box(11, 4.5, 11, 15, 2.2) + line("M7.6 5a2 2 0 0 0-1 1.8v10.4a2 2 0 0 0 1 1.8"
                                                  "M3.3 5a2 2 0 0 0-1 1.8v10.4a2 2 0 0 0 1 1.8")
                  + diamond(16.5, 12, 2.4),
    "finish": line("M3.5 6v12l8.5-6ZM12.5 6v12l8.5-6Z"),
    "hand": line("M9 14V4.7a1.8 1.8 0 0 1 3.6 0V10l5 1a2.8 2.8 0 0 1 2.2 3.2l-.6 3.6"
                 "a4.2 4.2 0 0 1-4.2 3.5h-3a4.4 4.4 0 0 1-3.4-1.6L4.6 14.8a1.7 1.7 0 0 1 2.5-2.3Z"),
    "hint": line("M9 17.2c0-3.2-3.5-4-3.5-8a6.5 6.5 0 0 1 13 0c0 4-3.5 4.8-3.5 8ZM10 21h4"
                 "M9.2 9.2A2.8 2.8 0 0 1 12 6.4"),
    "moves": line("M4 8h15.5M15.5 4l4 4-4 4M20 16H4.5M8.5 12l-4 4 4 4"),
    "new_game": CARD + line("M12 8.5v7M8.5 12h7"),
    "pause": line("M8.5 5v14M15.5 5v14"),
    "play": line("M7.5 4.5v15l12-7.5Z"),
    "restart": line("M20.2 13.5A8.3 8.3 0 1 1 17.9 6.2L20.3 8.5M20.5 3.5v5.2h-5.2"),
    "shuffle": line("M2.8 7h2.4c6 0 5.6 10 11.6 10H21M2.8 17h2.4c1.5 0 2.6-.6 3.5-1.6"
                    "M21 7h-4.2c-1.5 0-2.6 .6-3.5 1.6M18 3.8L21.2 7 18 10.2M18 13.8l3.2 3.2-3.2 3.2"),
    "undo": line("M4 9h10.5a5.5 5.5 0 0 1 0 11H8M8.8 4L3.8 9l5 5"),
    "wand": line("M3.5 20.5L14 10") + sparkle(17, 7, 4) + sparkle(8, 5.5, 2) + sparkle(19, 16, 2),
    # Progress and rewards
    "calendar": box(3.5, 5, 17, 16) + line("M8 2.8v4M16 2.8v4M3.5 10h17M9 15.4l2.2 2.1 4-4"),
    "crown": line("M5 16.5L2.8 6.8l5.3 3.9L12 4l3.9 6.7 5.3-3.9L19 16.5ZM5.5 20.2h13"),
    "flame": line("M12 21.3a7 7 0 0 1-7-7c0-2.3 1-4.2 2.5-5.7 .3 1.2 .9 2 1.7 2.4C9 7.5 10.5 4.5 13 2.7"
                  "c.3 4.6 6 6.3 6 11.6a7 7 0 0 1-7 7ZM12.3 17.8a3.3 3.3 0 0 0 3.1-3"),
    "gift": box(3, 8, 18, 4.5, 1.3) + line("M5 12.5V19a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2v-6.5M12 8v13"
                                           "M12 8C11 1.5 5.5 2.5 6.8 6c.6 1.6 3 2 5.2 2s4.6-.4 5.2-2C18.5 2.5 13 1.5 12 8"),
    "heart": line("M12 20.3C6 16.3 2.8 13 2.8 9a4.9 4.9 0 0 1 9.2-2.3A4.9 4.9 0 0 1 21.2 9"
                  "c0 4-3.2 7.3-9.2 11.3Z"),
    "league": line("M2.8 20.5v-7h6.1v7M8.9 20.5V10.5h6.2v10M15.1 15.5h6.1v5H2.8")
              + solid(svg.outline(svg.star(12, 5, 3, 1.4))),
    "star": line(STAR),
    "star_filled": svg.path(STAR, "#000"),
    "statistics": line("M3.5 3.5V18A2.5 2.5 0 0 0 6 20.5h14.5M8.7 16.5v-4M13.5 16.5v-11M18.3 16.5V9.5"),
    "trophy": line("M7 3.5h10V10a5 5 0 0 1-10 0ZM7 5.5H3.2C3.2 9 4.5 11.2 7.3 11.6M17 5.5h3.8"
                   "c0 3.5-1.3 5.7-4.1 6.1M12 15v5.3M7.8 20.5h8.4"),
    # Themes
    "background": box(3, 4, 18, 16) + line("M3.5 17l5.3-5.3 5 5 2.7-2.7 4 4") + dot(16, 9, 1.6),
    "card_back": CARD + line("M12 6.7l3.6 5.3-3.6 5.3L8.4 12Z") + dot(12, 12, 1),
    "card_face": CARD + solid("M12 15.6c-2.3-1.6-3.4-2.8-3.4-4.4a1.8 1.8 0 0 1 3.4-.9"
                              "a1.8 1.8 0 0 1 3.4 .9c0 1.6-1.1 2.8-3.4 4.4Z"),
    "lock": box(4.5, 10.5, 15, 10.5) + line("M8 10.5V7a4 4 0 0 1 8 0v3.5M12 14.7v2.2"),
    "themes": line("M12 21.2a9.2 9.2 0 1 1 9.2-9.5c0 2.6-1.9 3.9-4 3.9h-1.9c-1.6 0-2.3 1.4-1.5 2.6"
                   "c.9 1.4 .2 3-1.8 3Z") + dot(7.2, 13, 1.4) + dot(8.4, 8.4, 1.4) + dot(12.8, 6.8, 1.4) + dot(16.6, 9.8, 1.4),
    "video": box(2.5, 4.5, 19, 15, 3.5) + solid("M10 8.8v6.4l5.3-3.2Z"),
    # Settings
    "bell": line("M4 17c1.5-1.5 2-3.3 2-7.5a6 6 0 0 1 12 0c0 4.2 .5 6 2 7.5ZM10 20.6a3 3 0 0 0 4 0"),
    "music": ring(6.3, 17.8, 2.9) + ring(17, 15.8, 2.9) + line("M9.2 17.8V5.5l10.7-2.3v12.6M9.2 9.7l10.7-2.3"),
    "vibration": box(7.5, 3, 9, 18) + line("M11 17.8h2M4 8l-1.5 2L4 12l-1.5 2L4 16M20 8l1.5 2L20 12l1.5 2L20 16"),
    "no_ads": DISC + line("M5.5 5.5l13 13"),
    "settings": line(GEAR) + ring(12, 12, 3),
    "sound": SPEAKER + line("M15.2 9a4.3 4.3 0 0 1 0 6M18.2 6a8.5 8.5 0 0 1 0 12"),
    "sound_off": SPEAKER + line("M16 9.5l5 5M21 9.5l-5 5"),
    # Account, help and notices
    "bug": box(7, 7.5, 10, 13.5, 5) + line("M9 8V6.5a3 3 0 0 1 6 0V8M12 13v8M3 14h4M17 14h4M4 7.5l3.3 2.7"
                                           "M20 7.5l-3.3 2.7M4 20.5l3.3-2.7M20 20.5l-3.3-2.7"),
    "chat": line("M6 4h12a3 3 0 0 1 3 3v7a3 3 0 0 1-3 3h-6l-5 4v-4H6a3 3 0 0 1-3-3V7a3 3 0 0 1 3-3Z")
            + dot(8, 10.5) + dot(12, 10.5) + dot(16, 10.5),
    "console": box(2.5, 4, 19, 16) + line("M7 9.2l3 2.8-3 2.8M13 15h4"),
    "copy": box(8.5, 8.5, 12.5, 12.5) + line("M15.5 5A2.3 2.3 0 0 0 13.2 3H5.5A2.5 2.5 0 0 0 3 5.5v7.7A2.3 2.3 0 0 0 5 15.5"),
    "document": line("M14 2.8H7.3A2.3 2.3 0 0 0 5 5v14a2.3 2.3 0 0 0 2.3 2.2h9.4A2.3 2.3 0 0 0 19 19V7.8Z"
                     "M13.7 3v5h5M9 13h6M9 17h6"),
    "download": line("M12 3.5v11.5M7 10.3l5 5 5-5M4 16.5V18a2.5 2.5 0 0 0 2.5 2.5h11A2.5 2.5 0 0 0 20 18v-1.5"),
    "edit": line("M3.5 20.5l1-5L16 4a2.83 2.83 0 0 1 4 4L8.5 19.5ZM14 6l4 4"),
    "globe": DISC + line("M2.8 12h18.4M12 2.8c-5.3 5-5.3 13.4 0 18.4 5.3-5 5.3-13.4 0-18.4Z"),
    "help": DISC + line("M9.2 9.5a2.85 2.85 0 1 1 4.3 2.4c-.9 .5-1.5 .9-1.5 1.7") + dot(12, 16.8),
    "info": DISC + line("M12 11.3v5.2") + dot(12, 7.8),
    "mail": box(2.8, 5, 18.4, 14) + line("M3.5 7.3L12 13l8.5-5.7"),
    "offline": line("M2.5 9a14 14 0 0 1 3.3-2.4M10.5 5.1A14 14 0 0 1 21.5 9M5.7 12.5a9.5 9.5 0 0 1 4-2.3"
                    "M15.5 10.7a9.5 9.5 0 0 1 2.8 1.8M8.9 15.9a4.8 4.8 0 0 1 6.2 0") + dot(12, 19.4, 1.4) + SLASH,
    "privacy": line("M12 2.7c2.3 1.7 5 2.6 7.8 2.7V12c0 4.7-3.3 7.7-7.8 9.4C7.5 19.7 4.2 16.7 4.2 12V5.4"
                    "C7 5.3 9.7 4.4 12 2.7ZM8.7 12l2.4 2.4 4.3-4.6"),
    "send": line("M21 3L3 10l7.5 3.5L14 21ZM21 3L10.5 13.5"),
    "share": ring(5.8, 12, 2.7) + ring(17.8, 5.5, 2.7) + ring(17.8, 18.5, 2.7) + line("M8.3 10.7l7-3.9M8.3 13.3l7 3.9"),
    "trash": line("M3.8 6.5h16.4M9 6.5V3.3h6v3.2M5.7 6.5l.8 12.5a2.2 2.2 0 0 0 2.2 2h6.6a2.2 2.2 0 0 0 2.2-2"
                  "l.8-12.5M10 11v5.5M14 11v5.5"),
    "user": ring(12, 7.7, 4.3) + line("M4.3 20.7c.5-3.6 3.4-5.3 7.7-5.3s7.2 1.7 7.7 5.3"),
    "warning": line("M10.3 4.3a2 2 0 0 1 3.4 0l7.6 13.2a2 2 0 0 1-1.7 3H4.4a2 2 0 0 1-1.7-3ZM12 9.3v4") + dot(12, 16.8),
}


def write_all():
    pen = {"fill": "none", "stroke": "#000", "stroke_width": PEN, "stroke_linecap": "round", "stroke_linejoin": "round"}
    for name, body in ICONS.items():
        svg.write(svg.ASSETS / f"art/icons/{name}.svg", 24, 24, svg.group(body, **pen))
