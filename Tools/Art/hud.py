"""The pictures of the in-level HUD and of the win and lose screens, in the kit of the home screen."""

import math

from scenery import Tones, sparkle
from screens import lettering
from svg import INK, WHITE, Picture, circle, element, group, line, mix, outlined, path, place, polygon, rect

GOLD = Tones("#ffd83f", "#ff9a1f", "#c9590f")
SKY = Tones("#4fdcff", "#2493ec", "#1a58b4")
LEAF = Tones("#b6f25a", "#3fc24a", "#1f7a3a")
BERRY = Tones("#ff8a9a", "#e8334f", "#9c1631")
NAVY = Tones("#4d74f0", "#2c41a3", "#22307f")
TRIM = "#ffcb2e"
CREAM = "#fff0c8"
DANGER = "#ff4b3a"
WELL = ("#181a45", "#2f3a85")


def button(width, height, tones):
    """A chunky rounded button, which the picture fills: an ink border, a shadowed lip and a glossy face."""
    picture = Picture(width, height)
    face = picture.vertical(10, height - 30, (0, tones.light), (1, tones.middle))
    corner = min(48, height * 0.3)
    gloss = (f"M18 {corner + 4}Q18 18 {corner + 4} 18H{width - corner - 4}Q{width - 18} 18 {width - 18} {corner + 4}"
             f"V{height * 0.37}Q{width / 2} {height * 0.48} 18 {height * 0.37}Z")
    picture.add(
        rect(2, 2, width - 4, height - 4, INK, rx=corner + 8),
        rect(10, 30, width - 20, height - 40, tones.dark, rx=corner),
        rect(10, 10, width - 20, height - 40, face, rx=corner),
        path(gloss, WHITE, opacity=0.24),
        line(f"M25 {corner + 2}Q26 28 {corner - 2} 25", WHITE, 7, opacity=0.9),
    )
    return picture


def coin_shape(radius):
    """A gold coin centred on the origin, with a star struck on it."""
    return group(
        circle(0, 0, radius, INK, **outlined(INK, 10)),
        circle(0, radius * 0.08, radius * 0.96, GOLD.dark),
        circle(0, 0, radius * 0.9, GOLD.middle),
        circle(0, -radius * 0.05, radius * 0.74, GOLD.light),
        circle(0, 0, radius * 0.62, "none", stroke=GOLD.dark, stroke_width=radius * 0.07, opacity=0.6),
        burst(5, radius * 0.42, radius * 0.18, GOLD.dark),
        path(f"M{-radius * 0.62} {-radius * 0.2}A{radius * 0.66} {radius * 0.66} 0 0 1 {-radius * 0.12} "
             f"{-radius * 0.66}", "none", stroke=WHITE, stroke_width=radius * 0.12, stroke_linecap="round",
             opacity=0.85),
    )


def coin():
    picture = Picture(120, 120)
    picture.add(place(60, 60, coin_shape(52)))
    return picture


def coin_bar():
    """The dark well that a balance is written in. A coin is laid over its left end."""
    picture = Picture(320, 100)
    rim = picture.vertical(6, 94, (0, WHITE), (0.5, CREAM), (1, "#dcb473"))
    well = picture.vertical(18, 82, (0, WELL[0]), (1, WELL[1]))
    picture.add(rect(0, 0, 320, 100, INK, rx=50), rect(6, 6, 308, 88, rim, rx=44), rect(14, 14, 292, 72, INK, rx=36),
                rect(18, 18, 284, 64, well, rx=32), rect(40, 24, 240, 10, WHITE, rx=5, opacity=0.12))
    return picture


def medallion(picture, size):
    """The round frame of a small icon."""
    middle = size / 2
    rim = picture.vertical(4, size - 4, (0, WHITE), (0.5, CREAM), (1, "#dcb473"))
    return [circle(middle, middle, middle - 2, INK), circle(middle, middle, middle - 8, rim),
            circle(middle, middle, middle - 15, INK), circle(middle, middle, middle - 18, WELL[1])]


