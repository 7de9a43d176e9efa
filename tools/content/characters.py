"""Characters, drawn from parts by one small rig so every pose is the same
figure: flat shapes, thick dark outlines, a small palette per character.

  characters/bf.json      images/characters/BOYFRIEND.png/.xml    (player)
  characters/bf-dead.json images/characters/BOYFRIEND_DEAD.png/.xml
  characters/gf.json      images/characters/GIRLFRIEND.png/.xml
  characters/dad.json     images/characters/OPPONENT.png/.xml
  characters/pocklin1..3.json images/characters/pocklin1..3.png/.xml (mascots)
  images/icons/icon-<name>.png (two 150 x 150 faces), icons/icon-face.png
  images/menucharacters/<name>.json + Menu_<name>.png/.xml
Sheet frame prefixes are the "name" of each animation in the JSON files.
"""
import math

from PIL import Image

from common import Pen, hexcol, mixcol, save_png, seq, shared, write_json, write_sheet, INK

FPS = 24


# ------------------------------------------------------------ transform

class Rig:
    """Maps part coordinates (origin between the feet, y up is negative) onto
    the canvas through squash, stretch and lean."""

    def __init__(self, pen, ax, ay, sx=1.0, sy=1.0, lean=0.0, dx=0.0, dy=0.0):
        self.p, self.ax, self.ay = pen, ax + dx, ay + dy
        self.sx, self.sy, self.lean = sx, sy, lean

    def T(self, x, y):
        return (self.ax + x * self.sx + self.lean * (-y), self.ay + y * self.sy)

    def Ts(self, pts):
        return [self.T(x, y) for x, y in pts]

    def ell(self, x, y, rx, ry, fill, ow=5, ink=INK):
        cx, cy = self.T(x, y)
        self.p.ellipse(cx, cy, rx * self.sx, ry * self.sy, fill, ow, ink)

    def poly(self, pts, fill, ow=5, ink=INK):
        self.p.poly(self.Ts(pts), fill, ow, ink)

    def limb(self, pts, w, fill, ow=5, ink=INK):
        self.p.limb(self.Ts(pts), w * (self.sx + self.sy) / 2, fill, ow, ink)

    def line(self, pts, w, fill):
        self.p.line(self.Ts(pts), w, fill)


def rotp(x, y, cx, cy, a):
    c, s = math.cos(a), math.sin(a)
    return (cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c)


def arm_points(sh, ang, length, bend):
    """Shoulder point, arm angle (0 = straight down, positive towards +x), elbow bend."""
    a1 = ang
    e = (sh[0] + math.sin(a1) * length * 0.52, sh[1] + math.cos(a1) * length * 0.52)
    a2 = ang + bend
    h = (e[0] + math.sin(a2) * length * 0.5, e[1] + math.cos(a2) * length * 0.5)
    return [sh, e, h]



def tint_miss(pal):
    # misses read as a cold, bruised version of the same palette
    out = {}
    for k, c in pal.items():
        out[k] = mixcol(c, (70, 60, 140, 255), 0.38)
    return out


# ------------------------------------------------------------ faces

def eyes(r, x, y, look, kind, pal, size=1.0, gap=26):
    for i, ex in enumerate((x - gap * size, x + gap * size)):
        if kind == "closed":
            r.line([(ex - 10 * size, y), (ex, y + 5 * size), (ex + 10 * size, y)], 5, INK)
        elif kind == "x":
            r.line([(ex - 9, y - 9), (ex + 9, y + 9)], 5, INK)
            r.line([(ex - 9, y + 9), (ex + 9, y - 9)], 5, INK)
        else:
            big = 1.25 if kind == "wide" else 1.0
            r.ell(ex, y, 12 * size * big, 16 * size * big, (255, 255, 255, 255), ow=4)
            r.ell(ex + look[0] * 5, y + look[1] * 5, 6 * size, 9 * size, pal.get("eye", INK), ow=0)
            r.ell(ex + look[0] * 5 - 2, y + look[1] * 5 - 4, 2.2 * size, 2.8 * size, (255, 255, 255, 255), ow=0)


def mouth(r, x, y, kind, size=1.0):
    s = size
    if kind == "closed":
        r.line([(x - 14 * s, y), (x, y + 4 * s), (x + 14 * s, y)], 5, INK)
    elif kind == "smile":
        r.poly([(x - 18 * s, y - 4 * s), (x + 18 * s, y - 4 * s), (x + 10 * s, y + 10 * s), (x - 10 * s, y + 10 * s)],
               (120, 30, 50, 255), ow=4)
    elif kind == "frown":
        r.line([(x - 14 * s, y + 6 * s), (x, y - 2 * s), (x + 14 * s, y + 6 * s)], 5, INK)
    elif kind == "o":
        r.ell(x, y + 4 * s, 10 * s, 14 * s, (120, 30, 50, 255), ow=4)
        r.ell(x, y + 10 * s, 6 * s, 5 * s, (230, 90, 110, 255), ow=0)
    else:  # open, sized by kind "open" / "wide"
        h = 16 if kind == "open" else 24
        r.ell(x, y + 4 * s, 18 * s, h * s, (120, 30, 50, 255), ow=4)
        r.ell(x, y + (4 + h * 0.5) * s, 10 * s, h * 0.35 * s, (230, 90, 110, 255), ow=0)


# ------------------------------------------------------------ humanoid

