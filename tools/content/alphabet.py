"""The bitmap-font atlases.

  images/alphabet.png/.xml: every letter-table entry as "<name> bold" (three
      wobbling frames) and, for letters, "<name> lowercase" / "<name> uppercase",
      for digits and symbols "<name> normal"; question bold/normal are the fallbacks
  images/alphabet_playstation.png/.xml: the same with "[" and "]" drawn as the
      square and triangle pad buttons
  images/checkboxanim.png/.xml: checkbox0, checkbox anim0, checkbox anim reverse, checkbox finish
"""

from PIL import Image, ImageDraw, ImageFont

from common import INK, Pen, hexcol, mixcol, seq, write_sheet
from fonts import BOLD
from manifest import LETTERS, DIGITS, is_letter

# (key, animation base name, normal offset y, bold offset y); the table's y offsets raise a glyph
SYMBOLS = [("&", "&", 0, 2), ("(", "(", 0, 0), (")", ")", 0, 0), ("[", "[", 0, 0), ("]", "]", -1, 0),
           ("*", "*", 28, 40), ("+", "+", 7, 12), ("-", "-", 16, 16), ("<", "<", 0, -2), (">", ">", 0, -2),
           ("'", "apostrophe", 32, 40), ('"', "quote", 32, 40), ("!", "exclamation", 0, 0), ("?", "question", 0, 0),
           (".", "period", 0, 0), ("\u201c", "start quote", 24, 40), ("\u201d", "end quote", 24, 40), ("_", "_", 0, 0),
           ("#", "#", 0, 0), ("$", "$", 0, 0), ("%", "%", 0, 0), (":", ":", 2, 8), (";", ";", -2, 4), ("@", "@", 0, 0),
           ("^", "^", 28, 38), (",", "comma", -6, -4), ("\\", "back slash", 0, 0), ("/", "forward slash", 0, 0),
           ("|", "|", 0, 0)]
BOLD_OFF = {"\u00e7": -11}

SS = 2
BOLD_SIZE, NORMAL_SIZE = 66, 54
NORMAL_DESC = 13  # room under the normal font's baseline for descenders


