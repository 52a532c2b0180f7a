"""The hero's skins: their table entries, materials, heads and back pieces, flashes, teleport sounds, shop tiles
and offer cards, all from one list. Run from the repository's root with /usr/bin/python3.

    skins.py [NAME ...]   writes the files of the skins named, or of all when none is; a file that would come out
                          the same is left alone, and so is a teleport sound that is there already, unless its skin
                          was named"""

import re
import subprocess
import sys
from pathlib import Path

from hud import GOLD, button
from svg import INK, WHITE, Picture, circle, group, mix, path, place, rect

CONTENT = Path("Content")

# name, id, colours (suit, trim, accent, wrap), head, back, scarf, women, pose, kunai trail, pitch of the teleport
SKINS = [
    ("Blinkblade", 1, ("#2f48b5", "#1d2766", "#ffb020", "#e8eeff"), "Human", "Katana", True, False, "Idle", "#22ccff", 0),
    ("Jade", 2, ("#2fa36b", "#17513a", "#ffe15a", "#eafff2"), "Human", "Claws", True, True, "Dance1", "#6dff8a", 200),
    ("Ember", 3, ("#d8452a", "#6a1a12", "#ffd23a", "#fff0d8"), "Tv1", "Katana", True, False, "Kicks1", "#ff7a22", -200),
    ("Static", 4, ("#6b6f86", "#2b2d3e", "#7df9ff", "#d9e2ff"), "Tv2", "Speaker", False, False, "Stand", "#7df9ff", 300),
    ("Retro", 5, ("#c28a3a", "#5a3814", "#ff5f8a", "#fff1d6"), "Tv3", "None", True, False, "Thinking", "#ff5f8a", -300),
    ("Plasma", 6, ("#5a2bd1", "#24105e", "#ff4fd8", "#f2e6ff"), "Tv4", "Claws", False, True, "Dance2", "#ff4fd8", 400),
    ("Bass", 7, ("#1f1f2b", "#0c0c14", "#ff3b3b", "#ffd6d6"), "Speaker1", "Speaker", False, False, "Rotate", "#ff3b3b", -400),
    ("Treble", 8, ("#e9e4d8", "#8a8170", "#2fc3ff", "#ffffff"), "Speaker2", "Katana", True, True, "Genuflect", "#2fc3ff", 500),
    ("Woofer", 9, ("#f2a81d", "#7a4a05", "#222233", "#fff4d0"), "Speaker3", "Speaker", False, False, "Skarvo", "#ffcc33", -500),
    ("Echo", 10, ("#23b5b5", "#0d4f55", "#ffe9a8", "#e8ffff"), "Speaker4", "None", True, True, "Dance3", "#5fffe4", 600),
    ("Watcher", 11, ("#3b4450", "#161b22", "#ff2e4d", "#cfd8e3"), "Cctv", "CameraTitan", False, False, "Tolmak", "#ff2e4d", -600),
    ("Shutter", 12, ("#b8c2cc", "#4c5560", "#ffb400", "#ffffff"), "Camera", "Claws", True, False, "Kicks2", "#ffb400", 700),
    ("Circuit", 13, ("#8fd14f", "#2f5a14", "#3effff", "#f4ffe6"), "Robot", "Speaker", False, False, "Run", "#3effff", -700),
    ("Titan", 14, ("#7a1f2a", "#2e0a10", "#ffcf3a", "#ffe8d0"), "CameraTitan", "CameraTitan", True, False, "Stand", "#ffcf3a", 800),
]

