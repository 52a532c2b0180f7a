"""The neon alley: a back street of a city at night, its background layers, brickwork, props and transition picture."""

import math
from random import Random

from scenery import Tones, cloud, sparkle
from svg import BLEED, INK, WHITE, Picture, circle, group, line, mix, outlined, path, place, polygon, rect

# The far city melts into this pink haze, which keeps everything behind the room paler than the people in it.
HAZE = "#f7d2ec"
NIGHT = "#5457c4"
MAGENTA = "#ff5fc8"
CYAN = "#7fe6f2"
TOWERS = Tones("#c2b4ee", "#a796e0", "#8d7bd0")
STREET = Tones("#a48fdc", "#8a72cc", "#6f58b4")
FLANKS = Tones("#9a82d4", "#7c64c0", "#5f49a4")
WINDOW = "#fbe9ff"
# The room's own surfaces: dark indigo brick and steel, warm only where a foot lands.
BRICK = ("#332c78", "#3d3488", "#3a2d7c")
MORTAR = "#1f1a4f"
STEEL = Tones("#6a5fc0", "#4b3f9e", "#30296e")
FOOTING = Tones("#ffe2c4", "#ffc9a0", "#e69b7c")
PROP_INK = "#463d82"


def glow(shape, colour, width, rings=3):
    """Soft light round a stroked shape: wide faint strokes under a bright thin one."""
    halo = [path(shape, "none", **outlined(colour, width * (1 + 1.4 * ring)), opacity=0.13)
            for ring in range(rings, 0, -1)]
    return group(*halo, path(shape, "none", stroke_linecap="round", **outlined(colour, width)),
                 path(shape, "none", stroke_linecap="round", **outlined(mix(colour, WHITE, 0.6), width * 0.35)))


def sign_mark(kind, size, colour):
    """The picture on a neon sign, centred on the origin and `size` across: the street reads without words."""
    half = size / 2
    if kind == "bowl":
        shape = (f"M{-half} {-half * 0.1}H{half}Q{half * 0.8} {half * 0.8} 0 {half * 0.8}Q{-half * 0.8} {half * 0.8} "
                 f"{-half} {-half * 0.1}ZM{-half * 0.3} {-half * 0.3}L{half * 0.2} {-half}M{half * 0.05} {-half * 0.3}"
                 f"L{half * 0.5} {-half * 0.95}")
    elif kind == "cat":
        shape = (f"M{-half * 0.8} {half * 0.7}V{-half * 0.2}L{-half * 0.55} {-half * 0.9}L{-half * 0.2} {-half * 0.45}"
                 f"H{half * 0.2}L{half * 0.55} {-half * 0.9}L{half * 0.8} {-half * 0.2}V{half * 0.7}Z")
    elif kind == "arrow":
        shape = f"M{-half} 0H{half * 0.6}M{half * 0.1} {-half * 0.5}L{half * 0.7} 0L{half * 0.1} {half * 0.5}"
    elif kind == "star":
        points = []
        for index in range(10):
            reach = half if index % 2 == 0 else half * 0.45
            angle = math.pi * (index / 5 - 0.5)
            points.append((round(reach * math.cos(angle), 1), round(reach * math.sin(angle), 1)))
        shape = polygon(points)
    elif kind == "heart":
        shape = (f"M0 {half * 0.8}C{-half * 1.3} 0 {-half * 0.7} {-half * 1.1} 0 {-half * 0.35}"
                 f"C{half * 0.7} {-half * 1.1} {half * 1.3} 0 0 {half * 0.8}Z")
    else:
        shape = f"M{-half} 0a{half} {half} 0 1 0 {size} 0a{half} {half} 0 1 0 {-size} 0Z"
    return glow(shape, colour, max(2.0, size * 0.09))


def sign_board(x, y, width, height, board, rim, kind, mark=None):
    """A neon board: a dark panel with a glowing rim and a lit mark in its middle."""
    frame = f"M{x} {y}h{width}v{height}h{-width}Z"
    return group(
        rect(x, y, width, height, board, rx=min(width, height) * 0.14),
        glow(frame, rim, max(2.0, min(width, height) * 0.05), rings=2),
        place(x + width / 2, y + height / 2, sign_mark(kind, min(width, height) * 0.55, mark or rim)),
    )


