"""The harbour: its background layers, its steelwork and props, and its transition picture."""

import math
from random import Random

from scenery import Tones, birds, cloud, rays, sparkle, sun
from svg import INK, WHITE, Picture, circle, group, line, mix, outlined, path, place, polygon, rect, rounded

HAZE = "#e4f1e8"
DISTANCE = "#bfe2df"
SUNLIGHT = "#fff1d8"
SEA = Tones("#8fd0cc", "#5fb3b5", "#3f8f99")
# The cranes and sheds far off are teal; rust is kept for what stands near and for the blocks in play.
STEEL = Tones("#6fb8b4", "#4f9a9c", "#3a7e86")
RUST = Tones("#e58a5a", "#c0643c", "#8e4530")
CARGO = [Tones("#d98457", "#b8613d", "#8a4430"), Tones("#5bb0a8", "#3c8f8f", "#2a6f75"),
         Tones("#efe0bd", "#cdbd98", "#a4977a"), Tones("#7fa6b8", "#5f8799", "#46697c")]
# Props are scenery: soft outlines and hazed colours, so that they never read as something to throw at.
PROP_LINE = "#3f6f70"
ROPE = "#e8d7a8"


def sky():
    picture = Picture(900, 1300)
    air = picture.vertical(0, 1300, (0, "#72c4c8"), (0.4, "#acdfd8"), (0.7, "#eaf3df"), (1, "#fbeedb"))
    picture.flood(air)
    sun(picture, 610, 470, 92, SUNLIGHT)
    for x, y, scale in [(250, 300, 0.6), (700, 560, 0.62), (120, 610, 0.7), (470, 150, 0.52), (840, 330, 0.48),
                        (60, 190, 0.45)]:
        picture.add(cloud(x, y, scale, "#f4fbf4", "#d4ece6"))
    picture.add(birds(330, 440, 0.5, "#6fb0b0"), birds(720, 250, 0.35, "#86c0bd"))
    return picture


def lighthouse(x, y, scale, tones, band):
    """A tapered tower with a lamp room, 200 high at scale 1."""
    body = path(polygon([(-22, 0), (22, 0), (14, -150), (-14, -150)]), tones.light)
    shade = path(polygon([(4, 0), (22, 0), (14, -150), (6, -150)]), tones.middle)
    bands = [path(polygon([(-20 + 1.1 * top / 20, -top), (20 - 1.1 * top / 20, -top),
                           (19 - 1.1 * top / 20, -top - 22), (-19 + 1.1 * top / 20, -top - 22)]), band)
             for top in (30, 90)]
    lamp = [rect(-20, -156, 40, 8, tones.dark), rect(-11, -178, 22, 22, SUNLIGHT), rect(-11, -178, 22, 4, tones.dark),
            path("M-14-178L0-196L14-178Z", tones.dark)]
    return place(x, y, body, *bands, shade, *lamp, scale=scale)


def island(x, y, width, height, colour):
    """A low headland whose foot is the sea's horizon."""
    points = [(-0.5, 0), (-0.36, -0.45), (-0.2, -0.7), (0, -1), (0.18, -0.8), (0.34, -0.5), (0.5, 0)]
    return path(rounded([(x + across * width, y + down * height) for across, down in points] + [(x, y + 6)]), colour)


def hull(x, y, scale, tones, cargo):
    """A freighter seen side on, 420 long at scale 1, with boxes on deck and its bridge aft."""
    parts = [path("M-210-40H200L184 0H-190Z", tones.middle), rect(-210, -40, 410, 8, tones.light),
             rect(-190, -10, 376, 6, tones.dark)]
    for index in range(7):
        parts.append(rect(-180 + index * 44, -72, 40, 30, cargo[index % len(cargo)], rx=2))
    parts += [rect(120, -110, 56, 70, tones.light), rect(126, -100, 44, 8, tones.dark), rect(140, -132, 12, 22,
                                                                                             tones.dark)]
    return place(x, y, *parts, scale=scale)