# Each head model is a list of shapes whose paints are "shell", "face", "glow", "ink" and the suit's.
HEADS = {
    "Tv1": [
        "{kind: Box, paint: shell, at: [0, 0.17], size: [0.4, 0.32, 0.3], radius: 0.05}",
        "{kind: Box, paint: face, at: [0, 0.17, 0.13], size: [0.3, 0.22, 0.06], radius: 0.03, outlined: false}",
        "{kind: Capsule, paint: ink, at: [0.06, 0.32], to: [0.14, 0.46], radius: 0.012, sides: 5}",
        "{kind: Ball, paint: glow, at: [0.14, 0.46], size: 0.05, sides: 6}",
        "{kind: Ball, paint: glow, mirror: true, at: [0.06, 0.18, 0.165], size: [0.06, 0.07, 0.02], sides: 6, outlined: false, shaded: false}",
    ],
    "Tv2": [
        "{kind: Box, paint: shell, at: [0, 0.16], size: [0.5, 0.3, 0.28], radius: 0.04}",
        "{kind: Box, paint: face, at: [-0.04, 0.16, 0.12], size: [0.32, 0.22, 0.06], radius: 0.02, outlined: false}",
        "{kind: Ball, paint: glow, at: [0.18, 0.2, 0.14], size: 0.05, sides: 6, outlined: false}",
        "{kind: Ball, paint: ink, at: [0.18, 0.1, 0.14], size: 0.05, sides: 6, outlined: false}",
        "{kind: Capsule, paint: ink, mirror: true, at: [0.04, 0.3], to: [0.16, 0.48], radius: 0.012, sides: 5}",
    ],
    "Tv3": [
        "{kind: Ball, paint: shell, at: [0, 0.17], size: [0.42, 0.36, 0.36], sides: 14}",
        "{kind: Ball, paint: face, at: [0, 0.17, 0.12], size: [0.3, 0.24, 0.14], sides: 12, outlined: false}",
        "{kind: Box, paint: ink, at: [0, -0.01], size: [0.16, 0.04, 0.12], radius: 0.015}",
        "{kind: Slab, paint: glow, mirror: true, at: [0.055, 0.17, 0.19], depth: 0.01, outlined: false, shaded: false, points: [[-0.03, -0.02], [0.03, -0.02], [0.03, 0.03], [-0.03, 0.03]]}",
    ],
    "Tv4": [
        "{kind: Box, paint: shell, at: [0, 0.18], size: [0.52, 0.34, 0.1], radius: 0.02}",
        "{kind: Box, paint: face, at: [0, 0.18, 0.045], size: [0.46, 0.28, 0.02], radius: 0.01, outlined: false}",
        "{kind: Capsule, paint: ink, at: [0, 0.0], to: [0, 0.04], radius: 0.03, sides: 6}",
        "{kind: Slab, paint: glow, at: [0, 0.18, 0.06], depth: 0.01, outlined: false, shaded: false, points: [[-0.12, -0.01], [0.12, -0.01], [0.12, 0.02], [-0.12, 0.02]]}",
    ],
    "Speaker1": [
        "{kind: Box, paint: shell, at: [0, 0.18], size: [0.34, 0.38, 0.3], radius: 0.04}",
        "{kind: Lathe, paint: face, at: [0, 0.18, 0.15], rotation: [90, 0, 0], sides: 14, points: [[0.13, 0], [0.1, 0.02], [0.04, 0.03], [0, 0.04]]}",
        "{kind: Ball, paint: glow, at: [0, 0.18, 0.19], size: 0.06, sides: 8, outlined: false}",
    ],
    "Speaker2": [
        "{kind: Box, paint: shell, at: [0, 0.2], size: [0.3, 0.44, 0.28], radius: 0.05}",
        "{kind: Lathe, paint: face, at: [0, 0.13, 0.14], rotation: [90, 0, 0], sides: 12, points: [[0.1, 0], [0.07, 0.02], [0, 0.03]]}",
        "{kind: Lathe, paint: face, at: [0, 0.32, 0.14], rotation: [90, 0, 0], sides: 10, points: [[0.05, 0], [0.03, 0.015], [0, 0.02]]}",
        "{kind: Ball, paint: glow, at: [0, 0.32, 0.165], size: 0.03, sides: 6, outlined: false}",
    ],
    "Speaker3": [
        "{kind: Lathe, paint: shell, at: [0, 0.02], sides: 14, points: [[0.12, 0], [0.2, 0.08], [0.22, 0.2], [0.2, 0.3], [0.1, 0.36], [0, 0.37]]}",
        "{kind: Lathe, paint: face, at: [0, 0.18, 0.17], rotation: [90, 0, 0], sides: 14, points: [[0.14, 0], [0.1, 0.02], [0.03, 0.035], [0, 0.04]]}",
        "{kind: Ball, paint: glow, mirror: true, at: [0.2, 0.2], size: 0.06, sides: 6}",
    ],
    "Speaker4": [
        "{kind: Box, paint: shell, at: [0, 0.17], size: [0.44, 0.3, 0.26], radius: 0.06}",
        "{kind: Lathe, paint: face, mirror: true, at: [0.1, 0.17, 0.13], rotation: [90, 0, 0], sides: 10, points: [[0.08, 0], [0.05, 0.02], [0, 0.03]]}",
        "{kind: Capsule, paint: ink, at: [-0.16, 0.32], to: [0.16, 0.32], radius: 0.02, sides: 6}",
        "{kind: Ball, paint: glow, mirror: true, at: [0.1, 0.17, 0.165], size: 0.03, sides: 6, outlined: false}",
    ],
    "Cctv": [
        "{kind: Capsule, paint: ink, at: [0, 0.0], to: [0, 0.12], radius: 0.03, sides: 6}",
        "{kind: Box, paint: shell, at: [0, 0.2, 0.02], size: [0.26, 0.22, 0.42], radius: 0.05}",
        "{kind: Box, paint: ink, at: [0, 0.29, 0.06], size: [0.3, 0.03, 0.5], radius: 0.01}",
        "{kind: Ball, paint: face, at: [0, 0.19, 0.23], size: [0.14, 0.14, 0.06], sides: 10}",
        "{kind: Ball, paint: glow, at: [0, 0.19, 0.26], size: 0.06, sides: 8, outlined: false, shaded: false}",
    ],
    "Camera": [
        "{kind: Box, paint: shell, at: [0, 0.16], size: [0.42, 0.28, 0.24], radius: 0.04}",
        "{kind: Box, paint: ink, at: [-0.1, 0.33], size: [0.12, 0.06, 0.1], radius: 0.02}",
        "{kind: Lathe, paint: face, at: [0.02, 0.16, 0.12], rotation: [90, 0, 0], sides: 14, points: [[0.1, 0], [0.1, 0.08], [0.08, 0.1], [0, 0.1]]}",
        "{kind: Ball, paint: glow, at: [0.02, 0.16, 0.22], size: [0.1, 0.1, 0.02], sides: 10, outlined: false, shaded: false}",
    ],
    "Robot": [
        "{kind: Box, paint: shell, at: [0, 0.17], size: [0.38, 0.34, 0.34], radius: 0.1}",
        "{kind: Box, paint: face, at: [0, 0.19, 0.15], size: [0.3, 0.1, 0.06], radius: 0.04, outlined: false}",
        "{kind: Ball, paint: glow, mirror: true, at: [0.07, 0.19, 0.18], size: [0.06, 0.04, 0.02], sides: 6, outlined: false, shaded: false}",
        "{kind: Ball, paint: glow, mirror: true, at: [0.2, 0.18], size: [0.05, 0.1, 0.1], sides: 8}",
        "{kind: Capsule, paint: ink, at: [0, 0.34], to: [0, 0.44], radius: 0.012, sides: 5}",
        "{kind: Ball, paint: glow, at: [0, 0.45], size: 0.05, sides: 6}",
    ],
    "CameraTitan": [
        "{kind: Box, paint: shell, at: [0, 0.2], size: [0.5, 0.38, 0.34], radius: 0.07}",
        "{kind: Lathe, paint: face, at: [0, 0.2, 0.16], rotation: [90, 0, 0], sides: 16, points: [[0.15, 0], [0.15, 0.08], [0.12, 0.12], [0, 0.12]]}",
        "{kind: Ball, paint: glow, at: [0, 0.2, 0.28], size: [0.16, 0.16, 0.03], sides: 12, outlined: false, shaded: false}",
        "{kind: Box, paint: ink, mirror: true, at: [0.2, 0.42], size: [0.08, 0.1, 0.1], radius: 0.02}",
    ],
}

