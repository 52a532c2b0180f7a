"""The storm foundry: its background layers, its ironwork, its props and its transition picture."""

from random import Random

from scenery import Tones, cloud, mist, sparkle
from svg import BLEED, INK, WHITE, Picture, circle, group, line, mix, outlined, path, place, polygon, rect

HAZE = "#e3e9e4"
GLOW = "#efffc4"
# The cool greys of the works, and the lime that their lamps, paint and lightning share.
SLATE = Tones("#8d9cad", "#5f6f82", "#3e4a5a")
LIME = Tones("#dcf58a", "#a9d840", "#6c9f2a")
CLOUD = Tones("#d7dee4", "#a9b6c2", "#8797a6")
# Scenery is drawn in soft lines of its own colour, so that it stays behind the black-lined things in play.
PROP_LINE = "#56667a"
PROP = Tones("#c5d0d8", "#9eadbb", "#7c8c9d")
PROP_LIME = Tones("#e6f7b0", "#bfe07a", "#94bd57")


def bolt(x, y, scale, colour, opacity=1):
    """A jagged stroke of lightning that strikes downward from its origin, 300 long at scale 1, in a halo of its own."""
    shape = polygon([(-6, 0), (40, 0), (20, 96), (56, 92), (-22, 300), (-2, 146), (-34, 150)])
    halo = path(shape, colour, opacity=0.3, **outlined(colour, 26))
    return group(place(x, y, halo, path(shape, colour), scale=scale), opacity=opacity)


def rain(picture, seed, colour, opacity, count=60):
    """Short slanting streaks scattered over the picture."""
    random = Random(seed)
    streaks = ""
    for _ in range(count):
        x, y, length = random.uniform(0, picture.width), random.uniform(0, picture.height), random.uniform(30, 70)
        streaks += f"M{x:.0f} {y:.0f}l{-length * 0.25:.0f} {length:.0f}"
    picture.add(line(streaks, colour, 2.5, opacity=opacity))


def plume(x, y, scale, light, shade):
    """Smoke that rolls up from a chimney's mouth at its origin and drifts to the right with the wind."""
    puffs = [(0, 0, 18), (8, -26, 24), (24, -54, 30), (52, -80, 36), (92, -98, 40), (138, -108, 36), (180, -112, 30)]
    shadows = [circle(px + 4, py + 8, radius, shade) for px, py, radius in puffs]
    return place(x, y, *shadows, *(circle(px, py, radius, light) for px, py, radius in puffs), scale=scale)


def chimney(x, y, width, height, tones, band):
    """A tapering smokestack that stands on y, with two painted bands below its lip."""
    top = y - height
    body = polygon([(x - width / 2, y), (x - width * 0.36, top), (x + width * 0.36, top), (x + width / 2, y)])
    shade = polygon([(x + width * 0.12, y), (x + width * 0.1, top), (x + width * 0.36, top), (x + width / 2, y)])
    lip = rect(x - width * 0.46, top - 10, width * 0.92, 14, tones.dark, rx=3)
    bands = [rect(x - width * 0.39, top + drop, width * 0.78, 9, band) for drop in (26, 46)]
    return group(path(body, tones.light), path(shade, tones.middle), *bands, lip)


def shed(x, y, width, height, teeth, tones, glass):
    """A works hall standing on y, with a saw-toothed roof whose steep faces are windows."""
    tooth = width / teeth
    roof_y = y - height
    outline = [(x, y), (x, roof_y)]
    for index in range(teeth):
        left = x + index * tooth
        outline += [(left + tooth * 0.78, roof_y - tooth * 0.55), (left + tooth, roof_y)]
    outline.append((x + width, y))
    parts = [path(polygon(outline), tones.light)]
    for index in range(teeth):
        left = x + index * tooth
        pane = [(left + tooth * 0.78, roof_y - tooth * 0.55), (left + tooth, roof_y), (left + tooth * 0.8, roof_y)]
        parts.append(path(polygon(pane), glass))
    parts.append(rect(x, roof_y, width, height * 0.18, tones.middle))
    rows = max(1, round(height / 90))
    for row in range(rows):
        top = roof_y + height * 0.3 + row * height * 0.62 / rows
        for index in range(teeth * 2):
            left = x + tooth * (index + 0.25) / 2
            parts.append(rect(left, top, tooth * 0.26, height * 0.36 / rows, glass, rx=4))
    parts.append(rect(x - 4, y - 12, width + 8, 12, tones.dark))
    return group(*parts)