def humanoid(r, P, pal, feat):
    """Draws one frame of a chibi figure.  P: pose dict.  feat: character traits."""
    f = feat.get("face", 1)  # +1 faces towards +x
    ht = feat.get("height", 1.0)
    hipy, shy = -150 * ht, -290 * ht
    leg_w, arm_w = feat.get("leg_w", 26), feat.get("arm_w", 22)
    stance = P.get("stance", 30)
    crouch = P.get("crouch", 0)
    hipy += crouch
    shy += crouch * 0.8
    # legs
    for side in (-1, 1):
        knee = (side * (stance * 0.7) + P.get("knee", 0) * side, (hipy - 10) / 2 + crouch * 0.3)
        foot = (side * stance, -14)
        r.limb([(side * 16, hipy), knee, foot], leg_w, pal["pants"])
        r.ell(foot[0] + f * 12, -10, 30, 15, pal["shoe"], ow=5)
        r.ell(foot[0] + f * 20, -16, 12, 5, pal.get("shoe2", (255, 255, 255, 255)), ow=0)
    sh_b = (-f * 44, shy + 16)
    sh_f = (f * 44, shy + 16)
    al = feat.get("arm_len", 150)
    # back arm
    bp = arm_points(sh_b, P.get("arm_b", -f * 0.25), al, P.get("bend_b", -f * 0.3))
    r.limb(bp, arm_w, pal["sleeve"])
    r.ell(bp[2][0], bp[2][1], 15, 15, pal["skin"])
    # torso
    tw = feat.get("torso_w", 56)
    r.poly([(-tw + 6, hipy + 10), (tw - 6, hipy + 10), (tw + 4, shy + 30), (tw - 14, shy), (-tw + 14, shy), (-tw - 4, shy + 30)],
           pal["shirt"])
    if "stripe" in pal:
        r.poly([(-tw + 2, hipy - 26), (tw - 2, hipy - 26), (tw - 1, hipy - 8), (-tw + 1, hipy - 8)], pal["stripe"], ow=0)
    if feat.get("tie"):
        r.poly([(0, shy + 8), (10, shy + 24), (4, hipy - 20), (0, hipy - 6), (-4, hipy - 20), (-10, shy + 24)], pal["tie"], ow=4)
    if feat.get("badge"):
        r.poly([(f * 22, shy + 40), (f * 36, shy + 46), (f * 34, shy + 62), (f * 22, shy + 68), (f * 10, shy + 62), (f * 8, shy + 46)],
               pal["badge"], ow=4)
    # head
    hr = feat.get("head_r", 78)
    hx, hy = f * 6 + P.get("head_dx", 0), shy - hr * 0.82 + P.get("head_dy", 0)
    tilt = P.get("tilt", 0.0)

    class HeadRig:
        def __init__(s):
            pass

        def T(s, x, y):
            x, y = rotp(x, y, hx, hy + hr * 0.7, tilt)
            return r.T(x, y)

    hrig = Rig(r.p, 0, 0)
    hrig.T = HeadRig().T
    hrig.sx, hrig.sy = r.sx, r.sy
    if feat.get("hair_back"):
        feat["hair_back"](hrig, hx, hy, hr, pal, P, f)
    hrig.ell(hx - f * hr * 0.9, hy + 6, 14, 20, pal["skin"])  # ear
    hrig.ell(hx, hy, hr, hr * 0.95, pal["skin"])
    if feat.get("hair"):
        feat["hair"](hrig, hx, hy, hr, pal, P, f)
    ex = hx + f * hr * 0.3
    eyes(hrig, ex, hy - 2, P.get("look", (f * 0.6, 0)), P.get("eyes", "open"), pal, size=feat.get("eye_size", 1.0))
    if feat.get("brows"):
        b = P.get("brow", 0)
        for side in (-1, 1):
            bx = ex + side * 26
            hrig.line([(bx - 14, hy - 30 - b * side * f), (bx + 14, hy - 30 + b * side * f)], 6, pal.get("brow", INK))
    if feat.get("moustache"):
        mx, my = ex + f * 4, hy + 34
        hrig.poly([(mx, my - 4), (mx + 34, my + 2), (mx + 40, my + 14), (mx + 12, my + 10), (mx, my + 4),
                   (mx - 12, my + 10), (mx - 40, my + 14), (mx - 34, my + 2)], pal["hair"], ow=4)
    mouth(hrig, ex + f * 4, hy + 44, P.get("mouth", "closed"))
    if P.get("sweat"):
        sx0, sy0 = hx - f * hr * 0.5, hy - hr * 0.5
        hrig.poly([(sx0, sy0 - 16), (sx0 + 9, sy0 + 2), (sx0, sy0 + 10), (sx0 - 9, sy0 + 2)], (140, 220, 255, 255), ow=4)
    # front arm with the microphone
    fp = arm_points(sh_f, P.get("arm_f", f * 0.3), al, P.get("bend_f", f * 0.9))
    r.limb(fp, arm_w, pal["sleeve"])
    hxp, hyp = fp[2]
    if feat.get("mic", True) and not P.get("no_mic"):
        ma = P.get("mic_ang", 0.4 * f)
        tip = (hxp + math.sin(ma) * 34, hyp - math.cos(ma) * 34)
        r.limb([(hxp, hyp), tip], 12, (60, 60, 70, 255), ow=4)
        r.ell(tip[0], tip[1], 15, 15, (150, 150, 160, 255), ow=4)
    r.ell(hxp, hyp, 16, 16, pal["skin"])
    if P.get("peace"):
        r.limb([(hxp, hyp), (hxp - 8, hyp - 34)], 9, pal["skin"], ow=4)
        r.limb([(hxp, hyp), (hxp + 8, hyp - 34)], 9, pal["skin"], ow=4)


