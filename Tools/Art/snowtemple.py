"""The snow temple: its background layers, its stonework and snowy ledges, its props and its transition picture."""

import math
from random import Random

from scenery import Materials, Tones, birds, cloud, gate, hall, mist, pagoda, rays, sun
from svg import INK, WHITE, Picture, circle, group, line, mix, outlined, path, place, polygon, rect, rounded

HAZE = "#eef6fc"
DISTANCE = "#d3e6f4"
WINTER_SUN = "#fffaf0"
ROCK = Tones("#a9c8e2", "#83a9cc", "#6389b0")
SNOW = Tones("#ffffff", "#e8f2fa", "#b9d3e8")
CEDAR = Tones("#6fb3a8", "#3f8f8c", "#2a6b72")
BARK = Tones("#b0959a", "#86707c", "#5e4c5e")
# Vermilion is the temple's colour, but the background keeps it soft: bright red is for what can kill.
BUILDINGS = Materials(
    tiles=Tones("#ffffff", "#eaf3fa", "#8fb0cc"),
    timber=Tones("#f08a6c", "#d9634a", "#a84a3e"),
    plaster=Tones("#fbf7f0", "#e4ecf2", "#c2d2e0"),
)
FROST = "#c7e3f5"
ICE = "#9fd2ee"
LACQUER = Tones("#f0735a", "#d44a34", "#9c2f2c")
JOINT = "#2c4766"
BRASS = Tones("#ffe59a", "#f2bb4a", "#a8742e")


def snowflakes(picture, count, seed, top, bottom, colour=WHITE, largest=6, opacity=0.8):
    """Flakes scattered at random between two heights."""
    random = Random(seed)
    for _ in range(count):
        x, y = random.uniform(0, picture.width), random.uniform(top, bottom)
        picture.add(circle(round(x), round(y), round(random.uniform(1.5, largest), 1), colour,
                           opacity=round(random.uniform(0.45, 1) * opacity, 2)))


def snowy_peak(picture, x, top, width, height, rock, haze, seed):
    """A steep mountain lit from the left, white above a ragged snow line, whose foot fades into the haze."""
    random = Random(seed)

    def profile(side):
        points = []
        for step in range(1, 7):
            down = step / 6
            across = side * (0.08 + 0.42 * down ** 1.15) * random.uniform(0.9, 1.1)
            points.append((across, down))
        return points

    def at(across, down):
        return round(x + across * width), round(top + down * height)

    left, right = profile(-1), profile(1)
    outline = [at(*point) for point in [*reversed(left), (0, 0), *right]]
    fade = picture.vertical(top, top + height, (0.2, rock.light), (0.95, haze))
    picture.add(path(polygon(outline), fade))
    shade = [at(0, 0), *(at(*point) for point in right), at(0.1, 1), at(0.06, 0.6), at(0.14, 0.34)]
    picture.add(path(polygon(shade), picture.vertical(top, top + height, (0.2, rock.middle), (0.95, haze))))
    # The snow reaches further down the gullies than the ridges, and stays inside the flanks.
    snow_line = 0.36

    def flank_at(points, down):
        upper = next(index for index, point in enumerate(points) if point[1] >= down)
        (x0, y0), (x1, y1) = ((0, 0), points[0]) if upper == 0 else (points[upper - 1], points[upper])
        return x0 + (x1 - x0) * (down - y0) / (y1 - y0)

    cap = [at(0, 0)]
    cap += [at(*point) for point in right if point[1] < snow_line]
    right_edge, left_edge = flank_at(right, snow_line), flank_at(left, snow_line)
    teeth = 3
    for tooth in range(teeth * 2 + 1):
        across = right_edge + (left_edge - right_edge) * tooth / (teeth * 2)
        deep = snow_line + (0.08 if tooth % 2 else -0.03) + random.uniform(-0.02, 0.02)
        cap.append(at(across * (0.8 if tooth % 2 else 1), deep if 0 < tooth < teeth * 2 else snow_line))
    cap += [at(*point) for point in reversed(left) if point[1] < snow_line]
    picture.add(path(polygon(cap), mix(SNOW.light, haze, 0.2)))
    shaded = [at(0, 0), *(at(*point) for point in right if point[1] < snow_line), at(right_edge, snow_line),
              at(right_edge * 0.45, snow_line + 0.06), at(0.04, snow_line * 0.7), at(0.06, 0.16)]
    picture.add(path(polygon(shaded), mix(SNOW.dark, haze, 0.35)))