def tower(x, ground, width, height, tones, seed, lit=0.3, mast=False):
    """A block of flats or offices standing on the ground, its windows in a grid, a few of them lit."""
    random = Random(seed)
    parts = [rect(x, ground - height, width, height + BLEED, tones.middle),
             rect(x + width * 0.72, ground - height, width * 0.28, height + BLEED, tones.dark),
             rect(x - 4, ground - height - 10, width + 8, 12, tones.light)]
    columns = max(2, round(width / 26))
    pane, gap = width / columns * 0.5, width / columns
    for row in range(int(height / 34)):
        for column in range(columns):
            if random.random() < 0.82:
                colour = WINDOW if random.random() < lit else mix(tones.dark, tones.light, 0.35)
                parts.append(rect(x + gap * (column + 0.25), ground - height + 24 + row * 34, pane, 16, colour,
                                  opacity=0.9))
    if mast:
        parts.append(line(f"M{x + width / 2} {ground - height - 10}v-70", tones.dark, 5))
        parts.append(circle(x + width / 2, ground - height - 82, 7, MAGENTA, opacity=0.8))
        parts.append(circle(x + width / 2, ground - height - 82, 16, MAGENTA, opacity=0.2))
    return group(*parts)


def blimp(x, y, scale, tones):
    """An airship drifting over the city with a lit band along its side."""
    return place(x, y,
                 path("M-120 0C-120-40 120-40 130 0C120 40-120 40-120 0Z", tones.light),
                 path("M-120 0C-110 30 110 34 130 0C110 24-110 22-120 0Z", tones.middle),
                 path("M-150-30L-112-6L-112 6L-150 30Z", tones.middle),
                 rect(-40, 26, 60, 14, tones.dark, rx=5),
                 rect(-70, -8, 140, 14, mix(MAGENTA, WHITE, 0.35), rx=7, opacity=0.75),
                 scale=scale)


def sky():
    picture = Picture(900, 1300)
    air = picture.vertical(0, 1300, (0, NIGHT), (0.4, "#8a7dd8"), (0.72, "#d9a2dc"), (1, HAZE))
    picture.flood(air)
    random = Random(11)
    for _ in range(34):
        x, y = random.uniform(10, 890), random.uniform(10, 620)
        picture.add(sparkle(x, y, random.uniform(2, 5), mix(WHITE, "#c9c4f4", random.uniform(0, 0.6))))
    # A thin moon: the dojo and the rooftops have their big discs, the city has its lights instead.
    picture.add(circle(620, 250, 92, "#fff4fb", opacity=0.12), circle(620, 250, 70, "#fff4fb", opacity=0.18),
                path("M640 190a62 62 0 1 0 28 108a52 52 0 1 1-28-108Z", "#fff4fb"))
    for x, y, scale in [(180, 520, 0.7), (760, 640, 0.6), (420, 820, 0.8), (60, 900, 0.55), (830, 980, 0.5)]:
        picture.add(cloud(x, y, scale, "#efc3ea", "#d3a6e0"))
    picture.add(blimp(300, 360, 0.55, TOWERS.hazed(HAZE, 0.2)))
    return picture


def skyline():
    picture = Picture(1100, 900)
    far, near = TOWERS.hazed(HAZE, 0.5), TOWERS.hazed(HAZE, 0.25)
    random = Random(4)
    x = -30
    while x < picture.width:
        width = random.choice((70, 90, 110))
        height = random.uniform(260, 520)
        picture.add(tower(x, 900, width, height, far, seed=int(x) + 7, lit=0.15, mast=random.random() < 0.3))
        x += width + random.uniform(-10, 16)
    # The one tall tower with a spire, so that the far city has a landmark.
    spire = Tones(*near)
    picture.add(tower(640, 900, 120, 700, spire, seed=3, lit=0.2),
                path("M660 200L700 60L740 200Z", spire.light), line("M700 60V-20", spire.dark, 6),
                circle(700, -24, 9, MAGENTA, opacity=0.85), circle(700, -24, 22, MAGENTA, opacity=0.18))
    x = -60
    while x < picture.width:
        width = random.choice((110, 130, 150))
        picture.add(tower(x, 900, width, random.uniform(160, 330), near, seed=int(x) + 21, lit=0.25))
        x += width + random.uniform(0, 30)
    fog = picture.vertical(640, 900, (0, HAZE, 0), (1, HAZE, 0.85))
    picture.add(rect(-BLEED, 640, picture.width + 2 * BLEED, 260 + BLEED, fog))
    return picture