def waves(picture, top, bottom, colour, seed):
    """Glints on the water, shorter and thinner toward the horizon."""
    random = Random(seed)
    y = top
    while y < bottom:
        near = (y - top) / (bottom - top)
        for _ in range(3):
            x = random.uniform(-20, picture.width)
            width = 30 + near * 110 * random.uniform(0.5, 1)
            picture.add(rect(round(x), round(y), round(width), 3 + near * 3, colour, rx=2, opacity=0.6))
        y += 14 + near * 30


def sea():
    picture = Picture(1000, 900)
    horizon = 430
    picture.add(island(130, horizon, 420, 110, STEEL.hazed(DISTANCE, 0.7).light))
    picture.add(island(880, horizon, 360, 70, STEEL.hazed(DISTANCE, 0.78).light))
    picture.add(lighthouse(210, horizon - 92, 0.5, STEEL.hazed(DISTANCE, 0.55), mix(RUST.light, DISTANCE, 0.55)))
    water = picture.vertical(horizon, 900, (0, mix(SEA.light, DISTANCE, 0.5)), (0.5, SEA.light), (1, SEA.middle))
    picture.add(rect(-8, horizon, picture.width + 16, 900 - horizon + 8, water))
    picture.add(rect(-8, horizon, picture.width + 16, 3, "#f4fbf4", opacity=0.8))
    cargo = [mix(tones.middle, DISTANCE, 0.6) for tones in CARGO]
    picture.add(hull(640, horizon + 6, 0.42, STEEL.hazed(DISTANCE, 0.62), cargo))
    waves(picture, horizon + 10, 900, "#e9f8f2", seed=4)
    return picture


def crane(x, y, scale, tones, reach=1):
    """A gantry crane on its rails, 330 high at scale 1; its boom reaches out to the left."""
    legs = [path(polygon([(left, 0), (left + 10, 0), (left + 40, -210), (left + 30, -210)]), tones.middle)
            for left in (-80, 40)]
    legs += [path(polygon([(left, 0), (left + 10, 0), (left - 20, -210), (left - 30, -210)]), tones.light)
             for left in (-60, 60)]
    frame = [rect(-70, -222, 150, 16, tones.dark), rect(-50, -120, 110, 8, tones.middle)]
    boom_left = -70 - 240 * reach
    boom = [rect(boom_left, -262, 330 + 240 * reach, 14, tones.middle),
            line(f"M{boom_left + 10}-256L-10-330L90-256", tones.middle, 5),
            rect(-22, -350, 16, 130, tones.dark)]
    truss = "".join(f"M{left}-262l18 14" for left in range(round(boom_left), 250, 30))
    trolley = [rect(boom_left + 80, -250, 34, 22, tones.dark), line(f"M{boom_left + 97}-228v70", tones.dark, 2.5),
               rect(boom_left + 78, -160, 38, 14, tones.dark)]
    cabin = [rect(-44, -246, 34, 26, tones.light), rect(-40, -242, 26, 10, HAZE, opacity=0.6)]
    return place(x, y, *legs, *frame, *boom, line(truss, tones.dark, 2), *trolley, *cabin, scale=scale)


def shed(x, y, width, height, tones, roof):
    """A warehouse under a sawtooth roof, standing on its middle."""
    teeth = max(2, round(width / 70))
    tooth = width / teeth
    roof_points = [(-width / 2, -height)]
    for index in range(teeth):
        left = -width / 2 + index * tooth
        roof_points += [(left + tooth * 0.75, -height - 34), (left + tooth * 0.75, -height - 8),
                        (left + tooth, -height)]
    parts = [rect(-width / 2, -height, width, height, tones.light),
             path(polygon([*roof_points, (width / 2, -height + 4), (-width / 2, -height + 4)]), roof)]
    for index in range(teeth):
        left = -width / 2 + index * tooth + tooth * 0.2
        parts.append(rect(left, -height * 0.72, tooth * 0.6, height * 0.72, tones.middle))
        parts.append(rect(left + tooth * 0.06, -height * 0.66, tooth * 0.48, height * 0.05, tones.dark, opacity=0.5))
    return place(x, y, *parts)


