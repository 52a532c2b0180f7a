"""The bamboo dojo: its background layers, its stonework and its transition picture."""

from random import Random

from scenery import (Materials, Tones, bamboo, birds, cloud, gate, grove, hall, leaf, mist, pagoda, peak, rays, sun,
                     tuft)
from svg import WHITE, Picture, line, mix, path, place, polygon, rect

HAZE = "#e6f5de"
DISTANCE = "#b4e8e2"
SUNLIGHT = "#fffbe0"
ROCK = Tones("#62c8bc", "#39a8ae", "#2aa088")
TREES = Tones("#7fd08c", "#46b07f", "#2b8d70")
CANE = Tones("#b4e77f", "#63bf5c", "#2f9455")
NEAR_CANE = Tones("#4fb56d", "#1f8760", "#12604f")
NEAR_TREES = Tones("#23866c", "#14605a", "#0d4449")
BUILDINGS = Materials(
    tiles=Tones("#5cc2b0", "#23868a", "#175f6c"),
    timber=Tones("#b08d62", "#8c6548", "#6b4c3e"),
    plaster=Tones("#fff5d6", "#ffe6a3", "#cdbf9c"),
)
# In play the timber is green, to leave the warm colours to platforms and to danger.
FAR_BUILDINGS = Materials(
    tiles=Tones("#4fcdb8", "#129c9c", "#0f7c86"),
    timber=Tones("#5fa48f", "#3f8a7d", "#2f766f"),
    plaster=Tones("#fffbe0", "#cfe3c0", "#9cc4a8"),
)


def sky():
    picture = Picture(900, 1300)
    air = picture.vertical(0, 1300, (0, "#7dd2d4"), (0.35, "#b0e6d9"), (0.62, "#eef7d8"), (1, "#fbf6d6"))
    picture.flood(air)
    sun(picture, 535, 420, 100, SUNLIGHT)
    for x, y, scale in [(300, 320, 0.62), (640, 505, 0.66), (680, 240, 0.5), (130, 540, 0.75), (410, 130, 0.55),
                        (860, 380, 0.5), (60, 200, 0.5)]:
        picture.add(cloud(x, y, scale, "#f1fcf3", "#d3f0e5"))
    picture.add(birds(350, 410, 0.45, "#7fc4bf"))
    return picture


def mountains():
    picture = Picture(1000, 900)
    far, near = ROCK.hazed(DISTANCE, 0.72), ROCK.hazed(DISTANCE, 0.36)
    for x, top, width in [(40, 230, 340), (235, 170, 330), (545, 350, 300), (790, 190, 350), (975, 260, 320)]:
        peak(picture, x, top, width, 480, far, HAZE)
    picture.add(pagoda(392, 322, 0.22, FAR_BUILDINGS.hazed(DISTANCE, 0.56)))
    for x, top, width in [(115, 340, 340), (392, 316, 380), (680, 345, 340), (900, 370, 360)]:
        peak(picture, x, top, width, 480, near, HAZE)
    for x, y, scale in [(215, 440, 0.55), (800, 420, 0.55)]:
        picture.add(cloud(x, y, scale, "#f1faec", HAZE))
    mist(picture, 470, 710, HAZE)
    return picture


def temple():
    picture = Picture(1100, 800)
    far, near = FAR_BUILDINGS.hazed(HAZE, 0.6), FAR_BUILDINGS.hazed(HAZE, 0.46)
    grove(picture, 480, 28, TREES.hazed(HAZE, 0.7), seed=2)
    picture.add(pagoda(810, 560, 0.56, far), hall(190, 560, 0.46, far), hall(600, 562, 0.52, near))
    grove(picture, 545, 20, TREES.hazed(HAZE, 0.62), seed=5)
    picture.add(gate(405, 590, 0.52, near))
    grove(picture, 575, 28, TREES.hazed(HAZE, 0.5), seed=9)
    grove(picture, 690, 44, TREES.hazed(HAZE, 0.42), seed=4)
    return picture


def bamboo_layer():
    picture = Picture(1200, 2000)
    canes = Tones("#a5e0a0", "#5cbb86", "#38a07a")
    for x, lean, width in [(70, 30, 14), (205, -40, 15), (335, 30, 13), (430, -50, 11), (835, 40, 13),
                           (930, -30, 15), (1090, 40, 14)]:
        bamboo(picture, x, lean, width, canes.hazed(HAZE, 0.6), leafiness=0.3)
    for x, lean, width in [(20, 30, 30), (140, -30, 26), (270, -20, 32), (388, 20, 24), (800, 14, 25),
                           (890, 50, 30), (1020, -20, 27), (1160, -30, 32)]:
        bamboo(picture, x, lean, width, canes.hazed(HAZE, 0.38))
    return picture


def block(x, y, width, height, colour):
    """One bevelled stone, set in from its cell by the joint."""
    left, top, right, bottom = x + 1.5, y + 1.5, x + width - 1.5, y + height - 1.5
    return [
        rect(left, top, right - left, bottom - top, mix(colour, "#0e3a48", 0.42), rx=7),
        rect(left, top, right - left - 2, bottom - top - 6, mix(colour, "#6fd6b0", 0.27), rx=7),
        rect(left + 2.5, top + 4, right - left - 4.5, bottom - top - 9.5, colour, rx=6),
    ]