def cedar(x, y, height, tones, snow, seed):
    """A snow-laden conifer standing on its origin, lit from the left."""
    random = Random(seed)
    tiers = 5
    parts = [rect(-height * 0.03, -height * 0.25, height * 0.06, height * 0.25, mix(tones.dark, INK, 0.25))]
    for tier in range(tiers):
        share = tier / (tiers - 1)
        base = -height * (0.14 + 0.17 * tier)
        half = height * (0.36 - 0.065 * tier) * random.uniform(0.92, 1.08)
        tip = base - height * 0.3
        bough = [(-half, base), (-half * 0.5, base - height * 0.04), (0, tip), (half * 0.5, base - height * 0.04),
                 (half, base), (0, base + height * 0.05)]
        parts.append(path(rounded(bough), tones.middle))
        parts.append(path(polygon([(0, tip + 2), (half * 0.92, base), (0, base + height * 0.05)]), tones.dark,
                          opacity=0.55))
        drift = [(-half * 0.95, base - height * 0.01), (-half * 0.55, base - height * 0.07), (0, tip + height * 0.02),
                 (half * 0.5, base - height * 0.08), (half * 0.9, base - height * 0.02),
                 (half * 0.3, base - height * 0.045), (-half * 0.2, base - height * 0.04)]
        parts.append(path(rounded(drift), snow.light if share < 0.9 else snow.middle))
        parts.append(path(rounded([(half * 0.1, base - height * 0.06), (half * 0.5, base - height * 0.08),
                                   (half * 0.85, base - height * 0.025), (half * 0.35, base - height * 0.045)]),
                          snow.dark, opacity=0.7))
    return place(x, y, *parts)


def snowbank(picture, top, swell, tones, seed):
    """Rolling drifts across the picture, solid to its bottom edge."""
    random = Random(seed)
    points, x = [(-20, picture.height + 20)], -20
    while x < picture.width + 60:
        points.append((x, round(top + math.sin(x / 140 + seed) * swell + random.uniform(-swell, swell) * 0.3)))
        x += 60
    points.append((x, picture.height + 20))
    picture.add(path(rounded(points), tones.middle))
    crest = [(px, py - 4) for px, py in points[1:-1]]
    picture.add(line("M" + "L".join(f"{px} {py}" for px, py in crest), tones.light, 7, opacity=0.9))


def sky():
    picture = Picture(900, 1300)
    air = picture.vertical(0, 1300, (0, "#a6cdee"), (0.4, "#c9e2f6"), (0.7, "#e8f3fb"), (1, "#f6fafd"))
    picture.flood(air)
    sun(picture, 600, 430, 92, WINTER_SUN)
    for x, y, scale in [(260, 300, 0.6), (700, 560, 0.62), (620, 220, 0.48), (110, 560, 0.7), (420, 120, 0.5),
                        (880, 360, 0.5), (40, 180, 0.5)]:
        picture.add(cloud(x, y, scale, "#f8fbff", "#dce9f5"))
    picture.add(birds(330, 440, 0.42, "#9bb9d4"))
    snowflakes(picture, 70, 1, 0, 1300, largest=4.5, opacity=0.75)
    return picture


def mountains():
    picture = Picture(1000, 900)
    far, near = ROCK.hazed(DISTANCE, 0.6), ROCK.hazed(DISTANCE, 0.3)
    for seed, (x, top, width) in enumerate([(60, 230, 360), (300, 150, 420), (600, 300, 340), (820, 170, 420)]):
        snowy_peak(picture, x, top, width, 520, far, HAZE, seed)
    for seed, (x, top, width) in enumerate([(150, 330, 380), (480, 380, 300), (730, 320, 400), (990, 390, 320)]):
        snowy_peak(picture, x, top, width, 480, near, HAZE, seed + 10)
    for x, y, scale in [(230, 470, 0.55), (820, 450, 0.5)]:
        picture.add(cloud(x, y, scale, "#f6fafd", HAZE))
    mist(picture, 500, 720, HAZE)
    return picture