def port():
    picture = Picture(1100, 800)
    far, near = STEEL.hazed(HAZE, 0.55), STEEL.hazed(HAZE, 0.42)
    picture.add(crane(300, 560, 0.9, far), crane(900, 560, 1.05, far, reach=0.7))
    picture.add(shed(150, 565, 300, 110, far, mix(RUST.middle, HAZE, 0.6)))
    picture.add(shed(760, 565, 380, 90, far, mix(RUST.middle, HAZE, 0.62)))
    picture.add(crane(560, 600, 1.15, near, reach=0.9))
    quay = picture.vertical(560, 800, (0, mix(STEEL.light, HAZE, 0.35)), (1, mix(STEEL.middle, HAZE, 0.4)))
    picture.add(rect(-8, 560, picture.width + 16, 250, quay))
    random = Random(8)
    x = -20
    while x < picture.width:
        rows = random.choice((1, 2, 2, 3))
        for row in range(rows):
            tones = CARGO[random.randrange(len(CARGO))].hazed(HAZE, 0.5)
            picture.add(box(x, 600 - 36 * (row + 1), 92, 36, tones))
        x += 96 + random.randrange(0, 60)
    picture.add(rect(-8, 600, picture.width + 16, 8, mix(STEEL.dark, HAZE, 0.45)))
    return picture


def box(x, y, width, height, tones):
    """A shipping container side on, with its top rail lit and its doors at the right end."""
    parts = [rect(x, y, width, height, tones.middle, rx=2)]
    spacing = max(6, width / 14)
    ribbing = "".join(f"M{x + spacing * (index + 0.5)} {y + 4}v{height - 8}" for index in range(int(width / spacing) - 1))
    parts.append(line(ribbing, tones.dark, max(1.2, width / 70), opacity=0.55))
    parts += [rect(x, y, width, height * 0.12, tones.light), rect(x, y + height * 0.9, width, height * 0.1, tones.dark),
              rect(x + width - width * 0.06, y, width * 0.06, height, tones.dark, opacity=0.7)]
    return group(*parts)


def stack(picture, x, bottom, width, height, count, random, haze, amount):
    """Containers piled one on another from a point on the ground, each a little askew from the one below."""
    for row in range(count):
        tones = CARGO[random.randrange(len(CARGO))].hazed(haze, amount)
        shift = random.uniform(-0.08, 0.08) * width
        picture.add(box(round(x + shift), round(bottom - height * (row + 1)), width, height, tones))


def lattice(picture, x, width, tones, top=0):
    """A crane leg of steel lattice from the picture's bottom edge up to the top."""
    bottom = picture.height + 8
    picture.add(rect(x, top, 14, bottom - top, tones.middle), rect(x + width - 14, top, 14, bottom - top, tones.dark))
    braces = "".join(f"M{x + 7} {y}L{x + width - 7} {y + width}L{x + 7} {y + 2 * width}"
                     for y in range(top, bottom, 2 * width))
    picture.add(line(braces, tones.middle, 7))
    picture.add(rect(x + 3, top, 4, bottom - top, tones.light))


def cargo_layer():
    picture = Picture(1200, 2000)
    random = Random(11)
    rail = STEEL.hazed(HAZE, 0.42)
    lattice(picture, 10, 70, rail)
    lattice(picture, 1120, 70, rail)
    picture.add(rect(-8, 120, 1216, 40, rail.middle), rect(-8, 120, 1216, 8, rail.light))
    picture.add(line("M300 160v380M900 160v520", rail.dark, 3), rect(284, 540, 32, 16, rail.dark),
                rect(884, 680, 32, 16, rail.dark))
    for x, count in [(-30, 6), (130, 4), (300, 2)]:
        stack(picture, x, 2000, 170, 104, count, random, HAZE, 0.4)
    for x, count in [(760, 3), (910, 5), (1070, 7)]:
        stack(picture, x, 2000, 170, 104, count, random, HAZE, 0.4)
    return picture


