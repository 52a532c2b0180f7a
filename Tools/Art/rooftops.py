"""The lantern rooftops: a town's roofs at dusk, their background layers, roof tiles, props and transition picture."""

from random import Random

from scenery import Materials, Tones, birds, cloud, mist, pagoda, rays, roof, sparkle, storey, sun
from svg import INK, WHITE, Picture, circle, group, line, mix, outlined, path, place, rect

HAZE = "#f4dcd6"
DUSK = "#c7b2dc"
AFTERGLOW = "#ffe7bd"
PAPER = Tones("#fff3c9", "#ffd27a", "#e09a45")
LACQUER = Tones("#8a6fc4", "#5d4394", "#3b2a66")
TIMBER = Tones("#f7c66a", "#d99540", "#9c5a2a")
BUILDINGS = Materials(
    tiles=Tones("#8d78c8", "#5f4a9c", "#43337a"),
    timber=Tones("#9b6a7e", "#7a4e6a", "#573a58"),
    plaster=Tones("#ffe8b8", "#ffc96e", "#d9a7a0"),
)
# Far away the lit windows cool to lilac, so that only the near town glows.
FAR_BUILDINGS = Materials(
    tiles=Tones("#a896d6", "#8571bd", "#6e5aa8"),
    timber=Tones("#a58fc4", "#8f79b4", "#7a66a4"),
    plaster=Tones("#f6e2dc", "#e9c9c8", "#c9b0cc"),
)
# The room's own surfaces: darker than anyone who fights on them, warm only where a foot lands.
SCALE_INK = "#221a45"
SHINGLE = ("#3a2e6c", "#4a3b86")
STROKE = "#5a4680"


def lantern(height, paper, cap, ink=STROKE, cord=0):
    """A round paper lantern whose top hangs at the origin, `height` tall with its caps, on a cord `cord` long."""
    half = height * 0.36
    top, bottom = cord + height * 0.1, cord + height * 0.86
    middle = (top + bottom) / 2
    body = (f"M{-half * 0.45} {top}C{-half * 1.45} {top + height * 0.08} {-half * 1.45} {bottom - height * 0.08} "
            f"{-half * 0.45} {bottom}H{half * 0.45}C{half * 1.45} {bottom - height * 0.08} {half * 1.45} "
            f"{top + height * 0.08} {half * 0.45} {top}Z")
    ribs = "".join(f"M{-half * reach} {middle + height * drop}Q0 {middle + height * (drop + 0.05)} {half * reach} "
                   f"{middle + height * drop}" for reach, drop in [(0.86, -0.2), (1.04, -0.08), (1.04, 0.06),
                                                                  (0.86, 0.18)])
    parts = []
    if cord:
        parts.append(line(f"M0 0V{top}", ink, max(1.2, height * 0.025)))
    parts += [
        path(body, paper.middle, **outlined(ink, max(1.2, height * 0.022))),
        path(f"M{-half * 0.2} {top + height * 0.1}Q{-half * 0.9} {middle} {-half * 0.2} {bottom - height * 0.1}"
             f"Q{half * 0.5} {middle} {-half * 0.2} {top + height * 0.1}Z", paper.light, opacity=0.85),
        line(ribs, paper.dark, max(0.8, height * 0.012), opacity=0.6),
        rect(-half * 0.6, top - height * 0.06, half * 1.2, height * 0.09, cap, rx=height * 0.02,
             **outlined(ink, max(1, height * 0.018))),
        rect(-half * 0.55, bottom - height * 0.03, half * 1.1, height * 0.08, cap, rx=height * 0.02,
             **outlined(ink, max(1, height * 0.018))),
        path(f"M{-height * 0.04} {bottom + height * 0.05}h{height * 0.08}l{height * 0.03} {height * 0.12}"
             f"h{-height * 0.14}Z", cap),
    ]
    return group(*parts)


def garland(start, end, sag, count, height, paper, cap, cord, cord_width):
    """A sagging cord between two points with lanterns hung along it, the outer ones left off."""
    (x1, y1), (x2, y2) = start, end
    control = ((x1 + x2) / 2, (y1 + y2) / 2 + 2 * sag)
    parts = [line(f"M{x1} {y1}Q{control[0]} {control[1]} {x2} {y2}", cord, cord_width)]
    for index in range(1, count + 1):
        t = index / (count + 1)
        x = (1 - t) ** 2 * x1 + 2 * (1 - t) * t * control[0] + t * t * x2
        y = (1 - t) ** 2 * y1 + 2 * (1 - t) * t * control[1] + t * t * y2
        parts.append(place(x, y, lantern(height, paper, cap, cord, cord=height * 0.15)))
    return group(*parts)


