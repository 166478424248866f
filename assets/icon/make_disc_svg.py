#!/usr/bin/env python3
"""Design source of the Vorlane disc icon (assets/icon/disc.svg).

Draws a purple optical disc as 32x32 pixel art using only the 16 classic
VGA colours, then writes it as an SVG made of pixel-aligned paths (one
<path> per colour, each pixel run a rectangle), so that Qt 6 QtSvg
(SVG Tiny 1.2) and librsvg both render it crisply.

The disc is centred on the point (16,16): pixel (16,16) - the cursor hot
spot - is one of the four middle pixels of the transparent centre hole.

It also writes pixel-hinted drawings for the small sizes that are not whole
multiples of 32 (disc-16.svg, disc-22.svg, disc-24.svg, disc-48.svg), so that
the rim and the highlights stay crisp there too; make_icons.sh uses them.

Usage: python3 make_disc_svg.py [OUT_DIR]     (default: the folder of this file)
Only the standard library is needed; the result is committed, so the game
build never runs this script.
"""
import math
import os
import sys

SIZE = 32  # size being drawn; set by draw()


# The 16 classic VGA colours used here.
BLACK = "#000000"
PURPLE = "#800080"
SILVER = "#C0C0C0"
GREY = "#808080"
MAGENTA = "#FF00FF"
WHITE = "#FFFFFF"
CYAN = "#00FFFF"
YELLOW = "#FFFF00"


# Radii (in pixels) for the master size 32. Other sizes scale them by N/32,
# then apply the overrides in TUNED (so that every ring stays closed and no
# highlight band falls between pixels).
BASE = {
    "disc": 15.95,                   # disc radius; the outermost pixels become the black rim
    "hole": 2.2, "hole_edge": 3.2,   # transparent hole, its black edge
    "hub": 6.9, "hub_edge": 5.9,     # silver hub ring, grey outer edge from hub_edge
    "hub_light": 4.9,                # white light on the hub's upper left inside this radius
    "ul": (7.9, 14.0),               # upper-left highlight arc band
    "ul_white": (9.9, 11.0), "ul_yellow": 11.9, "ul_cyan": 12.9,
    "lr": (8.9, 13.0),               # lower-right highlight arc band
    "lr_white": (9.9, 11.0),
}
TUNED = {
    24: {"disc": 11.95, "hole_edge": 2.6},
    48: {"disc": 23.95, "ul_white": (14.5, 16.6), "lr_white": (14.5, 16.6)},
}

# 16x16 is too small for the formula: it is drawn by hand, pixel by pixel.
# Key: # black, p purple, g grey, s silver, M magenta, c cyan, y yellow,
# W white, . transparent.
ART = {
    16: """
.....######.....
...##MMpppp##...
..#cMMMpppppp#..
.#cyWMMppppppp#.
.#MWMMpppppppp#.
#MMMMpWWssppppp#
#MMMpWW##sspppp#
#ppppW#..#gpppp#
#pppps#..#gpppp#
#ppppss##ggpppp#
#pppppsgggpMMpp#
.#ppppppppMMWM#.
.#ppppppppMWMp#.
..#ppppppppMp#..
...##pppppp##...
.....######.....
""",
}
ART_KEY = {"#": "#000000", "p": "#800080", "g": "#808080", "s": "#C0C0C0",
           "M": "#FF00FF", "c": "#00FFFF", "y": "#FFFF00", "W": "#FFFFFF", ".": None}


def params(n):
    k = n / 32.0
    p = {key: (tuple(v * k for v in val) if isinstance(val, tuple) else val * k)
         for key, val in BASE.items()}
    p.update(TUNED.get(n, {}))
    return p


def polar(x, y):
    """Radius and angle (degrees, 0 = right, 90 = up) of a pixel's centre."""
    c = SIZE / 2.0
    dx = x + 0.5 - c
    dy = c - (y + 0.5)
    return math.hypot(dx, dy), math.degrees(math.atan2(dy, dx)) % 360.0


def in_disc(x, y):
    return 0 <= x < SIZE and 0 <= y < SIZE and polar(x, y)[0] <= P["disc"]


def in_arc(a, lo, hi):
    return lo <= a <= hi


def between(r, band):
    return band[0] <= r < band[1]


