"""The casino tower: its background layers, its panelling, brass and carpet, its furnishings and its transition
picture."""

import math
from random import Random

from scenery import Tones, cloud, mist, rays, sparkle, sun
from svg import BLEED, INK, WHITE, Picture, circle, group, line, mix, outlined, path, place, polygon, rect, rounded

HAZE = "#f7e4dc"
DUSK = "#e3b3b9"
MOONLIGHT = "#fff3d6"
GLOW = "#ffe7a8"
CITY = Tones("#e6c0c6", "#cf9fae", "#b98497")
TOWERS = Tones("#d7a4b0", "#bb8194", "#9d6a80")
FACADE = Tones("#f2d7cf", "#deb0b3", "#c28d9c")
BRASS_FAR = Tones("#f6e2b0", "#e8c988", "#cfa86c")
COLUMN = Tones("#f9ecd6", "#ead2b2", "#cdae8c")
CURTAIN = Tones("#d98f9e", "#bd6d82", "#9c5169")

# What the hero touches: deep burgundy panelling, polished brass and a red carpet, all stronger than the backdrop.
PANEL = Tones("#9c3450", "#7b2038", "#5a1327")
BRASS = Tones("#fff0b0", "#f2c24f", "#b9812c")
WOOD = Tones("#a2462f", "#7a2d22", "#521a19")
CARPET = Tones("#e2425a", "#c02640", "#8d1830")
SUIT = "#d7263d"

# The furnishings are pale and softly lined, like the dojo's, so that nobody takes them for something to hit.
TRIM = "#9a6070"
CREAM = "#fbf0dc"
ROSE = "#ecc2c2"
PALE_GOLD = "#f0d897"
MAUVE = "#c99aa8"
LEAF = "#a9cfa3"
LEAF_DARK = "#7fae86"


def sky():
    picture = Picture(900, 1300)
    air = picture.vertical(0, 1300, (0, "#b47d9b"), (0.35, "#d9a2ae"), (0.7, "#f3cfc3"), (1, "#fbe8d2"))
    picture.flood(air)
    random = Random(8)
    for _ in range(26):
        x, y = random.uniform(0, 900), random.uniform(0, 520)
        picture.add(sparkle(x, y, random.uniform(3, 7), mix(WHITE, "#f3cfc3", y / 700)))
    sun(picture, 610, 360, 80, MOONLIGHT)
    picture.add(circle(585, 345, 17, "#f6e2c4"), circle(640, 392, 11, "#f6e2c4"))
    for x, y, scale in [(250, 300, 0.6), (700, 520, 0.62), (120, 580, 0.72), (860, 240, 0.5), (420, 150, 0.45)]:
        picture.add(cloud(x, y, scale, "#f7dcd6", "#e8bcc0"))
    return picture


def tower(x, y, width, height, tones, windows, random):
    """A stepped skyscraper standing at y, lit from the left, with a spire if it is tall."""
    half = width / 2
    steps = [(half, height * 0.62), (half * 0.72, height * 0.86), (half * 0.44, height)]
    parts = []
    for step_half, top in steps:
        parts.append(rect(x - step_half, y - top, 2 * step_half, top, tones.middle))
        parts.append(rect(x - step_half, y - top, step_half * 0.55, top, tones.light))
        parts.append(rect(x + step_half * 0.6, y - top, step_half * 0.4, top, tones.dark))
    if height > 300:
        parts.append(line(f"M{x} {y - height}v{-height * 0.16}", tones.dark, 4))
    across = max(2, round(width / 26))
    for row in range(6, round(height * 0.6 / 22)):
        for column in range(across):
            if random.random() < 0.45:
                left = x - half + 6 + column * (width - 12) / across
                parts.append(rect(left, y - row * 22, 7, 10, windows, opacity=0.8))
    return group(*parts)


def city():
    picture = Picture(1000, 900)
    random = Random(4)
    far, near = CITY.hazed(HAZE, 0.35), CITY
    for x, width, height in [(40, 110, 300), (170, 90, 420), (300, 130, 260), (440, 100, 470), (610, 120, 330),
                             (760, 90, 440), (900, 140, 290), (1000, 90, 380)]:
        picture.add(tower(x, 700, width, height, far, GLOW, random))
    for x, width, height in [(90, 120, 220), (250, 100, 300), (520, 150, 240), (690, 110, 280), (860, 130, 200)]:
        picture.add(tower(x, 720, width, height, near, "#fff1c4", random))
    mist(picture, 560, 760, HAZE)
    return picture