def stone():
    """The walls: a stack of containers seen end on, corrugated and streaked with rust."""
    picture = Picture(200, 200)
    picture.flood("#10343c")
    rows = [("#1f5e66", 0), ("#24666a", 100)]
    for colour, top in rows:
        picture.add(rect(-8, top + 4, 216, 92, colour))
        ribs = "".join(f"M{x} {top + 12}v76" for x in range(8, 200, 16))
        picture.add(line(ribs, mix(colour, "#0c2a31", 0.45), 5))
        picture.add(line("".join(f"M{x - 4} {top + 12}v76" for x in range(8, 200, 16)), mix(colour, "#6fc2b4", 0.22),
                         2))
        picture.add(rect(-8, top + 4, 216, 8, mix(colour, "#7fcfbe", 0.28)), rect(-8, top + 88, 216, 8, "#143e46"))
    # Rust runs from the rails, and comes in again across the tile's edge.
    for x, top, length in [(36, 12, 34), (128, 12, 22), (84, 112, 40), (172, 112, 26)]:
        picture.add(path(f"M{x - 5} {top}h10l-2 {length}q-3 6-6 0Z", "#a7583a", opacity=0.55))
    for corner in (0, 200):
        for top in (0, 100):
            picture.add(rect(corner - 10, top + 2, 20, 14, "#9c5538", rx=2), rect(corner - 10, top + 84, 20, 14,
                                                                                 "#9c5538", rx=2))
    return picture


def pillar():
    """A wall's edge: a riveted corner post in rust, with a rope lashed round it now and then."""
    picture = Picture(44, 200)
    picture.add(rect(1, -4, 42, 208, INK), rect(4.5, -4, 35, 208, RUST.middle), rect(9, -4, 8, 208, RUST.light),
                rect(30, -4, 9.5, 208, RUST.dark))
    for y in range(12, 200, 25):
        picture.add(circle(22, y, 3, RUST.dark), circle(21.4, y - 0.6, 1.8, "#f4a57c"))
    for top in (60, 160):
        picture.add(path(f"M3 {top + 8}q19 6 38 0v6q-19 6-38 0Z", "#5e3424", opacity=0.5))
        for turn in range(3):
            y = top + turn * 7 - 8
            picture.add(path(f"M3.5 {y}q18.5 5 37 0q3.5 3.5 0 7q-18.5 5-37 0q-3.5-3.5 0-7Z", ROPE,
                             **outlined(INK, 2.2)))
        strands = f"M13 {top - 4}l-2 3M24 {top - 3}l-2 3M35 {top - 4.5}l-2 3M17 {top + 3.5}l-2 3M30 {top + 3.5}l-2 3"
        picture.add(line(strands, "#b59c68", 1.4))
    return picture


def planks(picture, height):
    """The top of a jetty: weathered boards, lit from the front edge."""
    boards = picture.vertical(0, height, (0, "#a7b9a5"), (1, "#e3e2c2"))
    picture.add(rect(-4, 0, 208, height + 1, boards))
    picture.add(line("M25 3v20M75 3v20M125 3v20M175 3v20", "#7d907f", 1.6))
    picture.add(line("M10 9v6M48 12v7M92 7v6M108 12v7M142 8v8M160 10v6M196 7v7", "#93a590", 1.2))
    picture.add(rect(-4, height - 3, 208, 3, "#f8f3d8"))


def girder(picture, top, bottom, bolts):
    """A rust-red steel beam face, flanged at top and bottom, with bolts along its web."""
    picture.add(rect(-4, top, 208, bottom - top, RUST.middle), rect(-4, top, 208, 4, RUST.dark),
                rect(-4, bottom - 10, 208, 10, RUST.dark), rect(-4, top + 4, 208, 3, "#e79a70"))
    picture.add(line("M6 " + f"{top + 13}q14-3 28 0M70 {top + 19}q18 2 36-1M132 {top + 12}h30", "#a65234", 1.5))
    for x in bolts:
        picture.add(circle(x, (top + bottom) / 2, 4.2, "#5c2c1e"), circle(x, (top + bottom) / 2 - 0.7, 2.8, "#f2a57a"))