BACKS = {
    "Claws": [
        "{kind: Blade, paint: shell, mirror: true, at: [0.08, 0.05, -0.02], rotation: [0, 0, -20], depth: 0.03, points: [[0, 0.32], [0.04, 0], [0, -0.05], [-0.03, 0]]}",
        "{kind: Blade, paint: shell, mirror: true, at: [0.16, 0.0, -0.02], rotation: [0, 0, -45], depth: 0.03, points: [[0, 0.26], [0.035, 0], [0, -0.04], [-0.03, 0]]}",
        "{kind: Box, paint: ink, at: [0, 0], size: [0.2, 0.08, 0.05], radius: 0.02}",
    ],
    "Speaker": [
        "{kind: Box, paint: shell, at: [0, 0.02, -0.02], size: [0.3, 0.34, 0.14], radius: 0.04}",
        "{kind: Lathe, paint: face, at: [0, 0.06, -0.09], rotation: [-90, 0, 0], sides: 12, points: [[0.1, 0], [0.07, 0.02], [0, 0.03]]}",
        "{kind: Ball, paint: glow, at: [0, -0.1, -0.09], size: [0.08, 0.04, 0.02], sides: 6, outlined: false}",
    ],
    "CameraTitan": [
        "{kind: Box, paint: shell, at: [0, 0.02, -0.03], size: [0.34, 0.3, 0.16], radius: 0.05}",
        "{kind: Capsule, paint: ink, mirror: true, at: [0.12, 0.0, -0.08], to: [0.12, -0.2, -0.1], radius: 0.045, sides: 8}",
        "{kind: Lathe, paint: face, mirror: true, at: [0.12, -0.22, -0.1], sides: 8, points: [[0.05, 0], [0.06, -0.04], [0, -0.05]]}",
        "{kind: Ball, paint: glow, at: [0, 0.1, -0.115], size: [0.09, 0.09, 0.02], sides: 8, outlined: false, shaded: false}",
    ],
}