def enemy_icon():
    """A living enemy: a red hooded head with a mean glare."""
    picture = Picture(120, 120)
    head = picture.vertical(28, 100, (0, "#ff7b5c"), (1, "#d0302a"))
    picture.add(
        *medallion(picture, 120),
        group(
            circle(60, 66, 34, head),
            path("M28 58Q60 46 92 58L94 76Q60 66 26 76Z", CREAM, stroke_width=5),
            path("M40 62L56 68M80 62L64 68", "none", stroke_width=5),
            path("M84 40L100 28L96 46Z", head, stroke_width=5),
            **outlined(INK, 6),
        ),
        circle(50, 70, 5, INK), circle(70, 70, 5, INK),
        path("M42 46Q52 38 64 38", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.6),
    )
    return picture


def enemy_dead():
    """Laid over a living icon: it goes dark and is struck out."""
    picture = Picture(120, 120)
    cross = "M36 36L84 84M84 36L36 84"
    picture.add(circle(60, 60, 42, INK, opacity=0.62), line(cross, INK, 26), line(cross, DANGER, 14),
                line("M40 40L52 52M80 40L74 46", WHITE, 4, opacity=0.6))
    return picture


def burst(points, outer, inner, fill, **style):
    """A star of rays about the origin."""
    corners = []
    for index in range(points * 2):
        angle = math.pi * index / points - math.pi / 2
        reach = outer if index % 2 == 0 else inner
        corners.append((round(reach * math.cos(angle), 1), round(reach * math.sin(angle), 1)))
    return path(polygon(corners), fill, **style)


def combo(words, tones, side, flash, points):
    """A kill-combo badge: a flash of rays and the call in chiselled metal, two lines of it."""
    picture = Picture(640, 400)
    first, second = words
    picture.add(place(
        320, 200,
        burst(points, 196, 120, INK, **outlined(INK, 16)),
        burst(points, 186, 116, flash),
        burst(points, 150, 100, mix(flash, WHITE, 0.5)),
        place(0, -92, lettering(picture, first, tones, side), scale=0.52 if len(first) < 7 else 0.43),
        place(0, 20, lettering(picture, second, tones, side), scale=0.6),
        sparkle(-230, -120, 22), sparkle(236, 104, 18),
        angle=-4,
    ))
    return picture


def combo_double():
    return combo(("DOUBLE", "KILL"), Tones("#e4fdff", "#7ff0ff", "#1fb9f0"), "#1c62c4", "#2493ec", 12)


def combo_triple():
    return combo(("TRIPLE", "KILL"), Tones("#f4ffd8", "#b6f25a", "#3fae3a"), "#1f7a3a", "#3fc24a", 12)


def combo_quadra():
    return combo(("QUADRA", "KILL"), Tones("#fff4a8", "#ffcb2e", "#ff8a14"), "#c2470f", "#ff9a1f", 14)


def combo_penta():
    return combo(("PENTA", "KILL"), Tones("#ffe4f2", "#ff8ad0", "#e0309a"), "#8a1763", "#c03ad8", 14)


def combo_legendary():
    return combo(("LEGENDARY", "KILL"), Tones("#ffffff", "#ffe45c", "#ff9a1f"), "#b3360f", DANGER, 16)


def panel():
    """The card that a result is shown on."""
    picture = Picture(920, 900)
    rim = picture.vertical(8, 892, (0, WHITE), (0.3, CREAM), (1, "#dcb473"))
    body = picture.vertical(30, 870, (0, "#3650c4"), (1, "#1f2a78"))
    picture.add(
        rect(0, 0, 920, 900, INK, rx=84),
        rect(8, 8, 904, 884, rim, rx=76),
        rect(24, 24, 872, 852, INK, rx=62),
        rect(30, 30, 860, 840, body, rx=58),
        path("M60 120Q60 60 120 60H800Q860 60 860 120V180Q460 240 60 180Z", WHITE, opacity=0.08),
        *[circle(x, y, 9, TRIM, **outlined(INK, 4)) for x, y in [(56, 56), (864, 56), (56, 844), (864, 844)]],
    )
    return picture