def shopfront(x, ground, width, height, tones, seed, kind, rim):
    """A low building with a lit shop on the street and a neon sign above its door."""
    random = Random(seed)
    parts = [rect(x, ground - height, width, height + BLEED, tones.middle),
             rect(x, ground - height, width, 14, tones.light),
             rect(x + width - 18, ground - height, 18, height + BLEED, tones.dark)]
    for row in range(int((height - 150) / 60)):
        for column in range(max(1, int(width / 70))):
            lit = random.random() < 0.35
            parts.append(rect(x + 20 + column * 70, ground - height + 40 + row * 60, 36, 30,
                              WINDOW if lit else tones.dark, rx=3, opacity=0.85))
    # The shop: a glowing window under an awning.
    parts += [rect(x + 14, ground - 96, width - 40, 96 + BLEED, mix(WINDOW, rim, 0.25), opacity=0.9),
              rect(x + 22, ground - 80, width - 56, 60, mix(tones.light, WINDOW, 0.5), opacity=0.9),
              path(f"M{x + 6} {ground - 110}h{width - 24}l-10 22h{-(width - 44)}Z", tones.dark)]
    parts.append(sign_board(x + width * 0.22, ground - height + height * 0.22, width * 0.5, width * 0.34,
                            mix(tones.dark, INK, 0.2), rim, kind))
    return group(*parts)


def street():
    picture = Picture(1200, 800)
    tones = STREET.hazed(HAZE, 0.32)
    x = -40
    shops = [(200, 430, "bowl", MAGENTA), (170, 560, "star", CYAN), (230, 380, "cat", MAGENTA),
             (180, 500, "heart", MAGENTA), (220, 420, "arrow", CYAN), (200, 540, "round", CYAN)]
    for width, height, kind, rim in shops:
        picture.add(shopfront(x, 800, width, height, tones, seed=width + height, kind=kind,
                              rim=mix(rim, HAZE, 0.25)))
        x += width + 4
    # Wires strung across the street, with bulbs that the haze softens.
    random = Random(8)
    for start, end, sag in [((-10, 250), (620, 300), 60), ((560, 220), (1210, 270), 70)]:
        (x1, y1), (x2, y2) = start, end
        picture.add(line(f"M{x1} {y1}Q{(x1 + x2) / 2} {(y1 + y2) / 2 + 2 * sag} {x2} {y2}", tones.dark, 3))
        for index in range(1, 10):
            t = index / 10
            bx = (1 - t) ** 2 * x1 + 2 * (1 - t) * t * (x1 + x2) / 2 + t * t * x2
            by = (1 - t) ** 2 * y1 + 2 * (1 - t) * t * ((y1 + y2) / 2 + 2 * sag) + t * t * y2
            colour = random.choice((mix(MAGENTA, WHITE, 0.5), mix(CYAN, WHITE, 0.4), "#fff4c8"))
            picture.add(circle(bx, by + 7, 14, colour, opacity=0.2), circle(bx, by + 7, 6, colour))
    fog = picture.vertical(560, 800, (0, HAZE, 0), (1, HAZE, 0.55))
    picture.add(rect(-BLEED, 560, picture.width + 2 * BLEED, 240 + BLEED, fog))
    return picture