# Where each back piece hangs from the chest, as the katana does.
BACK_AT = {"Claws": "[0, 0.1, -0.12]", "Speaker": "[0, 0.1, -0.13]", "CameraTitan": "[0, 0.1, -0.13]"}

POSES = ["Idle", "Run", "Genuflect", "Stand", "Thinking", "Kicks1", "Kicks2", "Rotate", "Skarvo", "Tolmak",
         "Dance1", "Dance2", "Dance3"]


def head_tones(colours):
    suit, trim, accent, wrap = colours
    return {"shell": suit, "face": mix(trim, INK, 0.4), "glow": accent, "ink": mix(trim, INK, 0.6)}


def model(paints, shapes):
    lines = ["type: Model", "paints: {" + ", ".join(f'{k}: "{v}"' for k, v in paints.items()) + "}", "shapes:"]
    return "\n".join(lines + [f"  - {shape}" for shape in shapes]) + "\n"


def write(path, text):
    if path.exists() and path.read_text() == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    print(path)


def preview_poses():
    """The clips of the shop's hero: a skin's pose is one of them."""
    return re.findall(r"^  - name: (\S+)$", (CONTENT / "Animations/HeroPreview.yaml").read_text(), re.MULTILINE)


def check(skins):
    """Every mistake in the list, each with the names that would do, or none."""
    heads = ["Human", *HEADS]  # The human head is the rig's own.
    backs = ["None", "Katana", *BACKS]  # So is the katana.
    poses = preview_poses()
    mistakes = []
    for index, skin in enumerate(skins):
        # A line with a field too few or too many would otherwise stop the recipe with no word of which.
        label = skin[0] if isinstance(skin, tuple) and skin and isinstance(skin[0], str) else f"skin {index + 1}"
        if not isinstance(skin, tuple) or len(skin) != 10 or not isinstance(skin[2], tuple) or len(skin[2]) != 4:
            mistakes.append(f"{label}: ten fields (name, id, four colours, head, back, scarf, heroine's props, pose, "
                            "trail, pitch), with the colours a list of four (suit, trim, accent, wrap)")
            continue
        name, sid, colours, head, back, scarf, women, pose, trail, pitch = skin
        earlier = skins[:index]
        if any(other[0] == name for other in earlier):
            mistakes.append(f"{name}: a name of its own, but another skin is called {name} too")
        if any(other[1] == sid for other in earlier):
            mistakes.append(f"{name}: an id of its own, but {sid} is another skin's")
        for what, value, known in (("head", head, heads), ("back", back, backs), ("pose", pose, poses)):
            if value not in known:
                mistakes.append(f"{name}: a {what} among {', '.join(known)}, not {value}")
        for colour in (*colours, trail):
            if not re.fullmatch(r"#[0-9a-fA-F]{6}", colour):
                mistakes.append(f"{name}: colours such as #ff8800, not {colour}")
        if not isinstance(sid, int) or isinstance(sid, bool):
            mistakes.append(f"{name}: a whole number for the id, not {sid!r}")
        if not isinstance(scarf, bool) or not isinstance(women, bool) or not isinstance(pitch, int):
            mistakes.append(f"{name}: true or false for the scarf and the heroine's props, and a whole number of "
                            "cents for the pitch")
    return mistakes