def furnace(x, y, scale, tones, glass):
    """A blast furnace: a fat tower in hoops with a hot-blast stove beside it, 260 wide and 520 high at scale 1."""
    stove = [rect(62, -330, 70, 330, tones.light, rx=35), rect(100, -330, 32, 330, tones.middle, rx=16)]
    tower = path("M-70 0V-300L-44 -380V-440H44V-380L70 -300V0Z", tones.light)
    shade = path("M20 0V-300L26 -380V-440H44V-380L70 -300V0Z", tones.middle)
    hoops = [rect(-72, top, 144, 10, tones.dark) for top in (-260, -190, -120, -50)]
    top = rect(-54, -460, 108, 22, tones.dark, rx=4)
    pipe = line("M0 -460V-500H96V-330", tones.dark, 14)
    window = rect(-22, -340, 44, 26, glass, rx=6)
    return place(x, y, *stove, tower, shade, *hoops, top, pipe, window, scale=scale)


def crane(x, y, reach, height, tones):
    """A gantry crane: a lattice mast on y and a jib that reaches sideways, with its hook on a cable."""
    top = y - height
    mast = rect(x - 14, top, 28, height, "none", **outlined(tones.middle, 6))
    braces = "".join(f"M{x - 14} {top + step}L{x + 14} {top + step + 30}L{x - 14} {top + step + 60}"
                     for step in range(0, round(height) - 60, 60))
    jib = rect(x - 60, top - 20, reach + 60, 20, "none", **outlined(tones.middle, 6))
    jib_braces = "".join(f"M{x + step} {top}l15 -20l15 20" for step in range(-60, round(reach) - 30, 30))
    cable = line(f"M{x + reach * 0.8} {top}v{height * 0.35}", tones.dark, 3)
    hook = line(f"M{x + reach * 0.8} {top + height * 0.35}q0 16 -12 10", tones.dark, 6)
    cab = rect(x - 24, top + 10, 48, 36, tones.dark, rx=5)
    return group(mast, line(braces, tones.middle, 4), jib, line(jib_braces, tones.middle, 4), cable, hook, cab)


def lattice(picture, x, width, tones, seed):
    """A riveted steel column from the picture's bottom to its top, braced across in bays."""
    random = Random(seed)
    bay = round(width * random.uniform(1.5, 1.9))
    left, right = x - width / 2, x + width / 2
    flange = width * 0.22
    braces = ""
    y = picture.height + BLEED
    while y > -bay:
        inner_left, inner_right = left + flange / 2, right - flange / 2
        braces += f"M{inner_left} {y}L{inner_right} {y - bay}M{inner_right} {y}L{inner_left} {y - bay}"
        y -= bay
    picture.add(line(braces, tones.middle, width * 0.09))
    for edge in (left, right - flange):
        picture.add(rect(edge, -BLEED, flange, picture.height + 2 * BLEED, tones.light))
        picture.add(rect(edge + flange * 0.62, -BLEED, flange * 0.38, picture.height + 2 * BLEED, tones.middle))
    plates = [rect(left - 4, top, width + 8, width * 0.16, tones.dark, rx=3)
              for top in range(picture.height - random.randrange(bay), -bay, -bay)]
    picture.add(*plates)


def pipe_run(picture, y, tones, thickness):
    """A pipe straight across the picture, with a flange every so often."""
    picture.add(rect(-BLEED, y, picture.width + 2 * BLEED, thickness, tones.light))
    picture.add(rect(-BLEED, y + thickness * 0.62, picture.width + 2 * BLEED, thickness * 0.38, tones.middle))
    for x in range(60, picture.width, 260):
        picture.add(rect(x, y - thickness * 0.18, thickness * 0.5, thickness * 1.36, tones.dark, rx=3))