def fire_escape(x, top, width, floors, spacing, tones):
    """Landings and zigzag stairs bolted to a wall, from `top` down."""
    parts = []
    for floor in range(floors):
        y = top + floor * spacing
        parts += [rect(x, y, width, 9, tones.dark), line(f"M{x} {y - 36}h{width}", tones.dark, 4),
                  line("".join(f"M{x + across} {y - 36}v36" for across in range(0, int(width) + 1, 22)), tones.dark,
                       2.5)]
        if floor < floors - 1:
            # Each flight runs down from one end of a landing to the other end of the next.
            rightward = floor % 2 == 0
            start, finish = (x + 10, x + width - 30) if rightward else (x + width - 10, x + 30)
            parts.append(line(f"M{start} {y}L{finish} {y + spacing}", tones.dark, 6))
            tread = 12 if rightward else -12
            steps = "".join(f"M{start + (finish - start) * t / 8} {y + spacing * t / 8}h{tread}" for t in range(1, 8))
            parts.append(line(steps, tones.dark, 3))
    return group(*parts)


def flank(picture, side, tones, seed):
    """A tall wall of the alley cut off by the picture's edge, hung with what such walls collect."""
    random = Random(seed)
    width = 420
    inner = width if side < 0 else picture.width - width

    def out(distance, size):
        """The left of a thing `size` wide that lies `distance` out from the wall's inner edge."""
        return inner - distance - size if side < 0 else inner + distance

    picture.add(rect(out(0, width + BLEED), -BLEED, width + BLEED, picture.height + 2 * BLEED, tones.middle))
    # Courses of brick, drawn as faint lines so that the wall stays calm.
    courses = "".join(f"M{out(0, width)} {y}h{width}" for y in range(20, picture.height, 40))
    picture.add(line(courses, tones.dark, 2, opacity=0.3))
    picture.add(rect(out(0, 26), -BLEED, 26, picture.height + 2 * BLEED, tones.dark))
    for y in range(90, picture.height - 100, 250):
        for distance in (70, 250):
            left = out(distance, 80)
            picture.add(rect(left, y, 80, 110, mix(tones.dark, INK, 0.15), rx=4),
                        rect(left + 8, y + 8, 64, 94, WINDOW if random.random() < 0.35 else tones.light, rx=3,
                             opacity=0.8))
        if random.random() < 0.6:
            left = out(65, 90)
            picture.add(rect(left, y + 122, 90, 60, tones.light, rx=6), circle(left + 32, y + 152, 20, tones.dark),
                        line(f"M{left + 66} {y + 136}v32", tones.dark, 4))
    picture.add(fire_escape(out(215, 150), 230, 150, 8, 250, tones))
    pipe = out(36, 18)
    picture.add(rect(pipe, -BLEED, 18, picture.height + 2 * BLEED, tones.light),
                rect(pipe + (12 if side < 0 else 0), -BLEED, 6, picture.height + 2 * BLEED, tones.dark))
    # Blade signs stand out from the wall into the alley on brackets.
    for y, rim in [(380, MAGENTA), (1180, CYAN), (1720, MAGENTA)]:
        y += 0 if side < 0 else 260
        left = out(-70, 80)
        picture.add(rect(left - 6, y - 14, 92, 10, tones.dark, rx=4))
        picture.add(sign_board(left, y, 80, 240, tones.dark, mix(rim, HAZE, 0.45),
                               random.choice(("bowl", "cat", "star", "heart"))))


def alley_walls():
    picture = Picture(1200, 2000)
    tones = FLANKS.hazed(HAZE, 0.4)
    flank(picture, -1, tones, seed=2)
    flank(picture, 1, tones, seed=5)
    # Cables slung from wall to wall at different heights.
    for y, sag in [(300, 50), (860, 70), (1420, 40)]:
        picture.add(line(f"M400 {y}Q600 {y + 2 * sag} 800 {y + 20}", tones.dark, 4))
    return picture