def temple():
    picture = Picture(1100, 800)
    far, near = BUILDINGS.hazed(HAZE, 0.6), BUILDINGS.hazed(HAZE, 0.45)
    woods = CEDAR.hazed(HAZE, 0.62)
    snow = SNOW.hazed(HAZE, 0.3)
    for index, x in enumerate(range(-20, 1140, 70)):
        picture.add(cedar(x, 590 + (index % 3) * 8, 150 + (index * 37) % 60, woods, snow, index))
    picture.add(pagoda(830, 560, 0.56, far), hall(200, 566, 0.46, far), hall(590, 566, 0.52, near))
    snowbank(picture, 560, 8, SNOW.hazed(HAZE, 0.5), 2)
    picture.add(gate(390, 600, 0.52, near))
    nearer = CEDAR.hazed(HAZE, 0.45)
    for index, x in enumerate([20, 120, 960, 1070]):
        picture.add(cedar(x, 640, 230 + index * 15, nearer, SNOW.hazed(HAZE, 0.15), index + 40))
    snowbank(picture, 610, 10, SNOW.hazed(HAZE, 0.3), 5)
    snowbank(picture, 690, 16, SNOW.hazed(HAZE, 0.15), 8)
    return picture


def bough(x, y, side, reach, tones, snow):
    """A drooping branch of needles from a trunk at (x, y), with its load of snow, reaching right if side is 1."""
    def at(along, down):
        return round(x + side * reach * along), round(y + reach * down)

    fringe = [at(1, 0.2)]
    for step in range(6, 0, -1):
        fringe += [at(step / 6 - 0.08, 0.13 + step * 0.015), at(step / 6 - 0.16, 0.19 + step * 0.012)]
    needles = [at(0, -0.06), at(0.45, -0.05), *fringe, at(0, 0.16)]
    drift = [at(0.02, -0.12), at(0.5, -0.13), at(0.98, 0.14), at(0.9, 0.19), at(0.55, 0.03), at(0.25, 0.0),
             at(0.02, 0.02)]
    shade = [at(0.55, -0.02), at(0.97, 0.16), at(0.62, 0.06)]
    return group(path(polygon(needles), tones.middle), path(polygon(fringe[5:] + [at(0, 0.16), at(0, 0.08)]),
                                                                tones.dark, opacity=0.6),
                 path(rounded(drift), snow.light), path(rounded(shade), snow.dark, opacity=0.7))


def giant_cedar(picture, x, width, tones, bark, snow, seed):
    """A trunk from the picture's bottom edge to its top, with snowy boughs reaching out on alternate sides."""
    random = Random(seed)
    taper = [(x - width / 2, picture.height + 10), (x - width * 0.42, -10), (x + width * 0.42, -10),
             (x + width / 2, picture.height + 10)]
    picture.add(path(polygon(taper), bark.middle))
    picture.add(rect(x - width * 0.32, -10, width * 0.16, picture.height + 20, bark.light, opacity=0.7))
    picture.add(rect(x + width * 0.14, -10, width * 0.28, picture.height + 20, bark.dark, opacity=0.7))
    for y in range(30, picture.height, 46):
        offset = random.uniform(-0.2, 0.1) * width
        picture.add(line(f"M{x + offset} {y + random.randrange(20)}v{random.randrange(16, 34)}", bark.dark, 2.5,
                         opacity=0.6))
    side = random.choice((-1, 1))
    for y in range(random.randrange(60, 160), picture.height - 40, 190):
        side = -side
        reach = width * random.uniform(3.2, 4.2)
        picture.add(bough(x, y, side, reach, tones, snow))
        if random.random() < 0.35:
            picture.add(bough(x, y + 70, -side, reach * 0.7, tones, snow))


def cedar_layer():
    picture = Picture(1200, 2000)
    for index, (x, width) in enumerate([(60, 34), (230, 26), (400, 22), (800, 22), (960, 26), (1130, 34)]):
        haze = 0.62 - 0.08 * (index in (0, 5))
        giant_cedar(picture, x, width, CEDAR.hazed(HAZE, haze), BARK.hazed(HAZE, haze), SNOW.hazed(HAZE, 0.35), index)
    snowflakes(picture, 90, 7, 0, 2000, largest=6, opacity=0.85)
    return picture