def sky():
    picture = Picture(900, 1300)
    air = picture.vertical(0, 1300, (0, "#8c9caf"), (0.4, "#b5c3cd"), (0.72, "#dbe4df"), (1, "#eef3dc"))
    picture.flood(air)
    # The storm's heart glows behind the clouds, where the lightning comes from.
    picture.add(circle(610, 470, 220, GLOW, opacity=0.22), circle(610, 470, 130, GLOW, opacity=0.3))
    picture.add(bolt(640, 380, 0.8, "#f4ffd0", opacity=0.5))
    for x, y, scale in [(300, 300, 0.75), (720, 230, 0.62), (110, 520, 0.7), (560, 560, 0.8), (860, 460, 0.55),
                        (420, 120, 0.6), (60, 200, 0.55)]:
        picture.add(cloud(x, y, scale, CLOUD.light, CLOUD.middle))
    for x, y, scale in [(180, 720, 0.6), (700, 780, 0.55)]:
        picture.add(cloud(x, y, scale, "#e6ece6", CLOUD.light))
    rain(picture, 4, "#9fb0be", 0.35, count=50)
    return picture


def stacks():
    picture = Picture(1000, 900)
    far = SLATE.hazed(HAZE, 0.72)
    smoke = mix(CLOUD.light, HAZE, 0.3), mix(CLOUD.middle, HAZE, 0.45)
    band = mix(LIME.middle, HAZE, 0.55)
    for x, height, width in [(90, 420, 50), (210, 520, 60), (470, 360, 46), (760, 560, 64), (890, 430, 50)]:
        picture.add(plume(x, 820 - height - 10, 0.9, *smoke))
        picture.add(chimney(x, 820, width, height, far, band))
    picture.add(furnace(600, 830, 0.7, far, mix(GLOW, HAZE, 0.3)))
    picture.add(shed(-20, 830, 330, 170, 4, SLATE.hazed(HAZE, 0.62), mix(GLOW, HAZE, 0.4)))
    picture.add(shed(700, 830, 330, 150, 4, SLATE.hazed(HAZE, 0.62), mix(GLOW, HAZE, 0.4)))
    mist(picture, 620, 820, HAZE)
    return picture


def works():
    picture = Picture(1100, 800)
    tones = SLATE.hazed(HAZE, 0.5)
    glass = mix(LIME.light, HAZE, 0.35)
    picture.add(crane(820, 520, 240, 300, SLATE.hazed(HAZE, 0.6)))
    picture.add(shed(-30, 560, 420, 190, 5, tones, glass))
    picture.add(furnace(520, 580, 0.75, SLATE.hazed(HAZE, 0.44), glass))
    picture.add(shed(640, 570, 500, 160, 6, SLATE.hazed(HAZE, 0.44), glass))
    picture.add(rect(-BLEED, 560, picture.width + 2 * BLEED, 240 + BLEED, SLATE.hazed(HAZE, 0.5).middle))
    walk = SLATE.hazed(HAZE, 0.36)
    pipe_run(picture, 600, walk, 26)
    picture.add(rect(-BLEED, 640, picture.width + 2 * BLEED, 160 + BLEED, walk.light))
    for x in range(30, picture.width, 120):
        picture.add(rect(x, 640, 14, 160 + BLEED, walk.middle))
    picture.add(rect(-BLEED, 640, picture.width + 2 * BLEED, 14, walk.dark))
    return picture


def girders():
    picture = Picture(1200, 2000)
    far = SLATE.hazed(HAZE, 0.5)
    for x, width, seed in [(95, 70, 1), (400, 54, 2), (820, 54, 3), (1115, 70, 4)]:
        lattice(picture, x, width, far, seed)
    near = SLATE.hazed(HAZE, 0.3)
    for x, width, seed in [(20, 110, 5), (250, 84, 6), (960, 84, 7), (1190, 110, 8)]:
        lattice(picture, x, width, near, seed)
    hung = SLATE.hazed(HAZE, 0.36)
    for x, top, drop in [(250, 300, 420), (960, 900, 360), (250, 1420, 280)]:
        picture.add(line(f"M{x} {top}v{drop}", hung.dark, 5))
        picture.add(place(x, top + drop, line("M0 0v20q0 28-22 22", hung.dark, 9)))
    return picture