def arches(left, right, y, height, count, tones):
    """A row of round-topped windows with lit panes, standing on y."""
    bay = (right - left) / count
    parts = []
    for index in range(count):
        x = left + bay * (index + 0.5)
        half = bay * 0.3
        shape = f"M{x - half} {y}V{y - height + half}A{half} {half} 0 0 1 {x + half} {y - height + half}V{y}Z"
        parts.append(path(shape, tones.dark))
        inner = half * 0.8
        glass = f"M{x - inner} {y}V{y - height + half}A{inner} {inner} 0 0 1 {x + inner} {y - height + half}V{y}Z"
        parts.append(path(glass, mix(GLOW, tones.light, 0.35)))
        parts.append(line(f"M{x} {y - height + half - inner}V{y}", tones.dark, 3))
    return group(*parts)


def dome(x, y, radius, tones):
    """A ribbed dome sitting on y, with a lantern on top."""
    body = f"M{x - radius} {y}A{radius} {radius * 0.9} 0 0 1 {x + radius} {y}Z"
    ribs = "".join(f"M{x + radius * k} {y}Q{x + radius * k * 0.6} {y - radius * 0.7} {x} {y - radius * 0.9}"
                   for k in (-0.6, -0.25, 0.25, 0.6))
    crown = y - radius * 0.9
    lantern = [rect(x - 12, crown - 34, 24, 34, tones.middle), circle(x, crown - 44, 10, BRASS_FAR.middle)]
    return group(path(body, tones.middle), line(ribs, tones.dark, 3, opacity=0.6), *lantern)


def sign(x, y, size, opacity=1):
    """A diamond-shaped marquee ringed with bulbs."""
    points = [(x, y - size), (x + size * 0.7, y), (x, y + size), (x - size * 0.7, y)]
    inner = [(x, y - size * 0.72), (x + size * 0.5, y), (x, y + size * 0.72), (x - size * 0.5, y)]
    parts = [path(polygon(points), BRASS_FAR.middle), path(polygon(inner), mix(SUIT, HAZE, 0.55))]
    for (ax, ay), (bx, by) in zip(points, [*points[1:], points[0]]):
        for step in range(4):
            share = step / 4
            parts.append(circle(ax + (bx - ax) * share, ay + (by - ay) * share, size * 0.06, MOONLIGHT))
    return group(*parts, opacity=opacity)


def palm(x, y, height, tones):
    """A palm tree's silhouette standing on y."""
    top_x, top_y = x + height * 0.12, y - height
    parts = [line(f"M{x} {y}Q{x - height * 0.05} {y - height * 0.5} {top_x} {top_y}", tones.dark, height * 0.06)]
    for angle, reach in [(200, 0.5), (230, 0.42), (300, 0.45), (330, 0.52), (265, 0.3), (170, 0.38), (10, 0.4)]:
        tip_x = top_x + math.cos(math.radians(angle)) * height * reach
        tip_y = top_y - math.sin(math.radians(angle)) * height * reach * 0.6
        bend_x, bend_y = (top_x + tip_x) / 2, min(top_y, tip_y) - height * 0.08
        frond = f"M{top_x} {top_y}Q{bend_x} {bend_y} {tip_x} {tip_y}Q{bend_x} {bend_y + height * 0.1} {top_x} {top_y}Z"
        parts.append(path(frond, tones.middle))
    return group(*parts)


