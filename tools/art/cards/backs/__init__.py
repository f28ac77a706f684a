"""The card backs in gallery order. The gilded ones are those that ThemesDataBuilder lists as premium."""

from . import patterns, pictures
from .canvas import CREAM, GOLD, PALE_GOLD, framed, gilded


def built_in():
    return [
        framed(patterns.signature()),
        framed(patterns.lattice("#1d3a7a", "#7fa3e0")),
        framed(patterns.waves("#0c4f6e", "#35aeb0")),
        framed(patterns.folk("#f2c14e", "#2f6b4a", "#c9302c", CREAM, "#23345c")),
        framed(patterns.tartan("#c0272f", "#10302a", "#101828", "#f5d05a")),
        framed(patterns.parquet()),
        framed(pictures.mountains()),
        gilded(patterns.deco_fans("#14151c")),
        gilded(pictures.moon()),
        gilded(pictures.peacock()),
        framed(patterns.argyle("#4a2466", "#8a4fa8", "#d9739a")),
        framed(patterns.guilloche("#55606f", "#262c38", "#e3eaf5", 8)),
        framed(patterns.tiles("#1f7f82", "#cf5f35", CREAM, "#fbe3b5", 57)),
        framed(patterns.honeycomb()),
        framed(pictures.sailing()),
        framed(patterns.linen("#6f8a68")),
        gilded(patterns.rose_window()),
        gilded(patterns.folk("#17110f", GOLD, "#d92b25", PALE_GOLD, "#17110f")),
        gilded(pictures.koi()),
        gilded(patterns.guilloche("#0f7a52", "#05301f", PALE_GOLD, 12)),
        gilded(pictures.butterfly()),
        framed(patterns.gingham("#2f6fc2")),
        framed(patterns.trellis("#e2707a", "#c44d66")),
        framed(patterns.folk("#2350a8", "#9cc2f2", "#ffffff", "#79a8ec", "#16306b")),
        framed(pictures.dunes()),
        gilded(patterns.tiles("#0e8a96", "#14246e", GOLD, PALE_GOLD, 76)),
        gilded(pictures.sun()),
        gilded(pictures.aurora()),
        gilded(patterns.deco_rays("#12707a", "#071f2b")),
        gilded(pictures.crest()),
    ]


def promoted():
    """The backs that only a server offers."""
    return {
        "winter": gilded(pictures.snowflake()),
        "harvest": gilded(pictures.harvest()),
        "blossom": gilded(pictures.blossom()),
    }
