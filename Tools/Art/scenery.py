"""The things a landscape is made of. Buildings stand on their origin, and y grows downward."""

import math
from random import Random
from typing import NamedTuple

from svg import BLEED, WHITE, circle, group, line, mix, outlined, path, place, polygon, rect, rounded


class Tones(NamedTuple):
    """The three tones of a toon-shaded surface."""

    light: str
    middle: str
    dark: str

    def hazed(self, haze, amount):
        return Tones(*(mix(tone, haze, amount) for tone in self))


class Materials(NamedTuple):
    """What a building is made of."""

    tiles: Tones
    timber: Tones
    plaster: Tones

    def hazed(self, haze, amount):
        return Materials(*(tones.hazed(haze, amount) for tones in self))


def sun(picture, x, y, radius, colour):
    """A disc inside rings of glare."""
    glare = [circle(x, y, radius * reach, colour, opacity=0.2) for reach in (1.4, 1.17)]
    picture.add(*glare, circle(x, y, radius, colour))


def rays(picture, x, y, count, colour, opacity):
    """Wedges of light that fan over the upper half of the sky."""
    step = math.pi / count
    reach = picture.height
    for index in range(count):
        angles = (step * (index + 0.28), step * (index + 0.72))
        rim = [(round(x + reach * math.cos(angle)), round(y - reach * math.sin(angle))) for angle in angles]
        picture.add(path(polygon([(x, y), *rim]), colour, opacity=opacity))


def cloud(x, y, scale, light, shade):
    """A flat-bottomed cloud, 300 wide at scale 1."""
    body = ("M-138 0a13 13 0 0 1 0-26h26a34 34 0 0 1 48-24a48 48 0 0 1 92-8a32 32 0 0 1 50 18"
            "a26 26 0 0 1 34 18h28a11 11 0 0 1 0 22Z")
    underside = "M-150-9H-84q22-16 46-2q34-24 68-3q24-10 44 6H151q-3 8-11 8H-138q-9 0-12-9Z"
    wisps = line("M-60 15H70M92 15h26", light, 9, opacity=0.7)
    return place(x, y, path(body, light), path(underside, shade), wisps, scale=scale)


def birds(x, y, scale, colour):
    wings = path("M0 0Q-9-13-24-8Q-9-7 0 5Q8-9 23-13Q7-16 0 0Z", colour)
    return place(x, y, wings, place(52, 22, wings, scale=0.75), place(78, -16, wings, scale=0.6), scale=scale)


def mist(picture, top, bottom, colour):
    """Fog that thickens downward and is solid from its bottom to the picture's."""
    fog = picture.vertical(top, bottom, (0, colour, 0), (1, colour, 1))
    picture.add(rect(0, top, picture.width + BLEED, picture.height + BLEED - top, fog))


def peak(picture, x, top, width, height, tones, haze):
    """A steep, wooded crag, lit from the left, whose foot fades into the haze."""
    random = Random(x)
    profile = [(0.1, 0), (0.17, 0.07), (0.19, 0.22), (0.27, 0.26), (0.3, 0.48), (0.39, 0.54), (0.43, 0.82)]

    def flank(side):
        stretch = random.uniform(0.8, 1.2)
        return [(side * across * random.uniform(0.93, 1.07), down * stretch) for across, down in profile]

    def shape(points, colour):
        scaled = [(round(x + across * width), round(top + down * height)) for across, down in points]
        return path(rounded(scaled), picture.vertical(top, top + height, (0.15, colour), (0.95, haze)))

    left, right = flank(-1), flank(1)
    spine = [(0.16, 1), (0.2, 0.72), (0.07, 0.56), (0.15, 0.36), (0.02, 0.24), (0.1, 0.08), (0, 0), (0, 0)]
    picture.add(shape([(-0.56, 1), (-0.56, 1), *reversed(left), *right, (0.56, 1), (0.56, 1)], tones.light))
    picture.add(shape([*right, (0.56, 1), (0.56, 1), *spine], tones.middle))
    for across, down in [(-0.07, 0.1), (-0.03, 0.27), (-0.15, 0.3)]:
        cleft = path("M0 0q-18 40-10 80Z", tones.middle, opacity=0.5)
        picture.add(place(x + across * width, top + down * height, cleft, scale=height / 480))
    for across, down in [(-0.05, 0.02), (0.04, 0.012), (-0.21, left[3][1]), (0.21, right[3][1])]:
        colour = mix(tones.dark, haze, down * 0.6)
        picture.add(place(x + across * width, top + down * height, tuft(colour), scale=width / 560))


