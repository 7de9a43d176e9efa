"""Stages.

  stages/stage.json with the week-one theatre: images/stageback, stagefront,
      stage_light, stagecurtains, spotlight, smoke
  images/soldierKilled1 (sheet: "soldier running", "soldier shot 1", "soldier
      shot 2"), the background soldier scripts can send across a stage
  stages/saffrastage.json with the build's television room (world 2560 x 1440, its
      pictures at half that resolution, drawn at scale 2):
      images/thestage/BGpocklin5 (back), BGwall4 (front wall with its opening),
      BGtvs3 (television casings), BGcounter2 (counter, a one-frame sheet "counter"
      placing its painted corner in the world), BGbanner1 (top banner),
      multiply (shading), static (sheet, "idle"), tvBgAnimations (sheet,
      "animations", 100 frames of the four sets on the top band; the two pillar sets
      hold the title card in BGtvs3)
"""
import math
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from common import (INK, Pen, hexcol, mixcol, rot, save_png, seq, shared, star, write_atlas_xml, write_json, write_sheet,
                    write_window_sheet)
from fonts import BOLD, HEAVY
import characters as CH

W, H = 2560, 1440


def vgrad(w, h, top, bottom):
    t = np.linspace(0, 1, h)[:, None, None]
    a = np.array(top, dtype=float)[None, None, :]
    b = np.array(bottom, dtype=float)[None, None, :]
    arr = np.broadcast_to(a * (1 - t) + b * t, (h, w, 4))
    return Image.fromarray(arr.astype(np.uint8), "RGBA")


def soft(img, r):
    return img.filter(ImageFilter.GaussianBlur(r))


# ------------------------------------------------------------ week one

