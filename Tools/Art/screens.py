"""The logo and the loading screen's key art."""

import math
from pathlib import Path

from dojo import BUILDINGS, DISTANCE, HAZE, NEAR_TREES, ROCK, SUNLIGHT, TREES, bamboo_frame, drifting_leaves
from scenery import Tones, cloud, grove, hall, pagoda, peak, rays, sparkle, sun
from svg import INK, WHITE, Picture, circle, group, line, outlined, path, place, polygon, rect, sides

CYAN = "#35e3ff"
LETTER_HEIGHT = 200
LETTER_GAP = 15
BEVEL = 8
LETTER_DEPTH = 16

# A letter is its advance, its clockwise outline, then its anticlockwise holes.
LETTERS = {
    "A": (176, [(34, 0), (122, 0), (176, 200), (116, 200), (109, 168), (65, 168), (58, 200), (-2, 200), (47, 24)],
          [(87, 62), (74, 124), (100, 124)]),
    "B": (156, [(-20, 0), (118, 0), (150, 30), (150, 76), (130, 97), (156, 118), (156, 168), (124, 200), (0, 200),
                (0, 30)],
          [(57, 46), (57, 78), (87, 78), (95, 70), (95, 54), (87, 46)],
          [(57, 120), (57, 154), (91, 154), (99, 146), (99, 128), (91, 120)]),
    "D": (154, [(-20, 0), (110, 0), (154, 42), (154, 158), (110, 200), (0, 200), (0, 30)],
          [(57, 50), (57, 150), (83, 150), (97, 136), (97, 64), (83, 50)]),
    "E": (138, [(-14, 0), (148, 0), (128, 50), (57, 50), (57, 76), (122, 76), (106, 122), (57, 122), (57, 150),
                (148, 150), (128, 200), (0, 200), (0, 30)]),
    "I": (60, [(-20, 0), (60, 0), (60, 200), (0, 200), (0, 30)]),
    "K": (172, [(-10, 0), (57, 0), (57, 70), (102, 0), (176, 0), (110, 96), (176, 200), (104, 200), (57, 124),
                (57, 200), (0, 200), (0, 30)]),
    "L": (122, [(-14, 0), (58, 0), (58, 146), (126, 146), (112, 200), (0, 200), (0, 30)]),
    "N": (160, [(-10, 0), (58, 0), (105, 90), (105, 0), (160, 0), (160, 200), (104, 200), (55, 108), (55, 200),
                (0, 200), (0, 30)]),
    "G": (160, [(44, 0), (150, 0), (136, 50), (62, 50), (56, 56), (56, 144), (62, 150), (98, 150), (104, 144),
                (104, 128), (84, 128), (84, 86), (160, 86), (160, 156), (116, 200), (44, 200), (0, 156), (0, 44)]),
    "O": (160, [(44, 0), (116, 0), (160, 44), (160, 156), (116, 200), (44, 200), (0, 156), (0, 44)],
          [(62, 50), (56, 56), (56, 144), (62, 150), (98, 150), (104, 144), (104, 56), (98, 50)]),
    "P": (150, [(-20, 0), (116, 0), (152, 36), (152, 100), (116, 136), (57, 136), (57, 200), (0, 200), (0, 30)],
          [(57, 46), (57, 92), (89, 92), (97, 84), (97, 54), (89, 46)]),
    "Q": (170, [(44, 0), (116, 0), (160, 44), (160, 140), (146, 160), (176, 200), (110, 200), (100, 188), (90, 200),
                (44, 200), (0, 156), (0, 44)],
          [(62, 50), (56, 56), (56, 144), (62, 150), (98, 150), (104, 144), (104, 56), (98, 50)]),
    "R": (160, [(-20, 0), (120, 0), (154, 34), (154, 92), (126, 118), (162, 200), (100, 200), (72, 128), (57, 128),
                (57, 200), (0, 200), (0, 30)],
          [(57, 46), (57, 86), (91, 86), (99, 78), (99, 54), (91, 46)]),
    "T": (150, [(-20, 0), (150, 0), (138, 52), (102, 52), (102, 200), (46, 200), (46, 52), (0, 52), (0, 30)]),
    "U": (156, [(-14, 0), (56, 0), (56, 140), (64, 148), (92, 148), (100, 140), (100, 0), (156, 0), (156, 160),
                (116, 200), (40, 200), (0, 160), (0, 30)]),
    "Y": (170, [(-10, 0), (58, 0), (86, 64), (114, 0), (180, 0), (114, 116), (114, 200), (58, 200), (58, 116)]),
}