def brick():
    picture = Picture(200, 200)
    random = Random(6)
    picture.flood(MORTAR)
    course = 25
    for row in range(8):
        x = -25 if row % 2 else 0
        while x < 200:
            width = 50
            colour = random.choice(BRICK)
            if random.random() < 0.08:
                colour = mix(colour, MAGENTA, 0.18)
            # A brick that crosses the tile's edge comes in again at the other side.
            for left in (x - 200, x, x + 200):
                if -width < left < 200:
                    top = row * course
                    picture.add(rect(left + 2, top + 2, width - 4, course - 4, mix(colour, INK, 0.25), rx=3),
                                rect(left + 2, top + 2, width - 5, course - 7, mix(colour, "#8f86e8", 0.22), rx=3),
                                rect(left + 3.5, top + 4, width - 7, course - 9, colour, rx=2.5))
            x += width
    picture.add(line("M66 53l5 6l-3 8M150 128l-4 9", MORTAR, 1.8, opacity=0.7))
    return picture


def pipe():
    """A drainpipe down the inside edge of a wall, clamped every so often."""
    picture = Picture(44, 200)
    picture.add(rect(1, -4, 42, 208, INK), rect(5, -4, 34, 208, STEEL.middle), rect(10, -4, 8, 208, STEEL.light),
                rect(12, -4, 2.5, 208, "#b4acf2"), rect(30, -4, 9, 208, STEEL.dark))
    for y in (30, 130):
        picture.add(rect(2, y, 40, 14, "#5d52b4", rx=3, **outlined(INK, 2.5)),
                    circle(22, y + 7, 3, "#b4acf2"))
    picture.add(line("M24 70v20M25 160v16", STEEL.dark, 1.4))
    return picture


def footing(picture, height):
    """The warm top of a surface that is stood on, `height` deep, over the picture's width."""
    top = picture.vertical(0, height, (0, FOOTING.middle), (1, FOOTING.light))
    picture.add(rect(-4, 0, 208, height + 1, top))
    picture.add(path("M0 0h40v24H0ZM80 0h40v24H80ZM160 0h40v24h-40Z", FOOTING.dark, opacity=0.16))
    picture.add(line("M40 3v20M80 3v20M120 3v20M160 3v20M200 3v20", FOOTING.dark, 1.5, opacity=0.7))
    picture.add(line("M12 9h6M57 15h9M98 7h5M137 13h8M182 10h7", FOOTING.dark, 1.3, opacity=0.5))
    picture.add(rect(-4, height - 3, 208, 3, "#fff3e2"))


def deck():
    """The kerb of the street: pale paving on top, a painted edge below it, and the shadow it throws."""
    picture = Picture(200, 70)
    shadow = picture.vertical(52, 70, (0, INK, 0.55), (1, INK, 0))
    picture.add(rect(-4, 52, 208, 18, shadow))
    footing(picture, 25)
    picture.add(rect(-4, 25, 208, 28, STEEL.middle), rect(-4, 25, 208, 3, STEEL.dark),
                rect(-4, 46, 208, 7, STEEL.dark))
    picture.add(rect(-4, 34, 208, 5, mix(MAGENTA, STEEL.middle, 0.3), opacity=0.9),
                rect(-4, 35.5, 208, 2, mix(MAGENTA, WHITE, 0.4)))
    picture.add(line("M50 25v21M150 25v21", INK, 2))
    return picture


def ledge():
    """A steel girder with a walkway on top."""
    picture = Picture(200, 62)
    footing(picture, 25)
    picture.add(rect(-4, 25, 208, 37, STEEL.middle), rect(-4, 25, 208, 4, STEEL.dark),
                rect(-4, 50, 208, 12, STEEL.dark), rect(-4, 29, 208, 3, STEEL.light, opacity=0.6))
    for x in (25, 75, 125, 175):
        picture.add(circle(x, 40, 4.2, INK), circle(x, 39.3, 2.8, "#b4acf2"))
    picture.add(line("M50 32v18M150 32v18", STEEL.dark, 2.5))
    picture.add(path("M-4 0h208v3.5H-4ZM-4 58h208v6H-4Z", INK))
    return picture


def ledge_cap():
    """The end plate of a girder, with a small lamp in it."""
    picture = Picture(30, 70)
    picture.add(rect(0, 0, 30, 70, INK, rx=8), rect(3.5, 3.5, 23, 63, STEEL.dark, rx=5),
                rect(3.5, 3.5, 23, 56, STEEL.middle, rx=5),
                path("M3.5 28V8.5q0-5 5-5h13q5 0 5 5V28Z", FOOTING.middle), rect(3.5, 26, 23, 3, "#fff3e2"))
    picture.add(circle(15, 44, 9, MAGENTA, opacity=0.25), circle(15, 44, 6, MAGENTA, **outlined(INK, 2)),
                circle(13.5, 42.5, 2.2, "#ffd8f2"))
    return picture