def stone():
    """Riveted steel plates in staggered courses."""
    picture = Picture(200, 200)
    random = Random(5)
    seam = "#1f262f"
    picture.flood(seam)
    courses = [(0, [120, 80]), (60, [100, 100]), (-30, [90, 110]), (40, [110, 90])]
    for row, (x, widths) in enumerate(courses):
        for width in widths:
            colour = mix("#3f4c5b", "#4f5e6e", random.random())
            for left in (x - 200, x, x + 200):
                if -width < left < 200:
                    picture.add(*plate(left, row * 50, width, 50, colour))
            x += width
    picture.add(line("M30 18h14M132 70h10M70 122h12M164 168h9", "#6a7b8d", 2.5, opacity=0.5))
    return picture


def plate(x, y, width, height, colour):
    """One bevelled plate with a rivet in each corner, set in from its cell by the seam."""
    left, top, right, bottom = x + 2, y + 2, x + width - 2, y + height - 2
    parts = [
        rect(left, top, right - left, bottom - top, mix(colour, "#141a22", 0.45), rx=4),
        rect(left, top, right - left - 2, bottom - top - 5, mix(colour, "#9fb2c3", 0.3), rx=4),
        rect(left + 2.5, top + 3.5, right - left - 5, bottom - top - 8.5, colour, rx=3),
    ]
    for rivet_x in (left + 8, right - 8):
        for rivet_y in (top + 9, bottom - 11):
            parts += [circle(rivet_x, rivet_y + 1, 3.2, mix(colour, "#141a22", 0.5)),
                      circle(rivet_x, rivet_y, 2.4, mix(colour, "#c3d2de", 0.45))]
    return parts


def pillar():
    """The edge of a wall: a lime-painted column with bolted collars."""
    picture = Picture(44, 200)
    picture.add(rect(1, -4, 42, 208, INK), rect(4.5, -4, 35, 208, LIME.middle), rect(9, -4, 8, 208, LIME.light),
                rect(30, -4, 9.5, 208, LIME.dark))
    for top in (30, 130):
        picture.add(rect(2, top, 40, 16, SLATE.dark, rx=3, **outlined(INK, 2.5)))
        picture.add(rect(4, top + 2, 36, 4, SLATE.light, rx=2))
        picture.add(circle(12, top + 9, 2.6, LIME.light), circle(32, top + 9, 2.6, LIME.light))
    picture.add(line("M24 60v26M22 160v22M26 8v12", LIME.dark, 1.4))
    return picture


def tread(picture, top, height, edge):
    """A checker-plate walkway seen from above, lit toward its front edge."""
    steel = picture.vertical(top, top + height, (0, "#8a99a8"), (1, "#c9d5de"))
    picture.add(rect(-4, top, 208, height, steel))
    bumps = ""
    for row, y in enumerate(range(top + 5, top + height - 3, 7)):
        for x in range(-4 + (row % 2) * 10, 204, 20):
            bumps += f"M{x} {y + 3}l6 -4"
    picture.add(line(bumps, "#6f7f90", 2.2), line(bumps, "#e3ecf2", 1, opacity=0.6))
    picture.add(rect(-4, top + height - 3, 208, 3, edge))


def girder_face(picture, top, height):
    """The front of a steel beam painted lime, with a row of rivets along a darker web."""
    picture.add(rect(-4, top, 208, height, LIME.middle))
    picture.add(rect(-4, top, 208, 4, LIME.dark))
    picture.add(rect(-4, top + height * 0.3, 208, height * 0.4, mix(LIME.middle, LIME.dark, 0.45)))
    picture.add(rect(-4, top + height - 7, 208, 7, LIME.dark))
    picture.add(line("M8 " + f"{top + height * 0.16}h30M120 {top + height * 0.16}h40", LIME.light, 2, opacity=0.8))
    for x in range(25, 200, 50):
        picture.add(circle(x, top + height * 0.5 + 1, 4.2, "#3d5a1c"), circle(x, top + height * 0.5, 2.8, LIME.light))