def stageback():
    w, h = 2560, 1300
    img = vgrad(w, h, hexcol("2a1c44"), hexcol("4a2a52"))
    p = Pen(w, h, ss=1)
    p.img = img
    p.d = ImageDraw.Draw(img)
    rnd = random.Random(5)
    # brick courses
    for row in range(0, h, 60):
        off = 0 if (row // 60) % 2 == 0 else 60
        for x in range(-off, w, 120):
            c = mixcol(hexcol("3b2656"), hexcol("54336a"), rnd.random() * 0.6)
            p.d.rounded_rectangle([x + 4, row + 4, x + 116, row + 56], radius=6, fill=c)
    # a painted backdrop: a sunset over hills, framed
    p.rrect(700, 180, 1860, 860, 18, hexcol("ff9b6a"), ow=10)
    sky = vgrad(1160, 680, hexcol("ffcf7a"), hexcol("ff6f91"))
    img.paste(sky, (700, 180))
    p.circle(1280, 640, 150, hexcol("fff0b0"), ow=0)
    p.poly([(700, 860), (700, 620), (980, 540), (1240, 660), (1500, 560), (1860, 650), (1860, 860)], hexcol("7a3f8a"), ow=0)
    p.poly([(700, 860), (700, 740), (1100, 690), (1500, 760), (1860, 700), (1860, 860)], hexcol("4a2a6a"), ow=0)
    p.rrect(690, 170, 1870, 190, 6, hexcol("c98b3a"), ow=6)
    p.rrect(690, 850, 1870, 870, 6, hexcol("c98b3a"), ow=6)
    for x in (690, 1850):
        p.rrect(x, 170, x + 20, 870, 6, hexcol("c98b3a"), ow=6)
    # speakers at the sides
    for x in (250, 2080):
        p.rrect(x, 520, x + 230, 1000, 16, hexcol("2b2440"), ow=8)
        p.circle(x + 115, 640, 60, hexcol("4a4468"), ow=6)
        p.circle(x + 115, 840, 90, hexcol("4a4468"), ow=6)
        p.circle(x + 115, 840, 34, INK, ow=0)
    save_png(img, shared("images", "stageback.png"), quant=True)


def stagefront():
    w, h = 2200, 420
    img = vgrad(w, h, hexcol("b9744a"), hexcol("6b3a2a"))
    d = ImageDraw.Draw(img)
    for i in range(0, w, 110):
        d.line([(i, 0), (i - 60, h)], fill=hexcol("5a2e22"), width=4)
    for y in (60, 150, 260):
        d.line([(0, y), (w, y)], fill=hexcol("8a4c32"), width=3)
    d.rectangle([0, 0, w, 18], fill=hexcol("f2c26b"))
    d.rectangle([0, 18, w, 26], fill=INK)
    save_png(img, shared("images", "stagefront.png"), quant=True)


def stage_light():
    w, h = 340, 380
    p = Pen(w, h)
    p.rrect(150, 0, 190, 120, 6, hexcol("3a3550"), ow=6)
    p.rrect(60, 110, 280, 190, 30, hexcol("4a4468"), ow=7)
    p.poly([(90, 185), (250, 185), (290, 320), (50, 320)], hexcol("2b2440"), ow=7)
    p.ellipse(170, 320, 120, 30, hexcol("fff3b0"), ow=7)
    p.ellipse(170, 320, 80, 18, (255, 255, 255, 255), ow=0)
    save_png(p.finish(), shared("images", "stage_light.png"))


def stagecurtains():
    w, h = 3000, 1500
    p = Pen(w, h, ss=1)
    red, dark = hexcol("c2304a"), hexcol("7a1a34")
    for side in (0, 1):
        x0 = 0 if side == 0 else w - 620
        for i in range(7):
            x = x0 + i * 90
            p.d.rounded_rectangle([x, 0, x + 100, h], radius=40, fill=red if i % 2 == 0 else dark)
    img = p.img
    mask = Image.new("L", (w, h), 0)
    md = ImageDraw.Draw(mask)
    md.rectangle([0, 0, w, h], fill=255)
    md.ellipse([520, 260, w - 520, 2600], fill=0)
    valance = Image.new("RGBA", (w, 300), (0, 0, 0, 0))
    vd = ImageDraw.Draw(valance)
    for i in range(0, w, 150):
        vd.ellipse([i - 20, 120, i + 170, 300], fill=dark)
    vd.rectangle([0, 0, w, 200], fill=red)
    vd.rectangle([0, 190, w, 210], fill=hexcol("f2c26b"))
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    out.paste(img, (0, 0), mask)
    out.alpha_composite(valance)
    save_png(out, shared("images", "stagecurtains.png"), quant=True)


def spotlight():
    w, h = 700, 1100
    m = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(m)
    d.polygon([(w / 2 - 70, 0), (w / 2 + 70, 0), (w - 20, h - 120), (20, h - 120)], fill=150)
    d.ellipse([20, h - 220, w - 20, h - 20], fill=230)
    m = soft(m, 24)
    img = Image.new("RGBA", (w, h), (255, 246, 214, 0))
    img.putalpha(m)
    save_png(img, shared("images", "spotlight.png"))


def smoke():
    w, h = 1600, 420
    rnd = np.random.default_rng(7)
    m = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(m)
    for _ in range(90):
        x, y = rnd.uniform(0, w), rnd.uniform(h * 0.35, h * 0.9)
        r = rnd.uniform(60, 170)
        d.ellipse([x - r, y - r * 0.55, x + r, y + r * 0.55], fill=int(rnd.uniform(40, 110)))
    m = soft(m, 30)
    img = Image.new("RGBA", (w, h), (220, 215, 255, 0))
    img.putalpha(m)
    save_png(img, shared("images", "smoke.png"))


def soldier(p, t, fall=0.0, spin=1, fade=1.0):
    """One soldier facing left, mid-stride at phase t (radians); fall tips him over
    (0 upright, 1 on the ground), spin picks the way he falls."""
    cx, hip = 260, 190
    ang = -spin * fall * 1.4
    a = int(255 * fade)
    skin, cloth, dark, boot = hexcol("f0b98a", a), hexcol("6f7d3a", a), hexcol("4c5628", a), hexcol("2b2440", a)
    ink = hexcol("1b1530", a)

    def tr(pts):
        return rot(pts, ang, cx, hip + 92)  # he falls about his feet

    bob = 0 if fall else 6 * abs(math.sin(t))
    hip -= bob
    for side, col in ((1, dark), (-1, cloth)):
        sw = math.sin(t) * side * (1 - fall)
        knee = (cx + 28 * sw, hip + 45)
        foot = (cx + 48 * sw, hip + 92 - 14 * max(0.0, sw))
        p.limb(tr([(cx, hip), knee, foot]), 22, col, ow=4, ink=ink)
        p.ellipse(*tr([(foot[0] - 8, foot[1] + 4)])[0], 16, 9, boot, ow=4, ink=ink)
    p.poly(tr([(cx - 30, hip + 4), (cx + 30, hip + 4), (cx + 26, hip - 78), (cx - 28, hip - 78)]), cloth, ow=5, ink=ink)
    p.line(tr([(cx - 28, hip - 30), (cx + 28, hip - 30)]), 6, ink)
    for side in (1, -1):
        sw = -math.sin(t) * side * (1 - fall) + fall * 1.2 * side
        p.limb(tr([(cx, hip - 70), (cx - 22 - 20 * sw, hip - 38), (cx - 34 - 30 * sw, hip - 10 - 10 * sw)]), 16, cloth, ow=4, ink=ink)
    head = tr([(cx - 4, hip - 104)])[0]
    p.circle(head[0], head[1], 26, skin, ow=5, ink=ink)
    p.circle(head[0] - 12, head[1] - 2, 4, ink, ow=0)
    p.poly(tr([(cx - 36, hip - 116), (cx + 30, hip - 116), (cx + 24, hip - 142), (cx - 26, hip - 144)]), dark, ow=5, ink=ink)


def soldier_sheet():
    frames = []
    for i in range(8):
        p = Pen(520, 300)
        soldier(p, i * math.pi / 4)
        frames.append(("soldier running%04d" % i, p.finish()))
    for variant, spin in ((1, 1), (2, -1)):
        for i in range(8):
            p = Pen(520, 300)
            if i < 2:  # the hit: a bright burst
                p.poly(star(260 - 30 * spin, 110, 46, 18, n=8), hexcol("fff3b0"), ow=4)
            soldier(p, 0, fall=min(1.0, i / 4), spin=spin, fade=1.0 if i < 5 else 1 - (i - 4) / 4)
            frames.append(("soldier shot %d%04d" % (variant, i), p.finish()))
    write_sheet("soldierKilled1", frames)


def stage_json():
    write_json(shared("stages", "stage.json"), {
        "directory": "", "defaultZoom": 0.9, "isPixelStage": False, "stageUI": "normal",
        "boyfriend": [770, 100], "girlfriend": [400, 130], "opponent": [100, 100], "hide_girlfriend": False,
        "camera_boyfriend": [0, 0], "camera_opponent": [0, 0], "camera_girlfriend": [0, 0], "camera_speed": 1})


# ------------------------------------------------------------ the television room

# The room is shown at its zoom of 0.52 in a 1280 x 720 game, about half its world's size:
# its layers are painted at world size and kept at the resolution they are shown at.
SHOWN = 2


def shown(img):
    """A world-sized painting at the resolution the stage shows it."""
    return img.resize((img.size[0] // SHOWN, img.size[1] // SHOWN), Image.LANCZOS)


def save_layer(img, name):
    """A plain layer stands at the world's origin: everything right of and below its last
    painted pixel is transparent, so the picture ends there and looks the same."""
    img = shown(img)
    bb = img.getchannel("A").getbbox() or (0, 0, 1, 1)
    save_png(img.crop((0, 0, bb[2], bb[3])), shared("images", "thestage", name + ".png"), quant=True)


def save_corner_layer(img, name, frame):
    """A layer painted in one corner of the world keeps only that corner, one clear pixel
    around it so that smoothing blends its edge as before, in a one-frame sheet whose frame
    offset puts it back in its place. The palette is chosen on the whole layer first, so the
    pixels are those the whole layer would have."""
    img = shown(img)
    bb = img.getchannel("A").getbbox() or (0, 0, 1, 1)
    box = (max(0, bb[0] - 1), max(0, bb[1] - 1), bb[2], bb[3])
    flat = img.quantize(colors=256, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
    flat.crop(box).save(shared("images", "thestage", name + ".png"), optimize=True)
    write_atlas_xml(shared("images", "thestage", name + ".xml"), name + ".png",
                    [(frame + "0000", (0, 0, box[2] - box[0], box[3] - box[1]), box[:2], (bb[2], bb[3]))])


# television screens, in world pixels: four along the top band, two big ones on the pillars
SCREENS = [(380, 190, 700, 410), (900, 170, 1230, 400), (1330, 170, 1660, 400), (1860, 190, 2180, 410),
           (40, 560, 300, 800), (2260, 560, 2520, 800)]
OPENING = (330, 470, 2230, 1440)
# the strip plays on the top band; its sheet holds only that band's width and height
BAND = SCREENS[:4]


def city(img, seed):
    d = ImageDraw.Draw(img)
    rnd = random.Random(seed)
    for layer, (col, hmin, hmax, wlit) in enumerate(((hexcol("2d2a5e"), 250, 520, 0.15), (hexcol("1f1d45"), 300, 700, 0.3))):
        x = -40
        while x < W:
            bw = rnd.randint(120, 260)
            bh = rnd.randint(hmin, hmax)
            top = 1200 - bh - layer * 40
            d.rectangle([x, top, x + bw, 1440], fill=col)
            for wy in range(top + 30, 1180, 46):
                for wx in range(x + 18, x + bw - 24, 40):
                    if rnd.random() < wlit:
                        d.rectangle([wx, wy, wx + 18, wy + 24], fill=mixcol(hexcol("ffd36a"), hexcol("ff9bd2"), rnd.random()))
            x += bw + rnd.randint(6, 30)


def bg_pocklin5():
    img = vgrad(W, H, hexcol("120d2e"), hexcol("3a1f5c"))
    d = ImageDraw.Draw(img)
    rnd = random.Random(3)
    for _ in range(220):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 700)
        r = rnd.choice((1.5, 2, 3))
        d.ellipse([x - r, y - r, x + r, y + r], fill=(255, 255, 240, rnd.randint(120, 255)))
    d.ellipse([1850, 160, 2050, 360], fill=hexcol("fff3c4"))
    d.ellipse([1890, 150, 2090, 350], fill=hexcol("120d2e"))
    city(img, 11)
    # the giant mascot billboard on the back wall
    p = Pen(W, H, ss=1)
    p.img, p.d = img, d
    p.rrect(870, 430, 1690, 1000, 26, hexcol("2b2440"), ow=12)
    glow = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    ImageDraw.Draw(glow).rounded_rectangle([860, 420, 1700, 1010], radius=30, outline=hexcol("ff7ab8"), width=24)
    img.alpha_composite(soft(glow, 18))
    p.rrect(900, 460, 1660, 970, 18, hexcol("ffb13d"), ow=0)
    poster = CH.render(CH.pocklin_draw, dict(mouth="smile", arm_f=2.6, arm_b=-2.6, ear=0.3), (520, 560), (260, 540),
                       CH.POCK[0], {"variant": 0})
    poster = poster.resize((int(520 * 0.9), int(560 * 0.9)), Image.LANCZOS)
    img.alpha_composite(poster, (1280 - poster.size[0] // 2, 960 - poster.size[1]))
    f = ImageFont.truetype(HEAVY, 70)
    d.text((1280, 520), "POCKLIN!", font=f, fill=hexcol("fff6e0"), anchor="mm", stroke_width=8, stroke_fill=INK)
    # floor of the room behind the counter
    d.rectangle([0, 1180, W, H], fill=hexcol("2a1f3e"))
    for x in range(0, W, 160):
        d.line([(x, 1180), (x - 80, H)], fill=hexcol("3a2b52"), width=6)
    save_layer(img, "BGpocklin5")


def bg_wall4():
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    p = Pen(W, H, ss=1)
    p.img, p.d = img, ImageDraw.Draw(img)
    wall = hexcol("5b3a7a")
    x0, y0, x1, y1 = OPENING
    p.d.rectangle([0, 0, W, H], fill=wall)
    # wallpaper stripes
    for x in range(0, W, 80):
        p.d.rectangle([x, 0, x + 36, H], fill=hexcol("65428a"))
    p.d.rounded_rectangle([x0, y0, x1, y1 + 200], radius=120, fill=(0, 0, 0, 0))
    # frame around the opening
    p.d.rounded_rectangle([x0 - 26, y0 - 26, x1 + 26, y1 + 226], radius=140, outline=INK, width=12)
    p.d.rounded_rectangle([x0 - 14, y0 - 14, x1 + 14, y1 + 214], radius=130, outline=hexcol("c98b3a"), width=12)
    # the screen holes are cut in the television layer, the wall keeps a dark recess behind them
    for (a, b, c, e) in SCREENS:
        p.d.rounded_rectangle([a - 30, b - 30, c + 30, e + 30], radius=30, fill=hexcol("2a1f3e"))
    save_layer(img, "BGwall4")


def bg_tvs3():
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    p = Pen(W, H, ss=1)
    p.img, p.d = img, ImageDraw.Draw(img)
    cols = [hexcol("e8b04a"), hexcol("4ab0c8"), hexcol("d85a7a"), hexcol("7ac85a"), hexcol("c8884a"), hexcol("8a6ad8")]
    for i, (a, b, c, e) in enumerate(SCREENS):
        body = cols[i % len(cols)]
        p.rrect(a - 34, b - 34, c + 34 + (50 if i < 4 else 0), e + 34, 26, body, ow=8)
        if i < 4:
            for k in range(2):
                p.circle(c + 36, b + 40 + k * 60, 14, hexcol("2b2440"), ow=5)
            p.limb([((a + c) / 2 - 20, b - 34), ((a + c) / 2 - 90, b - 120)], 6, hexcol("2b2440"), ow=3)
            p.limb([((a + c) / 2 + 20, b - 34), ((a + c) / 2 + 80, b - 130)], 6, hexcol("2b2440"), ow=3)
        p.rrect(a - 8, b - 8, c + 8, e + 8, 18, INK, ow=0)
        if i < len(BAND):
            # screen hole: transparent, with a glassy rim; the strip shows through
            p.d.rounded_rectangle([a, b, c, e], radius=14, fill=(0, 0, 0, 0))
        else:
            # the pillar sets stand on the title card
            size = (c - a + 1, e - b + 1)
            hole = Image.new("L", size, 0)
            ImageDraw.Draw(hole).rounded_rectangle([0, 0, c - a, e - b], radius=14, fill=255)
            card = scanlined(title_card(size[0] // SHOWN, size[1] // SHOWN, 0)).resize(size, Image.NEAREST)
            img.paste(card, (a, b), hole)
        p.d.rounded_rectangle([a, b, c, e], radius=14, outline=(255, 255, 255, 60), width=4)
    save_layer(img, "BGtvs3")


def bg_counter2():
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    p = Pen(W, H, ss=1)
    p.img, p.d = img, ImageDraw.Draw(img)
    top = 1230
    p.rrect(120, top, 2440, 1500, 20, hexcol("9a5a3a"), ow=10)
    p.rrect(100, top - 30, 2460, top + 16, 12, hexcol("f2c26b"), ow=8)
    for x in range(260, 2400, 300):
        p.rrect(x, top + 60, x + 220, 1500, 14, hexcol("7a4430"), ow=6)
    # the ticket machine with its gate arm raised
    p.rrect(2290, top - 190, 2430, top - 30, 16, hexcol("3a3550"), ow=7)
    p.rrect(2315, top - 160, 2405, top - 100, 8, hexcol("7df9ff"), ow=5)
    p.limb([(2360, top - 120), (2420, top - 520)], 26, hexcol("ff4e6a"), ow=7)
    for k in range(4):
        y = top - 200 - k * 80
        x = 2360 + (top - 120 - y) * 0.15
        p.d.line([(x - 10, y), (x + 16, y - 26)], fill=(255, 255, 255, 255), width=12)
    save_corner_layer(img, "BGcounter2", "counter")


def bg_banner1():
    img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    p = Pen(W, H, ss=1)
    p.img, p.d = img, ImageDraw.Draw(img)
    p.rrect(-20, -20, W + 20, 120, 0, hexcol("241a3a"), ow=8)
    glow = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    gd = ImageDraw.Draw(glow)
    f = ImageFont.truetype(HEAVY, 96)
    gd.text((W / 2, 62), "TOLLGATE", font=f, fill=hexcol("ff7ab8"), anchor="mm")
    img.alpha_composite(soft(glow, 14))
    img.alpha_composite(soft(glow, 5))
    p.d.text((W / 2, 62), "TOLLGATE", font=f, fill=hexcol("ffe6f2"), anchor="mm", stroke_width=3, stroke_fill=hexcol("ff4e9a"))
    # a string of bulbs
    for i in range(40):
        x = 30 + i * 64
        y = 130 + 26 * math.sin(i * 0.9) ** 2
        p.d.line([(x, 118), (x, y)], fill=INK, width=3)
        p.circle(x, y + 12, 11, [hexcol("ffd36a"), hexcol("7df9ff"), hexcol("ff9bd2")][i % 3], ow=4)
    save_layer(img, "BGbanner1")


def multiply_layer():
    y, x = np.mgrid[0:H, 0:W]
    d = np.sqrt(((x - W / 2) / (W * 0.62)) ** 2 + ((y - H / 2) / (H * 0.62)) ** 2)
    t = np.clip((d - 0.35) / 0.6, 0, 1) ** 1.6
    centre = np.array([255, 250, 255], dtype=float)
    edge = np.array([96, 70, 150], dtype=float)
    rgb = centre[None, None, :] * (1 - t[..., None]) + edge[None, None, :] * t[..., None]
    img = Image.fromarray(np.dstack([rgb, np.full((H, W), 255)]).astype(np.uint8), "RGBA")
    save_png(shown(img.convert("RGB")), shared("images", "thestage", "multiply.png"))


def static_sheet():
    """Six frames of snow, each a window onto one wider field: jumping between scattered
    windows reads as fresh noise every frame, and the frames share their pixels."""
    rng = np.random.default_rng(13)
    cells = (rng.integers(0, 8, (240, 400)).astype(np.uint8) * 32 + 8)
    cells[::2] = (cells[::2] * 0.75).astype(np.uint8)
    for band in (40, 200):  # the rolling bars: most windows catch one
        cells[band:band + 12] = 235
    field = Image.fromarray(cells, "L").resize((1600, 960), Image.NEAREST).convert("RGBA")
    corners = [(0, 0), (280, 200), (120, 40), (320, 8), (40, 232), (200, 120)]
    write_window_sheet("thestage/static", field, "idle", corners, (1280, 720), quant=True)


# ------------------------------------------------------------ the television strip

def title_card(w, h, k):
    """The song's title card at the resolution shown, its stars moved on by k."""
    scr = Image.new("RGBA", (w, h), hexcol("2b1f4a"))
    d = ImageDraw.Draw(scr)
    for i in range(12):
        x = (i * 40 + k * 27) % (w + 40) - 20
        d.polygon(star(x, h * 0.2 + (i % 3) * 18, 9, 4), fill=hexcol("ffd36a"))
    size = 44
    while size > 12 and ImageFont.truetype(HEAVY, size).getlength("TOLLGATE") + 8 > w * 0.92:
        size -= 2
    d.text((w / 2, h / 2 + 10), "TOLLGATE", font=ImageFont.truetype(HEAVY, size), fill=hexcol("ff9bd2"), anchor="mm",
           stroke_width=max(2, size // 11), stroke_fill=INK)
    return scr


def scanlined(scr):
    """A picture with the sets' scanlines over it."""
    w, h = scr.size
    sl = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    sd = ImageDraw.Draw(sl)
    for yy in range(0, h, 4):
        sd.line([(0, yy), (w, yy)], fill=(0, 0, 0, 50))
    out = scr.copy()
    out.alpha_composite(sl)
    return out


PACE = 6  # frames of the strip a picture stays


def tv_frames():
    """100 frames on a 1280 x 720 canvas (the world as shown); only the top band's screens hold
    pixels, so the frames stay that band's size."""
    frames = []
    poses = []
    for v in range(3):
        row = []
        for k in range(4):
            P = dict(mouth=["smile", "open", "wide", "open"][k], arm_f=[0.6, 2.4, 2.8, 2.0][k], arm_b=[-0.6, -1.2, -2.8, -0.4][k],
                     ear=[0, 0.6, -0.4, 0.3][k], eyes="closed" if k == 2 else "open")
            im = CH.render(CH.pocklin_draw, P, (520, 560), (260, 540), CH.POCK[v], {"variant": v}, ss=1)
            row.append(im)
        poses.append(row)
    f_sm = ImageFont.truetype(BOLD, 22)
    bars = [hexcol(c) for c in ("ffffff", "ffe14a", "4af0f0", "4af04a", "f04af0", "f04a4a", "4a4af0")]
    for n in range(100):
        # the pictures move at 4 frames a second, a retro set's pace; repeated frames share their pixels in the sheet
        k = n // PACE
        canvas = Image.new("RGBA", (1280, 720), (0, 0, 0, 0))
        for si, (a, b, c, e) in enumerate(BAND):
            a, b, c, e = a // SHOWN, b // SHOWN, c // SHOWN, e // SHOWN
            w, h = c - a, e - b
            scr = Image.new("RGBA", (w, h), hexcol("101020"))
            d = ImageDraw.Draw(scr)
            if n < 12:  # test pattern
                for i, col in enumerate(bars):
                    d.rectangle([i * w / 7, 0, (i + 1) * w / 7, h * 0.7], fill=col)
                d.rectangle([0, h * 0.7, w, h], fill=hexcol("202040"))
                d.text((w / 2, h * 0.85), "CH %d" % (si + 1), font=f_sm, fill=(255, 255, 255, 255), anchor="mm")
            elif n < 41 or 62 <= n < 84:
                v = (0 if n < 24 else 1 if n < 41 else 2 if n < 74 else 0)
                bgc = [hexcol("ffcf7a"), hexcol("a8f0d0"), hexcol("d8c8ff")][v]
                d.rectangle([0, 0, w, h], fill=bgc)
                for i in range(6):
                    ang = (k * 0.75 + i) % 6 * math.pi / 3
                    d.polygon([(w / 2, h), (w / 2 + 400 * math.cos(ang), h - 400 * math.sin(ang)),
                               (w / 2 + 400 * math.cos(ang + 0.4), h - 400 * math.sin(ang + 0.4))], fill=mixcol(bgc, (255, 255, 255, 255), 0.4))
                im = poses[v][(k + si) % 4]
                sc = h * 1.0 / im.size[1]
                im = im.resize((max(1, int(im.size[0] * sc)), max(1, int(im.size[1] * sc))), Image.LANCZOS)
                bob = int(6 * math.sin((k + si) * 1.7))
                scr.alpha_composite(im, ((w - im.size[0]) // 2, h - im.size[1] + 8 + bob))
            elif n < 51:  # noise between channels
                rng = np.random.default_rng((n // (PACE // 2)) * 10 + si)
                arr = (rng.integers(0, 6, (h // 3 + 1, w // 3 + 1)) * 45).astype(np.uint8)
                scr = Image.fromarray(arr, "L").resize((w, h), Image.NEAREST).convert("RGBA")
            elif n < 62:
                scr = title_card(w, h, k)
            elif n < 96:  # hearts rising: the finale
                d.rectangle([0, 0, w, h], fill=hexcol("ff7ab8"))
                rnd = random.Random(si)
                for i in range(8):
                    x = rnd.uniform(0, w)
                    y = (rnd.uniform(0, h) - (k - 84 // PACE) * 42) % (h + 40) - 20
                    r = rnd.uniform(10, 20)
                    d.ellipse([x - r, y - r, x, y], fill=(255, 255, 255, 255))
                    d.ellipse([x, y - r, x + r, y], fill=(255, 255, 255, 255))
                    d.polygon([(x - r, y - r / 2), (x + r, y - r / 2), (x, y + r)], fill=(255, 255, 255, 255))
                d.text((w / 2, h / 2), "THANK YOU!", font=f_sm, fill=hexcol("2b1f4a"), anchor="mm")
            else:  # sign-off
                d.rectangle([0, 0, w, h], fill=hexcol("0c0c18"))
                r = max(2, int((100 - n) * 12))
                d.ellipse([w / 2 - r, h / 2 - r / 6, w / 2 + r, h / 2 + r / 6], fill=(255, 255, 255, 255))
            canvas.paste(scanlined(scr), (a, b))
        frames.append(canvas)
    write_sheet("thestage/tvBgAnimations", seq("animations", frames), quant=True)


def saffra_json():
    write_json(shared("stages", "saffrastage.json"), {
        "directory": "", "defaultZoom": 0.52, "isPixelStage": False, "stageUI": "normal",
        "boyfriend": [1650, 540], "girlfriend": [1010, 600], "opponent": [380, 450], "hide_girlfriend": False,
        "camera_boyfriend": [-460, -70], "camera_opponent": [440, -80], "camera_girlfriend": [0, 0], "camera_speed": 0.6})


def build():
    stageback()
    stagefront()
    stage_light()
    stagecurtains()
    spotlight()
    smoke()
    soldier_sheet()
    stage_json()
    bg_pocklin5()
    bg_wall4()
    bg_tvs3()
    bg_counter2()
    bg_banner1()
    multiply_layer()
    static_sheet()
    tv_frames()
    saffra_json()


if __name__ == "__main__":
    build()