def facade():
    picture = Picture(1100, 800)
    far, near = FACADE.hazed(HAZE, 0.4), FACADE
    picture.add(rect(60, 300, 330, 300, far.middle), rect(60, 300, 120, 300, far.light))
    picture.add(arches(80, 370, 560, 190, 4, far), dome(225, 300, 130, far))
    picture.add(rect(720, 250, 320, 350, far.middle), rect(720, 250, 110, 350, far.light))
    picture.add(arches(735, 1025, 560, 230, 4, far), rect(700, 232, 360, 22, far.dark))
    picture.add(sign(880, 150, 80, 0.8))
    picture.add(rect(370, 380, 380, 260, near.middle), rect(370, 380, 140, 260, near.light))
    picture.add(rect(355, 362, 410, 24, near.dark), rect(370, 612, 380, 28, near.dark))
    picture.add(arches(390, 730, 612, 170, 5, near), dome(560, 362, 150, near), sign(560, 120, 58))
    for x, height in [(30, 250), (330, 220), (790, 240), (1070, 260)]:
        picture.add(palm(x, 700, height, Tones("#d9b9ae", "#c19aa0", "#a98190")))
    ground = picture.vertical(620, 800, (0, mix(FACADE.light, HAZE, 0.3)), (1, FACADE.light))
    picture.add(path(rounded([(-40, 690), (300, 640), (800, 650), (1140, 690), (1140, 820), (-40, 820)]), ground))
    for x in range(30, 1100, 90):
        picture.add(circle(x, 668 + 12 * math.sin(x / 140), 7, MOONLIGHT, opacity=0.8))
    return picture


def fluted(x, top, bottom, width, tones, rings):
    """A column with flutes, and brass bands at the given heights."""
    half = width / 2
    parts = [rect(x - half, top, width, bottom - top, tones.middle),
             rect(x - half, top, width * 0.3, bottom - top, tones.light),
             rect(x + half * 0.45, top, half * 0.55, bottom - top, tones.dark)]
    flutes = "".join(f"M{x + half * share} {top}V{bottom}" for share in (-0.45, -0.1, 0.25))
    parts.append(line(flutes, tones.dark, width * 0.05, opacity=0.5))
    # Art-deco bands: a broad one between two thin ones.
    for y in rings:
        for drop, thickness in [(0, 0.12), (width * 0.2, 0.35), (width * 0.63, 0.12)]:
            parts.append(rect(x - half - width * 0.1, y + drop, width * 1.2, width * thickness, BRASS_FAR.middle,
                              rx=width * 0.05))
        parts.append(rect(x - half - width * 0.1, y + width * 0.2, width * 1.2, width * 0.1, BRASS_FAR.light))
    return group(*parts)


def curtain(left, right, top, bottom, tones, side, tied=True):
    """A velvet drape hanging in folds, with a brass tie and tassel on the side away from the wall it hangs by."""
    folds = 5
    fold = (right - left) / folds
    tie = top + (bottom - top) * 0.55
    parts = []
    for index in range(folds):
        x = left + fold * index
        hem = f"q{fold / 4} 14 {fold / 2} 0q{fold / 4} -14 {fold / 2} 0"
        parts.append(path(f"M{x} {top}h{fold}V{bottom}h{-fold}Z", tones.middle if index % 2 else tones.light))
        parts.append(path(f"M{x} {bottom - 30}{hem}V{bottom + BLEED}H{x}Z", tones.dark, opacity=0.4))
        parts.append(line(f"M{x + fold * 0.75} {top}V{bottom}", tones.dark, fold * 0.16, opacity=0.5))
    if not tied:
        return group(*parts)
    parts.append(rect(left, tie - 12, right - left, 26, BRASS_FAR.middle, rx=10))
    tassel_x = right - 20 if side < 0 else left + 20
    parts.append(path(f"M{tassel_x - 14} {tie + 60}L{tassel_x} {tie + 10}L{tassel_x + 14} {tie + 60}Z", BRASS_FAR.dark))
    return group(*parts)


def hall():
    picture = Picture(1200, 2000)
    columns, drapes = COLUMN.hazed(HAZE, 0.2), CURTAIN.hazed(HAZE, 0.45)
    rings = list(range(160, 2000, 620))
    picture.add(curtain(-BLEED, 190, -BLEED, 2000 + BLEED, drapes, -1, tied=False))
    picture.add(curtain(1010, 1200 + BLEED, -BLEED, 2000 + BLEED, drapes, 1, tied=False))
    for x, width in [(300, 70), (900, 70)]:
        picture.add(fluted(x, -BLEED, 2000 + BLEED, width, columns.hazed(HAZE, 0.2), [y + 310 for y in rings]))
    for x, width in [(190, 96), (1010, 96)]:
        picture.add(fluted(x, -BLEED, 2000 + BLEED, width, columns, rings))
    return picture