def ledge():
    picture = Picture(200, 62)
    planks(picture, 25)
    girder(picture, 25, 62, (25, 75, 125, 175))
    picture.add(path("M-4 0h208v3.5H-4ZM-4 58h208v6H-4Z", INK))
    return picture


def ledge_cap():
    """The end of a ledge: a steel bracket with a teal badge, so that the ledge reads as bolted on."""
    picture = Picture(30, 70)
    picture.add(rect(0, 0, 30, 70, INK, rx=8), rect(3.5, 3.5, 23, 63, RUST.dark, rx=5),
                rect(3.5, 3.5, 23, 56, RUST.middle, rx=5), path("M3.5 28V8.5q0-5 5-5h13q5 0 5 5V28Z", "#f09a6a"),
                rect(3.5, 26, 23, 3, "#ffd3b4"))
    picture.add(circle(15, 44, 7.5, "#2fa39a", **outlined("#5c2c1e", 2)), circle(15, 44, 3, "#a8ece0"))
    return picture


def deck():
    picture = Picture(200, 70)
    shadow = picture.vertical(52, 70, (0, INK, 0.55), (1, INK, 0))
    picture.add(rect(-4, 52, 208, 18, shadow))
    planks(picture, 25)
    girder(picture, 25, 53, (15, 85, 115, 185))
    picture.add(line("M50 27v24M150 27v24", "#5c2c1e", 2))
    picture.add(path("M-4 0h208v3.5H-4ZM-4 51h208v4H-4Z", INK))
    return picture


def eave():
    """The ceiling's lower edge: a truss of teal steel over a rusted beam."""
    picture = Picture(200, 60)
    picture.add(rect(-4, 0, 208, 60, INK), rect(-4, 3, 208, 26, "#2a7a7a"), rect(-4, 3, 208, 5, "#4fa8a0"))
    picture.add(line("M0 26L25 6L50 26L75 6L100 26L125 6L150 26L175 6L200 26", "#62c2b2", 5))
    picture.add(line("M0 26L25 6L50 26L75 6L100 26L125 6L150 26L175 6L200 26", "#1d5c60", 1.6, opacity=0.6))
    picture.add(rect(-4, 30, 208, 26, RUST.middle), rect(-4, 30, 208, 10, RUST.dark), rect(-4, 53, 208, 3, "#f09a6a"))
    for x in (25, 75, 125, 175):
        picture.add(circle(x, 46, 4.2, "#5c2c1e"), circle(x, 45.3, 2.8, "#f2a57a"))
    return picture


def bollard():
    """A mooring bollard with a hawser looped round it."""
    picture = Picture(110, 90)
    body = group(
        path("M8 88V80q0-8 10-8H92q10 0 10 8v8Z", "#8fb4ac"),
        path("M34 74V34q0-6 6-6H70q6 0 6 6V74Z", "#7fa6a0"),
        path("M26 32q0-12 29-12q29 0 29 12q0 6-29 6q-29 0-29-6Z", "#a9cbc2"),
        **outlined(PROP_LINE, 1.6),
    )
    rope = group(
        path("M32 52q23 10 46 0v8q-23 10-46 0Z", ROPE),
        path("M76 58q20 6 30 28H96q-10-18-22-20Z", ROPE),
        **outlined("#9a8a60", 1.6),
    )
    picture.add(body, path("M62 30h8v42h-8Z", "#6a908c"), rope)
    return picture