def cap_hair(r, hx, hy, hr, pal, P, f):
    # a cap with the brim towards the face, hair tufts below
    r.poly([(hx - f * hr * 0.95, hy - 6), (hx - f * hr * 0.7, hy + 26), (hx - f * hr * 0.4, hy - 2)], pal["hair"], ow=4)
    r.poly([(hx - hr * 0.98, hy - 8), (hx - hr * 0.9, hy - hr * 0.55), (hx - hr * 0.45, hy - hr * 0.95),
            (hx + hr * 0.45, hy - hr * 0.95), (hx + hr * 0.9, hy - hr * 0.55), (hx + hr * 0.98, hy - 8)], pal["cap"], ow=5)
    r.poly([(hx + f * hr * 0.3, hy - 20), (hx + f * hr * 1.45, hy - 14), (hx + f * hr * 1.4, hy - 2), (hx + f * hr * 0.3, hy - 4)],
           pal["cap2"], ow=5)
    r.ell(hx - f * 6, hy - hr * 0.62, 14, 10, pal["cap2"], ow=4)


def keeper_hair(r, hx, hy, hr, pal, P, f):
    # the toll keeper's peaked uniform hat over swept hair
    r.poly([(hx - hr * 0.95, hy + 10), (hx - hr * 1.0, hy - hr * 0.4), (hx - f * hr * 0.2, hy - hr * 0.3)], pal["hair"], ow=4)
    r.poly([(hx - hr * 0.9, hy - hr * 0.42), (hx - hr * 1.0, hy - hr * 1.05), (hx + hr * 1.05, hy - hr * 1.12), (hx + hr * 0.9, hy - hr * 0.42)],
           pal["cap"], ow=5)
    r.poly([(hx - hr * 0.95, hy - hr * 0.48), (hx + hr * 0.95, hy - hr * 0.48), (hx + f * hr * 1.35, hy - hr * 0.28),
            (hx - f * hr * 0.6, hy - hr * 0.3)], pal["cap2"], ow=5)
    r.ell(hx + f * 10, hy - hr * 0.8, 16, 12, pal["badge"], ow=4)


def gf_hair_back(r, hx, hy, hr, pal, P, f):
    sway = P.get("hair_sway", 0)
    for side in (-1, 1):
        r.limb([(hx + side * hr * 0.8, hy - hr * 0.2), (hx + side * hr * 1.1 + sway * 20, hy + hr * 0.7),
                (hx + side * hr * 0.95 + sway * 34, hy + hr * 1.35)], 40, pal["hair"])


def gf_hair(r, hx, hy, hr, pal, P, f):
    r.poly([(hx - hr * 1.0, hy + 4), (hx - hr * 0.85, hy - hr * 0.7), (hx - hr * 0.2, hy - hr * 1.05), (hx + hr * 0.6, hy - hr * 0.95),
            (hx + hr * 1.0, hy - hr * 0.3), (hx + hr * 0.95, hy + 6), (hx + hr * 0.5, hy - hr * 0.45), (hx - hr * 0.1, hy - hr * 0.6),
            (hx - hr * 0.6, hy - hr * 0.35)], pal["hair"], ow=5)
    r.ell(hx + hr * 0.55, hy - hr * 0.8, 18, 14, pal["bow"], ow=4)
    r.ell(hx + hr * 0.85, hy - hr * 0.95, 18, 14, pal["bow"], ow=4)


# ------------------------------------------------------------ poses

def ease(t):
    return 1 - (1 - t) ** 3


def sing_frames(base, direction, f, n=4, miss=False):
    """Poses of one sing direction: a snap to the pose with stretch that
    settles over the frames."""
    out = []
    for k in range(n):
        s = [1.0, 0.55, 0.25, 0.1][min(k, 3)] if not miss else [1.0, 0.7, 0.45, 0.3][min(k, 3)]
        P = dict(base)
        P["mouth"] = "wide" if k < 2 else "open"
        if miss:
            P["mouth"] = "frown" if k % 2 else "o"
            P["eyes"] = "wide"
            P["sweat"] = True
            P["brow"] = -6
        if direction == "LEFT":
            P.update(lean=-0.10 - 0.05 * s, sx=1 + 0.04 * s, sy=1 - 0.03 * s, arm_f=-1.9 if f > 0 else -1.5,
                     bend_f=-0.2, look=(-1, 0), tilt=-0.12, dx=-10 * s, stance=40, mic_ang=-0.8)
        elif direction == "RIGHT":
            P.update(lean=0.10 + 0.05 * s, sx=1 + 0.04 * s, sy=1 - 0.03 * s, arm_f=1.9 if f > 0 else 1.5,
                     bend_f=0.2, look=(1, 0), tilt=0.12, dx=10 * s, stance=40, mic_ang=0.8)
        elif direction == "UP":
            P.update(sx=1 - 0.06 * s, sy=1 + 0.09 * s, arm_f=f * 2.7, bend_f=f * 0.3, look=(0, -1), tilt=-0.05 * f,
                     head_dy=-6, stance=24, mic_ang=0.1 * f)
        elif direction == "DOWN":
            P.update(sx=1 + 0.1 * s, sy=1 - 0.12 * s, crouch=34 + 10 * s, arm_f=f * 0.2, bend_f=f * 1.6, look=(0, 1),
                     tilt=0.08 * f, head_dy=8, stance=46, knee=18, mic_ang=0.9 * f)
        out.append(P)
    return out