def panel(x, y, width, height, colour):
    """One raised panel of the wainscot, set in from its cell by the joint, with a brass stud at its heart."""
    left, top, right, bottom = x + 3, y + 3, x + width - 3, y + height - 3
    middle_x, middle_y = (left + right) / 2, (top + bottom) / 2
    return [
        rect(left, top, right - left, bottom - top, mix(colour, "#2a0712", 0.45), rx=5),
        rect(left, top, right - left - 3, bottom - top - 6, mix(colour, "#e0708a", 0.25), rx=5),
        rect(left + 3, top + 4, right - left - 6, bottom - top - 10, colour, rx=4),
        rect(left + 12, top + 13, right - left - 24, bottom - top - 28, mix(colour, "#2a0712", 0.18), rx=3),
        path(polygon([(middle_x, middle_y - 10), (middle_x + 7, middle_y - 2), (middle_x, middle_y + 6),
                      (middle_x - 7, middle_y - 2)]), BRASS.dark),
        path(polygon([(middle_x, middle_y - 8), (middle_x + 4, middle_y - 3), (middle_x - 4, middle_y - 3)]),
             BRASS.middle),
    ]


def wainscot():
    picture = Picture(200, 200)
    random = Random(6)
    picture.flood("#3b0c19")
    for row, (x, widths) in enumerate([(0, [100, 100]), (50, [100, 100])]):
        for width in widths:
            colour = mix(PANEL.middle, PANEL.light, random.random() * 0.45)
            # A panel that crosses the tile's edge comes in again at the other side.
            for left in (x - 200, x, x + 200):
                if -width < left < 200:
                    picture.add(*panel(left, row * 100, width, 100, colour))
            x += width
    picture.add(line("M30 96h40M140 196h30", "#3b0c19", 2, opacity=0.5))
    return picture


def pilaster():
    """A brass column down the edge of a wall, 44 by 200."""
    picture = Picture(44, 200)
    picture.add(rect(1, -4, 42, 208, INK), rect(4.5, -4, 35, 208, BRASS.middle))
    picture.add(rect(8, -4, 8, 208, "#ffe08a"), rect(10.5, -4, 3, 208, BRASS.light), rect(30, -4, 9.5, 208, BRASS.dark))
    picture.add(line("M22 -4V204", mix(BRASS.middle, BRASS.dark, 0.5), 1.6))
    for y in (20, 120):
        picture.add(rect(2, y, 40, 12, BRASS.middle, rx=4, **outlined(INK, 2.5)))
        picture.add(rect(6, y + 2.5, 32, 3, BRASS.light))
        picture.add(path(polygon([(22, y + 40), (31, y + 52), (22, y + 64), (13, y + 52)]), SUIT,
                         **outlined(INK, 2)))
        picture.add(path(polygon([(22, y + 44), (26, y + 50), (18, y + 50)]), "#ff8a96"))
    return picture


def deck():
    """The floor's edge: carpet on top, a brass nosing, and a dark skirting that fades into the panels below."""
    picture = Picture(200, 70)
    top = picture.vertical(0, 24, (0, CARPET.dark), (1, CARPET.middle))
    shadow = picture.vertical(52, 70, (0, INK, 0.55), (1, INK, 0))
    picture.add(rect(-4, 52, 208, 18, shadow), rect(-4, 0, 208, 25, top))
    picture.add(path("M-4 6h208v2.5H-4ZM-4 16h208v2.5H-4Z", BRASS.middle))
    picture.add(path("".join(f"M{x} 12l6-3.5l6 3.5l-6 3.5Z" for x in range(0, 200, 20)), BRASS.middle))
    picture.add(rect(-4, 21, 208, 4, BRASS.light), rect(-4, 25, 208, 10, BRASS.middle))
    picture.add(rect(-4, 32, 208, 3, BRASS.dark))
    picture.add(rect(-4, 35, 208, 18, WOOD.middle), rect(-4, 35, 208, 3, WOOD.dark), rect(-4, 47, 208, 6, WOOD.dark))
    for x in (50, 150):
        picture.add(circle(x, 30, 3.2, BRASS.dark), circle(x, 29.3, 2, BRASS.light))
    picture.add(line("M12 42q14-2 28 0M80 44q16 1 32-1M150 41h30", WOOD.dark, 1.4))
    picture.add(path("M-4 0h208v3.5H-4ZM-4 51h208v4H-4Z", INK))
    return picture