def ledge():
    picture = Picture(200, 62)
    tread(picture, 0, 25, "#eef5f8")
    girder_face(picture, 25, 37)
    picture.add(path("M-4 0h208v3.5H-4ZM-4 58h208v6H-4Z", INK))
    return picture


def ledge_cap():
    """The end of a ledge: a bolted bracket."""
    picture = Picture(30, 70)
    picture.add(rect(0, 0, 30, 70, INK, rx=6), rect(3.5, 3.5, 23, 63, SLATE.dark, rx=4),
                rect(3.5, 3.5, 23, 56, SLATE.middle, rx=4), rect(3.5, 3.5, 23, 24, SLATE.light, rx=4),
                rect(3.5, 26, 23, 3, "#e6eef4"))
    picture.add(circle(15, 44, 6.5, "#3d5a1c"), circle(15, 43, 5, LIME.middle), circle(13.5, 41.5, 1.8, LIME.light))
    return picture


def deck():
    picture = Picture(200, 70)
    fade = picture.vertical(52, 70, (0, INK, 0.55), (1, INK, 0))
    picture.add(rect(-4, 52, 208, 18, fade))
    tread(picture, 0, 25, "#eef5f8")
    girder_face(picture, 25, 28)
    picture.add(line("M50 25v28M150 25v28", "#3d5a1c", 2))
    picture.add(path("M-4 0h208v3.5H-4ZM-4 51h208v4H-4Z", INK))
    return picture


def beam():
    """A block that moves or turns: a slate beam with lime flanges and a run of bolts, to repeat along its length."""
    picture = Picture(100, 40)
    picture.add(rect(-4, 0, 108, 40, SLATE.middle), rect(-4, 0, 108, 8, LIME.middle), rect(-4, 8, 108, 3, LIME.dark))
    picture.add(rect(-4, 32, 108, 8, SLATE.dark), rect(-4, 12, 108, 4, SLATE.light, opacity=0.6))
    for x in (25, 75):
        picture.add(circle(x, 22, 4.6, SLATE.dark), circle(x, 21, 3, LIME.light))
    picture.add(line("M50 12v20", SLATE.dark, 2))
    return picture


def eave():
    """The underside of a ceiling: a lime truss with a lamp in every other bay."""
    picture = Picture(200, 60)
    picture.add(rect(-4, 0, 208, 60, INK), rect(-4, 3, 208, 22, SLATE.middle), rect(-4, 3, 208, 6, SLATE.light))
    picture.add(rect(-4, 28, 208, 6, LIME.middle), rect(-4, 48, 208, 6, LIME.middle))
    picture.add(line("M-10 31L10 51L30 31L50 51L70 31L90 51L110 31L130 51L150 31L170 51L190 31L210 51", LIME.middle, 5))
    picture.add(rect(-4, 34, 208, 2, LIME.dark), rect(-4, 54, 208, 2, LIME.dark))
    for x in (30, 130):
        picture.add(circle(x, 44, 7, GLOW, **outlined(INK, 2.5)))
    return picture


def gear():
    """A big cog stood on edge against a chock, drawn at 120 and shrunk, so that it stands no taller than the hero."""
    picture = Picture(90, 90)
    style = outlined(PROP_LINE, 2.1)
    parts = [place(60, 60, rect(-8, -56, 16, 16, PROP.middle, rx=3, **style), angle=index * 30) for index in range(12)]
    parts += [circle(60, 60, 44, PROP.light, **style), circle(60, 60, 30, PROP.middle),
              circle(60, 60, 12, PROP_LIME.middle, **style)]
    parts += [place(60, 60, rect(-4, -29, 8, 17, PROP.light), angle=45 + index * 90) for index in range(4)]
    parts += [path("M20 119l8-16h64l8 16Z", PROP.dark, **style), line("M33 40q10-14 27-17", "#eef3f6", 3.5)]
    picture.add(place(0, 0, *parts, scale=0.75))
    return picture