def chosen(names):
    """The skins named, or all of them."""
    known = [skin[0] for skin in SKINS]
    unknown = [name for name in names if name not in known]
    if unknown:
        sys.exit(f"skins.py: no skin called {', '.join(unknown)}; the skins are {', '.join(known)}")
    return [skin for skin in SKINS if not names or skin[0] in names]


def models():
    neutral = head_tones(("#8890a8", "#2b2d3e", "#7df9ff", "#ffffff"))
    for name, shapes in HEADS.items():
        write(CONTENT / f"Skins/Models/Heads/{name}.yaml", model(neutral, shapes))
    for name, shapes in BACKS.items():
        write(CONTENT / f"Skins/Models/Backs/{name}.yaml", model(neutral, shapes))
    # A topknot with a ribbon, and a short skirt over the belt: in the body's colours.
    write(CONTENT / "Skins/Models/Topknot.yaml", model({"suit": "#2f48b5", "accent": "#ffb020"}, [
        "{kind: Ball, paint: suit, at: [0, 0.36, -0.08], size: [0.14, 0.14, 0.14], sides: 10}",
        "{kind: Blade, paint: accent, mirror: true, at: [0.05, 0.36, -0.12], rotation: [0, 0, -60], depth: 0.02, points: [[0, 0.08], [0.03, 0], [0, -0.02], [-0.02, 0]]}",
    ]))
    write(CONTENT / "Skins/Models/Skirt.yaml", model({"suit": "#2f48b5", "trim": "#1d2766"}, [
        "{kind: Lathe, paint: trim, sides: 10, scale: [1, 1, 0.8], points: [[0.11, 0.06], [0.15, -0.04], [0.17, -0.09], [0.12, -0.09]]}",
    ]))
    parts = ["# Every head and back piece that a skin can show, hung on the hero's rig.", "name: SkinParts", "children:"]
    write(CONTENT / "Skins/Heads.yaml", "\n".join(
        ["# Every head that a skin can show, on the hero's head bone.", "name: SkinHeads", "children:"]
        + [f"  - {{name: {n}Head, components: [Head: {{type: {n}, itemRenderer: .}}, MeshRenderer: {{model: Skins/Models/Heads/{n}}}, Outline]}}"
           for n in HEADS]
        + ["  - {name: Topknot, components: [WomenProp: {itemRenderer: .}, MeshRenderer: {model: Skins/Models/Topknot}, Outline]}"]) + "\n")
    write(CONTENT / "Skins/Backs.yaml", "\n".join(
        ["# Every back piece but the katana, on the hero's chest bone.", "name: SkinBacks", "children:"]
        + [f"  - {{name: {n}Back, at: {BACK_AT[n]}, components: [BackDecorateItem: {{type: {n}, itemRenderer: .}}, MeshRenderer: {{model: Skins/Models/Backs/{n}}}, Outline]}}"
           for n in BACKS]) + "\n")
    write(CONTENT / "Skins/Hips.yaml", "\n".join(
        ["# What only some skins wear about the hips.", "name: SkinHips", "children:",
         "  - {name: Skirt, components: [WomenProp: {itemRenderer: .}, MeshRenderer: {model: Skins/Models/Skirt}, Outline]}"]) + "\n")


