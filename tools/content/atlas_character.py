"""The second mascot, pocklin2, as an animation atlas instead of a sprite sheet: its parts
(body, ears, arms, feet, tail, eyes, mouths, a badge) are pieces of one sprite map, and
the poses are symbols that place those pieces with matrices, so the atlas player draws the
same figure the sheets show.

  images/characters/pocklin2/Animation.json   symbols and their timelines
  images/characters/pocklin2/spritemap1.json  the sprite map: one piece per part
  images/characters/pocklin2/spritemap1.png
  characters/pocklin2.json                    plays the symbols "pocklin2 idle", "pocklin2 sing left", ...

What the atlas shows beyond a sheet: nested symbols (the face holds eyes and a mouth, each
a symbol of its own), a looping tail symbol that wags on through every pose, a brightness
colour effect on the first frame of each sing pose, and a glow filter on the badge.

Atlas units are half the drawing's size; the character file scales them back by 2, like
the sheets of the other mascots."""
import json
import math

from PIL import Image

import characters as CH
from common import INK, Pen, save_png, shared, shelf_layout, write_json

NAME = "pocklin2"
PAL = CH.POCK[1]
FPS = 24
HALF = 2
ANCHOR = (130, 270)  # the feet, in atlas units (the sheets' 260 x 280 frame)
BH = 130  # body half-height, drawing units


# ------------------------------------------------------------ pieces