def block(x, y, width, height, colour):
    """One bevelled granite block, set in from its cell by the joint, with frost on its top."""
    left, top, right, bottom = x + 1.5, y + 1.5, x + width - 1.5, y + height - 1.5
    return [
        rect(left, top, right - left, bottom - top, mix(colour, "#1f3656", 0.45), rx=7),
        rect(left, top, right - left - 2, bottom - top - 6, mix(colour, "#d7ecfb", 0.3), rx=7),
        rect(left + 2.5, top + 4, right - left - 4.5, bottom - top - 9.5, colour, rx=6),
        rect(left + 4, top + 2.5, right - left - 8, 5, "#eef8ff", rx=2.5, opacity=0.55),
    ]


def stone():
    picture = Picture(200, 200)
    random = Random(13)
    course_height = 50
    picture.flood(JOINT)
    courses = [(20, [95, 105]), (-30, [120, 80]), (55, [90, 110]), (5, [105, 95])]
    for row, (x, widths) in enumerate(courses):
        for width in widths:
            colour = mix("#5d82a9", "#7598bd", random.random())
            # A block that crosses the tile's edge comes in again at the other side.
            for left in (x - 200, x, x + 200):
                if -width < left < 200:
                    picture.add(*block(left, row * course_height, width, course_height, colour))
            x += width
    picture.add(
        line("M64 53l-4 10l5 6l-2 8M150 147l4 11l-5 7", JOINT, 1.8, opacity=0.55),
        line("M30 30h10m5 0h1M140 22h12M80 80h9M168 118h8M44 128h10m4 0h1M110 176h9", JOINT, 3, opacity=0.25),
    )
    return picture


def pillar():
    """A lacquered post with brass bands, the side of a wall that faces the room."""
    picture = Picture(44, 200)
    picture.add(rect(1, -4, 42, 208, INK), rect(4.5, -4, 35, 208, LACQUER.middle),
                rect(9, -4, 8, 208, LACQUER.light), rect(11, -4, 2.5, 208, "#ffb8a0"),
                rect(30, -4, 9.5, 208, LACQUER.dark))
    picture.add(line("M24 40v24M27 120v18M22 160v20", LACQUER.dark, 1.3))
    for y in (30, 130):
        picture.add(path(f"M3 {y + 8}q19 6 38 0v6q-19 6-38 0Z", LACQUER.dark, opacity=0.5))
        picture.add(path(f"M3 {y}q19 5 38 0q3 4 0 8q-19 5-38 0q-3-4 0-8Z", BRASS.middle, **outlined(INK, 2.5)))
        picture.add(line(f"M8 {y + 2.5}q6 1.6 12 1.6", BRASS.light, 2))
    picture.add(path("M4 82q18 6 36 0v10q-18 6-36 0Z", FROST, **outlined(INK, 2.2)))
    picture.add(line("M9 86q8 2 16 2", WHITE, 2.2))
    return picture


def ledge_top(picture, width):
    """The packed snow on top of a beam, seen from a little above, 25 deep."""
    drift = picture.vertical(0, 25, (0, "#d7e9f7"), (1, WHITE))
    picture.add(rect(-4, 0, width + 8, 25, drift))
    picture.add(line("M14 9q14-4 28 0M70 15q16-3 30 0M118 7q12-3 24 0M160 14q14-4 26 0", "#bcd7ed", 2))
    picture.add(path("M34 19h.1M96 6h.1M150 20h.1M188 8h.1", "none", stroke=WHITE, stroke_width=4,
                     stroke_linecap="round"))