def ribbon(tones, trim):
    """A banner for a screen's title, the shape of the home screen's."""
    picture = Picture(760, 200)
    cloth = picture.vertical(20, 160, (0, tones.light), (1, tones.middle))
    picture.add(
        group(
            path("M150 60Q76 62 10 76L50 130L16 192Q96 178 168 178Z", tones.dark),
            path("M610 60Q684 62 750 76L710 130L744 192Q664 178 592 178Z", tones.dark),
            path("M102 170L168 178V142ZM658 170L592 178V142Z", mix(tones.dark, INK, 0.4)),
            path("M100 28Q380-4 660 28L656 160Q380 136 104 160Z", cloth),
            **outlined(INK, 10), stroke_linecap="round",
        ),
        path("M106 48Q380 18 654 48V80Q380 56 106 80Z", WHITE, opacity=0.14),
        path("M104 39Q380 8 656 39M108 148Q380 124 652 148", "none", stroke=trim, stroke_width=7),
    )
    return picture


def ribbon_gold():
    return ribbon(Tones("#ffc93c", "#f08a12", "#b84e0c"), WHITE)


def ribbon_red():
    return ribbon(Tones("#ff6a5c", "#c8243a", "#7c1430"), TRIM)


def rays():
    """Light that fans out behind a reward."""
    picture = Picture(1000, 1000)
    wedges = []
    for index in range(16):
        start = math.tau * index / 16
        end = start + math.tau / 40
        wedges.append(polygon([(500, 500), (500 + 480 * math.cos(start), 500 + 480 * math.sin(start)),
                               (500 + 480 * math.cos(end), 500 + 480 * math.sin(end))]))
    glow = [circle(500, 500, 480 * reach, "#fff6b0", opacity=0.12) for reach in (1, 0.72, 0.48, 0.3)]
    picture.add(*glow, path("".join(wedges), "#fff6b0", opacity=0.3))
    return picture


def coin_pile():
    """The reward: a heap of coins, one of them standing up front."""
    picture = Picture(520, 360)
    heap = [(110, 290), (200, 300), (300, 302), (400, 290), (150, 240), (250, 246), (350, 240), (200, 190),
            (300, 192), (250, 142)]
    flat = [place(x, y, group(element("ellipse", cx=0, cy=10, rx=64, ry=30, fill=INK),
                              element("ellipse", cx=0, cy=6, rx=58, ry=25, fill=GOLD.dark),
                              element("ellipse", cx=0, cy=0, rx=58, ry=24, fill=GOLD.light, stroke=GOLD.middle,
                                      stroke_width=6))) for x, y in heap]
    picture.add(*flat, place(380, 200, coin_shape(70)), place(120, 170, coin_shape(46)), sparkle(460, 90, 26),
                sparkle(60, 100, 18), sparkle(250, 60, 22))
    return picture


def spinner_bar():
    """Seven prizes, the best in the middle. The borders of its cells lie every 120 across, from 30 to 870."""
    picture = Picture(900, 150)
    cells = [LEAF, SKY, Tones("#d7a6ff", "#9a4fe8", "#5d23a6"), Tones("#ffe45c", "#ff9a1f", "#c9590f")]
    picture.add(rect(0, 10, 900, 130, INK, rx=36), rect(8, 18, 884, 114, "#dcb473", rx=30))
    for index in range(7):
        tones = cells[min(index, 6 - index)]
        fill = picture.vertical(26, 124, (0, tones.light), (1, tones.middle))
        picture.add(rect(30 + 120 * index, 26, 120, 98, fill), rect(30 + 120 * index, 26, 120, 26, WHITE,
                                                                     opacity=0.25))
    picture.add(line("".join(f"M{30 + 120 * index} 26V124" for index in range(1, 7)), INK, 6),
                rect(30, 26, 840, 98, "none", rx=14, **outlined(INK, 8)))
    return picture


def spinner_pointer():
    """The marker that sweeps over the bar, pointing down at it."""
    picture = Picture(100, 130)
    body = "M50 122L12 56Q4 40 14 26Q28 8 50 8Q72 8 86 26Q96 40 88 56Z"
    picture.add(path(body, WHITE, **outlined(INK, 10)), path("M50 104L24 58Q50 70 76 58Z", "#cfdcf5"),
                circle(50, 40, 16, DANGER, **outlined(INK, 6)))
    return picture