def eave():
    """A shop awning along the underside of the ceiling, striped and scalloped."""
    picture = Picture(200, 60)
    picture.add(rect(-4, 0, 208, 60, INK), rect(-4, 3, 208, 12, STEEL.middle), rect(-4, 12, 208, 3, STEEL.dark))
    stripes = [MAGENTA, "#ffe3f4"]
    for index, x in enumerate(range(-20, 220, 20)):
        colour = mix(stripes[index % 2], "#d04ca8", 0.3) if index % 2 == 0 else stripes[1]
        picture.add(path(f"M{x} 15h20v26q-10 12-20 0Z", colour))
    picture.add(path("".join(f"M{x} 41q10 12 20 0" for x in range(-20, 220, 20)), "none",
                     **outlined(INK, 3)))
    picture.add(rect(-4, 15, 208, 5, INK, opacity=0.35))
    return picture


def prop_bin():
    """A dented rubbish bin with its lid on."""
    picture = Picture(76, 86)
    body = Tones("#a9a0e6", "#877cd0", "#6a5fb6")
    with_ink = outlined(PROP_INK, 2)
    picture.add(path("M12 24H64L60 84H16Z", body.middle, **with_ink),
                path("M48 26H62L58 82H46Z", body.dark),
                line("M26 30v48M38 30v48M50 30v48", body.dark, 2, opacity=0.6),
                path("M6 24Q6 12 20 12H56Q70 12 70 24Z", body.light, **with_ink),
                rect(30, 4, 16, 9, body.middle, rx=3, **with_ink),
                path("M22 52l5 4l-4 5", "none", **outlined(body.light, 2)))
    return picture


def prop_vending():
    """A drinks machine whose front glows."""
    picture = Picture(76, 132)
    with_ink = outlined(PROP_INK, 2)
    picture.add(rect(4, 4, 68, 126, "#8d82d6", rx=6, **with_ink), rect(54, 6, 16, 122, "#6f62bc", rx=4),
                rect(10, 12, 42, 74, "#e8fbff", rx=3, **outlined("#9fd6e6", 2)))
    colours = ["#ff9ad9", "#9fe8f4", "#ffe7a6", "#c6b8ff"]
    for row in range(4):
        for column in range(3):
            picture.add(rect(14 + column * 13, 17 + row * 17, 9, 13, colours[(row + column) % 4], rx=2))
    picture.add(rect(57, 30, 9, 14, "#c9f4ff", rx=2), rect(57, 52, 9, 5, PROP_INK, rx=2),
                rect(12, 96, 40, 16, "#5f53ad", rx=3, **with_ink), rect(4, 120, 68, 10, "#6f62bc", rx=4))
    return picture


def prop_sign_board():
    """A folding board outside a noodle bar."""
    picture = Picture(64, 84)
    with_ink = outlined(PROP_INK, 2)
    picture.add(path("M12 82L26 6H38L52 82", "none", **outlined(PROP_INK, 4)),
                path("M16 78L28 10H36L48 78Z", "#f5e6ff", **with_ink),
                path("M22 36H42Q40 52 32 52Q24 52 22 36Z", "#ff9ad9", **outlined("#d45fae", 1.6)),
                line("M27 32L33 20M31 32L38 21", "#d45fae", 2),
                line("M22 62H42M24 68H40", "#b8a8ea", 3))
    return picture


def prop_neon_sign():
    """A blade sign that hangs from its bracket, lit in the alley's pink."""
    picture = Picture(70, 190)
    picture.add(line("M35 0V16M14 16H56", PROP_INK, 4),
                rect(10, 18, 50, 168, "#3f3580", rx=8, **outlined(PROP_INK, 2)),
                glow("M16 24h38v156h-38Z", mix(MAGENTA, HAZE, 0.15), 3, rings=2),
                place(35, 60, sign_mark("cat", 28, mix(CYAN, WHITE, 0.2))),
                place(35, 108, sign_mark("bowl", 26, mix(MAGENTA, WHITE, 0.2))),
                place(35, 152, sign_mark("star", 26, mix(CYAN, WHITE, 0.2))))
    return picture