def piece(w, h, draw):
    """A part drawn at full size on a w x h canvas (drawing units), kept at half size."""
    pen = Pen(w, h, ss=2)
    draw(pen)
    img = pen.finish()
    return img.resize((w // HALF, h // HALF), Image.LANCZOS)


def body(pen):
    cx, cy = 150, 200
    pen.ellipse(cx, cy, 120, 130, PAL["body"], 6)
    pen.ellipse(cx, cy + 40, 120 * 0.62, 130 * 0.55, PAL["belly"], 0)
    pen.poly([(cx - 30, cy - 123), (cx, cy - 163), (cx + 30, cy - 123)], PAL["ear"], 5)
    for side in (-1, 1):
        pen.ellipse(cx + side * 72, cy + 6, 16, 10, PAL["cheek"], 0)


def ear(pen):
    # base at the bottom middle, tip straight up: the placing matrix turns it
    pen.limb([(30, 140), (38, 82), (30, 24)], 34, PAL["body"], 5)
    pen.limb([(30, 140), (30, 24)], 16, PAL["ear"], 0)


def arm(pen):
    pen.limb([(26, 26), (26, 86)], 30, PAL["body"], 5)


def foot(pen):
    pen.ellipse(56, 32, 42, 20, PAL["ear"], 5)


def tail(pen):
    pen.limb([(40, 140), (24, 80), (44, 24)], 26, PAL["body"], 5)


def eye_open(pen):
    pen.ellipse(24, 28, 17, 22, INK, 0)
    pen.ellipse(19, 20, 6, 7, (255, 255, 255, 255), 0)


def eye_closed(pen):
    pen.line([(10, 30), (24, 22), (38, 30)], 6, INK)


def mouth(kind):
    def draw(pen):
        if kind == "closed":
            pen.line([(16, 20), (25, 28), (30, 22), (35, 28), (44, 20)], 5, INK)
        else:
            h = 26 if kind == "wide" else 16
            pen.ellipse(30, 34, 20, h, (130, 30, 60, 255), 5)
            pen.ellipse(30, 34 + h * 0.45, 11, h * 0.35, (255, 120, 140, 255), 0)
    return draw


def badge(pen):
    from common import star
    pen.poly(star(30, 30, 24, 11), (255, 236, 120, 255), 4)


# name -> (image, pivot in atlas units)
PIECES = {
    "body": (piece(300, 380, body), (75, 100)),
    "ear": (piece(60, 164, ear), (15, 70)),
    "arm": (piece(52, 112, arm), (13, 13)),
    "foot": (piece(112, 64, foot), (28, 16)),
    "tail": (piece(88, 164, tail), (20, 70)),
    "eye open": (piece(48, 56, eye_open), (12, 14)),
    "eye closed": (piece(48, 56, eye_closed), (12, 14)),
    "mouth closed": (piece(60, 80, mouth("closed")), (15, 12)),
    "mouth open": (piece(60, 80, mouth("open")), (15, 12)),
    "mouth wide": (piece(60, 80, mouth("wide")), (15, 12)),
    "badge": (piece(60, 60, badge), (15, 15)),
}


def write_spritemap(folder):
    names = list(PIECES)
    sizes = [PIECES[n][0].size for n in names]
    pos, h = shelf_layout(sizes, 256, 2)
    sheet = Image.new("RGBA", (256, h), (0, 0, 0, 0))
    sprites = []
    for n, (x, y) in zip(names, pos):
        img = PIECES[n][0]
        sheet.paste(img, (x, y))
        sprites.append({"SPRITE": {"name": n, "x": x, "y": y, "w": img.size[0], "h": img.size[1], "rotated": False}})
    save_png(sheet, shared("images", folder, "spritemap1.png"))
    page = {"ATLAS": {"SPRITES": sprites},
            "meta": {"app": "lumen content", "image": "spritemap1.png", "format": "RGBA8888",
                     "size": {"w": 256, "h": h}, "resolution": "1"}}
    write_json(shared("images", folder, "spritemap1.json"), page, tabs=False)


# ------------------------------------------------------------ matrices

def mat(a=1.0, b=0.0, c=0.0, d=1.0, tx=0.0, ty=0.0):
    return (a, b, c, d, tx, ty)


def mul(m, n):
    """m after n: the point goes through n first."""
    a, b, c, d, tx, ty = n
    A, B, C, D, TX, TY = m
    return (A * a + C * b, B * a + D * b, A * c + C * d, B * c + D * d, A * tx + C * ty + TX, B * tx + D * ty + TY)


def rotate(t):
    return mat(math.cos(t), math.sin(t), -math.sin(t), math.cos(t))


def m3d(m):
    a, b, c, d, tx, ty = (round(v, 3) for v in m)
    return [a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1]


def placer(P):
    """Drawing-space point (x, y) with a turn and a mirror, through the pose's squash and
    lean, into atlas units."""
    sx, sy, lean = P.get("sx", 1), P.get("sy", 1), P.get("lean", 0)
    dx = P.get("dx", 0)
    body_m = mat(sx, 0, -lean, sy, ANCHOR[0] + dx / HALF, ANCHOR[1])

    def place(x, y, turn=0.0, mirror=1, pivot=(0, 0)):
        local = mul(mat(tx=x / HALF, ty=y / HALF), mul(rotate(turn), mul(mat(a=mirror), mat(tx=-pivot[0], ty=-pivot[1]))))
        return mul(body_m, local)
    return place


# ------------------------------------------------------------ records

def sprite(name, m):
    return {"ASI": {"N": name, "M3D": m3d(m)}}


def inst(symbol, m, st="G", lp="LP", ff=0, name="", extra=None):
    si = {"SN": symbol, "IN": name, "ST": st, "LP": lp, "FF": ff, "TRP": {"x": 0, "y": 0}, "M3D": m3d(m)}
    si.update(extra or {})
    return {"SI": si}


def frame(i, elements, du=1, name=None, color=None):
    f = {"I": i, "DU": du, "E": elements}
    if name:
        f["N"] = name
    if color:
        f["C"] = color
    return f


def symbol(name, layers):
    return {"SN": name, "TL": {"L": [{"LN": ln, "FR": frs} for ln, frs in layers]}}


FACES = {("open", "closed"): 0, ("closed", "closed"): 1, ("open", "wide"): 2, ("open", "open"): 3}


def part_symbols():
    eye = symbol(NAME + " parts/eye", [("eye", [frame(0, [sprite("eye open", mat(tx=-12, ty=-14))]),
                                                 frame(1, [sprite("eye closed", mat(tx=-12, ty=-14))])])])
    mouths = symbol(NAME + " parts/mouth", [("mouth", [frame(k, [sprite("mouth " + m, mat(tx=-15, ty=-12))])
                                                       for k, m in enumerate(("closed", "open", "wide"))])])
    face_frames = {"eyes": [], "mouth": []}
    for (eyes, mouth_kind), k in FACES.items():
        eye_ff = 0 if eyes == "open" else 1
        mouth_ff = {"closed": 0, "open": 1, "wide": 2}[mouth_kind]
        face_frames["eyes"].append(frame(k, [inst(NAME + " parts/eye", mat(tx=side * 21, ty=-15), lp="SF", ff=eye_ff)
                                             for side in (-1, 1)]))
        face_frames["mouth"].append(frame(k, [inst(NAME + " parts/mouth", mat(tx=0, ty=10 if mouth_kind == "closed" else 6),
                                                   lp="SF", ff=mouth_ff)]))
    face = symbol(NAME + " parts/face", [("eyes", face_frames["eyes"]), ("mouth", face_frames["mouth"])])
    wag = [0.0, 0.12, 0.22, 0.12, 0.0, -0.12, -0.22, -0.12]
    tail_sym = symbol(NAME + " parts/tail", [("tail", [frame(k, [sprite("tail", mul(rotate(w), mat(tx=-20, ty=-70)))])
                                                       for k, w in enumerate(wag)])])
    ear_sym = symbol(NAME + " parts/ear", [("ear", [frame(0, [sprite("ear", mat(tx=-15, ty=-70))])])])
    badge = symbol(NAME + " parts/badge", [("badge", [frame(0, [sprite("badge", mat(tx=-15, ty=-15))])])])
    return [eye, mouths, face, tail_sym, ear_sym, badge]


GLOW = {"GF": {"BLX": 6, "BLY": 6, "C": "#FFF3A0", "A": 0.9, "STR": 1.6, "Q": 1, "IN": False, "KK": False}}
FLASH = {"M": "CBRT", "BRT": 0.18}


def pose_layers(poses, label):
    """One symbol's layers: a keyframe per pose for every moving part, one long keyframe for
    the wagging tail (so its own loop runs on) and for the glowing badge."""
    layers = {k: [] for k in ("arms", "badge", "face", "body", "ears", "feet")}
    for k, P in enumerate(poses):
        place = placer(P)
        cy = -BH - 10 + P.get("crouch", 0) * 0.5
        color = FLASH if P.get("flash") else None
        ex, ey = P.get("look", (0, 0))
        arms = []
        for side, key in ((-1, "arm_b"), (1, "arm_f")):
            a = P.get(key, side * 0.6)
            arms.append(sprite("arm", place(side * 95, cy + 10, turn=-a, pivot=PIECES["arm"][1])))
        ear_a = P.get("ear", 0)
        ears = []
        for side in (-1, 1):
            tip_x = side * (95 + 20 * ear_a)
            tip_y = cy - BH * 1.7 + 30 * abs(ear_a) * (side > 0)
            base = (side * 55, cy - BH * 0.85)
            turn = math.atan2(tip_x - base[0], -(tip_y - base[1]))
            ears.append(inst(NAME + " parts/ear", place(base[0], base[1], turn=turn)))
        face_ff = FACES[(P.get("eyes", "open"), P.get("mouth", "closed"))]
        layers["arms"].append(frame(k, arms, name=label if k == 0 else None, color=color))
        layers["face"].append(frame(k, [inst(NAME + " parts/face", place(ex * 6, cy + ey * 6), lp="SF", ff=face_ff)], color=color))
        layers["body"].append(frame(k, [sprite("body", place(0, cy, pivot=PIECES["body"][1]))], color=color))
        layers["ears"].append(frame(k, ears, color=color))
        layers["feet"].append(frame(k, [sprite("foot", place(side * 50, -18, pivot=PIECES["foot"][1])) for side in (-1, 1)]))
    n = len(poses)
    first = placer(poses[0])
    cy0 = -BH - 10 + poses[0].get("crouch", 0) * 0.5
    layers["badge"] = [frame(0, [inst(NAME + " parts/badge", first(0, cy0 + 52), st="MC", extra={"F": GLOW})], du=n)]
    tail_layer = [frame(0, [inst(NAME + " parts/tail", first(-96, cy0 + 60))], du=n)]
    order = ["arms", "badge", "face", "body", "ears", "feet"]
    return [(k, layers[k]) for k in order] + [("tail", tail_layer)]


def idle_poses():
    poses = []
    for k in range(14):
        t = k / 13
        sq = [0.14, 0.09, 0.04, -0.03, -0.06, -0.04, -0.02, 0, 0, 0, 0, 0, 0, 0][k]
        poses.append(dict(sx=1 + sq * 0.7, sy=1 - sq, ear=math.sin(t * math.pi * 2) * 0.4,
                          eyes="closed" if k in (10, 11) else "open", arm_f=0.6 + sq * 2, arm_b=-0.6 - sq * 2))
    return poses


def sing_poses(d):
    poses = []
    for k in range(4):
        s = [1, 0.55, 0.25, 0.1][k]
        P = {"mouth": "wide" if k < 2 else "open", "flash": k == 0}
        if d == "LEFT":
            P.update(lean=-0.15 * (0.6 + s), dx=-14 * s, look=(-1, 0), arm_b=-2.2, arm_f=-0.4, ear=-0.8)
        elif d == "RIGHT":
            P.update(lean=0.15 * (0.6 + s), dx=14 * s, look=(1, 0), arm_f=2.2, arm_b=0.4, ear=0.8)
        elif d == "UP":
            P.update(sy=1 + 0.14 * s + 0.04, sx=1 - 0.08 * s, look=(0, -1), arm_f=2.8, arm_b=-2.8, ear=0.2)
        else:
            P.update(sy=0.84 - 0.06 * s, sx=1.12 + 0.05 * s, look=(0, 1), crouch=20, arm_f=0.2, arm_b=-0.2, ear=-0.3)
        poses.append(P)
    return poses


def build():
    folder = "characters/" + NAME
    write_spritemap(folder)
    symbols = part_symbols()
    symbols.append(symbol(NAME + " idle", pose_layers(idle_poses(), "idle")))
    anims = [CH.anim("idle", NAME + " idle", offsets=(0, 0))]
    for d in ("LEFT", "DOWN", "UP", "RIGHT"):
        symbols.append(symbol("%s sing %s" % (NAME, d.lower()), pose_layers(sing_poses(d), "sing")))
        anims.append(CH.anim("sing" + d, "%s sing %s" % (NAME, d.lower()), offsets=(0, 0)))
    main = {"N": NAME, "SN": NAME + " stage",
            "TL": {"L": [{"LN": "stage", "FR": [frame(0, [inst(NAME + " idle", mat())], du=14)]}]}}
    with open(shared("images", folder, "Animation.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"AN": main, "SD": {"S": symbols}, "MD": {"FRT": FPS}}, f, separators=(",", ":"))
    col = list(PAL["body"][:3])
    # The atlas pivots at its own origin, the top left of the figure's frame, which then
    # stands where the sheets' frames do; the camera aims at the middle of the figure.
    write_json(shared("characters", NAME + ".json"),
               CH.char_json(folder, anims, NAME, col, [0, 140], [260, 280], False, scale=float(HALF)))


if __name__ == "__main__":
    build()