def tuft(colour):
    """A clump of distant trees."""
    return path("M-40 8a11 11 0 0 1 6-20a15 15 0 0 1 24-9a16 16 0 0 1 28 4a12 12 0 0 1 17 9a9 9 0 0 1 3 17"
                "q-12 7-22 1q-14 9-28 1q-16 6-28-3Z", colour)


def grove(picture, top, crown, tones, seed):
    """A bank of treetops across the picture, solid to its bottom edge."""
    random = Random(seed)
    crowns = []
    x = 0
    while x < picture.width + 2 * crown:
        radius = round(crown * random.uniform(0.65, 1.2))
        swell = math.sin(x / crown * 0.55 + seed) * crown * 0.45
        crowns.append((x, round(top + crown + swell), radius))
        x += round(radius * 1.2)
    picture.add(*(circle(x, y, radius, tones.light) for x, y, radius in crowns))
    picture.add(*(circle(x + radius * 0.08, y + radius * 0.2, radius, tones.middle) for x, y, radius in crowns))
    bottom = picture.height + BLEED
    picture.add(path(polygon([(0, bottom), *((x, y) for x, y, _ in crowns), (x, bottom)]), tones.middle))


def roof(y, eave, ridge, rise, tiles):
    """A swept, tiled roof whose eaves hang at y. The eave and the ridge are half-widths."""
    lift = rise * 0.3
    straight, curl = eave * 0.55, eave * 0.86
    edge = f"M{-eave} {y - lift}Q{-curl} {y} {-straight} {y}H{straight}Q{curl} {y} {eave} {y - lift}"
    bend = ridge + (eave - ridge) * 0.35
    hips = f"Q{bend} {y - lift * 0.8} {ridge} {y - rise}H{-ridge}Q{-bend} {y - lift * 0.8} {-eave} {y - lift}"
    count = max(2, round(eave / 22))
    ribs = ""
    for index in range(-count, count + 1):
        start, end = ridge * 0.92 * index / count, eave * 0.72 * index / count
        ribs += f"M{start} {y - rise + 3}Q{start + (end - start) * 0.3} {y - lift} {end} {y - 3}"
    return group(
        place(0, rise * 0.1, line(edge, tiles.dark, rise * 0.14)),
        path(edge + hips, tiles.middle),
        line(ribs, tiles.dark, 2.5, opacity=0.55),
        line(f"M{eave} {y - lift}{hips}", tiles.light, rise * 0.07),
        line(edge, tiles.light, rise * 0.11),
    )


def crest(y, ridge, tiles):
    """The horned beam along the top of a roof."""
    return path(f"M{-ridge} {y + 4}q-16-6-14-26q8 14 24 15H{ridge - 10}q16-1 24-15q2 20-14 26Z", tiles.dark)


def storey(y, half, height, bays, materials):
    """A timber-framed wall standing at y, with a paper window in each bay."""
    _, timber, plaster = materials
    bay = 2 * half / bays
    parts = [rect(-half, y - height, 2 * half, height, plaster.light)]
    for index in range(bays):
        left, top, width, drop = -half + bay * (index + 0.24), y - height * 0.62, bay * 0.52, height * 0.36
        parts.append(rect(left, top, width, drop, plaster.middle, **outlined(timber.light, 2.5)))
        parts.append(line(f"M{left + width / 2} {top}v{drop}M{left} {top + drop / 2}h{width}", timber.light, 2))
    parts.append(rect(-half, y - height, 2 * half, height * 0.3, plaster.dark))
    parts += [rect(-half + bay * index - 4, y - height, 8, height, timber.middle) for index in range(bays + 1)]
    parts.append(rect(-half - 9, y - height * 0.14, 2 * half + 18, height * 0.14, timber.dark))
    return group(*parts)


def pagoda(x, y, scale, materials, floors=4):
    """A tower that gains 88 in height with each floor at scale 1."""
    parts = []
    for floor in range(floors):
        half, base = 68 - 9 * floor, -88 * floor
        ridge, rise = (half - 6, 32) if floor < floors - 1 else (4, 52)
        parts += [storey(base, half, 66, 3, materials), roof(base - 60, half + 52, ridge, rise, materials.tiles)]
    tip = -88 * floors - 22
    spire = line(f"M0 {tip}v-58m-11 44h22m-20-11h18m-15-11h12", materials.tiles.dark, 5)
    return place(x, y, *parts, spire, circle(0, tip - 60, 6, materials.tiles.dark), scale=scale)