def prop_lamp():
    """A shaded lamp on a cord, and the cone of light under it."""
    picture = Picture(80, 150)
    light = picture.vertical(86, 150, (0, "#fff1c8", 0.5), (1, "#fff1c8", 0))
    picture.add(path("M30 86L4 150H76L50 86Z", light),
                line("M40 0V62", PROP_INK, 2.5),
                path("M18 86Q18 62 40 62Q62 62 62 86Z", "#8d82d6", **outlined(PROP_INK, 2)),
                path("M48 66Q58 72 58 86H50Z", "#6f62bc"),
                circle(40, 88, 7, "#fff4d6", **outlined("#e0c890", 1.5)))
    return picture


def prop_air_conditioner():
    """An air conditioner bolted under a girder, dripping."""
    picture = Picture(96, 84)
    with_ink = outlined(PROP_INK, 2)
    picture.add(line("M14 0V16M82 0V16", PROP_INK, 4),
                rect(4, 14, 88, 60, "#a9a0e6", rx=6, **with_ink), rect(70, 16, 20, 56, "#877cd0", rx=4),
                circle(38, 44, 22, "#6f62bc", **with_ink), circle(38, 44, 4, "#c9c0f6"),
                line("M38 26v36M20 44h36M26 32l24 24M50 32l-24 24", "#877cd0", 2),
                rect(72, 26, 12, 5, "#6f62bc", rx=2), rect(72, 36, 12, 5, "#6f62bc", rx=2),
                line("M80 74v6", "#9fd6e6", 3), circle(80, 82, 2, "#9fd6e6"))
    return picture