def drums():
    """Oil drums, two standing and one on top, in faded teal and rust."""
    picture = Picture(130, 112)

    def drum(x, y, colour):
        shade = mix(colour, "#2e4f55", 0.3)
        return group(
            rect(x, y, 50, 60, colour, rx=5),
            rect(x + 34, y + 2, 12, 56, shade, opacity=0.7),
            line(f"M{x + 2} {y + 20}h46M{x + 2} {y + 40}h46", shade, 3),
            rect(x - 2, y - 3, 54, 7, mix(colour, WHITE, 0.2), rx=3),
            **outlined(PROP_LINE, 1.6),
        )

    picture.add(drum(8, 50, "#7fb3ad"), drum(64, 50, "#d09878"), drum(36, 3, "#9fc3bb"))
    picture.add(path("M14 64h20M70 64h12", WHITE, opacity=0.35, stroke="none"))
    return picture


def anchor():
    """A spare anchor stood against the wall on its crown."""
    picture = Picture(100, 130)
    iron = group(
        circle(50, 14, 10, "none", stroke_width=6, stroke=PROP_LINE),
        rect(44, 22, 12, 86, "#8aaaa6"),
        rect(26, 34, 48, 10, "#8aaaa6", rx=4),
        path("M6 88q6 34 44 38q38-4 44-38l-12 8q-6 18-32 20q-26-2-32-20Z", "#8aaaa6"),
        path("M0 82l16-2l-6 14ZM100 82l-16-2l6 14Z", "#8aaaa6"),
        **outlined(PROP_LINE, 1.6),
    )
    picture.add(iron, rect(47, 24, 3, 80, "#b9d0cb"), circle(50, 14, 7, "none", stroke=ROPE, stroke_width=2.5))
    return picture


def lifebuoy():
    """A life ring hung from a peg on a short rope."""
    picture = Picture(80, 120)
    ring = [circle(40, 78, 34, "#f2ead2", **outlined(PROP_LINE, 1.6)), circle(40, 78, 17, "none",
                                                                             **outlined(PROP_LINE, 1.6))]
    bands = [path(f"M{40 + 34 * math.cos(a)} {78 + 34 * math.sin(a)}"
                  f"A34 34 0 0 1 {40 + 34 * math.cos(a + 0.55)} {78 + 34 * math.sin(a + 0.55)}"
                  f"L{40 + 17 * math.cos(a + 0.55)} {78 + 17 * math.sin(a + 0.55)}"
                  f"A17 17 0 0 0 {40 + 17 * math.cos(a)} {78 + 17 * math.sin(a)}Z", "#d9906c")
             for a in (-2.0, -0.4, 1.17, 2.74)]
    cord = line("M40 0V40M22 50q18-14 36 0", ROPE, 3)
    picture.add(cord, *ring, *bands, circle(40, 78, 17, "none", **outlined(PROP_LINE, 1.6)))
    picture.add(line("M18 64q4-10 14-14", WHITE, 3, opacity=0.6))
    return picture


def hook():
    """A cargo hook on its chain, left hanging from the steelwork."""
    picture = Picture(60, 170)
    links = [rect(24, y, 12, 18, "none", rx=6, **outlined(PROP_LINE, 3)) for y in range(0, 96, 14)]
    block = [rect(14, 96, 32, 24, "#8fb0aa", rx=5, **outlined(PROP_LINE, 1.6)), circle(30, 108, 4, PROP_LINE)]
    curl = group(path("M26 120h8v14q14 4 14 18q0 16-18 16q-16 0-18-14l9-2q1 7 9 7q8 0 8-7q0-8-12-10Z", "#9ab9b2"),
                 **outlined(PROP_LINE, 1.6))
    picture.add(*links, *block, curl)
    return picture


def lamp():
    """A caged deck lamp, still lit in the daytime."""
    picture = Picture(60, 120)
    parts = group(
        line("M30 0V34", PROP_LINE, 2),
        rect(16, 30, 28, 8, "#7fa6a0", rx=3),
        path("M18 38h24q6 20 0 44H18q-6-24 0-44Z", "#fff3cf"),
        line("M30 38v44M16 52q14 4 28 0M16 68q14 4 28 0", "#8fb0aa", 2),
        rect(14, 80, 32, 9, "#7fa6a0", rx=3),
        **outlined(PROP_LINE, 1.6),
    )
    picture.add(circle(30, 60, 26, "#fff5d8", opacity=0.35), parts)
    return picture