def recolour(source, colours, trail):
    """A copy of a shipped effect in the skin's colours: white stays white, every other colour takes the trail's."""
    text = (CONTENT / source).read_text()
    def swap(match):
        colour = match.group(1).lower()
        alpha = match.group(2) or ""
        if colour == "#ffffff":
            return f'"{colour}{alpha}"'
        return f'"{mix(trail, colours[2], 0.25 if colour.endswith("ff") else 0)}{alpha}"'
    return re.sub(r'"(#[0-9a-fA-F]{6})([0-9a-fA-F]{2})?"', swap, text)


def effects_and_sounds(skins, named):
    for name, _, colours, *_, trail, pitch in skins:
        for effect in ("FlashAppear", "FlashDisappear", "Throw"):
            write(CONTENT / f"Skins/Effects/{name}{effect}.yaml", recolour(f"Effects/{effect}.yaml", colours, trail))
        for i in (1, 2):
            # The encoder gives new bytes for the same sound each time.
            out = CONTENT / f"Skins/Sound/{name}Vanish{i}.ogg"
            if out.exists() and not named:
                continue
            out.parent.mkdir(parents=True, exist_ok=True)
            subprocess.run(["sox", str(CONTENT / f"Sound/Hero/Vanish{i}.ogg"), str(out), "pitch", str(pitch)], check=True)
            print(out)


def skins(chosen_skins):
    for name, sid, colours, head, back, scarf, women, pose, trail, _ in chosen_skins:
        suit, trim, accent, wrap = colours
        tones = head_tones(colours)
        steel = mix(wrap, trail, 0.3)
        # The first skin is the hero as he always was, in the suit and chain that the kunai shares.
        body = "Skins/Materials/Midnight" if sid == 1 else f"Skins/Looks/{name}/Body"
        chain = "Skins/Materials/BlinkChain" if sid == 1 else f"Skins/Looks/{name}/Chain"
        write(CONTENT / f"Skins/{name}.yaml", f"""type: HeroSkin
id: {sid}
skinItemSprite: Art/Skins/{name}.svg
skinItemLockedSprite: Art/Skins/{name}Locked.svg
isWomen: {str(women).lower()}
heroPreviewAnimationType: {pose}
bodyMaterial: {body}
headType: {head}
headMaterial: {body if head == "Human" else f"Skins/Looks/{name}/Head"}
headDecorateType: {"Scarf" if scarf else "None"}
headDecorateMaterial: {body}
backDecorateType: {back}
backDecorateMaterial: Skins/Looks/{name}/Head
shootEffect: Skins/Effects/{name}Throw
teleportSfx: [Skins/Sound/{name}Vanish1.ogg, Skins/Sound/{name}Vanish2.ogg]
flashAppearEffect: Skins/Effects/{name}FlashAppear
flashDisappearEffect: Skins/Effects/{name}FlashDisappear
weaponMaterial: {body}
kunaiMoveColorOverTime: ["#ffffff", "{trail}", "{trail}00"]
kunaiChainMaterial: {chain}
""")
        write(CONTENT / f"Skins/Looks/{name}.yaml", f"""assets:
  Body:
    type: Material
    colors: {{suit: "{suit}", trim: "{trim}", accent: "{accent}", wrap: "{wrap}", steel: "{steel}"}}
  Head:
    type: Material
    colors: {{suit: "{suit}", trim: "{trim}", accent: "{accent}", wrap: "{wrap}", steel: "{steel}",
             shell: "{tones['shell']}", face: "{tones['face']}", glow: "{tones['glow']}", ink: "{tones['ink']}"}}
  Chain: {{type: Material, picture: Art/Effects/Chain.svg, tint: "{trail}"}}
""")