def house(x, y, scale, materials, bays=3, floors=1, wide=150):
    """A town house of one or two floors under a swept roof, standing on its origin."""
    parts = []
    for floor in range(floors):
        base = -82 * floor
        half = wide - 12 * floor
        parts.append(storey(base, half, 70, bays, materials))
        ridge, rise = (half - 30, 44) if floor == floors - 1 else (half - 8, 26)
        parts.append(roof(base - 64, half + 40, ridge, rise, materials.tiles))
    return place(x, y, *parts, scale=scale)


def skyline(picture, ground, seed, materials, scale, heights):
    """A row of roofs across the picture, solid to its bottom edge."""
    random = Random(seed)
    x = -40
    while x < picture.width + 120:
        floors = random.choice(heights)
        width = random.choice((120, 140, 170))
        picture.add(house(x, ground + random.uniform(-12, 12) * scale, scale, materials, bays=random.choice((2, 3)),
                          floors=floors, wide=width))
        x += (width * 2 + 40) * scale * random.uniform(0.7, 0.9)
    picture.add(rect(-8, ground - 4 * scale, picture.width + 16, picture.height - ground + 12, materials.timber.dark))


def sky():
    picture = Picture(900, 1300)
    air = picture.vertical(0, 1300, (0, "#9d8ed2"), (0.3, "#bba6dc"), (0.58, "#ecc6cc"), (0.82, "#ffdcb8"),
                           (1, AFTERGLOW))
    picture.flood(air)
    random = Random(5)
    for _ in range(26):
        x, y = random.uniform(20, 880), random.uniform(20, 480)
        picture.add(sparkle(x, y, random.uniform(2.5, 5.5), mix(WHITE, "#d8ccf2", random.uniform(0, 0.5))))
    sun(picture, 470, 930, 120, "#fff1cf")
    for x, y, scale in [(160, 380, 0.7), (700, 300, 0.62), (420, 610, 0.8), (820, 720, 0.55), (80, 820, 0.6)]:
        picture.add(cloud(x, y, scale, "#f8e3ea", "#dcc4de"))
    picture.add(birds(600, 560, 0.45, "#9e88c4"))
    return picture


def far_town():
    picture = Picture(1000, 900)
    distant = FAR_BUILDINGS.hazed(HAZE, 0.45)
    picture.add(pagoda(260, 640, 0.5, distant, floors=5), pagoda(780, 660, 0.38, distant))
    skyline(picture, 700, 3, FAR_BUILDINGS.hazed(HAZE, 0.5), 0.42, (1, 1, 2))
    skyline(picture, 770, 8, FAR_BUILDINGS.hazed(HAZE, 0.34), 0.5, (1, 2))
    for x, y, scale in [(140, 520, 0.45), (860, 480, 0.5)]:
        picture.add(cloud(x, y, scale, "#f8e6e6", HAZE))
    mist(picture, 640, 860, HAZE)
    return picture


def town():
    picture = Picture(1100, 800)
    near = BUILDINGS.hazed(HAZE, 0.5)
    picture.add(garland((60, 430), (560, 470), 50, 6, 34, PAPER.hazed(HAZE, 0.3), near.tiles.middle, near.timber.dark,
                        2.5))
    picture.add(garland((560, 470), (1060, 420), 50, 6, 34, PAPER.hazed(HAZE, 0.3), near.tiles.middle,
                        near.timber.dark, 2.5))
    skyline(picture, 640, 2, BUILDINGS.hazed(HAZE, 0.6), 0.62, (1, 2, 2))
    skyline(picture, 720, 11, near, 0.75, (1, 2))
    return picture


def tower_side(picture, side, tones):
    """A tall tower cut off by the picture's edge, its eaves sticking in from that side every few hundred pixels."""
    edge = 0 if side < 0 else picture.width
    post = [rect(edge - 90 if side > 0 else -10, -10, 100, picture.height + 20, tones.timber.dark)]
    picture.add(*post)
    for index, y in enumerate(range(picture.height - 240, -200, -380)):
        reach = 400 + 60 * (index % 2)
        eave = place(edge, y, roof(0, reach, reach * 0.55, 70, tones.tiles))
        picture.add(eave)
        tip = edge - side * reach * 0.98
        picture.add(place(tip, y - 14, lantern(56, PAPER.hazed(DUSK, 0.55), tones.tiles.dark,
                                               tones.timber.dark, cord=24)))