def transition():
    picture = Picture(1800, 2400)
    air = picture.vertical(0, 1500, (0, "#3e40a8"), (0.4, NIGHT), (0.75, "#b07bd4"), (1, HAZE))
    picture.flood(air)
    random = Random(9)
    for _ in range(40):
        x, y = random.uniform(300, 1500), random.uniform(40, 900)
        picture.add(sparkle(x, y, random.uniform(4, 9), mix(WHITE, "#c9c4f4", random.uniform(0, 0.5))))
    picture.add(circle(1080, 420, 180, "#fff4fb", opacity=0.1), circle(1080, 420, 130, "#fff4fb", opacity=0.16),
                path("M1110 310a118 118 0 1 0 50 206a98 98 0 1 1-50-206Z", "#fff4fb"))
    picture.add(blimp(700, 640, 1.2, TOWERS.hazed(HAZE, 0.1)))
    # The far city at the end of the street.
    far = TOWERS.hazed(HAZE, 0.45)
    x = 380
    for width, height in [(120, 420), (90, 560), (140, 380), (110, 700), (130, 470), (100, 600), (150, 400),
                          (90, 520), (120, 450)]:
        picture.add(tower(x, 1520, width, height, far, seed=x, lit=0.2, mast=height > 650))
        x += width + 4
    fog = picture.vertical(1250, 1520, (0, HAZE, 0), (1, HAZE, 0.9))
    picture.add(rect(-BLEED, 1250, picture.width + 2 * BLEED, 270, fog))
    # The street runs away from us between the shops, wet and shining, with pavements either side.
    picture.add(rect(-BLEED, 1500, picture.width + 2 * BLEED, 900 + BLEED, picture.vertical(
        1500, 2400, (0, "#d9b8ea"), (1, "#7f68c4"))))
    road = picture.vertical(1500, 2400, (0, "#b99ad8"), (1, "#4a3a98"))

    def half(y):
        """Half the road's width where it crosses the height y."""
        return 70 + (y - 1500) * 0.82

    bottom = 2400 + BLEED
    picture.add(path(polygon([(900 - half(1500), 1500), (900 + half(1500), 1500), (900 + half(bottom), bottom),
                              (900 - half(bottom), bottom)]), road))
    for top, length in [(1560, 40), (1680, 70), (1860, 110), (2120, 170)]:
        lower = top + length
        picture.add(path(polygon([(900 - 0.012 * half(top), top), (900 + 0.012 * half(top), top),
                                  (900 + 0.012 * half(lower), lower), (900 - 0.012 * half(lower), lower)]),
                         "#f3e1ff", opacity=0.6))
    for y, across, colour in [(1640, -0.5, MAGENTA), (1800, 0.45, CYAN), (2010, -0.4, MAGENTA), (2250, 0.5, CYAN)]:
        reach = half(y) * 0.3
        x = 900 + across * half(y)
        picture.add(path(f"M{x - reach} {y}q{reach} 16 {2 * reach} 0q{-reach} 10 {-2 * reach} 0Z",
                         mix(colour, WHITE, 0.35), opacity=0.5))
    # Shops on both sides, the nearer the larger, each standing on the pavement beside the road.
    tones = STREET.hazed(HAZE, 0.1)
    kinds = ["bowl", "cat", "star", "heart", "arrow", "round"]
    for depth, (ground, width, height) in enumerate([(1560, 330, 560), (1720, 470, 820), (1950, 640, 1150)]):
        shade = tones.hazed(HAZE, 0.35 - depth * 0.15)
        inner = half(ground) + 30 + 20 * depth
        for side in (-1, 1):
            left = 900 - inner - width if side < 0 else 900 + inner
            rim = mix(MAGENTA if (depth + (side > 0)) % 2 else CYAN, HAZE, 0.15)
            picture.add(shopfront(left, ground, width, height, shade, seed=depth * 10 + side,
                                  kind=kinds[(depth * 2 + (side > 0)) % 6], rim=rim))
    # Wires and bulbs across the street.
    for y1, y2, sag in [(900, 960, 80), (1150, 1120, 60)]:
        picture.add(line(f"M0 {y1}Q900 {(y1 + y2) / 2 + 2 * sag} 1800 {y2}", STREET.dark, 5))
        for index in range(1, 16):
            t = index / 16
            bx = 1800 * t
            by = (1 - t) ** 2 * y1 + 2 * (1 - t) * t * ((y1 + y2) / 2 + 2 * sag) + t * t * y2
            colour = (mix(MAGENTA, WHITE, 0.5), mix(CYAN, WHITE, 0.4), "#fff4c8")[index % 3]
            picture.add(circle(bx, by + 12, 26, colour, opacity=0.2), circle(bx, by + 12, 11, colour))
    # Blade signs close to us frame the picture; the inner ones stay within reach of the narrowest phone.
    frame = FLANKS.hazed(HAZE, 0.05)
    for x, y, height, rim, kind in [(60, 300, 900, MAGENTA, "cat"), (380, 200, 620, CYAN, "bowl"),
                                    (1320, 220, 620, MAGENTA, "heart"), (1620, 320, 900, CYAN, "star")]:
        picture.add(line(f"M{x + 70} 0V{y}", frame.dark, 8))
        picture.add(sign_board(x, y, 140, height, mix(frame.dark, INK, 0.3), mix(rim, HAZE, 0.1), kind))
    return picture


RECIPES = {
    "Alley/Sky.svg": sky,
    "Alley/Skyline.svg": skyline,
    "Alley/Street.svg": street,
    "Alley/Walls.svg": alley_walls,
    "Alley/Brick.svg": brick,
    "Alley/Pipe.svg": pipe,
    "Alley/Deck.svg": deck,
    "Alley/Ledge.svg": ledge,
    "Alley/LedgeCap.svg": ledge_cap,
    "Alley/Eave.svg": eave,
    "Alley/Bin.svg": prop_bin,
    "Alley/Vending.svg": prop_vending,
    "Alley/SignBoard.svg": prop_sign_board,
    "Alley/NeonSign.svg": prop_neon_sign,
    "Alley/Lamp.svg": prop_lamp,
    "Alley/AirConditioner.svg": prop_air_conditioner,
    "Alley/Transition.svg": transition,
}