def hero_drawing(colours, head, back, scarf, women):
    """The skin as it stands in play, drawn flat: 200 by 230."""
    suit, trim, accent, wrap = colours
    tones = head_tones(colours)
    shapes = []
    if back != "None":
        piece = {"Katana": rect(118, 60, 12, 110, trim, transform="rotate(-35 124 115)"),
                 "Claws": path("M70 120L40 60L80 110ZM130 120L160 60L120 110Z", tones["shell"]),
                 "Speaker": rect(62, 100, 76, 70, tones["shell"], rx=12),
                 "CameraTitan": rect(56, 96, 88, 76, tones["shell"], rx=14)}[back]
        shapes.append(group(piece, stroke=INK, stroke_width=6))
    shapes.append(group(rect(70, 120, 60, 66, suit, rx=22), rect(70, 150, 60, 10, accent),
                        rect(74, 180, 20, 38, suit, rx=8), rect(106, 180, 20, 38, suit, rx=8),
                        rect(70, 210, 28, 14, trim, rx=6), rect(102, 210, 28, 14, trim, rx=6),
                        stroke=INK, stroke_width=6))
    if women:
        shapes.append(group(path("M66 176L134 176L144 200L56 200Z", trim), stroke=INK, stroke_width=6))
    if scarf:
        shapes.append(group(rect(72, 112, 56, 16, accent, rx=8), path("M120 118L168 136L160 150L116 128Z", accent),
                            stroke=INK, stroke_width=6))
    if head == "Human":
        shapes.append(group(circle(100, 72, 48, suit), rect(66, 64, 68, 26, "#ffd2a6", rx=12),
                            rect(56, 46, 88, 12, accent, rx=6), stroke=INK, stroke_width=6))
        shapes.append(group(circle(86, 76, 6, INK), circle(114, 76, 6, INK)))
        if women:
            shapes.append(group(circle(100, 20, 16, suit), stroke=INK, stroke_width=6))
    else:
        shell, face, glow = tones["shell"], tones["face"], tones["glow"]
        if head.startswith("Tv"):
            body = rect(46, 28, 108, 86, shell, rx=16 if head != "Tv3" else 40)
            screen = rect(60, 42, 80, 58, face, rx=10)
            extra = [path("M100 28L80 4M100 28L124 2", "none", stroke=INK, stroke_width=5)]
            eyes = [rect(74, 62, 16, 16, glow, rx=4), rect(110, 62, 16, 16, glow, rx=4)]
        elif head.startswith("Speaker"):
            body = rect(54, 18, 92, 100, shell, rx=18)
            screen = circle(100, 72, 32, face)
            extra = [circle(100, 32, 10, face)] if head in ("Speaker2", "Speaker4") else []
            eyes = [circle(100, 72, 12, glow)]
        elif head == "Cctv":
            body = rect(44, 40, 112, 64, shell, rx=14)
            screen = circle(136, 72, 24, face)
            extra = [rect(36, 34, 128, 10, INK, rx=4), rect(94, 100, 12, 20, INK)]
            eyes = [circle(136, 72, 10, glow)]
        else:
            body = rect(44, 26, 112, 90, shell, rx=30 if head == "Robot" else 16)
            screen = circle(100, 72, 30, face) if head != "Robot" else rect(62, 56, 76, 30, face, rx=14)
            extra = [rect(60, 10, 26, 18, INK, rx=4)] if head.startswith("Camera") else [
                path("M100 26L100 6", "none", stroke=INK, stroke_width=5), circle(100, 6, 7, glow)]
            eyes = [circle(100, 72, 14, glow)] if head != "Robot" else [rect(74, 64, 18, 12, glow, rx=4),
                                                                      rect(108, 64, 18, 12, glow, rx=4)]
        shapes.append(group(*extra, body, screen, stroke=INK, stroke_width=6))
        shapes.append(group(*eyes))
    return group(*shapes)