def rooftop_frame():
    picture = Picture(1200, 2000)
    sides = BUILDINGS.hazed(HAZE, 0.42)
    tower_side(picture, -1, sides)
    tower_side(picture, 1, sides)
    picture.add(garland((0, 1180), (400, 1240), 40, 3, 40, PAPER.hazed(HAZE, 0.3), sides.tiles.middle,
                        sides.timber.dark, 3))
    picture.add(garland((800, 1240), (1200, 1180), 40, 3, 40, PAPER.hazed(HAZE, 0.3), sides.tiles.middle,
                        sides.timber.dark, 3))
    skyline(picture, 1860, 6, BUILDINGS.hazed(HAZE, 0.38), 0.9, (1,))
    return picture


def shingles(picture, width, height, scale_width, row_height, random):
    """Fish-scale roof tiles, laid from the bottom up so that each row's round ends lap over the row below."""
    rows, columns = round(height / row_height), round(width / scale_width)
    colours = [[mix(*SHINGLE, random.random()) for _ in range(columns)] for _ in range(rows)]
    for row in range(rows, -2, -1):
        y = row * row_height
        shift = scale_width / 2 if row % 2 else 0
        for column in range(-1, columns + 1):
            x = column * scale_width + shift
            colour = colours[row % rows][column % columns]
            picture.add(*scale(x, y, scale_width, row_height, colour))


def scale(x, y, width, height, colour):
    """One tile: its top is hidden under the row above, and its round foot reaches a little into the row below."""
    left, right, foot = x + 1.5, x + width - 1.5, y + height * 1.45
    outline = f"M{left} {y - height}H{right}V{y + height * 0.7}Q{right} {foot} {x + width / 2} {foot}" \
              f"Q{left} {foot} {left} {y + height * 0.7}Z"
    lip = f"M{left + 5} {y + height * 0.75}Q{left + 6} {foot - 6} {x + width / 2} {foot - 5}"
    return [
        path(outline, colour, **outlined(SCALE_INK, 3)),
        line(lip, mix(colour, "#a994e0", 0.45), 3),
        line(f"M{right - 6} {y + height * 0.3}V{y + height * 0.8}", mix(colour, SCALE_INK, 0.4), 2.5),
    ]


def roof_tiles():
    picture = Picture(200, 200)
    picture.flood(SCALE_INK)
    shingles(picture, 200, 200, 40, 25, Random(7))
    return picture


def pillar():
    """The lacquered post down each side of a wall, with its brass bands."""
    picture = Picture(44, 200)
    picture.add(
        rect(1, -4, 42, 208, INK),
        rect(4.5, -4, 35, 208, LACQUER.middle),
        rect(9, -4, 8, 208, LACQUER.light),
        rect(11, -4, 2.5, 208, "#b9a6ea"),
        rect(30, -4, 9.5, 208, LACQUER.dark),
    )
    for y in (30, 130):
        picture.add(
            rect(2, y - 10, 40, 20, TIMBER.middle, rx=3, **outlined(INK, 2.5)),
            rect(4, y - 8, 36, 5, TIMBER.light),
            rect(4, y + 4, 36, 4, TIMBER.dark),
            circle(22, y, 3.2, TIMBER.dark),
        )
    picture.add(line("M24 60v26M27 72v18M23 160v24", LACQUER.dark, 1.3))
    return picture


def plank_top(picture):
    """The walked-on top, 25 high: warm boards with their joints and grain."""
    top = picture.vertical(0, 24, (0, "#eaa64e"), (1, "#ffd889"))
    picture.add(rect(-4, 0, 208, 25, top))
    picture.add(path("M0 0h40v24H0ZM80 0h40v24H80ZM160 0h40v24h-40Z", "#e0963c", opacity=0.2))
    picture.add(line("M40 3v20M80 3v20M120 3v20M160 3v20M200 3v20M0 3v20", "#b9742f", 1.6))
    picture.add(line("M14 9v7M28 13v6M57 8v7M96 11v8M138 8v6M172 10v8M187 13v5", "#d49445", 1.2))
    picture.add(rect(-4, 22, 208, 3, "#fff0b8"))