def pier_frame(picture, random):
    """Containers and crane legs down both sides of a full-screen picture, the innermost within reach of the
    narrowest phone."""
    far = STEEL.hazed(HAZE, 0.3)
    lattice(picture, 260, 110, far, top=300)
    lattice(picture, 1430, 110, far, top=300)
    picture.add(rect(-8, 300, 1816, 60, far.middle), rect(-8, 300, 1816, 12, far.light))
    for x, count in [(-60, 9), (240, 6), (440, 3)]:
        stack(picture, x, 2400, 300, 180, count, random, HAZE, 0.15)
    for x, count in [(1260, 3), (1420, 7), (1600, 10)]:
        stack(picture, x, 2400, 300, 180, count, random, HAZE, 0.15)


def transition():
    picture = Picture(1800, 2400)
    air = picture.vertical(0, 1500, (0, "#3fb0b8"), (0.45, "#98dcd2"), (0.85, "#f4efd6"), (1, "#fde6c8"))
    picture.flood(air)
    rays(picture, 900, 1260, 9, WHITE, 0.1)
    sun(picture, 900, 1260, 360, SUNLIGHT)
    for x, y, scale in [(600, 430, 1.5), (1250, 640, 1.2), (1180, 220, 0.9), (230, 780, 1.3), (1640, 400, 1.3)]:
        picture.add(cloud(x, y, scale, "#f6fdf8", "#cbeae2"))
    picture.add(birds(880, 560, 1.3, "#2f8f98"))
    horizon = 1400
    picture.add(island(420, horizon, 900, 230, STEEL.hazed(DISTANCE, 0.5).light))
    picture.add(lighthouse(600, horizon - 190, 1.2, STEEL.hazed(DISTANCE, 0.3), RUST.light))
    water = picture.vertical(horizon, 2400, (0, mix(SEA.light, DISTANCE, 0.4)), (0.6, SEA.middle), (1, SEA.dark))
    picture.add(rect(-8, horizon, 1816, 1008, water), rect(-8, horizon, 1816, 5, "#f8fcf2", opacity=0.8))
    picture.add(hull(1220, horizon + 14, 1.1, STEEL.hazed(DISTANCE, 0.35), [tones.middle for tones in CARGO]))
    waves(picture, horizon + 20, 2400, "#eafaf4", seed=9)
    picture.add(crane(1000, 1900, 2.2, STEEL, reach=0.8))
    quay = picture.vertical(1880, 2400, (0, "#6fb1aa"), (1, "#3f7f80"))
    picture.add(rect(-8, 1880, 1816, 528, quay), rect(-8, 1880, 1816, 14, "#a9d8cc"))
    for x in range(-20, 1820, 120):
        picture.add(rect(x, 1960, 60, 440, "#33676b", opacity=0.35))
    random = Random(21)
    pier_frame(picture, random)
    for x, y in [(820, 980), (1060, 1120), (700, 1200)]:
        picture.add(sparkle(x, y, 14))
    return picture


RECIPES = {
    "Harbour/Sky.svg": sky,
    "Harbour/Sea.svg": sea,
    "Harbour/Port.svg": port,
    "Harbour/Cargo.svg": cargo_layer,
    "Harbour/Stone.svg": stone,
    "Harbour/Pillar.svg": pillar,
    "Harbour/Deck.svg": deck,
    "Harbour/Eave.svg": eave,
    "Harbour/Ledge.svg": ledge,
    "Harbour/LedgeCap.svg": ledge_cap,
    "Harbour/Bollard.svg": bollard,
    "Harbour/Drums.svg": drums,
    "Harbour/Anchor.svg": anchor,
    "Harbour/Lifebuoy.svg": lifebuoy,
    "Harbour/Hook.svg": hook,
    "Harbour/Lamp.svg": lamp,
    "Harbour/Transition.svg": transition,
}