def outward(start, end):
    """The unit normal of a letter's edge, pointing away from its body."""
    length = math.dist(start, end)
    return (end[1] - start[1]) / length, (start[0] - end[0]) / length


def inset(outline, distance):
    normals = [outward(*side) for side in sides(outline)]
    corners = []
    for index, (x, y) in enumerate(outline):
        (before_x, before_y), (after_x, after_y) = normals[index - 1], normals[index]
        mitre = distance / (1 + before_x * after_x + before_y * after_y)
        corners.append((x - (before_x + after_x) * mitre, y - (before_y + after_y) * mitre))
    return corners


def bevels(outline, shade):
    """The facets round an outline, lit from the upper left."""
    for (start, end), (inner_start, inner_end) in zip(sides(outline), sides(inset(outline, BEVEL))):
        normal_x, normal_y = outward(start, end)
        light = -0.5 * normal_x - 0.85 * normal_y
        facet = polygon([start, end, inner_end, inner_start])
        yield path(facet, WHITE if light > 0 else shade, opacity=min(1, 0.25 + abs(light) * 0.7))


def undersides(outline):
    """Path data for the wall that hangs from each edge facing down."""
    for (x, y), (next_x, next_y) in sides(outline):
        if next_x < x:
            yield polygon([(next_x, next_y), (x, y), (x, y + LETTER_DEPTH), (next_x, next_y + LETTER_DEPTH)])


def set_word(word):
    """The outlines of a word, centred on x = 0."""
    x = -(sum(LETTERS[letter][0] + LETTER_GAP for letter in word) - LETTER_GAP) / 2
    outlines = []
    for letter in word:
        advance, *shapes = LETTERS[letter]
        outlines += [[(x + across, down) for across, down in shape] for shape in shapes]
        x += advance + LETTER_GAP
    return outlines


def lettering(picture, word, tones, side):
    """A word as chiselled, extruded metal. The step in its gradient is the line of a blade's edge."""
    outlines = set_word(word)
    data = "".join(map(polygon, outlines))
    face = picture.vertical(0, LETTER_HEIGHT, (0, WHITE), (0.14, tones.light), (0.5, tones.middle),
                            (0.51, tones.dark), (1, tones.middle))
    depth = "".join(wall for outline in outlines for wall in undersides(outline))
    border = path(data + depth, INK, **outlined(INK, 40))
    facets = [facet for outline in outlines for facet in bevels(outline, tones.dark)]
    return group(border, path(depth, side), path(data, face), *facets, transform="skewX(-11)")


def kunai():
    """A kunai that points right, from its ring at x = -150 to its tip at 170."""
    blade = "M-14-12L36-42L170 0L36 42L-14 12Z"
    return group(
        circle(-124, 0, 22, "none", **outlined(INK, 30)),
        path(f"{blade}M-104-12H-14V12H-104Z", INK, **outlined(INK, 18)),
        circle(-124, 0, 22, "none", **outlined("#ffd23c", 12)),
        rect(-102, -12, 88, 24, "#ff9a1f"),
        line("M-86-10l-7 20M-66-10l-7 20M-46-10l-7 20M-26-10l-7 20", "#b8480f", 4),
        path(blade, "#8b9fd0"),
        path("M-14 0V-12L36-42L170 0Z", WHITE),
        path("M-14 0V-12L36-42L46 0Z", "#cfe0f7"),
        path("M-14 0V12L36 42L46 0Z", "#5f6fae"),
        rect(-21, -19, 12, 38, "#ffd23c", rx=5, **outlined(INK, 6)),
    )


def streak(length, width, colour, **style):
    """A comet's tail with its head at the origin, trailing to the left."""
    half = width / 2
    return path(f"M{-length} 0L0 {-half}a{half} {half} 0 0 1 0 {width}Z", colour, **style)