def eave():
    """The ceiling's lower edge: a marquee of bulbs in a brass frame, over a fringe of burgundy scallops."""
    picture = Picture(200, 60)
    picture.add(rect(-4, 0, 208, 60, INK), rect(-4, 3, 208, 22, PANEL.dark), rect(-4, 6, 208, 4, PANEL.middle))
    picture.add(rect(-4, 25, 208, 20, BRASS.middle), rect(-4, 25, 208, 4, BRASS.light))
    picture.add(rect(-4, 41, 208, 4, BRASS.dark))
    scallops = "M-20 45" + "".join("q10 14 20 0" for _ in range(12))
    picture.add(path(scallops + "V45Z", PANEL.middle, **outlined(INK, 3)))
    for x in range(10, 200, 20):
        picture.add(circle(x, 35, 5.5, "#fffbe0", **outlined(BRASS.dark, 1.6)), circle(x - 1.5, 33.5, 1.8, WHITE))
    picture.add(rect(-4, 56, 208, 4, INK))
    return picture


def ledge():
    """A mahogany shelf with a brass lip and studs, 200 by 62: the top 25 is the walk."""
    picture = Picture(200, 62)
    top = picture.vertical(0, 24, (0, BRASS.dark), (1, "#ffd56e"))
    picture.add(rect(-4, 0, 208, 25, top))
    picture.add(path("".join(f"M{x} 4h24v17h-24Z" for x in range(8, 200, 40)), "#ffe9a0", opacity=0.35))
    picture.add(line("M20 4v17M60 4v17M100 4v17M140 4v17M180 4v17", BRASS.dark, 1.4, opacity=0.7))
    picture.add(rect(-4, 22, 208, 3, BRASS.light), rect(-4, 25, 208, 37, WOOD.middle))
    picture.add(rect(-4, 25, 208, 3, WOOD.dark), rect(-4, 31, 208, 5, BRASS.middle))
    picture.add(rect(-4, 31, 208, 1.5, BRASS.light))
    picture.add(rect(-4, 50, 208, 12, WOOD.dark))
    picture.add(line("M6 43q14-2 28 0M72 45q18 1 36-1M130 42h38", "#5f1f1b", 1.4))
    for x in (50, 150):
        picture.add(path(polygon([(x, 37), (x + 6, 43), (x, 49), (x - 6, 43)]), SUIT, **outlined(INK, 1.6)))
    picture.add(path("M-4 0h208v3.5H-4ZM-4 58h208v6H-4Z", INK))
    return picture


def ledge_cap():
    """The brass end of a shelf, 30 by 70: the top 29 stands behind a character, the rest in front."""
    picture = Picture(30, 70)
    picture.add(rect(0, 0, 30, 70, INK, rx=8), rect(3.5, 3.5, 23, 63, BRASS.dark, rx=5))
    picture.add(rect(3.5, 3.5, 23, 56, BRASS.middle, rx=5))
    picture.add(path("M3.5 28V8.5q0-5 5-5h13q5 0 5 5V28Z", "#ffdf7e"), rect(3.5, 26, 23, 3, BRASS.light))
    picture.add(path("M15 35l7 9.5l-7 9.5l-7-9.5Z", SUIT, **outlined(WOOD.dark, 2)))
    picture.add(path("M15 38l3.5 5h-7Z", "#ff9aa5"))
    return picture


def soft(*shapes):
    """The furnishings' thin, warm outline."""
    return group(*shapes, stroke=TRIM, stroke_width=1.6, stroke_linejoin="round", stroke_linecap="round")


def slot_machine():
    picture = Picture(80, 130)
    picture.add(soft(
        path("M8 129V52Q8 16 40 12Q72 16 72 52V129Z", ROSE),
        path("M14 129V56Q14 24 40 20Q66 24 66 56V129Z", "#f3d1cf", stroke="none"),
        rect(14, 50, 52, 30, CREAM, rx=4),
        line("M31 50v30M49 50v30", TRIM, 1.6),
        circle(22.5, 65, 5, "#e99aa4", stroke="none"),
        path("M40 58l5 7l-5 7l-5-7Z", PALE_GOLD, stroke="none"),
        circle(57.5, 65, 5, "#e99aa4", stroke="none"),
        rect(6, 86, 68, 10, PALE_GOLD, rx=3),
        rect(22, 104, 36, 12, "#e8b0b4", rx=3),
        path("M72 70h6V40", "none", stroke_width=2.5),
        circle(78, 36, 5, "#e99aa4"),
        rect(30, 4, 20, 10, PALE_GOLD, rx=5),
    ))
    return picture


