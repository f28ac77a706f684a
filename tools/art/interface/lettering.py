"""The few capitals and figures that the art spells out, drawn with a round pen so that no font is needed."""

import svg

HEIGHT = 20

# Letter: (width, centre line).
GLYPHS = {
    "1": (7, "M0 4L5.5 0V20"),
    "2": (12, "M.3 4.5C1.5 -2 12 -1.5 11.7 5.5C11.5 10 5 14 0 20H12"),
    "3": (12, "M.6 3.2C3.5 -2 11.5 -.5 11.2 5C11 8 8 9.5 5 9.5C14.5 9.5 13.5 20 6 20C3 20 1 18.7 0 16.8"),
    "A": (17, "M0 20L8.5 0L17 20M2.8 14H14.2"),
    "C": (17, "M17 2.8A10 10 0 1 0 17 17.2"),
    "D": (16, "M0 0H6A10 10 0 0 1 6 20H0Z"),
    "E": (11, "M11 0H0V20H11M0 10H9"),
    "I": (0, "M0 0V20"),
    "K": (13, "M0 0V20M12.5 0L0 12M4.5 8.5L13 20"),
    "L": (10, "M0 0V20H11"),
    "N": (15, "M0 20V0L15 20V0"),
    "O": (20, "M10 0A10 10 0 0 0 10 20A10 10 0 0 0 10 0Z"),
    "R": (13, "M0 20V0H6.5A5.7 5.7 0 0 1 6.5 11.4H0M6.5 11.4L13 20"),
    "S": (13, "M12 2.5C8 -2 .5 0 .8 5C1 11 13 8 13 14.7C13 21 3.5 21.5 0 17"),
    "T": (14, "M0 0H14M7 0V20"),
}


def text(letters, x, y, height, colour, pen=3.6, gap=7):
    """The letters, centred on (x, y). `pen` and `gap` are in units of a 20-unit capital."""
    advance, drawn = 0, []
    for letter in letters:
        width, centre_line = GLYPHS[letter]
        drawn.append(svg.place(advance, 0, svg.stroke(centre_line, colour, pen)))
        advance += width + gap
    scale = height / HEIGHT
    return svg.place(x - (advance - gap) * scale / 2, y - height / 2, drawn, scale=scale)