def video_icon():
    """A film camera's badge: the control plays an advertisement."""
    picture = Picture(110, 90)
    picture.add(rect(6, 16, 70, 58, WHITE, rx=14, **outlined(INK, 9)), path("M76 36L102 20V70L76 54Z", WHITE,
                                                                            **outlined(INK, 9)),
                path("M32 32L56 45L32 58Z", DANGER, **outlined(INK, 4)))
    return picture


def retry_icon():
    """A loop of arrow."""
    picture = Picture(100, 100)
    arc = "M78 50A28 28 0 1 1 66 27"
    picture.add(line(arc, INK, 26), line(arc, WHITE, 12), path("M52 10L84 22L62 46Z", WHITE, **outlined(INK, 7)))
    return picture


def heart():
    picture = Picture(110, 100)
    shape = "M55 92L16 52Q0 34 12 18Q30 0 55 24Q80 0 98 18Q110 34 94 52Z"
    picture.add(path(shape, DANGER, **outlined(INK, 9)), path("M24 26Q32 16 42 22", "none", stroke=WHITE,
                                                                stroke_width=7, stroke_linecap="round"))
    return picture


def knocked_out():
    """The hero's hooded head with crosses for eyes: the attempt is over."""
    picture = Picture(360, 340)
    hood = picture.vertical(40, 300, (0, NAVY.light), (1, NAVY.middle))
    picture.add(place(
        180, 180,
        path("M-130-20Q-170-60-176-10Q-150 6-128 4Q-170 30-160 70Q-124 50-118 10Z", WHITE, **outlined(INK, 9)),
        circle(0, 0, 130, hood, **outlined(INK, 12)),
        path("M-112 40Q-80 120 0 120Q80 120 112 40Q80 100 0 100Q-80 100-112 40Z", NAVY.dark),
        path("M-102-28H102Q122 10 102 50Q60 66 0 46Q-60 66-102 50Q-122 10-102-28Z", "#ffd0a0",
             **outlined(INK, 9)),
        path("M-112-62Q0-90 112-62L124-24Q0-52-124-24Z", WHITE, **outlined(INK, 9)),
        line("M-70 -2L-30 30M-30 -2L-70 30M30 -2L70 30M70 -2L30 30", INK, 12),
        path("M-24 50Q0 40 24 50", "none", stroke=INK, stroke_width=8, stroke_linecap="round"),
        path("M-46-110Q0-128 46-118", "none", stroke="#6f8bf0", stroke_width=10, stroke_linecap="round"),
    ),
        *[place(x, y, sparkle(0, 0, radius, "#cfdcf5")) for x, y, radius in [(40, 40, 16), (318, 56, 20)]])
    return picture


RECIPES = {
    "Ui/ButtonBlue.svg": lambda: button(440, 170, SKY),
    "Ui/ButtonGold.svg": lambda: button(560, 190, GOLD),
    "Ui/ButtonGreen.svg": lambda: button(560, 190, LEAF),
    "Ui/Coin.svg": coin,
    "Ui/CoinBar.svg": coin_bar,
    "Ui/ComboDouble.svg": combo_double,
    "Ui/ComboLegendary.svg": combo_legendary,
    "Ui/ComboPenta.svg": combo_penta,
    "Ui/ComboQuadra.svg": combo_quadra,
    "Ui/ComboTriple.svg": combo_triple,
    "Ui/CoinPile.svg": coin_pile,
    "Ui/EnemyDead.svg": enemy_dead,
    "Ui/EnemyIcon.svg": enemy_icon,
    "Ui/Heart.svg": heart,
    "Ui/KnockedOut.svg": knocked_out,
    "Ui/Panel.svg": panel,
    "Ui/Rays.svg": rays,
    "Ui/RetryIcon.svg": retry_icon,
    "Ui/RibbonGold.svg": ribbon_gold,
    "Ui/RibbonRed.svg": ribbon_red,
    "Ui/SpinnerBar.svg": spinner_bar,
    "Ui/SpinnerPointer.svg": spinner_pointer,
    "Ui/VideoIcon.svg": video_icon,
}