def drums():
    """Two steel drums and a third laid on top."""
    picture = Picture(130, 110)
    style = outlined(PROP_LINE, 1.6)
    for left, colour in ((6, PROP.light), (66, PROP_LIME.light)):
        picture.add(rect(left, 50, 56, 59, colour, rx=5, **style))
        picture.add(rect(left + 38, 51, 16, 57, mix(colour, PROP.dark, 0.35), rx=4))
        picture.add(line(f"M{left} 68h56M{left} 90h56", PROP_LINE, 1.6))
    picture.add(rect(24, 16, 80, 34, PROP.middle, rx=16, **style))
    picture.add(circle(88, 33, 12, PROP.light, **style), circle(88, 33, 4, PROP_LINE))
    picture.add(line("M40 18v30M60 18v30", PROP_LINE, 1.6))
    return picture


def valve():
    """Pipes that come up from the floor, bend, and meet at a wheel valve."""
    picture = Picture(110, 130)
    style = outlined(PROP_LINE, 1.6)
    picture.add(path("M20 130V60q0-20 20-20H78V56H42q-6 0-6 6V130Z", PROP.light, **style))
    picture.add(rect(72, 30, 14, 36, PROP.middle, rx=3, **style))
    picture.add(path("M86 40h14v90H86Z", PROP.middle, **style))
    picture.add(rect(12, 110, 32, 10, PROP.dark, rx=2, **style), rect(80, 110, 26, 10, PROP.dark, rx=2, **style))
    picture.add(line("M79 30V14", PROP_LINE, 4), circle(79, 12, 15, "none", **outlined(PROP_LIME.dark, 5)))
    picture.add(line("M64 12h30M79 -3v30", PROP_LIME.dark, 3))
    picture.add(circle(46, 82, 13, PROP_LIME.light, **style), line("M46 82l6-7", PROP_LINE, 2))
    return picture


def hook():
    """A crane hook on its chain, hanging from above."""
    picture = Picture(50, 190)
    links = [rect(18, y, 14, 22, "none", rx=7, **outlined(PROP_LINE, 4)) for y in range(0, 120, 18)]
    picture.add(*links)
    picture.add(rect(12, 124, 26, 22, PROP_LIME.middle, rx=4, **outlined(PROP_LINE, 1.6)))
    curl = "M20 146H30V160Q44 166 40 178Q34 190 20 186Q8 182 10 170L18 172Q18 180 24 180Q32 180 31 172Q30 166 20 164Z"
    picture.add(path(curl, PROP.middle, **outlined(PROP_LINE, 1.6)))
    return picture


def lamp():
    """A caged work lamp on a cord, its glass the foundry's lime."""
    picture = Picture(60, 130)
    style = outlined(PROP_LINE, 1.6)
    picture.add(line("M30 0V52", PROP_LINE, 2))
    picture.add(path("M10 76Q10 54 30 54Q50 54 50 76Z", PROP.middle, **style))
    picture.add(path("M14 76H46V92Q46 112 30 114Q14 112 14 92Z", PROP_LIME.light, **style))
    picture.add(path("M19 80H41V94Q40 106 30 108Q20 106 19 94Z", "#f7ffd8"))
    picture.add(line("M22 76v30M30 76v38M38 76v30M14 92h32", PROP_LINE, 1.6))
    picture.add(rect(24, 46, 12, 10, PROP.dark, rx=2, **style))
    return picture


def gauge():
    """A pressure gauge on a bracket, hanging from a ledge."""
    picture = Picture(70, 110)
    style = outlined(PROP_LINE, 1.6)
    picture.add(rect(30, 0, 10, 40, PROP.dark, **style))
    picture.add(circle(35, 68, 30, PROP.middle, **style), circle(35, 68, 23, "#f2f6ee", **style))
    for angle in range(-120, 121, 40):
        picture.add(place(35, 68, line("M0 -21v5", PROP_LINE, 2), angle=angle))
    picture.add(place(35, 68, path("M-2 0L0 -18L2 0Z", PROP_LIME.dark), angle=50), circle(35, 68, 3.5, PROP_LINE))
    picture.add(path("M18 70A17 17 0 0 1 21 58L35 68Z", PROP_LIME.light, opacity=0.8))
    return picture


