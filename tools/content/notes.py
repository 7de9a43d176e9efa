"""Note skin, receptors, hold pieces, splashes and the pixel-art note grids.

The note sheet is drawn in the three palette channels the colour shader
replaces: red = body, green = highlight, blue = outline.  Receptors at rest
are drawn in their own grey (the palette is off for them).

  images/noteSkins/NOTE_assets.png/.xml   frames purple0000, purple hold piece0000,
      purple hold end0000 (per lane colour), arrowLEFT0000.., left press0000..,
      left confirm0000.. (per direction)
  images/noteSplashes/noteSplashes(.png/.xml/.txt), noteSplashes-electric: "note splash <colour> <1|2>"
  images/pixelUI/noteSkins/NOTE_assets.png (4 x 5 grid), NOTE_assetsENDS.png (4 x 2 grid)
"""
import math

from PIL import Image, ImageDraw, ImageFilter

from common import Pen, rot, seq, write_sheet, shared, save_png, write_text, star

RED, GRN, BLU = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255)
COLS = ["purple", "blue", "green", "red"]
DIRS = ["LEFT", "DOWN", "UP", "RIGHT"]
# rotation of the up-pointing arrow for each lane
ANG = [-math.pi / 2, math.pi, 0.0, math.pi / 2]
N = 160  # note canvas; drawn at 0.7 it fills a 112 px lane


def arrow_pts(cx, cy, s):
    """An up-pointing chunky arrow, s = half size."""
    u = s / 10.0
    return [(cx, cy - 10 * u), (cx + 9.5 * u, cy - 0.5 * u), (cx + 4.2 * u, cy - 0.5 * u),
            (cx + 4.2 * u, cy + 9 * u), (cx - 4.2 * u, cy + 9 * u), (cx - 4.2 * u, cy - 0.5 * u),
            (cx - 9.5 * u, cy - 0.5 * u)]


def draw_arrow(p, cx, cy, s, ang, body, light, ink, ow, shine=True):
    pts = rot(arrow_pts(cx, cy, s), ang, cx, cy)
    p.poly(pts, body, ow=ow, ink=ink)
    if shine:
        inner = rot(arrow_pts(cx, cy - s * 0.22, s * 0.36), ang, cx, cy)
        p.poly(inner, light, ow=0)


def note_frame(lane):
    p = Pen(N, N)
    draw_arrow(p, N / 2, N / 2 + 4, 66, ANG[lane], RED, GRN, BLU, 9)
    return p.finish()


def hold_piece():
    w, h = 52, 44
    p = Pen(w, h)
    p.rrect(8, -10, w - 8, h + 10, 0, RED, ow=7, ink=BLU)
    p.rrect(18, -10, 24, h + 10, 0, GRN, ow=0)
    return p.finish()


def hold_end():
    w, h = 52, 64
    p = Pen(w, h)
    p.rrect(8, -20, w - 8, h - 8, 18, RED, ow=7, ink=BLU)
    p.rrect(18, -20, 24, h - 24, 3, GRN, ow=0)
    return p.finish()


GREY_BODY, GREY_LIGHT, GREY_INK = (135, 163, 173, 255), (196, 214, 220, 255), (38, 44, 66, 255)


def receptor_static(lane):
    p = Pen(N, N)
    draw_arrow(p, N / 2, N / 2, 66, ANG[lane], GREY_BODY, GREY_LIGHT, GREY_INK, 9)
    return p.finish()


def receptor_press(lane, k):
    # shrinks in, a dimmed palette colour (red scaled down mixes towards black)
    sc = [0.86, 0.9, 0.92][k]
    p = Pen(N, N)
    draw_arrow(p, N / 2, N / 2, 66 * sc, ANG[lane], (150, 0, 30, 255), (0, 110, 60, 255), BLU, 9, shine=True)
    return p.finish()


