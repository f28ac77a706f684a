"""The metals, stones and enamels that every trophy, badge and illustration is made of. Light comes from the upper left."""

import re
from dataclasses import dataclass

import svg


@dataclass(frozen=True)
class Material:
    name: str
    light: str
    base: str
    shade: str
    deep: str

    @property
    def round(self):
        """The paint of an upright round surface, lit from the side."""
        return f"url(#{self.name}_round)"

    @property
    def flat(self):
        """The paint of a flat surface, lit from above."""
        return f"url(#{self.name}_flat)"

    def gradients(self):
        soft = svg.mix(self.light, self.base, 0.45)
        return {
            f"{self.name}_round": ((1, 0), (self.base, 0), (soft, 0.24), (self.base, 0.55), (self.shade, 1)),
            f"{self.name}_flat": ((0.35, 1), (soft, 0), (self.base, 0.45), (svg.mix(self.base, self.shade, 0.8), 1)),
        }


BRONZE = Material("bronze", "#ffd9b3", "#e0975a", "#b0632d", "#74401c")
SILVER = Material("silver", "#ffffff", "#d5dee6", "#97a7b6", "#5b6b7c")
GOLD = Material("gold", "#fff4bd", "#ffcd45", "#e5961a", "#a2600c")
EMERALD = Material("emerald", "#9cf5cb", "#22b97d", "#0d8659", "#075238")
RUBY = Material("ruby", "#ffa8ae", "#e83d52", "#b01b38", "#701027")
SAPPHIRE = Material("sapphire", "#acd4ff", "#3f84ec", "#2251b8", "#153176")
TOPAZ = Material("topaz", "#ffdba6", "#ff9436", "#de5f19", "#93370c")
AMETHYST = Material("amethyst", "#dfbcff", "#9353de", "#622fad", "#3d1b73")
DIAMOND = Material("diamond", "#ffffff", "#9fe8f8", "#4ab6dd", "#21729e")
WOOD = Material("wood", "#b98a62", "#7c4f31", "#573420", "#361f12")
STONE = Material("stone", "#f4efe3", "#d8d0bd", "#b3a992", "#877d68")
PAPER = Material("paper", "#ffffff", "#fffdf7", "#ece4d2", "#cfc4aa")
FELT = Material("felt", "#4cbd8a", "#177a52", "#0c5538", "#073524")
MATERIALS = (BRONZE, SILVER, GOLD, EMERALD, RUBY, SAPPHIRE, TOPAZ, AMETHYST, DIAMOND, WOOD, STONE, PAPER, FELT)

INK = "#22332d"


def _gradient(name, direction, *stops):
    written = [svg.element("stop", offset=at, stop_color=colour) for colour, at in stops]
    return svg.element("linearGradient", written, id=name, x1=0, y1=0, x2=direction[0], y2=direction[1])


def write(name, width, height, *children):
    """Writes assets/art/<name>.svg with the gradients that the drawing uses."""
    drawing = svg.group(*children)
    used = set(re.findall(r"url\(#(\w+)\)", drawing))
    gradients = [_gradient(key, *recipe) for m in MATERIALS for key, recipe in m.gradients().items() if key in used]
    svg.write(svg.ASSETS / f"art/{name}.svg", width, height, gradients and svg.defs(gradients), drawing)