def tile_ends(picture, y, bottom):
    """The front beam under the boards, and the round ends of the roof tiles set along it."""
    picture.add(rect(-4, 25, 208, bottom - 25, LACQUER.dark))
    picture.add(rect(-4, 25, 208, 3, "#2b1f52"))
    for x in range(-12, 220, 25):
        picture.add(circle(x, y, 9.5, LACQUER.middle, **outlined(INK, 2.5)),
                    circle(x - 1.5, y - 1.5, 5, LACQUER.light), circle(x, y, 2.6, TIMBER.light))


def deck():
    picture = Picture(200, 70)
    shadow = picture.vertical(52, 70, (0, INK, 0.55), (1, INK, 0))
    picture.add(rect(-4, 52, 208, 18, shadow))
    plank_top(picture)
    tile_ends(picture, 39, 53)
    picture.add(path("M-4 0h208v3.5H-4ZM-4 51h208v4H-4Z", INK))
    return picture


def ledge():
    picture = Picture(200, 62)
    plank_top(picture)
    tile_ends(picture, 41, 58)
    picture.add(path("M-4 0h208v3.5H-4ZM-4 58h208v6H-4Z", INK))
    return picture


def ledge_cap():
    """The carved end of a ledge: a bracket with a brass lantern-moon on it."""
    picture = Picture(30, 70)
    picture.add(
        rect(0, 0, 30, 70, INK, rx=8),
        rect(3.5, 3.5, 23, 63, LACQUER.dark, rx=5),
        rect(3.5, 3.5, 23, 56, LACQUER.middle, rx=5),
        path("M3.5 28V8.5q0-5 5-5h13q5 0 5 5V28Z", TIMBER.light),
        rect(3.5, 26, 23, 3, "#fff6c8"),
        circle(15, 45, 7.5, TIMBER.middle, **outlined(INK, 2)),
        circle(17.5, 43, 5.5, LACQUER.middle),
    )
    return picture


def eave():
    """The ceiling's edge: a row of tiles with round ends, over a beam with brass studs."""
    picture = Picture(200, 60)
    picture.add(rect(-4, 0, 208, 60, INK))
    picture.add(rect(-4, 30, 208, 26, "#6e4256"), rect(-4, 30, 208, 12, "#4b2c44"), rect(-4, 53, 208, 3, TIMBER.middle))
    picture.add(rect(-4, 3, 208, 24, LACQUER.middle))
    scallops = "M-20 24" + "q20 16 40 0" * 6
    picture.add(path(scallops, LACQUER.middle, **outlined(INK, 3)))
    picture.add(path("".join(f"M{x} 3h16v24h-16Z" for x in range(2, 200, 40)), LACQUER.light, opacity=0.8))
    picture.add(path("".join(f"M{x} 3h3v20h-3Z" for x in range(6, 200, 40)), "#c3b2f0"))
    for x in range(20, 200, 40):
        picture.add(circle(x, 29, 12, LACQUER.light, **outlined(INK, 3)), circle(x, 29, 5, TIMBER.light,
                                                                                   **outlined(LACQUER.dark, 2)))
    picture.add(path("".join(f"M{x} 45h6v6h-6Z" for x in range(-3, 210, 40)), TIMBER.light))
    return picture


def prop_lantern():
    picture = Picture(60, 140)
    picture.add(place(30, 0, lantern(110, PAPER, LACQUER.middle, cord=28)))
    return picture


def prop_garland():
    """Three small lanterns on a cord, hung from a ceiling by both ends."""
    picture = Picture(220, 130)
    picture.add(garland((6, 4), (214, 4), 26, 3, 58, PAPER, LACQUER.middle, STROKE, 2.4))
    return picture


def prop_banner():
    """A shop's cloth sign on a pole, with a brass moon on it."""
    picture = Picture(80, 200)
    cloth = "M12 26H68V170L54 186L40 170L26 186L12 170Z"
    picture.add(
        line("M16 24L40 3L64 24", STROKE, 1.6),
        path(cloth, "#7d64b8", **outlined(STROKE, 1.6)),
        path("M12 27H68V42H12Z", LACQUER.dark),
        path("M18 48H62V158H18Z", "none", **outlined("#a895dc", 1.6)),
        circle(40, 92, 19, PAPER.middle),
        circle(48, 86, 16, "#7d64b8"),
        path("M34 124l6 7l-6 7l-6-7ZM46 124l6 7l-6 7l-6-7Z", PAPER.light),
        rect(3, 21, 74, 7, "#c8905a", rx=3.5, **outlined(STROKE, 1.6)),
    )
    return picture