def receptor_confirm(lane, k):
    C = 224
    sc = [1.1, 1.04, 1.0, 1.0][k]
    glow = [1.0, 0.8, 0.55, 0.35][k]
    p = Pen(C, C)
    # white halo made of the highlight channel
    base = Image.new("RGBA", (C * 2, C * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(base)
    pts = [(x * 2, y * 2) for x, y in rot(arrow_pts(C / 2, C / 2, 66 * sc * 1.22), ANG[lane], C / 2, C / 2)]
    d.polygon(pts, fill=(0, 255, 0, int(255 * glow)))
    base = base.filter(ImageFilter.GaussianBlur(14))
    p.img.alpha_composite(base)
    draw_arrow(p, C / 2, C / 2, 66 * sc, ANG[lane], RED, GRN, BLU, 9)
    p.d.polygon([(x * 2, y * 2) for x, y in rot(arrow_pts(C / 2, C / 2 - 66 * sc * 0.18, 66 * sc * 0.6), ANG[lane], C / 2, C / 2)],
                fill=(90, 200, 0, 255))
    return p.finish()


def note_sheet():
    frames = []
    for lane, c in enumerate(COLS):
        frames += seq(c, [note_frame(lane)])
    hp, he = hold_piece(), hold_end()
    for c in COLS:
        frames += seq(c + " hold piece", [hp])
        frames += seq(c + " hold end", [he])
    for lane, d in enumerate(DIRS):
        frames += seq("arrow" + d, [receptor_static(lane)])
        frames += seq(d.lower() + " press", [receptor_press(lane, k) for k in range(3)])
        frames += seq(d.lower() + " confirm", [receptor_confirm(lane, k) for k in range(4)])
    write_sheet("noteSkins/NOTE_assets", frames)


# ------------------------------------------------------------ splashes
S = 300


def splash_frame(variant, k, electric=False, seed=0):
    import random
    rnd = random.Random(seed * 31 + k)
    p = Pen(S, S)
    c = S / 2
    t = (k + 1) / 5.0
    alpha = int(255 * (1 - max(0, t - 0.5) * 1.6))
    if electric:
        for i in range(6):
            a = i * math.pi / 3 + variant * 0.4 + k * 0.15
            pts = [(c, c)]
            r = 0
            while r < 40 + 100 * t:
                r += 22
                jit = rnd.uniform(-0.35, 0.35)
                pts.append((c + r * math.cos(a + jit), c + r * math.sin(a + jit)))
            p.limb(pts, max(3, 12 - 8 * t), (0, 255, 0, alpha), ow=5, ink=(0, 0, 255, alpha))
        p.circle(c, c, 30 * (1 - t) + 4, (255, 0, 0, alpha), ow=6, ink=(0, 0, 255, alpha))
        return p.finish()
    n = 8 if variant == 1 else 6
    for i in range(n):
        a = i * 2 * math.pi / n + (0.2 if variant == 2 else 0) + k * 0.06
        r0 = 30 + 95 * t
        ln = 46 * (1 - t) + 10
        wdt = 22 * (1 - t * 0.7)
        tip = (c + (r0 + ln) * math.cos(a), c + (r0 + ln) * math.sin(a))
        base = (c + r0 * math.cos(a), c + r0 * math.sin(a))
        l = (base[0] + wdt * math.cos(a + math.pi / 2), base[1] + wdt * math.sin(a + math.pi / 2))
        r = (base[0] + wdt * math.cos(a - math.pi / 2), base[1] + wdt * math.sin(a - math.pi / 2))
        p.poly([tip, l, r], (255, 0, 0, alpha), ow=6, ink=(0, 0, 255, alpha))
    if k < 3:
        rr = 40 + 60 * t
        p.ellipse(c, c, rr, rr, None, ow=10 * (1 - t) + 3, ink=(0, 255, 0, alpha))
        p.ellipse(c, c, rr - 10 * (1 - t) - 3, rr - 10 * (1 - t) - 3, (0, 0, 0, 0), ow=0)
    if variant == 2:
        for i in range(5):
            a = i * 2 * math.pi / 5 + 0.6
            rr = 60 + 70 * t
            p.poly(star(c + rr * math.cos(a), c + rr * math.sin(a), 14 * (1 - t) + 4, 6 * (1 - t) + 2, 4),
                   (0, 255, 0, alpha), ow=3, ink=(0, 0, 255, alpha))
    return p.finish()


def splash_sheets():
    for name, el in (("noteSplashes/noteSplashes", False), ("noteSplashes/noteSplashes-electric", True)):
        frames = []
        for v in (1, 2):
            imgs = [splash_frame(v, k, el, seed=v) for k in range(5)]
            for c in COLS:
                frames += seq("note splash %s %d" % (c, v), imgs)
        write_sheet(name, frames)
        # receptor centre sits at the splash's own centre with these offsets
        off = "%g %g" % (S / 2 - 172.4, S / 2 - 178)
        write_text(shared("images", name + ".txt"), "note splash\n22 26\n" + "\n".join([off] * 8))


# ------------------------------------------------------------ pixel grids

def pixel_arrow(cell, lane, body, light, ink, shrink=0):
    """Nearest-neighbour arrow in a cell x cell tile."""
    im = Image.new("RGBA", (cell, cell), (0, 0, 0, 0))
    big = Image.new("RGBA", (cell * 8, cell * 8), (0, 0, 0, 0))
    p = Pen(cell * 8, cell * 8, ss=1)
    s = cell * 8 / 2 - 6 - shrink * 8
    draw_arrow(p, cell * 4, cell * 4, s, ANG[lane], body, light, ink, 8)
    big = p.finish()
    im = big.resize((cell, cell), Image.NEAREST)
    return im


def pixel_sheets():
    cell = 17
    grid = Image.new("RGBA", (cell * 4, cell * 5), (0, 0, 0, 0))
    for lane in range(4):
        grid.paste(pixel_arrow(cell, lane, GREY_BODY, GREY_LIGHT, GREY_INK), (lane * cell, 0))
        grid.paste(pixel_arrow(cell, lane, RED, GRN, BLU), (lane * cell, cell))
        grid.paste(pixel_arrow(cell, lane, (150, 0, 30, 255), (0, 110, 60, 255), BLU, 1), (lane * cell, cell * 2))
        grid.paste(pixel_arrow(cell, lane, (150, 0, 30, 255), (0, 110, 60, 255), BLU, 2), (lane * cell, cell * 3))
        grid.paste(pixel_arrow(cell, lane, (255, 80, 0, 255), GRN, BLU), (lane * cell, cell * 4))
    save_png(grid, shared("images", "pixelUI/noteSkins/NOTE_assets.png"))
    ends = Image.new("RGBA", (7 * 4, 6 * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(ends)
    for lane in range(4):
        x = lane * 7
        d.rectangle([x + 1, 0, x + 5, 5], fill=BLU)
        d.rectangle([x + 2, 0, x + 4, 5], fill=RED)
        d.rectangle([x + 1, 6, x + 5, 10], fill=BLU)
        d.rectangle([x + 2, 6, x + 4, 9], fill=RED)
        d.point([(x + 2, 11), (x + 4, 11)], fill=(0, 0, 0, 0))
        d.point([(x + 3, 11)], fill=BLU)
    save_png(ends, shared("images", "pixelUI/noteSkins/NOTE_assetsENDS.png"))


def build():
    note_sheet()
    splash_sheets()
    pixel_sheets()


if __name__ == "__main__":
    build()