def ledge():
    """A lacquered beam under its snow: the top above y = 25, the face below."""
    picture = Picture(200, 62)
    ledge_top(picture, 200)
    picture.add(rect(-4, 25, 208, 37, LACQUER.middle), rect(-4, 25, 208, 4, LACQUER.dark),
                rect(-4, 48, 208, 14, LACQUER.dark), rect(-4, 33, 208, 3, LACQUER.light, opacity=0.7))
    # The snow's lip spills over the front edge.
    lip = "M-4 22H204V29q-10 5-20 1q-12 7-26 1q-14 6-30 0q-10 6-22 2q-14 6-28 0q-12 6-26 1q-12 5-24 0q-10 4-22 0Z"
    picture.add(path(lip, WHITE, stroke="#bcd7ed", stroke_width=1.5))
    for x in (50, 150):
        picture.add(circle(x, 41, 4.4, BRASS.dark), circle(x, 40.3, 2.9, BRASS.light))
    picture.add(path("M-4 0h208v3.5H-4ZM-4 58h208v6H-4Z", INK))
    return picture


def ledge_cap():
    """The end of a beam: a brass-shod block with a snow cap."""
    picture = Picture(30, 70)
    picture.add(rect(0, 0, 30, 70, INK, rx=8), rect(3.5, 3.5, 23, 63, LACQUER.dark, rx=5),
                rect(3.5, 3.5, 23, 56, LACQUER.middle, rx=5))
    picture.add(path("M3.5 29V10q0-6.5 6.5-6.5h10q6.5 0 6.5 6.5V29Z", WHITE))
    picture.add(path("M3.5 26q6 5 11.5 1q6 4 11.5-1V31H3.5Z", "#cfe3f3"))
    picture.add(path("M15 37l7 8.5l-7 8.5l-7-8.5Z", BRASS.middle, stroke=BRASS.dark, stroke_width=2,
                     stroke_linejoin="round"))
    picture.add(path("M15 40l3.5 4.5h-7Z", BRASS.light))
    return picture


def deck():
    """The floor's edge: snow over a broad lacquered sill, with a shadow falling on the stone below."""
    picture = Picture(200, 70)
    shadow = picture.vertical(52, 70, (0, INK, 0.5), (1, INK, 0))
    picture.add(rect(-4, 52, 208, 18, shadow))
    ledge_top(picture, 200)
    picture.add(rect(-4, 25, 208, 28, LACQUER.middle), rect(-4, 25, 208, 3, LACQUER.dark),
                rect(-4, 46, 208, 7, LACQUER.dark), rect(-4, 31, 208, 2.5, LACQUER.light, opacity=0.7))
    lip = "M-4 22H204V28q-12 5-24 0q-10 5-22 1q-14 5-28 0q-12 5-24 0q-12 6-26 1q-10 4-22 0q-14 5-28 0q-10 4-20 1Z"
    picture.add(path(lip, WHITE, stroke="#bcd7ed", stroke_width=1.5))
    picture.add(path("M50 30v16M150 30v16", "none", stroke=LACQUER.dark, stroke_width=2))
    for x in (41, 59, 141, 159):
        picture.add(circle(x, 39, 4.2, BRASS.dark), circle(x, 38.3, 2.8, BRASS.light))
    picture.add(path("M-4 0h208v3.5H-4ZM-4 51h208v4H-4Z", INK))
    return picture


def eave():
    """The ceiling's edge: snow-laden tiles over a beam, with icicles hanging below it."""
    picture = Picture(200, 90)
    picture.add(rect(-4, 0, 208, 62, INK))
    picture.add(rect(-4, 3, 208, 24, "#6d8fb3"))
    picture.add(path("M10 3h20v24h-20ZM50 3h20v24h-20ZM90 3h20v24h-20ZM130 3h20v24h-20ZM170 3h20v24h-20Z",
                     "#86a8ca"))
    picture.add(path("M-20 24q20 14 40 0q20 14 40 0q20 14 40 0q20 14 40 0q20 14 40 0q20 14 40 0", "#6d8fb3",
                     **outlined(INK, 3)))
    picture.add(group(*(circle(x, 29, 11, FROST) for x in range(20, 200, 40)), **outlined(INK, 3)))
    picture.add(group(*(circle(x, 29, 4.5, WHITE) for x in range(20, 200, 40))))
    picture.add(rect(-4, 40, 208, 19, LACQUER.middle), rect(-4, 40, 208, 5, LACQUER.dark),
                rect(-4, 55, 208, 3, LACQUER.light))
    icicles = ("M6 61l4 14l4-14ZM28 61l3 22l4-22ZM44 61l3 10l3-10ZM70 61l4 18l4-18ZM98 61l3 11l3-11Z"
               "M118 61l4 24l4-24ZM146 61l3 13l3-13ZM166 61l4 17l4-17ZM188 61l3 10l3-10Z")
    picture.add(path(icicles, ICE, **outlined(INK, 2)))
    picture.add(path("M-4 58h208v4H-4Z", WHITE, stroke=INK, stroke_width=2))
    return picture