def prop_barrel():
    """A rain barrel, with a ladle hooked over its rim."""
    picture = Picture(100, 110)
    picture.add(
        path("M16 22Q8 62 16 104H84Q92 62 84 22Z", "#b07a58", **outlined(STROKE, 1.8)),
        path("M24 24Q18 62 24 102H36Q32 62 36 24Z", "#cc956a"),
        path("M70 24Q76 62 72 102H82Q88 62 82 24Z", "#8c5e4a"),
        line("M13 40H87M11 64H89M13 88H87", "#6a4a62", 5),
        path("M14 20Q50 10 86 20Q50 30 14 20Z", "#7a66b0", **outlined(STROKE, 1.8)),
        line("M62 18Q70 0 80 4Q86 8 82 14", STROKE, 3),
        path("M4 110q0-6 8-6H88q8 0 8 6Z", "#8b77b8"),
    )
    return picture


def prop_pine():
    """A little pine in a glazed pot."""
    picture = Picture(120, 120)
    crown = Tones("#9fd3a8", "#6fae92", "#4f8c7c")
    picture.add(
        line("M60 86Q52 64 64 48Q70 38 62 26", "#7a5a56", 7),
        line("M60 64Q76 58 88 46M58 50Q44 44 34 34", "#7a5a56", 4.5),
    )
    for x, y, w in [(30, 36, 36), (88, 44, 34), (62, 24, 42), (46, 56, 28)]:
        picture.add(path(f"M{x - w} {y}Q{x - w} {y - 18} {x} {y - 20}Q{x + w} {y - 18} {x + w} {y}Q{x} {y + 8} "
                         f"{x - w} {y}Z", crown.middle, **outlined(STROKE, 1.6)))
        picture.add(path(f"M{x - w * 0.7} {y - 6}Q{x - w * 0.4} {y - 17} {x + w * 0.2} {y - 16}Q{x - w * 0.2} "
                         f"{y - 10} {x - w * 0.7} {y - 6}Z", crown.light))
    picture.add(
        path("M26 84H94L86 118H34Z", "#6a56a8", **outlined(STROKE, 1.8)),
        rect(22, 80, 76, 9, "#8a74c8", rx=4, **outlined(STROKE, 1.8)),
        path("M40 96q20 8 40 0", "none", **outlined(PAPER.middle, 2.5)),
    )
    return picture


def prop_lamp():
    """A post lamp of dark iron with an amber glass."""
    picture = Picture(70, 170)
    picture.add(
        path("M20 170V162Q20 156 28 156H42Q50 156 50 162V170Z", "#6e5a96", **outlined(STROKE, 1.6)),
        rect(31, 60, 8, 98, "#6e5a96", **outlined(STROKE, 1.6)),
        path("M18 22H52L48 58H22Z", PAPER.light, **outlined(STROKE, 1.8)),
        path("M30 26H40V54H30Z", WHITE, opacity=0.5),
        line("M35 22V58M20 40H50", "#c9a070", 1.4),
        path("M10 24L35 4L60 24Z", "#6e5a96", **outlined(STROKE, 1.8)),
        rect(18, 56, 34, 7, "#6e5a96", rx=2, **outlined(STROKE, 1.6)),
        circle(35, 3, 3.5, "#6e5a96"),
    )
    return picture


def near_roof(picture, top):
    """The roof the picture is seen from: big lit tiles from a ridge beam down to the bottom edge."""
    random = Random(2)
    tiles = BUILDINGS.tiles
    for row in range(8, -1, -1):
        y = top + 40 + row * 60
        shift = 60 if row % 2 else 0
        for column in range(-1, 17):
            colour = mix(tiles.middle, tiles.light, random.uniform(0, 0.5))
            left, right, foot = column * 120 + shift + 3, column * 120 + shift + 117, y + 88
            picture.add(path(f"M{left} {y - 60}H{right}V{y + 40}Q{right} {foot} {(left + right) / 2} {foot}"
                             f"Q{left} {foot} {left} {y + 40}Z", colour, **outlined(tiles.dark, 6)))
            picture.add(line(f"M{left + 14} {y + 44}Q{left + 16} {foot - 12} {(left + right) / 2} {foot - 10}",
                             mix(colour, WHITE, 0.35), 6))
    picture.add(rect(-8, top - 10, picture.width + 16, 56, tiles.dark, **outlined(INK, 6)))
    picture.add(rect(-8, top - 4, picture.width + 16, 14, tiles.light))
    for x in range(60, picture.width, 180):
        picture.add(circle(x, top + 18, 20, TIMBER.middle, **outlined(INK, 5)), circle(x, top + 18, 8, TIMBER.light))