def potted_palm():
    picture = Picture(110, 150)
    fronds = [("M55 62Q30 40 4 52Q30 46 55 66Z", LEAF), ("M55 62Q80 36 106 46Q80 44 55 66Z", LEAF),
              ("M55 62Q40 22 20 14Q44 30 57 64Z", LEAF_DARK), ("M55 62Q72 20 94 18Q70 32 57 64Z", LEAF_DARK),
              ("M55 62Q56 26 60 4Q64 30 58 64Z", LEAF), ("M55 64Q26 62 14 86Q32 70 56 68Z", LEAF_DARK),
              ("M56 64Q84 62 98 84Q80 70 56 68Z", LEAF_DARK)]
    picture.add(soft(
        path("M52 110Q50 84 55 62Q60 84 60 110Z", "#d8b48c"),
        *(path(shape, colour) for shape, colour in fronds),
        path("M30 106H80L72 146H38Z", PALE_GOLD),
        rect(26, 100, 58, 10, "#f6e4b2", rx=4),
        path("M36 124H74", "none"),
        path("M55 116l5 6l-5 6l-5-6Z", "#e99aa4", stroke="none"),
    ))
    return picture


def chips():
    """Stacks of chips and a fan of cards on a table's edge."""
    picture = Picture(100, 70)
    stacks = []
    for x, count, colour in [(22, 5, "#e99aa4"), (44, 7, CREAM), (66, 4, "#b7c9e4"), (84, 3, "#e99aa4")]:
        for level in range(count):
            y = 64 - level * 7
            stacks.append(rect(x - 10, y - 6, 20, 7, colour, rx=3))
            stacks.append(path(f"M{x - 4} {y - 6}v7M{x + 4} {y - 6}v7", "none", stroke=WHITE, stroke_width=2))
    picture.add(soft(*stacks))
    return picture


def chandelier():
    picture = Picture(140, 120)
    arms = "M70 52Q40 70 18 58M70 52Q100 70 122 58M70 56Q52 78 40 72M70 56Q88 78 100 72"
    hangers = [(30, 62, 78), (54, 72, 90), (70, 73, 96), (86, 72, 90), (110, 62, 78)]
    drops = [soft(path(f"M{x} {top}V{y}", "none", stroke=MAUVE), path(f"M{x} {y}l4 8l-4 8l-4-8Z", "#fbf4e6"))
             for x, top, y in hangers]
    picture.add(soft(
        path("M70 0V40", "none", stroke_width=2),
        path(arms, "none", stroke=MAUVE, stroke_width=4),
        path("M56 40H84L78 62H62Z", PALE_GOLD),
        circle(70, 66, 7, PALE_GOLD),
        *(group(rect(x - 5, 46, 10, 12, CREAM, rx=2), path(f"M{x} 36q5 6 0 10q-5-4 0-10Z", "#ffe2a0"))
          for x in (18, 40, 100, 122)),
    ), *drops)
    return picture


def pendant():
    """A tall brass-and-glass lamp on a rod."""
    picture = Picture(50, 130)
    picture.add(soft(
        path("M25 0V52", "none", stroke_width=2),
        rect(18, 50, 14, 8, PALE_GOLD, rx=2),
        path("M25 56L44 92Q25 102 6 92Z", "#fbe9c8"),
        path("M25 60L36 90Q25 95 14 90Z", "#fff7e4", stroke="none"),
        path("M12 80Q25 86 38 80", "none"),
        circle(25, 104, 5, PALE_GOLD),
        path("M22 110h6l2 16h-10Z", MAUVE),
    ))
    return picture


