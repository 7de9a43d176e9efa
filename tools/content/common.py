"""Shared helpers of the content generators: output paths, vector drawing with
thick outlines, the frame-atlas packer and the Ogg writer.

Everything here is deterministic: same inputs, same bytes out."""
import hashlib
import math
import os
import subprocess
import tempfile
import wave

import numpy as np
from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
SHARED = os.path.join(ASSETS, "shared")
RATE = 44100

# Every file the generators write, so the check script and the report can list them.
WRITTEN = []


def out(*parts):
    """Absolute path under assets/, creating its folder."""
    p = os.path.join(ASSETS, *parts)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    WRITTEN.append(os.path.relpath(p, ASSETS))
    return p


def shared(*parts):
    return out("shared", *parts)


def hexcol(h, a=255):
    h = h.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


INK = hexcol("1b1530")  # the outline colour of the whole game

# ---------------------------------------------------------------- drawing


class Pen:
    """Draws flat shapes with a thick dark outline onto an RGBA image at a
    supersampling factor; call finish() to get the downsampled picture."""

    def __init__(self, w, h, ss=2, bg=(0, 0, 0, 0)):
        self.ss = ss
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * ss, h * ss), bg)
        self.d = ImageDraw.Draw(self.img)

    def _p(self, pts):
        s = self.ss
        return [(x * s, y * s) for x, y in pts]

    def poly(self, pts, fill, ow=4, ink=INK):
        pts = self._p(pts)
        if ow > 0:
            self.d.line(pts + [pts[0], pts[1]], fill=ink, width=int(ow * 2 * self.ss), joint="curve")
            for x, y in pts:
                r = ow * self.ss
                self.d.ellipse([x - r, y - r, x + r, y + r], fill=ink)
        self.d.polygon(pts, fill=fill)

    def ellipse(self, cx, cy, rx, ry, fill, ow=4, ink=INK):
        s = self.ss
        if ow > 0:
            self.d.ellipse([(cx - rx - ow) * s, (cy - ry - ow) * s, (cx + rx + ow) * s, (cy + ry + ow) * s], fill=ink)
        if fill is not None:
            self.d.ellipse([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s], fill=fill)

    def circle(self, cx, cy, r, fill, ow=4, ink=INK):
        self.ellipse(cx, cy, r, r, fill, ow, ink)

    def limb(self, pts, width, fill, ow=4, ink=INK):
        """A rounded stroke through the points (arms, legs, tails)."""
        s = self.ss
        P = self._p(pts)
        if ow > 0:
            self.d.line(P, fill=ink, width=int((width + 2 * ow) * s), joint="curve")
            for x, y in (P[0], P[-1]):
                r = (width / 2 + ow) * s
                self.d.ellipse([x - r, y - r, x + r, y + r], fill=ink)
        self.d.line(P, fill=fill, width=int(width * s), joint="curve")
        for x, y in (P[0], P[-1]):
            r = width / 2 * s
            self.d.ellipse([x - r, y - r, x + r, y + r], fill=fill)

    def rrect(self, x0, y0, x1, y1, rad, fill, ow=4, ink=INK):
        s = self.ss
        if ow > 0:
            self.d.rounded_rectangle([(x0 - ow) * s, (y0 - ow) * s, (x1 + ow) * s, (y1 + ow) * s], radius=(rad + ow) * s, fill=ink)
        self.d.rounded_rectangle([x0 * s, y0 * s, x1 * s, y1 * s], radius=max(rad, 0) * s, fill=fill)

    def line(self, pts, width, fill):
        self.d.line(self._p(pts), fill=fill, width=max(1, int(width * self.ss)), joint="curve")

    def text(self, xy, txt, font, fill, anchor="mm", stroke=0, ink=INK):
        s = self.ss
        f = ImageFont.truetype(font[0], int(font[1] * s))
        self.d.text((xy[0] * s, xy[1] * s), txt, font=f, fill=fill, anchor=anchor,
                    stroke_width=int(stroke * s), stroke_fill=ink)

    def finish(self):
        if self.ss == 1:
            return self.img
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def rot(pts, ang, cx, cy):
    c, s = math.cos(ang), math.sin(ang)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def star(cx, cy, r1, r2, n=5, a0=-math.pi / 2):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = a0 + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def save_png(img, path, quant=False):
    """Optimised PNG; quant reduces flat art to a 256-colour palette."""
    if quant:
        img = img.quantize(colors=256, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
    img.save(path, optimize=True)


def lerp(a, b, t):
    return a + (b - a) * t


def mixcol(c1, c2, t):
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c1, c2))


# ---------------------------------------------------------------- atlases


def shelf_layout(sizes, sheet_w, pad):
    """Positions of rectangles (in the given order) on shelves of a sheet sheet_w wide, and the sheet's height."""
    pos = []
    x = y = shelf_h = 0
    for w, h in sizes:
        if x + w + pad > sheet_w:
            x = 0
            y += shelf_h + pad
            shelf_h = 0
        pos.append((x, y))
        x += w + pad
        shelf_h = max(shelf_h, h)
    return pos, y + shelf_h