def hall(x, y, scale, materials):
    """The two-roofed training hall, 500 wide and 330 high at scale 1."""
    tiles = materials.tiles
    lower = [storey(0, 180, 120, 5, materials), roof(-112, 250, 128, 62, tiles)]
    upper = [storey(-172, 114, 68, 5, materials), roof(-232, 186, 92, 78, tiles), crest(-310, 92, tiles)]
    return place(x, y, *lower, *upper, scale=scale)


def gate(x, y, scale, materials):
    """A roofed gate, 240 wide and 230 high at scale 1."""
    tiles, timber, plaster = materials
    posts = [rect(left, -165, 16, 165, timber.middle) for left in (-70, 54)]
    beams = [rect(-88, top, 176, 11, timber.dark) for top in (-154, -124)]
    plaque = rect(-17, -152, 34, 36, plaster.light, rx=3, **outlined(timber.dark, 4))
    cover = [roof(-164, 120, 68, 46, tiles), crest(-210, 68, tiles)]
    return place(x, y, *posts, *beams, plaque, circle(0, -134, 7, timber.light), *cover, scale=scale)


def leaf(x, y, angle, length, colour):
    """Path for a bamboo leaf that grows from a point."""
    along_x, along_y = length * math.cos(math.radians(angle)), length * math.sin(math.radians(angle))

    def point(along, across):
        return f"{round(x + along_x * along - along_y * across)} {round(y + along_y * along + along_x * across)}"

    return path(f"M{point(0, 0)}Q{point(0.35, -0.24)} {point(1, 0)}Q{point(0.35, 0.16)} {point(0, 0)}", colour)


def spray(x, y, side, size, tones, random):
    """A twig with fans of leaves, reaching to the right if side is 1 and to the left if it is -1."""
    end_x, end_y = round(x + side * size * 0.75), round(y - size * 0.45)
    parts = [line(f"M{x} {y}Q{x + side * size * 0.25} {end_y} {end_x} {end_y}", tones.dark, size * 0.035)]
    fork_x, fork_y = x + side * size * 0.3, y - size * 0.33
    leaves = [(fork_x, fork_y, 62, tones.dark), (fork_x, fork_y, -58, tones.middle), (end_x, end_y, 58, tones.middle),
              (end_x, end_y, -20, tones.middle), (end_x, end_y, 18, tones.dark)]
    for root_x, root_y, droop, colour in leaves:
        angle = 90 - side * (90 - droop + random.uniform(-10, 10))
        parts.append(leaf(root_x, root_y, angle, size * random.uniform(0.7, 1), colour))
    return group(*parts)


def bamboo(picture, x, lean, width, tones, leafiness=0.4):
    """A stalk from the picture's bottom edge to its top, where it has bent sideways by the lean."""
    random = Random(x)
    length = round(70 + width * 3.2)
    nodes = []
    for y in range(picture.height + random.randrange(length), -length, -length):
        climbed = 1 - y / picture.height
        nodes.append((round(x + lean * climbed * (0.5 + 0.5 * climbed)), y))

    def strip(left, right, colour):
        up = [(node_x + width * left, y) for node_x, y in nodes]
        down = [(node_x + width * right, y) for node_x, y in reversed(nodes)]
        return path(polygon(up + down), colour)

    def rings(drop):
        return "".join(f"M{node_x - width / 2} {y + drop}q{width / 2} {width * 0.14} {width} 0" for node_x, y in nodes)

    side = random.choice((-1, 1))
    for node_x, y in nodes[2:]:
        if random.random() < leafiness:
            side = -side
            picture.add(spray(node_x, y, side, 44 + width * 1.3, tones, random))
    picture.add(strip(-0.5, 0.5, tones.middle), strip(-0.32, -0.12, tones.light))
    picture.add(strip(0.22, 0.5, mix(tones.middle, tones.dark, 0.6)))
    picture.add(line(rings(width * 0.1), tones.dark, width * 0.16), line(rings(0), tones.light, width * 0.13))


def sparkle(x, y, radius, colour=WHITE):
    """A four-pointed glint."""
    return place(x, y, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour), scale=radius / 10)