def drape():
    """A velvet banner with a spade stitched in brass."""
    picture = Picture(80, 200)
    spade = ("M40 70Q58 92 58 104Q58 116 46 114Q44 113 43 111L46 124H34L37 111Q36 113 34 114Q22 116 22 104"
             "Q22 92 40 70Z")
    picture.add(soft(
        path("M14 24L40 2L66 24", "none"),
        path("M11 26H69V172L40 190L11 172Z", "#e0a3ad"),
        path("M12 27H68V44H12ZM12 156L40 172L68 156V171.5L40 189L12 171.5Z", PALE_GOLD, stroke="none"),
        path("M17 50H63V150L40 164L17 150Z", "none", stroke="#f3d7b0"),
        path(spade, PALE_GOLD, stroke="none"),
        path("M40 136l5 6l-5 6l-5-6Z", PALE_GOLD, stroke="none"),
        rect(3, 22, 74, 7, MAUVE, rx=3.5),
        circle(40, 193, 4, PALE_GOLD),
    ))
    return picture


def spotlight(picture, x, y, angle, length, width, opacity):
    """A searchlight's beam fanning up from a point; the angle is in degrees from straight up, clockwise."""
    spread = math.atan2(width / 2, length)
    tip = math.radians(angle)
    rim = [(x + length * math.sin(tip + side * spread), y - length * math.cos(tip + side * spread)) for side in (-1, 1)]
    picture.add(path(polygon([(x, y), *rim]), MOONLIGHT, opacity=opacity))


def casino_tower(x, y, scale):
    """The tower itself, 520 wide and about 1500 high at scale 1, ringed with lit floors and crowned with a marquee."""
    body, trim = Tones("#8e2b45", "#6e1a33", "#4c1024"), BRASS
    parts = []
    for half, top in [(260, 900), (200, 1160), (140, 1330)]:
        parts.append(rect(-half, -top, 2 * half, top, body.middle))
        parts.append(rect(-half, -top, half * 0.5, top, body.light))
        parts.append(rect(half * 0.55, -top, half * 0.45, top, body.dark))
        parts.append(rect(-half - 14, -top - 18, 2 * half + 28, 24, trim.middle, rx=6))
        parts.append(rect(-half - 14, -top - 18, 2 * half + 28, 7, trim.light, rx=3))
    random = Random(12)
    for row in range(2, 60):
        level = row * 22
        half = 260 if level < 880 else 200 if level < 1140 else 140
        for column in range(-half + 24, half - 20, 30):
            if random.random() < 0.55:
                parts.append(rect(column, -level, 14, 12, "#ffd77a", opacity=0.9))
    parts.append(line("M0 -1340v-150", trim.dark, 10))
    parts.append(circle(0, -1500, 16, trim.middle))
    parts.append(place(0, -1060, sign_face(150)))
    return place(x, y, *parts, scale=scale)


def sign_face(size):
    """The tower's own sign: a great chip with a diamond at its heart."""
    parts = [circle(0, 0, size, INK), circle(0, 0, size - 8, "#fff6e0")]
    for index in range(8):
        angle = math.tau * index / 8
        parts.append(place(math.cos(angle) * (size - 30), math.sin(angle) * (size - 30),
                           rect(-14, -24, 28, 48, SUIT, rx=5), angle=math.degrees(angle) + 90))
    parts.append(circle(0, 0, size * 0.6, BRASS.middle, **outlined(INK, 6)))
    parts.append(path(polygon([(0, -size * 0.42), (size * 0.3, 0), (0, size * 0.42), (-size * 0.3, 0)]), SUIT,
                      **outlined(INK, 5)))
    for index in range(16):
        angle = math.tau * (index + 0.5) / 16
        parts.append(circle(math.cos(angle) * (size + 18), math.sin(angle) * (size + 18), 7, "#fffbe0"))
    return group(*parts)