def pack_atlas(frames, png_path, xml_path, image_name=None, pad=2, max_w=4096, quant=False):
    """frames: list of (name, RGBA image).  Trims each frame, reuses the
    rectangle of identical frames, shelf-packs the rest on the sheet width that
    gives the smallest sheet and writes the PNG with its TextureAtlas XML frame list."""
    trimmed = []
    cache = {}
    for name, im in frames:
        bb = im.getchannel("A").getbbox()
        if bb is None:
            bb = (0, 0, 1, 1)
        crop = im.crop(bb)
        key = hashlib.sha1(crop.tobytes() + bytes(str(crop.size), "ascii")).hexdigest()
        trimmed.append((name, crop, bb, im.size, key))
        cache.setdefault(key, crop)
    uniq = sorted(cache.items(), key=lambda kv: (-kv[1].size[1], -kv[1].size[0], kv[0]))
    sizes = [c.size for _, c in uniq]
    widest = max(w for w, _ in sizes) + pad
    # every width at which a shelf starts holding one rectangle more is worth a try
    widths = {widest, max_w}
    for w0, _ in sizes:
        for n in range(1, max_w // (w0 + pad) + 1):
            widths.add(n * (w0 + pad))
    layouts = []
    for w in sorted(x for x in widths if widest <= x <= max_w):
        pos, h = shelf_layout(sizes, w, pad)
        used_w = max(px + sw for (px, _), (sw, _) in zip(pos, sizes))
        side = max(used_w, h)
        layouts.append((side > max_w, side if side > max_w else 0, used_w * h, used_w, h, pos))
    # the smallest sheet within max_w on both sides, else the one with the shortest long side
    *_, sheet_w, sheet_h, placed = min(layouts, key=lambda l: l[:3])
    pos = {key: p for (key, _), p in zip(uniq, placed)}
    sheet = Image.new("RGBA", (sheet_w, sheet_h), (0, 0, 0, 0))
    for key, c in uniq:
        sheet.paste(c, pos[key])
    save_png(sheet, png_path, quant=quant)
    write_atlas_xml(xml_path, image_name or os.path.basename(png_path),
                    [(name, pos[key] + crop.size, bb[:2], size) for name, crop, bb, size, key in trimmed])


def write_atlas_xml(xml_path, image_name, entries):
    """entries: (name, (x, y, width, height) on the sheet, (left, top) of the region in its frame, frame size)."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<TextureAtlas imagePath="%s">' % image_name]
    for name, (x, y, w, h), (left, top), size in entries:
        lines.append('\t<SubTexture name="%s" x="%d" y="%d" width="%d" height="%d" frameX="%d" frameY="%d" frameWidth="%d" frameHeight="%d"/>'
                     % (xml_escape(name), x, y, w, h, -left, -top, size[0], size[1]))
    lines.append("</TextureAtlas>")
    with open(xml_path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def xml_escape(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def seq(prefix, images):
    """Names a run of frames prefix0000, prefix0001, ..."""
    return [("%s%04d" % (prefix, i), im) for i, im in enumerate(images)]


def write_sheet(rel, frames, quant=False):
    """rel is the image key under shared/images (without extension)."""
    png = shared("images", rel + ".png")
    xml = shared("images", rel + ".xml")
    pack_atlas(frames, png, xml, quant=quant)


def write_window_sheet(rel, picture, prefix, corners, size, quant=False):
    """A sheet whose frames prefix0000, prefix0001, ... are windows of the given size onto one
    picture, at the given top-left corners: overlapping frames share their pixels."""
    save_png(picture, shared("images", rel + ".png"), quant=quant)
    write_atlas_xml(shared("images", rel + ".xml"), os.path.basename(rel) + ".png",
                    [("%s%04d" % (prefix, i), (x, y) + tuple(size), (0, 0), size) for i, (x, y) in enumerate(corners)])


# ---------------------------------------------------------------- audio


def write_ogg(path, samples, quality=4, serial=1):
    """samples: float array (n,) mono or (n, 2) stereo in [-1, 1]."""
    x = np.asarray(samples, dtype=np.float64)
    if x.ndim == 1:
        x = np.stack([x, x], axis=1)
    peak = np.max(np.abs(x)) if x.size else 0
    if peak > 0.98:
        x = x * (0.98 / peak)
    pcm = (np.clip(x, -1, 1) * 32767).astype("<i2")
    with tempfile.TemporaryDirectory() as td:
        wav = os.path.join(td, "a.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", str(serial),
                        "--discard-comments", "-o", path, wav], check=True)


def write_json(path, obj, tabs=True):
    import json
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        if tabs:
            f.write(json.dumps(obj, indent="\t", ensure_ascii=False))
        else:
            f.write(json.dumps(obj, ensure_ascii=False))
        f.write("\n")


def write_text(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