def slab():
    """A block of clear ice, frosted on top: what slides or turns in the temple."""
    picture = Picture(200, 50)
    body = picture.vertical(0, 50, (0, "#bfe6fa"), (1, "#7cc0e6"))
    picture.flood(body)
    picture.add(rect(-8, 0, 216, 9, WHITE), rect(-8, 9, 216, 3, "#d9f2ff"), rect(-8, 42, 216, 8, "#5fa6d2"))
    picture.add(line("M30 16l14 18M40 24l-8 8M118 14l-6 12l10 8M166 20l12 16", WHITE, 2.2, opacity=0.75))
    picture.add(path("M8 14h26l-10 24H-2ZM104 14h14l-10 24H94Z", WHITE, opacity=0.3))
    return picture


def stone_lantern():
    """A stone lantern under a cap of snow, a warm light inside."""
    picture = Picture(80, 125)
    soft = outlined("#6d8aa6", 1.6)
    picture.add(path("M30 80H50L53 112H27Z", "#c3d4e4", **soft), path("M43 82H49L52 111H45Z", "#a3bcd3"))
    picture.add(path("M15 124V116Q15 110 23 110H57Q65 110 65 116V124Z", "#c3d4e4", **soft))
    picture.add(rect(22, 44, 36, 28, "#c3d4e4", **soft), path("M31 70V58a9 9 0 0 1 18 0V70Z", "#ffe9b8"))
    picture.add(path("M14 70H66V75L55 83H25L14 75Z", "#c3d4e4", **soft))
    picture.add(path("M32 22H48Q57 36 77 35Q74 47 62 47H18Q6 47 3 35Q23 36 32 22Z", "#c3d4e4", **soft))
    picture.add(path("M2 35Q6 24 20 26Q30 12 40 12Q50 12 60 26Q74 24 78 35Q60 40 40 38Q20 40 2 35Z", WHITE,
                     **soft))
    picture.add(path("M36 12Q40 2 44 12Z", WHITE, **soft))
    picture.add(path("M16 111Q24 104 40 105Q56 104 64 111Z", WHITE, **soft))
    return picture


def pine_pot():
    """A small pine in a glazed pot, dusted with snow."""
    picture = Picture(110, 110)
    soft = outlined("#4f7f86", 1.6)
    picture.add(path("M53 82Q50 60 58 44Q62 58 60 82Z", "#9a7b6a", **soft))
    for x, y, half in [(34, 56, 30), (74, 46, 28), (56, 30, 24)]:
        picture.add(path(rounded([(x - half, y), (x, y - 20), (x + half, y), (x, y + 6)]), "#6fae9c", **soft))
        picture.add(path(rounded([(x - half * 0.9, y - 3), (x - half * 0.2, y - 17), (x + half * 0.8, y - 4),
                                  (x, y - 8)]), WHITE))
    picture.add(path("M22 82H88L80 108H30Z", "#8fbcd8", **soft))
    picture.add(rect(18, 78, 74, 8, "#a9cfe6", rx=3, **soft))
    picture.add(path("M40 94h30", "none", stroke="#6d9ab8", stroke_width=2, stroke_linecap="round"))
    return picture