def entrance(picture, x, y):
    """The tower's door under a bulb-lit canopy, with the red carpet running down to the bottom of the picture."""
    carpet = picture.vertical(y, picture.height, (0, CARPET.dark), (1, CARPET.middle))
    picture.add(path(polygon([(x - 70, y), (x + 70, y), (x + 260, picture.height + BLEED),
                              (x - 260, picture.height + BLEED)]), carpet))
    picture.add(line(f"M{x - 60} {y + 10}L{x - 225} {picture.height}M{x + 60} {y + 10}L{x + 225} {picture.height}",
                     BRASS.middle, 8))
    picture.add(rect(x - 90, y - 150, 180, 150, "#ffd77a"), rect(x - 4, y - 150, 8, 150, BRASS.dark))
    canopy = [(x - 190, y - 150), (x + 190, y - 150), (x + 220, y - 200), (x - 220, y - 200)]
    picture.add(path(polygon(canopy), BRASS.middle, **outlined(INK, 6)))
    picture.add(rect(x - 220, y - 222, 440, 26, SUIT, rx=8, **outlined(INK, 6)))
    for step in range(11):
        picture.add(circle(x - 180 + step * 36, y - 168, 8, "#fffbe0"))


def transition():
    picture = Picture(1800, 2400)
    air = picture.vertical(0, 1900, (0, "#7a3a66"), (0.4, "#c66f86"), (0.75, "#f3b9a6"), (1, "#fde3c4"))
    picture.flood(air)
    random = Random(9)
    for _ in range(40):
        picture.add(sparkle(random.uniform(0, 1800), random.uniform(0, 900), random.uniform(5, 11)))
    rays(picture, 900, 1500, 11, MOONLIGHT, 0.08)
    sun(picture, 900, 1500, 330, "#ffe6c0")
    for x, y, scale in [(420, 560, 1.4), (1400, 720, 1.2), (260, 980, 1.1), (1540, 340, 1.0)]:
        picture.add(cloud(x, y, scale, "#f6c9c4", "#de9fae"))
    for x, angle in [(520, -22), (1280, 24), (700, -8), (1100, 10)]:
        spotlight(picture, x, 2000, angle, 2000, 160, 0.16)
    for x, width, height in [(80, 260, 900), (330, 220, 1200), (1480, 230, 1150), (1720, 280, 880)]:
        picture.add(tower(x, 2100, width, height, TOWERS, "#ffe2a0", random))
    for x, width, height in [(190, 240, 620), (560, 230, 740), (1250, 250, 760), (1610, 240, 600)]:
        picture.add(tower(x, 2150, width, height, Tones("#a3566f", "#86405b", "#6a2e48"), "#ffd77a", random))
    picture.add(casino_tower(900, 2150, 1.0))
    ground = picture.vertical(2040, 2400, (0, "#5a1530"), (1, "#2f0a1c"))
    picture.add(rect(-BLEED, 2060, 1800 + 2 * BLEED, 340 + BLEED, ground))
    for x in range(20, 1800, 44):
        picture.add(circle(x, 2075 + 6 * math.sin(x / 90), 9, "#ffe8a8"))
    entrance(picture, 900, 2150)
    for side in (-1, 1):
        picture.add(curtain(*sorted((900 + side * 1000, 900 + side * 560)), -BLEED, 2400 + BLEED,
                            CURTAIN.hazed(INK, 0.1), side))
        picture.add(fluted(900 + side * 560, -BLEED, 2400 + BLEED, 120, COLUMN, range(100, 2400, 520)))
    for x, count in [(600, 6), (660, 9), (1140, 8), (1200, 5)]:
        for level in range(count):
            top = 2380 - level * 26
            colour = (SUIT, CREAM, "#4a7fc0")[(level + x // 60) % 3]
            picture.add(rect(x - 40, top - 24, 80, 26, colour, rx=10, **outlined(INK, 5)))
            picture.add(line(f"M{x - 16} {top - 22}v22M{x + 16} {top - 22}v22", WHITE, 6))
    return picture


RECIPES = {
    "Casino/Sky.svg": sky,
    "Casino/City.svg": city,
    "Casino/Facade.svg": facade,
    "Casino/Hall.svg": hall,
    "Casino/Panel.svg": wainscot,
    "Casino/Pilaster.svg": pilaster,
    "Casino/Carpet.svg": deck,
    "Casino/Marquee.svg": eave,
    "Casino/Ledge.svg": ledge,
    "Casino/LedgeCap.svg": ledge_cap,
    "Casino/SlotMachine.svg": slot_machine,
    "Casino/Palm.svg": potted_palm,
    "Casino/Chips.svg": chips,
    "Casino/Chandelier.svg": chandelier,
    "Casino/Lamp.svg": pendant,
    "Casino/Drape.svg": drape,
    "Casino/Transition.svg": transition,
}