def inked_streak(length, width):
    return group(streak(length, width, INK, **outlined(INK, 16)), streak(length, width, CYAN),
                 streak(length * 0.7, width * 0.35, WHITE))


def glowing_streak(length, width):
    return group(streak(length * 1.1, width * 1.6, CYAN, opacity=0.35), streak(length, width, CYAN),
                 streak(length * 0.75, width * 0.45, WHITE))


def title():
    picture = Picture(940, 560)
    ice = Tones("#e4fdff", "#7ff0ff", "#1fb9f0")
    flame = Tones("#fff4a8", "#ffcb2e", "#ff8a14")
    dashes = [place(x, y, inked_streak(length, 32))
              for x, y, length in [(-290, -176, 120), (-300, -130, 144), (-310, -84, 106)]]
    backing = path(polygon([(-260, -190), (290, -190), (330, 0), (300, 205), (-400, 214), (-380, 150)]), INK)
    picture.add(place(
        472, 286,
        backing,
        *dashes,
        place(34, -224, lettering(picture, "BLINK", ice, "#1c62c4"), scale=0.9),
        place(14, -26, lettering(picture, "BLADE", flame, "#c2470f"), scale=0.94),
        place(112, 218, inked_streak(530, 46)),
        place(250, 218, kunai(), scale=1.05),
        sparkle(358, -216, 32),
        angle=-5,
    ))
    return picture


def hero():
    """The shapes of the hand-drawn hero, whose head is centred on the origin."""
    drawing = Path(__file__).with_name("Hero.svg").read_text(encoding="utf-8")
    return drawing[drawing.index("<g"):drawing.rindex("</svg>")].strip()


def loading_backdrop():
    picture = Picture(1800, 2400)
    air = picture.vertical(0, 1900, (0, "#1787bd"), (0.35, "#3fc3d2"), (0.65, "#b6efd6"), (1, "#fdf3c0"))
    picture.flood(air)
    rays(picture, 900, 1400, 9, WHITE, 0.12)
    sun(picture, 900, 1400, 440, SUNLIGHT)
    for x, y, scale in [(620, 230, 1.2), (1230, 150, 0.85), (230, 900, 1.4), (1600, 760, 1.4)]:
        picture.add(cloud(x, y, scale, "#f6fef6", "#bfebe8"))
    for x, top, width in [(110, 1180, 620), (690, 1660, 520), (1060, 1700, 480), (1700, 1140, 640)]:
        peak(picture, x, top, width, 700, ROCK.hazed(DISTANCE, 0.55), HAZE)
    for x, top, width in [(380, 1440, 640), (1450, 1420, 640)]:
        peak(picture, x, top, width, 700, ROCK, HAZE)
    grove(picture, 1880, 50, TREES.hazed(HAZE, 0.35), seed=2)
    distant = BUILDINGS.hazed(HAZE, 0.15)
    picture.add(pagoda(1235, 1975, 0.92, distant), hall(230, 1975, 0.8, distant))
    grove(picture, 1940, 48, Tones("#55bd7f", "#2f9a70", "#1f7a63"), seed=5)
    bamboo_frame(picture)
    grove(picture, 2000, 64, NEAR_TREES, seed=7)
    grove(picture, 2230, 90, Tones("#126058", NEAR_TREES.dark, INK), seed=3)
    drifting_leaves(picture, [(470, 1100, 30, 60), (1290, 1470, 140, 56), (990, 1850, -20, 48)])
    for x, y, length, width in [(660, 1720, 330, 44), (800, 1750, 300, 56), (900, 1810, 200, 30)]:
        picture.add(place(x, y, glowing_streak(length, width), angle=-42))
    picture.add(place(1268, 1130, glowing_streak(340, 84), place(20, 0, kunai(), scale=0.8), angle=-66))
    picture.add(place(885, 1275, hero()))
    for x, y, radius in [(1180, 1060, 40), (1335, 1240, 28), (1090, 1640, 32)]:
        picture.add(sparkle(x, y, radius, CYAN), sparkle(x, y, radius * 0.5))
    return picture


RECIPES = {
    "Ui/LoadingBackdrop.svg": loading_backdrop,
    "Ui/Title.svg": title,
}