def tile(colours, drawing, locked):
    picture = Picture(200, 230)
    suit, trim, accent, _ = colours
    back = picture.vertical(0, 230, (0, mix(suit, WHITE, 0.55)), (1, mix(suit, WHITE, 0.15)))
    picture.add(rect(4, 4, 192, 222, INK, rx=30), rect(12, 12, 176, 206, back, rx=24))
    picture.add(place(20, 22, drawing, scale=0.8))
    if locked:
        picture.add(rect(12, 12, 176, 206, "#1b1530", rx=24, opacity=0.55))
        picture.add(group(rect(72, 104, 56, 46, "#ffcb2e", rx=8), path("M82 104V90Q100 66 118 90V104", "none",
                          stroke="#ffcb2e", stroke_width=10), stroke=INK, stroke_width=4))
    return picture.text()


def offer(colours, drawing):
    picture = Picture(520, 600)
    suit = colours[0]
    glow = picture.vertical(0, 600, (0, mix(suit, WHITE, 0.6)), (1, mix(suit, WHITE, 0.1)))
    picture.add(rect(6, 6, 508, 588, INK, rx=50), rect(18, 18, 484, 564, glow, rx=40))
    picture.add(place(60, 40, drawing, scale=2.2))
    return picture.text()


def pictures(chosen_skins):
    for name, _, colours, head, back, scarf, women, *_ in chosen_skins:
        drawing = hero_drawing(colours, head, back, scarf, women)
        write(CONTENT / f"Art/Skins/{name}.svg", tile(colours, drawing, False))
        write(CONTENT / f"Art/Skins/{name}Locked.svg", tile(colours, drawing, True))
        write(CONTENT / f"Art/Skins/Offer{name}.svg", offer(colours, drawing))
    border = Picture(250, 280)
    border.add(rect(6, 6, 238, 268, "none", rx=36, stroke=INK, stroke_width=12),
               rect(6, 6, 238, 268, "none", rx=36, stroke=GOLD.light, stroke_width=7))
    write(CONTENT / "Art/Skins/TileBorder.svg", border.text())
    stage = Picture(860, 860)
    floor = stage.vertical(560, 860, (0, "#3a6fd8"), (1, "#1b2f78"))
    halo = stage.vertical(0, 860, (0, "#9fe6ff", 0.0), (0.6, "#9fe6ff", 0.35), (1, "#9fe6ff", 0.0))
    stage.add(circle(430, 430, 420, halo), path("M80 700Q430 560 780 700Q430 840 80 700Z", floor),
              path("M80 700Q430 560 780 700", "none", stroke=INK, stroke_width=10))
    write(CONTENT / "Art/Skins/Stage.svg", stage.text())
    close = Picture(130, 130)
    close.add(circle(65, 65, 60, INK), circle(65, 62, 52, "#e8334f"),
              path("M42 40L88 86M88 40L42 86", "none", stroke=WHITE, stroke_width=16, stroke_linecap="round"))
    write(CONTENT / "Art/Skins/Close.svg", close.text())


def main(names):
    mistakes = check(SKINS)
    if mistakes:
        sys.exit("skins.py: expected\n" + "\n".join(f"  {mistake}" for mistake in mistakes))
    if any(name.startswith("-") for name in names):
        sys.exit(__doc__)
    selected = chosen(names)
    models()
    effects_and_sounds(selected, bool(names))
    skins(selected)
    pictures(selected)


if __name__ == "__main__":
    main(sys.argv[1:])
