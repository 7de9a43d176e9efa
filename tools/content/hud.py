"""Play-screen HUD pictures.

  images/healthBar.png (601 x 19 frame), timeBar.png (400 x 19 frame)
  images/sick, good, bad, shit, combo, num0..num9
  images/ready, set, go
"""
import numpy as np
from PIL import Image, ImageDraw, ImageFont

from common import INK, hexcol, save_png, shared
from fonts import HEAVY


def gradient_text(text, size, top, bottom, ow=10, tilt=0.0, shadow=8, font=HEAVY, pad=30, tracking=0):
    """Chunky outlined text with a vertical two-colour fill and a drop shadow."""
    ss = 2
    f = ImageFont.truetype(font, size * ss)
    dummy = ImageDraw.Draw(Image.new("L", (1, 1)))
    # lay letters out one by one so tracking can tighten them
    widths = [dummy.textlength(ch, font=f) for ch in text]
    W = int(sum(widths) + tracking * ss * (len(text) - 1) + 2 * (pad + ow) * ss)
    asc, desc = f.getmetrics()
    H = int(asc + desc + 2 * (pad + ow) * ss)
    mask = Image.new("L", (W, H), 0)
    outline = Image.new("L", (W, H), 0)
    dm, do = ImageDraw.Draw(mask), ImageDraw.Draw(outline)
    x = (pad + ow) * ss
    for ch, w in zip(text, widths):
        do.text((x, (pad + ow) * ss), ch, font=f, fill=255, stroke_width=ow * ss, stroke_fill=255)
        dm.text((x, (pad + ow) * ss), ch, font=f, fill=255)
        x += w + tracking * ss
    m = np.asarray(mask).astype(float) / 255
    o = np.asarray(outline).astype(float) / 255
    # the fill's band runs over the glyphs' own height
    rows = np.where(m.max(axis=1) > 0)[0]
    y0, y1 = (rows[0], rows[-1]) if len(rows) else (0, H)
    tt = np.clip((np.arange(H)[:, None] - y0) / max(1, y1 - y0), 0, 1)
    fill = np.array(top[:3])[None, None, :] * (1 - tt[..., None]) + np.array(bottom[:3])[None, None, :] * tt[..., None]
    # gloss: a light band over the upper third
    gloss = ((tt > 0.08) & (tt < 0.38)).astype(float)[..., None] * 0.22
    fill = fill * (1 - gloss) + 255 * gloss
    ink = np.array(INK[:3], dtype=float)
    rgb = ink[None, None, :] * (1 - m[..., None]) + fill * m[..., None]
    alpha = np.maximum(o, m)
    img = Image.fromarray(np.dstack([rgb, alpha * 255]).astype(np.uint8), "RGBA")
    if shadow:
        sh = Image.new("RGBA", img.size, (0, 0, 0, 0))
        sa = Image.fromarray((alpha * 150).astype(np.uint8))
        sh.paste((20, 10, 40, 255), (shadow * ss, shadow * ss), sa)
        sh.alpha_composite(img)
        img = sh
    if tilt:
        img = img.rotate(tilt, resample=Image.BICUBIC, expand=True)
    img = img.resize((img.size[0] // ss, img.size[1] // ss), Image.LANCZOS)
    bb = img.getchannel("A").getbbox()
    return img.crop(bb)


def bar(w, h):
    im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rectangle([0, 0, w - 1, h - 1], outline=INK, width=3)
    d.line([(3, 3), (w - 4, 3)], fill=(255, 255, 255, 70))
    return im


def build():
    save_png(bar(601, 19), shared("images", "healthBar.png"))
    save_png(bar(400, 19), shared("images", "timeBar.png"))
    ratings = {
        "sick": ("SICK!", hexcol("7df9ff"), hexcol("2f6bff"), -4),
        "good": ("GOOD", hexcol("b6ff6a"), hexcol("24a83c"), -3),
        "bad": ("BAD", hexcol("ffd36a"), hexcol("e06a1f"), 3),
        "shit": ("SHOOT", hexcol("d6a6ff"), hexcol("6b3fa0"), 5),
    }
    for name, (txt, a, b, tilt) in ratings.items():
        save_png(gradient_text(txt, 120, a, b, tilt=tilt, tracking=-4), shared("images", name + ".png"))
    save_png(gradient_text("COMBO", 96, hexcol("ffffff"), hexcol("ff7ab8"), tilt=-3), shared("images", "combo.png"))
    for i in range(10):
        save_png(gradient_text(str(i), 120, hexcol("ffffff"), hexcol("ffb13d"), ow=9, shadow=6, pad=10),
                 shared("images", "num%d.png" % i))
    save_png(gradient_text("READY?", 170, hexcol("fff36b"), hexcol("ff7a1f"), tilt=-3, tracking=-6), shared("images", "ready.png"))
    save_png(gradient_text("SET...", 170, hexcol("7df9ff"), hexcol("3d5bff"), tilt=2, tracking=-6), shared("images", "set.png"))
    save_png(gradient_text("GO!", 230, hexcol("ff9bd2"), hexcol("e01f6b"), tilt=-5, ow=14, shadow=12), shared("images", "go.png"))
    build_pixel()


if __name__ == "__main__":
    build()


def pixelate(img, factor=6):
    """Pixel-stage form: shrunk by the stage zoom with hard edges (the game scales it back up)."""
    w, h = max(1, img.size[0] // factor), max(1, img.size[1] // factor)
    small = img.resize((w, h), Image.BOX)
    a = np.asarray(small).copy()
    a[..., 3] = np.where(a[..., 3] > 110, 255, 0)
    return Image.fromarray(a, "RGBA")


def build_pixel():
    names = ["ready", "set", "go", "sick", "good", "bad", "shit", "combo"] + ["num%d" % i for i in range(10)]
    for n in names:
        src = Image.open(shared("images", n + ".png")).convert("RGBA")
        save_png(pixelate(src, 5 if n.startswith("num") else 6), shared("images", "pixelUI", n + "-pixel.png"))