def bell():
    """A temple bell hung in a little roofed frame, snow on the roof."""
    picture = Picture(130, 150)
    soft = outlined("#6d8aa6", 1.6)
    picture.add(path("M18 26h8v122H16ZM104 26h8l2 122H102Z", "#e6a08a", **soft))
    picture.add(rect(12, 30, 106, 7, "#c77f6c", rx=2, **soft))
    picture.add(path("M2 14Q65 26 128 14L122 28Q65 36 8 28Z", "#8fb0cc", **soft))
    picture.add(path("M0 15Q20 2 65 4Q110 2 130 15Q65 22 0 15Z", WHITE, **soft))
    picture.add(path("M65 37V46", "none", stroke="#6d8aa6", stroke_width=2.5))
    picture.add(path("M46 56Q46 46 65 46Q84 46 84 56L88 112Q65 118 42 112Z", "#9fc2b8", **soft))
    picture.add(path("M44 104Q65 109 86 104M45 70Q65 74 85 70", "none", stroke="#7ba596", stroke_width=2))
    picture.add(path("M52 78h4v4h-4ZM62 78h4v4h-4ZM72 78h4v4h-4Z", "#7ba596"))
    picture.add(path("M10 148q0-10 10-10h10q8 0 8 10ZM94 148q0-10 10-10h10q8 0 8 10Z", WHITE, **soft))
    return picture


def paper_lantern():
    """A round paper lantern with snow on its cap, hung from a cord."""
    picture = Picture(60, 130)
    soft = outlined("#7c8ea3", 1.6)
    picture.add(path("M30 0V36M30 98v10", "none", stroke="#7c8ea3", stroke_width=2))
    picture.add(path("M19 40C-2 48-2 86 19 94H41C62 86 62 48 41 40Z", "#f6c7b4", **soft))
    picture.add(circle(28, 66, 17, "#fff4ea", opacity=0.9))
    picture.add(path("M9 49q21 5 42 0M5 58q25 5 50 0M4 67q26 5 52 0M5 76q25 5 50 0M9 85q21 5 42 0", "none",
                     stroke="#e7a48f", stroke_width=1))
    picture.add(path("M30 57q11 10 0 23q-11-13 0-23Z", "#d9755f"))
    picture.add(rect(17, 34, 26, 8, "#6d8fb3", rx=2.5, **soft), rect(18, 92, 24, 7, "#6d8fb3", rx=2.5, **soft))
    picture.add(path("M15 36Q18 28 30 28Q42 28 45 36Z", WHITE, **soft))
    picture.add(path("M27 110h6l3 18H24Z", "#d9755f", **soft))
    return picture


def icicles():
    """A fringe of icicles under a ledge or an eave."""
    picture = Picture(120, 60)
    soft = outlined("#7fa6c4", 1.4)
    spikes = [(6, 26), (18, 44), (30, 20), (44, 56), (56, 30), (70, 48), (82, 22), (96, 40), (110, 26)]
    for x, length in spikes:
        picture.add(path(f"M{x - 6} 0L{x} {length}L{x + 6} 0Z", "#d6efff", **soft))
        picture.add(path(f"M{x - 3} 2L{x - 0.5} {length * 0.6}L{x + 0.5} 2Z", WHITE))
    picture.add(rect(-2, -2, 124, 6, WHITE, rx=3, **soft))
    return picture


def charm():
    """A long banner of ice-blue cloth with the temple's knot, hung from a rod."""
    picture = Picture(70, 190)
    soft = outlined("#6d8aa6", 1.6)
    picture.add(path("M12 22L35 2L58 22", "none", **soft))
    picture.add(path("M10 24H60V166L35 184L10 166Z", "#e3f0fa", **soft))
    picture.add(path("M11 25H59V40H11ZM11 152L35 167L59 152V165.5L35 182.5L11 165.5Z", "#9cc3e3"))
    picture.add(circle(35, 84, 16, "#e8917c"))
    picture.add(path("M35 72l8 12l-8 12l-8-12Z", "#fbf3ea"))
    picture.add(path("M35 108v30M27 118h16M29 128h12", "none", stroke="#9cc3e3", stroke_width=3,
                     stroke_linecap="round"))
    picture.add(rect(3, 20, 64, 7, "#b8c9d8", rx=3.5, **soft))
    picture.add(path("M3 20Q35 12 67 20V23H3Z", WHITE))
    return picture


