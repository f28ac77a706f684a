import svg
from .card import *
from .shape import *
def first():
    field = inset(11).at(-125,-175)
    net = join(polyline([(x-200,-280),(x+200,280)]) for x in range(-340,341,20)).paired().cropped(field, False)
    return [inset(0).fill(PAPER), svg.place(125,175, field.fill("#a81f30"), net.line("#e9868a",1.6), disc(0,0,62).edge(PAPER,4,"#a81f30"), petal(52,22).around(8).fill("#f0c56a")), hairline()]
BUILT_IN=[first]
PROMOTED={}