def stone():
    picture = Picture(200, 200)
    random = Random(3)
    joint, course_height = "#124550", 50
    picture.flood(joint)
    courses = [(0, [110, 90]), (45, [100, 100]), (-25, [115, 85]), (50, [85, 115])]
    for row, (x, widths) in enumerate(courses):
        for width in widths:
            colour = mix("#1c6c6c", "#268274", random.random())
            # A stone that crosses the tile's edge comes in again at the other side.
            for left in (x - 200, x, x + 200):
                if -width < left < 200:
                    picture.add(*block(left, row * course_height, width, course_height, colour))
            x += width
    picture.add(
        line("M76 3l-5 11l6 7l-3 8M118 197l4-12l-6-8", joint, 1.8, opacity=0.6),
        line("M22 31h9m5 0h1M150 18h12M66 82h10m5 0h1M170 70h7M40 120h11M136 132h8m5 0h1M72 170h8", joint, 3,
             opacity=0.28),
    )
    return picture


def drifting_leaves(picture, leaves):
    picture.add(*(leaf(x, y, angle, length, CANE.middle) for x, y, angle, length in leaves))


def bamboo_frame(picture):
    """Stalks down both sides of a full-screen picture, the innermost within reach of the narrowest phone."""
    for x, lean, width in [(130, 40, 30), (330, -60, 28), (1480, 60, 28), (1690, -40, 30)]:
        bamboo(picture, x, lean, width, CANE.hazed(HAZE, 0.25), leafiness=0.45)
    for x, lean, width in [(425, -70, 44), (1382, 80, 44)]:
        bamboo(picture, x, lean, width, CANE, leafiness=0.35)
    for x, lean, width in [(30, 30, 76), (235, -90, 62), (1575, 80, 62), (1775, -30, 76)]:
        bamboo(picture, x, lean, width, NEAR_CANE, leafiness=0.5)


def stairs(picture, x, top):
    """Steps that widen toward the bottom of the picture."""
    half, rise, y = 95, 22, top
    while y < picture.height:
        tread = [(x - half, y), (x + half, y), (x + half + 14, y + rise * 0.5), (x - half - 14, y + rise * 0.5)]
        half += 14
        dusk = (y - top) / (picture.height - top) * 0.35
        picture.add(rect(x - half, y + rise * 0.5 - 1, 2 * half, rise * 0.5 + 2, mix("#a9c7a4", "#14605a", dusk)))
        picture.add(path(polygon(tread), mix("#f6f0cc", "#5fae8e", dusk)))
        y += rise
        rise += 4


def transition():
    picture = Picture(1800, 2400)
    air = picture.vertical(0, 1700, (0, "#35b5bf"), (0.4, "#94e0cf"), (0.8, "#f2f7d0"), (1, HAZE))
    picture.flood(air)
    rays(picture, 900, 1180, 9, WHITE, 0.1)
    sun(picture, 900, 1180, 400, SUNLIGHT)
    for x, y, scale in [(640, 420, 1.5), (1220, 640, 1.2), (1150, 200, 0.9), (200, 760, 1.3), (1650, 380, 1.3)]:
        picture.add(cloud(x, y, scale, "#f6fef6", "#c6eee2"))
    picture.add(birds(930, 540, 1.2, "#2f9c9c"))
    for x, top, width in [(90, 1000, 640), (620, 1370, 560), (1160, 1400, 540), (1720, 960, 640)]:
        peak(picture, x, top, width, 760, ROCK.hazed(DISTANCE, 0.55), HAZE)
    for x, top, width in [(400, 1180, 680), (1420, 1220, 680)]:
        peak(picture, x, top, width, 760, ROCK, HAZE)
    grove(picture, 1730, 64, TREES.hazed(HAZE, 0.45), seed=2)
    distant = BUILDINGS.hazed(HAZE, 0.25)
    picture.add(pagoda(1290, 1900, 1.05, distant), gate(530, 1930, 1.05, distant))
    grove(picture, 1890, 56, TREES, seed=5)
    picture.add(hall(900, 2000, 1.45, BUILDINGS))
    grove(picture, 2005, 50, Tones("#55bd7f", "#2f9a70", "#1f7a63"), seed=7)
    grove(picture, 2170, 80, Tones("#35a073", "#1f7d66", "#14605a"), seed=3)
    stairs(picture, 900, 2000)
    for side in (-1, 1):
        for across, y, scale in [(175, 2030, 2), (250, 2150, 2.8), (340, 2330, 3.8)]:
            picture.add(place(900 + side * across, y, tuft(TREES.middle), place(1, 5, tuft(TREES.dark)), scale=scale))
    bamboo_frame(picture)
    drifting_leaves(picture, [(640, 720, 30, 60), (1180, 860, 140, 52), (560, 1060, -20, 48)])
    return picture


RECIPES = {
    "Dojo/Bamboo.svg": bamboo_layer,
    "Dojo/Mountains.svg": mountains,
    "Dojo/Sky.svg": sky,
    "Dojo/Stone.svg": stone,
    "Dojo/Temple.svg": temple,
    "Dojo/Transition.svg": transition,
}