def stairs(picture, x, top):
    """Snowy steps that widen toward the bottom of the picture."""
    half, rise, y = 95, 22, top
    while y < picture.height:
        dusk = (y - top) / (picture.height - top) * 0.3
        riser = mix("#a9c4dc", "#4b6f93", dusk)
        picture.add(rect(x - half - 14, y + rise * 0.5 - 1, 2 * half + 28, rise * 0.5 + 2, riser))
        tread = [(x - half, y), (x + half, y), (x + half + 14, y + rise * 0.5), (x - half - 14, y + rise * 0.5)]
        picture.add(path(polygon(tread), mix(WHITE, "#b9d3e8", dusk)))
        half += 14
        y += rise
        rise += 4


def transition():
    picture = Picture(1800, 2400)
    air = picture.vertical(0, 1700, (0, "#7fb6e4"), (0.45, "#b9d9f2"), (0.8, "#eaf4fb"), (1, HAZE))
    picture.flood(air)
    rays(picture, 900, 1150, 9, WHITE, 0.12)
    sun(picture, 900, 1150, 380, WINTER_SUN)
    for x, y, scale in [(620, 420, 1.5), (1240, 640, 1.2), (1150, 200, 0.9), (220, 760, 1.3), (1640, 380, 1.3)]:
        picture.add(cloud(x, y, scale, "#f8fbff", "#d3e5f4"))
    picture.add(birds(960, 520, 1.2, "#6f95bb"))
    for seed, (x, top, width) in enumerate([(120, 980, 700), (640, 1300, 600), (1180, 1330, 600), (1700, 940, 700)]):
        snowy_peak(picture, x, top, width, 800, ROCK.hazed(DISTANCE, 0.5), HAZE, seed + 20)
    for seed, (x, top, width) in enumerate([(380, 1180, 700), (1440, 1200, 700)]):
        snowy_peak(picture, x, top, width, 800, ROCK.hazed(DISTANCE, 0.15), HAZE, seed + 30)
    mist(picture, 1500, 1800, HAZE)
    woods = CEDAR.hazed(HAZE, 0.4)
    for index, x in enumerate(range(380, 1480, 90)):
        picture.add(cedar(x, 1790 + (index % 2) * 14, 300 + (index * 53) % 90, woods, SNOW.hazed(HAZE, 0.2), index))
    distant = BUILDINGS.hazed(HAZE, 0.3)
    picture.add(pagoda(1300, 1880, 1.05, distant), gate(520, 1920, 1.05, distant))
    snowbank(picture, 1880, 14, SNOW.hazed(HAZE, 0.25), 3)
    picture.add(hall(900, 2000, 1.45, BUILDINGS))
    snowbank(picture, 2010, 18, SNOW, 6)
    stairs(picture, 900, 2000)
    for side in (-1, 1):
        for across, y, height in [(240, 2120, 320), (360, 2260, 420), (520, 2430, 560)]:
            picture.add(cedar(900 + side * across, y, height, CEDAR, SNOW, across + side))
    for index, (x, width) in enumerate([(70, 90), (300, 60), (1500, 60), (1730, 90)]):
        haze = 0 if width > 80 else 0.3
        giant_cedar(picture, x, width, CEDAR.hazed(HAZE, haze), BARK.hazed(HAZE, haze), SNOW, index + 50)
    snowflakes(picture, 260, 4, 0, 2400, largest=11, opacity=0.9)
    return picture


RECIPES = {
    "SnowTemple/Bell.svg": bell,
    "SnowTemple/Cedars.svg": cedar_layer,
    "SnowTemple/Charm.svg": charm,
    "SnowTemple/Deck.svg": deck,
    "SnowTemple/Eave.svg": eave,
    "SnowTemple/Icicles.svg": icicles,
    "SnowTemple/Ledge.svg": ledge,
    "SnowTemple/LedgeCap.svg": ledge_cap,
    "SnowTemple/Mountains.svg": mountains,
    "SnowTemple/PaperLantern.svg": paper_lantern,
    "SnowTemple/Pillar.svg": pillar,
    "SnowTemple/Pine.svg": pine_pot,
    "SnowTemple/Sky.svg": sky,
    "SnowTemple/Slab.svg": slab,
    "SnowTemple/Stone.svg": stone,
    "SnowTemple/StoneLantern.svg": stone_lantern,
    "SnowTemple/Temple.svg": temple,
    "SnowTemple/Transition.svg": transition,
}