def idle_frames(n=14, f=1):
    out = []
    for k in range(n):
        sq = [0.10, 0.07, 0.03, -0.02, -0.04, -0.03, -0.015, 0, 0, 0, 0, 0, 0, 0][k] if n == 14 else 0
        out.append(dict(sx=1 + sq * 0.6, sy=1 - sq, crouch=sq * 120, head_dy=sq * 40, arm_f=f * (0.3 + sq), bend_f=f * 0.9,
                        arm_b=-f * (0.25 + sq), mouth="closed", eyes="open" if k not in (9, 10) else "closed"))
    return out


def hey_frames(f):
    out = []
    for k in range(8):
        s = [1, 0.6, 0.3, 0.1, 0, 0, 0, 0][k]
        out.append(dict(sy=1 + 0.06 * s, sx=1 - 0.04 * s, arm_f=f * 2.8, bend_f=f * 0.2, peace=True, no_mic=False,
                        mouth="smile", eyes="closed" if k > 1 else "open", tilt=0.1 * f, mic_ang=0.2 * f))
    return out


# ------------------------------------------------------------ sheets

def render(draw, P, size, anchor, pal, feat, ss=2):
    pen = Pen(size[0], size[1], ss=ss)
    r = Rig(pen, anchor[0], anchor[1], P.get("sx", 1), P.get("sy", 1), P.get("lean", 0), P.get("dx", 0), P.get("dy", 0))
    draw(r, P, pal, feat)
    return pen.finish()


def anim(name, prefix, fps=FPS, loop=False, offsets=(0, 0), indices=None):
    return {"anim": name, "name": prefix, "fps": fps, "loop": loop, "indices": indices or [], "offsets": list(offsets)}


def char_json(image, anims, icon, colors, position, camera, flip_x, scale=1.0, sing=4):
    return {"animations": anims, "no_antialiasing": False, "image": image, "position": position, "healthicon": icon,
            "flip_x": flip_x, "healthbar_colors": colors, "camera_position": camera, "sing_duration": sing,
            "scale": scale, "vocals_file": "", "_editor_isPlayer": flip_x}


# The build's stage shows its characters at about half size (its zoom is 0.52), so their
# sheets hold them at half the drawn size and the character files scale them back. The
# week-one stage's own opponent and the game-over figure, which that stage never shows,
# keep their full size.
HALF = 2