def glyph(ch, size, style, off_y, desc, wobble=0, play=None):
    """One letter frame: the glyph on its baseline, the frame's bottom at
    desc - off_y below the baseline so the game's baseline rule lands it right."""
    f = ImageFont.truetype(BOLD, size * SS)
    ow = 6 if style == "bold" else 0
    W, H = size * 3 * SS, size * 3 * SS
    base = int(size * 2 * SS)
    x0 = size * SS // 2
    mask = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(mask)
    if play:
        play(d, x0, base, size * SS)
    else:
        d.text((x0, base), ch, font=f, fill=255, anchor="ls")
    if wobble:
        mask = mask.rotate(wobble * 1.6, resample=Image.BICUBIC, center=(x0 + size * SS // 2, base - size * SS // 2))
    bb = mask.getbbox()
    if bb is None:
        bb = (x0, base - 2, x0 + 2, base)
    if style == "bold":
        # gradient fill with a thick ink outline and a small drop shadow
        from PIL import ImageFilter
        m = ow * SS + 4
        region = (max(0, bb[0] - m), max(0, bb[1] - m), min(W, bb[2] + m), min(H, bb[3] + m))
        outline = Image.new("L", (W, H), 0)
        outline.paste(mask.crop(region).filter(ImageFilter.MaxFilter(ow * 2 * SS // 2 * 2 + 1)), region[:2])
        img = Image.new("RGBA", (W, H), (0, 0, 0, 0))
        sh = Image.new("RGBA", (W, H), (0, 0, 0, 0))
        sh.paste((12, 8, 30, 150), (3 * SS, 4 * SS), outline)
        img.alpha_composite(sh)
        img.paste(INK, (0, 0), outline)
        top, bot = bb[1], bb[3]
        grad = Image.new("RGBA", (W, H))
        gd = ImageDraw.Draw(grad)
        for y in range(H):
            t = min(1, max(0, (y - top) / max(1, bot - top)))
            c = (255, int(255 - 40 * t), int(255 - 130 * t), 255) if t > 0.45 else (255, 255, 255, 255)
            gd.line([(0, y), (W, y)], fill=c)
        img.paste(grad, (0, 0), mask)
        bb = outline.getbbox() or bb
        bb = (bb[0], bb[1], bb[2] + 3 * SS, bb[3] + 4 * SS)
    else:
        img = Image.new("RGBA", (W, H), (255, 255, 255, 0))
        img.putalpha(mask)
    bottom = base + (desc - off_y) * SS
    bottom = max(bottom, bb[3])
    padx = 0 if style == "bold" else 2 * SS
    crop = img.crop((bb[0] - padx, bb[1] - 2 * SS, bb[2] + padx - (2 * SS if style == "bold" else 0), bottom))
    return crop.resize((max(1, crop.size[0] // SS), max(1, crop.size[1] // SS)), Image.LANCZOS)


def pad_square(d, x, base, s):
    d.rounded_rectangle([x + s * 0.1, base - s * 0.85, x + s * 0.85, base - s * 0.1], radius=s * 0.12, outline=255, width=int(s * 0.13))


def pad_triangle(d, x, base, s):
    pts = [(x + s * 0.48, base - s * 0.9), (x + s * 0.92, base - s * 0.12), (x + s * 0.04, base - s * 0.12)]
    d.line(pts + [pts[0], pts[1]], fill=255, width=int(s * 0.13), joint="curve")


def frames(playstation=False):
    out = []
    entries = [(ch, ch, 0, BOLD_OFF.get(ch, 0)) for ch in LETTERS] + [(ch, ch, 0, 0) for ch in DIGITS] + SYMBOLS
    for ch, name, off_n, off_b in entries:
        play = None
        if playstation and ch in "[]":
            play = pad_square if ch == "[" else pad_triangle
        upper = ch.upper() if len(ch.upper()) == 1 else ch  # ß stays itself
        bold_ch = upper if is_letter(ch) else ch
        out += seq(name + " bold", [glyph(bold_ch, BOLD_SIZE, "bold", off_b, 0, w, play) for w in (0, 1, -1)])
        if len(ch) == 1 and is_letter(ch):
            out += seq(name + " lowercase", [glyph(ch, NORMAL_SIZE, "normal", 0, NORMAL_DESC)])
            out += seq(name + " uppercase", [glyph(upper, NORMAL_SIZE, "normal", 0, NORMAL_DESC)])
        else:
            out += seq(name + " normal", [glyph(ch, NORMAL_SIZE, "normal", off_n, NORMAL_DESC, 0, play)])
    return out


# ------------------------------------------------------------ check box

def box(canvas, at, tick, scale=1.0, pop=0.0):
    p = Pen(*canvas)
    x, y = at
    s = 100 * scale
    cx, cy = x + 50, y + 50
    p.rrect(cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2, 18 * scale, mixcol(hexcol("f8f4e8"), hexcol("7df9a0"), min(1.0, tick * 1.5)), ow=8)
    if tick > 0:
        t = min(1.0, tick)
        a = (cx - 30 * scale, cy + 2 * scale)
        b = (cx - 8 * scale, cy + 26 * scale)
        c = (cx + 36 * scale * (1 + pop), cy - 34 * scale * (1 + pop))
        pts = [a, (a[0] + (b[0] - a[0]) * min(1, t * 2), a[1] + (b[1] - a[1]) * min(1, t * 2))]
        if t > 0.5:
            u = (t - 0.5) * 2
            pts.append((b[0] + (c[0] - b[0]) * u, b[1] + (c[1] - b[1]) * u))
        p.limb(pts, 16 * scale, hexcol("ff4e6a"), ow=6)
    return p.finish()


def checkbox():
    fr = seq("checkbox", [box((110, 110), (0, 2), 0)])
    checking = [box((180, 180), (34, 25), t, sc, pop) for t, sc, pop in
                ((0.2, 1.1, 0), (0.45, 1.15, 0), (0.7, 1.12, 0.1), (0.9, 1.06, 0.15), (1.0, 1.02, 0.08), (1.0, 1.0, 0))]
    fr += seq("checkbox anim", checking)
    unchecking = [box((170, 170), (25, 28), t, sc) for t, sc in ((0.9, 0.94), (0.7, 0.9), (0.45, 0.92), (0.25, 0.96), (0.05, 1.0), (0, 1.0))]
    fr += seq("checkbox anim reverse", unchecking)
    fr += seq("checkbox finish", [box((130, 130), (3, 12), 1.0)])
    write_sheet("checkboxanim", fr)


def build():
    write_sheet("alphabet", frames(), quant=False)
    write_sheet("alphabet_playstation", frames(True), quant=False)
    checkbox()


if __name__ == "__main__":
    build()