def lattice_frame(picture):
    """Steel columns down both sides of a full-screen picture, the innermost within reach of the narrowest phone."""
    for x, width, seed in [(130, 110, 11), (1670, 110, 12)]:
        lattice(picture, x, width, SLATE.hazed(HAZE, 0.4), seed)
    for x, width, seed in [(420, 130, 13), (1385, 130, 14)]:
        lattice(picture, x, width, SLATE.hazed(HAZE, 0.15), seed)
    for x, width, seed in [(40, 200, 15), (1760, 200, 16)]:
        lattice(picture, x, width, Tones("#5d6d80", "#3e4a5a", "#2a333f"), seed)


def transition():
    picture = Picture(1800, 2400)
    air = picture.vertical(0, 1800, (0, "#66788c"), (0.4, "#a2b2c0"), (0.78, "#dfe7df"), (1, HAZE))
    picture.flood(air)
    picture.add(circle(900, 900, 520, GLOW, opacity=0.18), circle(900, 900, 320, GLOW, opacity=0.25))
    for x, y, scale in [(560, 330, 1.6), (1260, 560, 1.4), (1180, 160, 1.1), (240, 700, 1.4), (1640, 360, 1.3),
                        (820, 760, 1.2)]:
        picture.add(cloud(x, y, scale, CLOUD.light, CLOUD.middle))
    picture.add(bolt(930, 620, 2.2, "#f4ffc4"), bolt(930, 620, 2.2, WHITE, opacity=0.9))
    picture.add(bolt(1450, 700, 1.1, "#e6f7b0", opacity=0.7))
    smoke = CLOUD.light, CLOUD.middle
    far = SLATE.hazed(HAZE, 0.55)
    for x, height, width in [(200, 720, 110), (470, 900, 130), (1280, 960, 140), (1560, 760, 110)]:
        picture.add(plume(x, 1900 - height - 10, 2, *smoke))
        picture.add(chimney(x, 1900, width, height, far, mix(LIME.middle, HAZE, 0.4)))
    picture.add(furnace(900, 1960, 1.7, SLATE.hazed(HAZE, 0.35), GLOW))
    picture.add(shed(-40, 2000, 720, 330, 4, SLATE.hazed(HAZE, 0.25), mix(LIME.light, HAZE, 0.2)))
    picture.add(shed(1120, 2000, 720, 300, 4, SLATE.hazed(HAZE, 0.25), mix(LIME.light, HAZE, 0.2)))
    picture.add(rect(-BLEED, 2000, picture.width + 2 * BLEED, 400 + BLEED, SLATE.hazed(HAZE, 0.1).middle))
    pipe_run(picture, 2040, SLATE.hazed(HAZE, 0.05), 50)
    picture.add(rect(-BLEED, 2130, picture.width + 2 * BLEED, 270 + BLEED, SLATE.light))
    tread_stripes = "".join(f"M{x} 2130l-60 270" for x in range(0, 1900, 90))
    picture.add(line(tread_stripes, SLATE.middle, 14), rect(-BLEED, 2130, picture.width + 2 * BLEED, 20, SLATE.dark))
    rain(picture, 8, "#e9eff2", 0.35, count=140)
    lattice_frame(picture)
    for x, y, size in [(700, 600, 18), (1120, 820, 14), (980, 470, 12)]:
        picture.add(sparkle(x, y, size, "#f7ffd8"))
    return picture


RECIPES = {
    "Foundry/Beam.svg": beam,
    "Foundry/Deck.svg": deck,
    "Foundry/Drums.svg": drums,
    "Foundry/Eave.svg": eave,
    "Foundry/Gauge.svg": gauge,
    "Foundry/Gear.svg": gear,
    "Foundry/Girders.svg": girders,
    "Foundry/Hook.svg": hook,
    "Foundry/Lamp.svg": lamp,
    "Foundry/Ledge.svg": ledge,
    "Foundry/LedgeCap.svg": ledge_cap,
    "Foundry/Pillar.svg": pillar,
    "Foundry/Sky.svg": sky,
    "Foundry/Stacks.svg": stacks,
    "Foundry/Stone.svg": stone,
    "Foundry/Transition.svg": transition,
    "Foundry/Valve.svg": valve,
    "Foundry/Works.svg": works,
}