def colour_of(x, y):
    if SIZE in ART:
        return ART_KEY[ART[SIZE].split()[y][x]]
    if not in_disc(x, y):
        return None
    r, a = polar(x, y)
    # black rim: disc pixels touching the outside
    if any(not in_disc(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
        return BLACK
    # centre hole (transparent) with a black edge
    if r < P["hole"]:
        return None
    if r < P["hole_edge"]:
        return BLACK
    # silver hub ring, lit from the upper left, grey edge
    if r < P["hub"]:
        if r >= P["hub_edge"]:
            return GREY
        if in_arc(a, 105, 165) and r < P["hub_light"]:
            return WHITE
        if in_arc(a, 285, 345):
            return GREY
        return SILVER
    # sheen: rainbow-ish highlight arcs, upper left (bright) and lower right
    if in_arc(a, 100, 170) and between(r, P["ul"]):
        if r >= P["ul_cyan"]:
            return CYAN if in_arc(a, 118, 152) else MAGENTA
        if between(r, P["ul_white"]) and in_arc(a, 112, 158):
            return WHITE
        if r >= P["ul_yellow"] and in_arc(a, 126, 144):
            return YELLOW
        return MAGENTA
    if in_arc(a, 285, 345) and between(r, P["lr"]):
        if between(r, P["lr_white"]) and in_arc(a, 300, 330):
            return WHITE
        return MAGENTA
    return PURPLE


def runs():
    """(colour, x, y, width) for each horizontal run of one colour."""
    for y in range(SIZE):
        x = 0
        while x < SIZE:
            c = colour_of(x, y)
            w = 1
            while x + w < SIZE and colour_of(x + w, y) == c:
                w += 1
            if c is not None:
                yield c, x, y, w
            x += w


def svg():
    order = [BLACK, PURPLE, GREY, SILVER, MAGENTA, CYAN, YELLOW, WHITE]
    paths = {c: [] for c in order}
    for c, x, y, w in runs():
        paths[c].append(f"M{x} {y}h{w}v1h-{w}z")
    n = SIZE
    if n == 32:
        note = ("Master drawing, 32x32. Centre of the disc = point (16,16):"
                " the cursor hot spot pixel (16,16) lies in the centre hole.")
    else:
        note = f"Pixel-hinted variant drawn for {n}x{n}; the master is disc.svg."
    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"'
        f' width="{n}" height="{n}" viewBox="0 0 {n} {n}">',
        "  <!-- Vorlane disc icon: purple optical disc, 16-colour (VGA) pixel art,"
        " made for Vorlane. Generated by make_disc_svg.py. -->",
        f"  <!-- {note} -->",
        '  <g shape-rendering="crispEdges" stroke="none">',
    ]
    for c in order:
        if paths[c]:
            out.append(f'    <path fill="{c}" d="{"".join(paths[c])}"/>')
    out += ["  </g>", "</svg>", ""]
    return "\n".join(out)


def ascii_art():
    key = {v: k for k, v in ART_KEY.items()}
    return "\n".join("".join(key[colour_of(x, y)] for x in range(SIZE)) for y in range(SIZE))


def xpm(name, scale=1):
    """The drawing as an XPM image (C source), each pixel scale x scale."""
    symbols = {None: " ", BLACK: "#", PURPLE: "p", SILVER: "s", GREY: "g",
               MAGENTA: "M", WHITE: "W", CYAN: "c", YELLOW: "y"}
    rows = ["".join(symbols[colour_of(x, y)] * scale for x in range(SIZE)) for y in range(SIZE)]
    used = sorted({ch for row in rows for ch in row})
    colour = {v: k for k, v in symbols.items()}
    side = SIZE * scale
    out = ["/* XPM */", f"static const char* const {name}[] = {{", f'"{side} {side} {len(used)} 1",']
    out += [f'"{ch} c {colour[ch] or "None"}",' for ch in used]
    out += [f'"{row}",' for row in rows for _ in range(scale)]
    out[-1] = out[-1].rstrip(",")
    out += ["};", ""]
    return "\n".join(out)


def draw(n):
    global SIZE, P
    SIZE, P = n, params(n)
    return svg()


# sizes that get their own pixel-hinted drawing (disc-N.svg); the others are
# rendered from the master disc.svg at a whole multiple of 32 px.
HINTED = (16, 22, 24, 48)

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else here
    for n in (32,) + HINTED:
        name = "disc.svg" if n == 32 else f"disc-{n}.svg"
        with open(os.path.join(out_dir, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(draw(n))
        if os.environ.get("SHOW"):
            print(name)
            print(ascii_art())
    # The window's icon and cursor, ready to use without any image decoder:
    # 16, 32, 48 and 64 px (the master doubled).
    for n, scale in ((16, 1), (32, 1), (48, 1), (32, 2)):
        draw(n)
        side = n * scale
        with open(os.path.join(out_dir, f"disc-{side}.xpm"), "w", encoding="utf-8", newline="\n") as f:
            f.write(xpm(f"disc{side}", scale))