def write_character(image, fname, frames, anims, icon, colors, position, camera, flip_x, sheet_scale=HALF):
    """Writes the sheet at 1 / sheet_scale and the character file that scales it back up so
    that it stands and is framed as the full-size drawing would be (the frames of one sheet
    share a size). A scaled sprite turns about its frame's centre, so every animation offset
    moves the frame back; the camera aims at the middle of the unscaled frame, so the camera
    position moves the aim back (the player's counts the other way)."""
    w, h = frames[0][1].size
    fw, fh = w // sheet_scale, h // sheet_scale
    small = [(n, im.resize((fw, fh), Image.LANCZOS)) for n, im in frames] if sheet_scale != 1 else frames
    write_sheet("characters/" + image, small, quant=True)
    shift = [(1 - sheet_scale) * size // 2 for size in (fw, fh)]
    for a in anims:
        a["offsets"] = [o + d for o, d in zip(a["offsets"], shift)]
    aim = [(sheet_scale - 1) * size // 2 for size in (fw, fh)]
    camera = [camera[0] + (-aim[0] if flip_x else aim[0]), camera[1] + aim[1]]
    write_json(shared("characters", fname + ".json"),
               char_json("characters/" + image, anims, icon, colors, position, camera, flip_x, scale=float(sheet_scale)))


def human_sheet(name, fname, image, pal, feat, size, anchor, icon, colors, position, camera, flip_x, extra=None, dance=None,
                sheet_scale=HALF):
    f = feat.get("face", 1)
    frames, anims = [], []
    draw = humanoid
    if dance is None:
        idle = idle_frames(14, f)
        frames += seq("%s idle dance" % name, [render(draw, P, size, anchor, pal, feat) for P in idle])
        anims.append(anim("idle", "%s idle dance" % name))
    else:
        frames += dance(draw, size, anchor, pal, feat, anims)
    mpal = tint_miss(pal)
    for d in ("LEFT", "DOWN", "UP", "RIGHT"):
        pre = "%s NOTE %s" % (name, d)
        frames += seq(pre + "0", [render(draw, P, size, anchor, pal, feat) for P in sing_frames({}, d, f)])
        anims.append(anim("sing" + d, pre + "0"))
        if feat.get("misses"):
            pre2 = "%s NOTE %s MISS" % (name, d)
            frames += seq(pre2, [render(draw, P, size, anchor, mpal, feat) for P in sing_frames({}, d, f, 4, miss=True)])
            anims.append(anim("sing" + d + "miss", pre2))
    if extra:
        frames += extra(draw, size, anchor, pal, feat, anims)
    write_character(image, fname, frames, anims, icon, colors, position, camera, flip_x, sheet_scale)
    return frames



# palettes
BF = {"skin": hexcol("ffd9b8"), "shirt": hexcol("34c6e6"), "stripe": hexcol("f8f4e8"), "sleeve": hexcol("34c6e6"),
      "pants": hexcol("2b3f8f"), "shoe": hexcol("e8344e"), "cap": hexcol("e8344e"), "cap2": hexcol("f8f4e8"),
      "hair": hexcol("3a2a5a"), "eye": hexcol("1b1530")}
BF_FEAT = {"face": -1, "misses": True, "head_r": 84, "hair": cap_hair, "height": 1.0, "torso_w": 62, "leg_w": 32, "arm_w": 26}
DAD = {"skin": hexcol("e9c29a"), "shirt": hexcol("3b5b4a"), "sleeve": hexcol("3b5b4a"), "pants": hexcol("23303b"),
       "shoe": hexcol("201a1a"), "cap": hexcol("2f4a3c"), "cap2": hexcol("1e2a24"), "hair": hexcol("6b3b2a"),
       "badge": hexcol("f2c14e"), "tie": hexcol("c7372f"), "eye": hexcol("1b1530"), "shoe2": hexcol("5a5050")}
DAD_FEAT = {"face": 1, "misses": False, "head_r": 72, "hair": keeper_hair, "height": 1.35, "torso_w": 66, "tie": True,
            "badge": True, "moustache": True, "brows": True, "arm_len": 185, "leg_w": 30, "arm_w": 26, "mic": True}
GF = {"skin": hexcol("ffe0c8"), "shirt": hexcol("f25c8e"), "sleeve": hexcol("ffe0c8"), "pants": hexcol("7a3d9e"),
      "shoe": hexcol("3a2a5a"), "hair": hexcol("8a3b2e"), "bow": hexcol("ffd23f"), "eye": hexcol("2b6b4a")}
GF_FEAT = {"face": 1, "head_r": 82, "hair": gf_hair, "hair_back": gf_hair_back, "mic": False, "height": 0.92, "torso_w": 50}


def speaker(pen, cx, top, w, h, beat=0.0):
    """The girlfriend's seat: a big loudspeaker box."""
    pen.rrect(cx - w / 2, top, cx + w / 2, top + h, 14, hexcol("3a3550"), ow=6)
    pen.rrect(cx - w / 2 + 14, top + 14, cx + w / 2 - 14, top + h - 14, 8, hexcol("2a2640"), ow=0)
    for i, (yy, rr) in enumerate(((top + h * 0.32, w * 0.2), (top + h * 0.72, w * 0.3))):
        k = 1 + beat * (0.08 if i else 0.05)
        pen.circle(cx, yy, rr * k, hexcol("58527a"), ow=5)
        pen.circle(cx, yy, rr * 0.45 * k, hexcol("1b1530"), ow=0)


def gf_draw_factory(beats):
    def draw(r, P, pal, feat):
        # the figure sits: legs hang over the speaker's front
        speaker(r.p, r.ax, r.ay - 40, 300, 250, P.get("beat", 0))
        humanoid(r, P, pal, feat)
    return draw


def gf_dance(draw, size, anchor, pal, feat, anims):
    frames = []
    d = gf_draw_factory(None)
    for side, nm, nfr in ((-1, "danceLeft", 15), (1, "danceRight", 15)):
        imgs = []
        for k in range(nfr):
            t = k / nfr
            bounce = math.exp(-t * 5)
            P = dict(sway=side, hair_sway=side * (0.6 - bounce * 0.9), tilt=side * 0.10 * (1 - bounce * 0.5),
                     sy=1 - 0.06 * bounce, sx=1 + 0.04 * bounce, beat=bounce, head_dx=side * 8,
                     arm_f=0.3 + side * 0.3 + bounce * 0.3, bend_f=1.9, arm_b=-0.3 + side * 0.3 - bounce * 0.3, bend_b=-1.9,
                     mouth="smile" if k < 6 else "closed", eyes="closed" if 3 < k < 7 else "open", look=(side * 0.6, 0),
                     stance=40, crouch=0)
            imgs.append(render(d, P, size, anchor, pal, feat))
        frames += seq("girlfriend dance " + ("Left" if side < 0 else "Right"), imgs)
        anims.append(anim(nm, "girlfriend dance " + ("Left" if side < 0 else "Right")))
    return frames


def gf_sheet():
    f = 1
    size, anchor = (520, 760), (260, 470)
    frames, anims = [], []
    d = gf_draw_factory(None)
    frames += gf_dance(None, size, anchor, GF, GF_FEAT, anims)
    for dname in ("LEFT", "DOWN", "UP", "RIGHT"):
        Ps = sing_frames({}, dname, f)
        for P in Ps:
            P["no_mic"] = True
            P.pop("crouch", None)
        frames += seq("GF %s NOTE" % dname, [render(d, P, size, anchor, GF, GF_FEAT) for P in Ps])
        anims.append(anim("sing" + dname, "GF %s NOTE" % dname))
    cheer = []
    for k in range(10):
        s = math.exp(-k / 3)
        cheer.append(render(d, dict(arm_f=2.7, bend_f=0.2, arm_b=-2.7, bend_b=-0.2, sy=1 + 0.08 * s, sx=1 - 0.05 * s,
                                    mouth="wide", eyes="closed", beat=s, hair_sway=0.3 * math.sin(k)), size, anchor, GF, GF_FEAT))
    frames += seq("GF Cheer", cheer)
    anims.append(anim("cheer", "GF Cheer"))
    sad = []
    for k in range(12):
        P = dict(mouth="frown", eyes="closed", sweat=True, arm_f=0.5, bend_f=2.2, arm_b=-0.5, bend_b=-2.2, tilt=0.05 * math.sin(k * 2.1),
                 sy=0.97, head_dy=8, dx=2 * math.sin(k * 2.7), hair_sway=-0.2)
        sad.append(render(d, P, size, anchor, GF, GF_FEAT))
    frames += seq("gf sad", sad)
    anims.append(anim("sad", "gf sad"))
    write_character("GIRLFRIEND", "gf", frames, anims, "gf", [165, 0, 77], [0, -50], [0, 0], False)
    return frames


def bf_extra(draw, size, anchor, pal, feat, anims):
    f = feat["face"]
    imgs = [render(draw, P, size, anchor, pal, feat) for P in hey_frames(f)]
    anims.append(anim("hey", "player hey"))
    # hit by a hurt note: knocked back, a red flush that fades
    hurt_pal = {k: mixcol(c, (255, 60, 60, 255), 0.35) for k, c in pal.items()}
    hurt = []
    for k in range(8):
        s = math.exp(-k / 2.5)
        P = dict(lean=-f * -0.18 * s, dx=-f * -16 * s, sy=1 - 0.06 * s, eyes="x" if k < 4 else "wide", mouth="o", sweat=True,
                 arm_f=f * -0.6, arm_b=f * 0.9, bend_f=0, bend_b=0, tilt=f * 0.15 * s)
        hurt.append(render(draw, P, size, anchor, hurt_pal if k < 5 else pal, feat))
    anims.append(anim("hurt", "player hit"))
    return seq("player hey", imgs) + seq("player hit", hurt)


def bf_dead_sheet():
    f = -1
    size, anchor = (520, 600), (260, 560)
    dead = dict(BF)
    imgs_first = []
    # the knock-back: a squash, a hop and a fall on the back
    for k in range(24):
        t = k / 23
        P = dict(eyes="x" if k > 4 else "wide", mouth="o", sweat=k < 8, arm_f=f * -1.0 * min(1, t * 3), arm_b=f * 1.2 * min(1, t * 3),
                 bend_f=0, bend_b=0, no_mic=True)
        lean = -f * 0.5 * ease(min(1, t * 1.6))
        hop = -60 * math.sin(min(1, t * 2) * math.pi) if t < 0.5 else 0
        P.update(lean=lean, dy=hop + 60 * ease(max(0, (t - 0.5) * 2)), sy=1 - 0.25 * ease(max(0, (t - 0.5) * 2)),
                 sx=1 + 0.1 * ease(max(0, (t - 0.5) * 2)))
        imgs_first.append(render(humanoid, P, size, anchor, dead, BF_FEAT))
    loop = []
    ghost = mixcol(hexcol("ffffff"), hexcol("8fd3ff"), 0.4)
    for k in range(16):
        P = dict(eyes="x", mouth="o", lean=-f * 0.5, dy=60, sy=0.75, sx=1.1, no_mic=True, arm_f=f * -1.0, arm_b=f * 1.2,
                 bend_f=0, bend_b=0)
        im = render(humanoid, P, size, anchor, dead, BF_FEAT)
        # a little soul floats above
        pen = Pen(size[0], size[1])
        pen.img.paste(im.resize((size[0] * 2, size[1] * 2)), (0, 0))
        y = 260 - 20 * math.sin(k / 16 * 2 * math.pi)
        pen.ellipse(280, y, 34, 40, ghost, ow=5)
        pen.limb([(280, y + 30), (270 + 12 * math.sin(k / 16 * 6.28), y + 80)], 24, ghost, ow=5)
        pen.ellipse(270, y - 6, 5, 8, INK, ow=0)
        pen.ellipse(292, y - 6, 5, 8, INK, ow=0)
        loop.append(pen.finish())
    conf = []
    for k in range(20):
        t = k / 19
        P = dict(eyes="closed", mouth="smile", no_mic=True, sy=0.75 + 0.3 * ease(t), sx=1.1 - 0.1 * ease(t),
                 lean=-f * 0.5 * (1 - ease(t)), dy=60 * (1 - ease(t)), arm_f=f * 2.7 * ease(t), bend_f=0.2 * f)
        im = render(humanoid, P, size, anchor, BF, BF_FEAT)
        if k < 10:
            # a white flash as the retry lands
            glow = Image.new("RGBA", im.size, (255, 255, 255, 0))
            a = im.getchannel("A").point(lambda v, kk=k: int(v * (1 - kk / 10) * 0.8))
            glow.putalpha(a)
            im = Image.alpha_composite(im, glow)
        conf.append(im)
    frames = seq("player dies", imgs_first) + seq("player dead loop", loop) + seq("player dead confirm", conf)
    anims = [anim("firstDeath", "player dies"), anim("deathLoop", "player dead loop", loop=True), anim("deathConfirm", "player dead confirm")]
    write_character("BOYFRIEND_DEAD", "bf-dead", frames, anims, "bf", [49, 176, 209], [-20, 120], [0, 0], True, sheet_scale=1)


# ------------------------------------------------------------ mascots

POCK = [
    {"body": hexcol("ffb13d"), "belly": hexcol("ffe6a8"), "ear": hexcol("e0703a"), "cheek": hexcol("ff7a8a"), "eye": INK},
    {"body": hexcol("6fd3a8"), "belly": hexcol("d8f7e6"), "ear": hexcol("2f9a7a"), "cheek": hexcol("ff9aa8"), "eye": INK},
    {"body": hexcol("b48cff"), "belly": hexcol("ece0ff"), "ear": hexcol("7a52d0"), "cheek": hexcol("ff8ac8"), "eye": INK},
]


def pocklin_draw(r, P, pal, feat):
    """A round mascot: egg body, stubby feet and arms, long ears, a tail."""
    v = feat["variant"]
    bw, bh = 120, 130
    cy = -bh - 10 + P.get("crouch", 0) * 0.5
    # tail
    r.limb([(-bw * 0.8, cy + 60), (-bw * 1.3, cy + 10), (-bw * 1.2, cy - 50)], 26, pal["body"])
    for side in (-1, 1):
        r.ell(side * 50, -18, 42, 20, pal["ear"])
    # ears
    ear_a = P.get("ear", 0)
    for side in (-1, 1):
        base = (side * 55, cy - bh * 0.85)
        tip = (side * (95 + 20 * ear_a) + (0 if v != 2 else side * 20), cy - bh * 1.7 + 30 * abs(ear_a) * (side > 0))
        r.limb([base, ((base[0] + tip[0]) / 2 + side * 10, (base[1] + tip[1]) / 2), tip], 44 if v != 1 else 34, pal["body"])
        r.limb([base, tip], 16, pal["ear"], ow=0)
    r.ell(0, cy, bw, bh, pal["body"], ow=6)
    r.ell(0, cy + 40, bw * 0.62, bh * 0.55, pal["belly"], ow=0)
    if v == 1:
        r.poly([(-30, cy - bh * 0.95), (0, cy - bh * 1.25), (30, cy - bh * 0.95)], pal["ear"], ow=5)
    if v == 2:
        for k in range(3):
            r.ell(-60 + 60 * k, cy - bh * 0.55, 10, 8, pal["ear"], ow=0)
    ex, ey = P.get("look", (0, 0))
    for side in (-1, 1):
        kind = P.get("eyes", "open")
        x0, y0 = side * 42 + ex * 6, cy - 30 + ey * 6
        if kind == "closed":
            r.line([(x0 - 14, y0), (x0, y0 - 8), (x0 + 14, y0)], 6, INK)
        else:
            r.ell(x0, y0, 17, 22, INK, ow=0)
            r.ell(x0 - 5, y0 - 8, 6, 7, (255, 255, 255, 255), ow=0)
        r.ell(side * 72, cy + 6, 16, 10, pal["cheek"], ow=0)
    m = P.get("mouth", "closed")
    if m == "closed":
        r.line([(-14, cy + 10), (-5, cy + 18), (0, cy + 12), (5, cy + 18), (14, cy + 10)], 5, INK)
    else:
        h = {"open": 16, "wide": 26, "o": 14, "smile": 12}.get(m, 16)
        r.ell(0, cy + 20, 20 if m != "o" else 12, h, (130, 30, 60, 255), ow=5)
        r.ell(0, cy + 20 + h * 0.45, 11, h * 0.35, (255, 120, 140, 255), ow=0)
    # arms
    for side, key in ((-1, "arm_b"), (1, "arm_f")):
        a = P.get(key, side * 0.6)
        sh = (side * 95, cy + 10)
        hand = (sh[0] + math.sin(a) * 60, sh[1] + math.cos(a) * 60)
        r.limb([sh, hand], 30, pal["body"])


def pocklin_sheet(i):
    pal, feat = POCK[i], {"variant": i}
    name = "pocklin%d" % (i + 1)
    size, anchor = (520, 560), (260, 540)
    frames, anims = [], []
    idle = []
    for k in range(14):
        t = k / 13
        sq = [0.14, 0.09, 0.04, -0.03, -0.06, -0.04, -0.02, 0, 0, 0, 0, 0, 0, 0][k]
        idle.append(render(pocklin_draw, dict(sx=1 + sq * 0.7, sy=1 - sq, ear=math.sin(t * math.pi * 2) * 0.4,
                                              eyes="closed" if k in (10, 11) else "open", arm_f=0.6 + sq * 2, arm_b=-0.6 - sq * 2),
                           size, anchor, pal, feat))
    frames += seq("%s idle" % name, idle)
    anims.append(anim("idle", "%s idle" % name))
    for d in ("LEFT", "DOWN", "UP", "RIGHT"):
        imgs = []
        for k in range(4):
            s = [1, 0.55, 0.25, 0.1][k]
            P = {"mouth": "wide" if k < 2 else "open"}
            if d == "LEFT":
                P.update(lean=-0.15 * (0.6 + s), dx=-14 * s, look=(-1, 0), arm_b=-2.2, arm_f=-0.4, ear=-0.8)
            elif d == "RIGHT":
                P.update(lean=0.15 * (0.6 + s), dx=14 * s, look=(1, 0), arm_f=2.2, arm_b=0.4, ear=0.8)
            elif d == "UP":
                P.update(sy=1 + 0.14 * s + 0.04, sx=1 - 0.08 * s, look=(0, -1), arm_f=2.8, arm_b=-2.8, ear=0.2)
            else:
                P.update(sy=0.84 - 0.06 * s, sx=1.12 + 0.05 * s, look=(0, 1), crouch=20, arm_f=0.2, arm_b=-0.2, ear=-0.3)
            imgs.append(render(pocklin_draw, P, size, anchor, pal, feat))
        frames += seq("%s sing %s" % (name, d.lower()), imgs)
        anims.append(anim("sing" + d, "%s sing %s" % (name, d.lower())))
    col = [pal["body"][0], pal["body"][1], pal["body"][2]]
    write_character(name, name, frames, anims, name, col, [0, 140], [0, 0], False)
    return idle[0]


# ------------------------------------------------------------ icons and menu characters

def icon_pair(draw_head):
    """Two 150 x 150 faces: normal, then losing."""
    im = Image.new("RGBA", (300, 150), (0, 0, 0, 0))
    for k in range(2):
        im.alpha_composite(draw_head(k), (150 * k, 0))
    return im


def head_icon(pal, feat, pocklin=None):
    def draw(losing):
        if pocklin is not None:
            P = dict(eyes="closed" if losing else "open", mouth="o" if losing else "smile", ear=-0.6 if losing else 0.3,
                     sy=0.95 if losing else 1.0)
            P.update(arm_f=0.3, arm_b=-0.3)
            full = render(pocklin_draw, P, (520, 560), (260, 540), pal, {"variant": pocklin})
            crop = full.crop((60, 150, 460, 540))
        else:
            P = dict(eyes="wide" if losing else "open", mouth="frown" if losing else "smile", sweat=losing, brow=-6 if losing else 4,
                     tilt=0.1 if losing else 0, mic_ang=0)
            h = feat.get("height", 1.0)
            P.update(no_mic=True, arm_f=0.1, arm_b=-0.1, bend_f=0, bend_b=0)
            full = render(humanoid, P, (700, 900), (350, 880), pal, feat)
            hr = feat.get("head_r", 78)
            hc = 880 - 290 * h - hr * 0.82
            crop = full.crop((int(350 - 1.55 * hr), int(hc - 1.75 * hr), int(350 + 1.55 * hr), int(hc + 1.2 * hr)))
        bb = crop.getchannel("A").getbbox()
        crop = crop.crop(bb)
        crop.thumbnail((146, 146), Image.LANCZOS)
        out = Image.new("RGBA", (150, 150), (0, 0, 0, 0))
        out.alpha_composite(crop, ((150 - crop.size[0]) // 2, (150 - crop.size[1]) // 2))
        return out
    return draw


def face_icon(losing):
    p = Pen(150, 150)
    p.circle(75, 75, 62, hexcol("e6e0f0"), ow=6)
    for x in (52, 98):
        p.ellipse(x, 64, 8, 12 if not losing else 4, INK, ow=0)
    if losing:
        p.line([(50, 108), (75, 98), (100, 108)], 6, INK)
    else:
        p.line([(50, 98), (75, 110), (100, 98)], 6, INK)
    return p.finish()


def icons():
    save_png(icon_pair(face_icon), shared("images", "icons", "icon-face.png"))
    save_png(icon_pair(head_icon(BF, BF_FEAT)), shared("images", "icons", "icon-bf.png"))
    save_png(icon_pair(head_icon(GF, GF_FEAT)), shared("images", "icons", "icon-gf.png"))
    save_png(icon_pair(head_icon(DAD, DAD_FEAT)), shared("images", "icons", "icon-dad.png"))
    for i in range(3):
        save_png(icon_pair(head_icon(POCK[i], None, pocklin=i)), shared("images", "icons", "icon-pocklin%d.png" % (i + 1)))


def menu_characters():
    # story-menu figures: the idle dance, smaller, plus a confirm pose for the player
    # The sheet's own name: the dad's is capitalised, as the menu character editor's new
    # record names it ("Menu_Dad", "M Dad Idle").
    specs = [("dad", "Dad", DAD, DAD_FEAT, False), ("bf", "bf", BF, BF_FEAT, True), ("gf", "gf", GF, GF_FEAT, False)]
    for name, sheet, pal, feat, confirm in specs:
        h = feat.get("height", 1.0)
        size, anchor = (520, int(560 * h) + 120), (260, int(560 * h) + 100)
        draw = humanoid if name != "gf" else gf_draw_factory(None)
        if name == "gf":
            size, anchor = (520, 760), (260, 470)
        idle = [render(draw, P, size, anchor, pal, feat, ss=1) for P in idle_frames(14, feat.get("face", 1))]
        frames = seq("M %s Idle" % sheet, idle)
        if confirm:
            frames += seq("M %s HEY" % sheet, [render(draw, P, size, anchor, pal, feat, ss=1) for P in hey_frames(feat["face"])])
        # The story menu shows the figures at half the drawn size: their sheets hold them so.
        frames = [(n, im.resize((size[0] // HALF, size[1] // HALF), Image.LANCZOS)) for n, im in frames]
        img = "Menu_" + sheet
        write_sheet("menucharacters/" + img, frames, quant=True)
        # The story menu puts each figure 70 px down; this offset moves its frame a quarter
        # of the drawn size right, where the half-size drawing stood, and stands the lowest
        # painted row at y 450, on the floor of the yellow band (which ends at 456).
        bottom = max(im.getbbox()[3] for _, im in frames)
        lift = 70 + bottom - 450
        write_json(shared("images", "menucharacters", name + ".json"),
                   {"image": img, "scale": 1, "position": [-size[0] // 4, lift], "idle_anim": "M %s Idle" % sheet,
                    "confirm_anim": ("M %s HEY" % sheet) if confirm else "M %s Idle" % sheet, "flipX": False})


def build():
    human_sheet("player", "bf", "BOYFRIEND", BF, BF_FEAT, (460, 640), (240, 620), "bf", [49, 176, 209], [0, 60], [0, 0], True, extra=bf_extra)
    bf_dead_sheet()
    human_sheet("opponent", "dad", "OPPONENT", DAD, DAD_FEAT, (520, 820), (250, 800), "dad", [175, 102, 206], [0, -120], [0, 0], False,
                sheet_scale=1)
    gf_sheet()
    # the second mascot is an animation atlas (atlas_character.py)
    for i in (0, 2):
        pocklin_sheet(i)
    icons()
    menu_characters()


if __name__ == "__main__":
    build()