def transition():
    picture = Picture(1800, 2400)
    air = picture.vertical(0, 1750, (0, "#6f5fb4"), (0.35, "#a88fd0"), (0.7, "#f0bfc4"), (1, AFTERGLOW))
    picture.flood(air)
    random = Random(9)
    for _ in range(60):
        x, y = random.uniform(40, 1760), random.uniform(40, 900)
        picture.add(sparkle(x, y, random.uniform(4, 10), mix(WHITE, "#d8ccf2", random.uniform(0, 0.5))))
    rays(picture, 900, 1380, 11, WHITE, 0.08)
    sun(picture, 900, 1380, 360, "#fff0c8")
    for x, y, scale in [(560, 760, 1.4), (1300, 620, 1.2), (420, 1060, 1.1), (1450, 980, 1.2), (900, 420, 0.9)]:
        picture.add(cloud(x, y, scale, "#f6dfe8", "#d7bddc"))
    picture.add(birds(1040, 880, 1.3, "#7e68b0"))
    distant = FAR_BUILDINGS.hazed(HAZE, 0.35)
    picture.add(pagoda(620, 1560, 1.1, distant, floors=5), pagoda(1250, 1600, 0.9, distant))
    skyline(picture, 1660, 4, FAR_BUILDINGS.hazed(HAZE, 0.25), 1.1, (1, 2))
    picture.add(garland((0, 1480), (900, 1580), 120, 8, 80, PAPER.hazed(HAZE, 0.2), BUILDINGS.tiles.middle,
                        BUILDINGS.timber.dark, 5))
    picture.add(garland((900, 1580), (1800, 1480), 120, 8, 80, PAPER.hazed(HAZE, 0.2), BUILDINGS.tiles.middle,
                        BUILDINGS.timber.dark, 5))
    skyline(picture, 1930, 12, BUILDINGS.hazed(HAZE, 0.15), 1.5, (1, 2))
    skyline(picture, 2110, 7, BUILDINGS.hazed(HAZE, 0.05), 1.8, (1,))
    near_roof(picture, 2140)
    # The eaves and lanterns that frame the sides stay within reach of the narrowest phone.
    frame = BUILDINGS.hazed(DUSK, 0.1)
    for side, edge in ((-1, 0), (1, picture.width)):
        wall = edge - 200 if side > 0 else -10
        picture.add(rect(wall, -10, 210, 2420, frame.timber.dark))
        for y in range(180, 2100, 280):
            picture.add(rect(wall + 70, y, 70, 110, frame.plaster.middle, rx=6, **outlined(frame.timber.middle, 8)),
                        line(f"M{wall + 105} {y}v110M{wall + 70} {y + 55}h70", frame.timber.middle, 5))
        for index, y in enumerate(range(2050, 0, -560)):
            reach = 470 + 50 * (index % 2)
            picture.add(place(edge, y, roof(0, reach, reach * 0.55, 150, frame.tiles)))
            tip = edge - side * reach * 0.96
            picture.add(place(tip, y - 30, lantern(190, PAPER, LACQUER.middle, INK, cord=60)))
    return picture


RECIPES = {
    "Rooftops/Sky.svg": sky,
    "Rooftops/FarTown.svg": far_town,
    "Rooftops/Town.svg": town,
    "Rooftops/Towers.svg": rooftop_frame,
    "Rooftops/Tiles.svg": roof_tiles,
    "Rooftops/Pillar.svg": pillar,
    "Rooftops/Deck.svg": deck,
    "Rooftops/Ledge.svg": ledge,
    "Rooftops/LedgeCap.svg": ledge_cap,
    "Rooftops/Eave.svg": eave,
    "Rooftops/Lantern.svg": prop_lantern,
    "Rooftops/Garland.svg": prop_garland,
    "Rooftops/Banner.svg": prop_banner,
    "Rooftops/Barrel.svg": prop_barrel,
    "Rooftops/Pine.svg": prop_pine,
    "Rooftops/Lamp.svg": prop_lamp,
    "Rooftops/Transition.svg": transition,
}
