"""Pictures and music of the options menus, the editors and the dialogue.

  images/optionsMenu (frame over the options screens), controllertype (two 82 x 60 frames)
  images/noteColorMenu/copy, paste, palette, colorWheel, note (three 160 x 160 frames),
      notePixel (three 17 x 17 frames)
  music/offsetSong (128 bpm click loop for the delay calibration)
  images/Menu_Tracks, eventArrow, chart_quant (sheet, one frame per snap of the chart editor)
  images/animatlas/images/pivot.png, indicator.png (atlas debug markers)
  images/dialogue/bf.json + dialogue/BF_Dialogue, dialogue/pocklin.json + dialogue/Pocklin_Dialogue
"""
import colorsys
import os

import numpy as np
from PIL import Image

import characters as CH
import notes as N
import synth as S
from common import INK, Pen, hexcol, save_png, seq, shared, write_json, write_ogg, write_sheet
from fonts import HEAVY, BOLD
from hud import gradient_text
from sfx import add, loop_render


def frame_overlay():
    p = Pen(1280, 720, ss=1)
    p.d.rectangle([0, 0, 1280, 720], fill=hexcol("2b2440"))
    p.d.rounded_rectangle([18, 18, 1262, 702], radius=44, fill=(0, 0, 0, 0))
    p.d.rounded_rectangle([18, 18, 1262, 702], radius=44, outline=INK, width=8)
    p.d.rounded_rectangle([26, 26, 1254, 694], radius=38, outline=hexcol("ff7ab8"), width=4)
    for k in range(16):
        x = 120 + k * 70
        p.d.ellipse([x, 4, x + 10, 14], fill=[hexcol("ffd36a"), hexcol("7df9ff"), hexcol("ff9bd2")][k % 3])
    save_png(p.finish(), shared("images", "optionsMenu.png"))


def controller_type():
    img = Image.new("RGBA", (164, 60), (0, 0, 0, 0))
    p = Pen(82, 60)
    p.rrect(6, 14, 76, 50, 8, hexcol("e6e0f0"), ow=4)
    for r in range(3):
        for c in range(6):
            p.rrect(12 + c * 10.5, 19 + r * 9, 19 + c * 10.5, 25 + r * 9, 1, hexcol("58527a"), ow=0)
    img.alpha_composite(p.finish(), (0, 0))
    p = Pen(82, 60)
    p.rrect(8, 16, 74, 46, 14, hexcol("e6e0f0"), ow=4)
    p.circle(22, 31, 7, hexcol("58527a"), ow=0)
    for dx, dy, c in ((58, 24, "ff4e6a"), (66, 31, "4ab0c8"), (58, 38, "7ac85a"), (50, 31, "ffd36a")):
        p.circle(dx, dy, 4, hexcol(c), ow=2)
    img.alpha_composite(p.finish(), (82, 0))
    save_png(img, shared("images", "controllertype.png"))


def hsv_wheel(n=360):
    y, x = np.mgrid[0:n, 0:n]
    dx, dy = (x - n / 2) / (n / 2), (y - n / 2) / (n / 2)
    r = np.sqrt(dx * dx + dy * dy)
    # hue 0 at the top, growing clockwise, as the colour picker reads the pointer
    h = (np.arctan2(dx, -dy) / (2 * np.pi)) % 1 * 6
    s = np.clip(r, 0, 1)
    i = np.floor(h).astype(int) % 6
    f = h - np.floor(h)
    p, q, t = 1 - s, 1 - s * f, 1 - s * (1 - f)
    v = np.ones_like(s)
    rgb = np.select([i[..., None] == k for k in range(6)],
                    [np.dstack(c) for c in ((v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q))])
    a = np.clip((1 - r) * n / 2, 0, 1)
    return Image.fromarray(np.dstack([rgb * 255, a * 255]).astype(np.uint8), "RGBA")


def note_parts():
    # frame k shows the arrow with only colour part k lit (body, highlight, outline)
    grey, lit = (120, 120, 130, 255), (255, 255, 255, 255)
    big = Image.new("RGBA", (480, 160), (0, 0, 0, 0))
    small = Image.new("RGBA", (51, 17), (0, 0, 0, 0))
    for k in range(3):
        body = lit if k == 0 else grey
        light = lit if k == 1 else (170, 170, 180, 255)
        ink = lit if k == 2 else (60, 60, 70, 255)
        p = Pen(160, 160)
        N.draw_arrow(p, 80, 84, 66, N.ANG[2], body, light, ink, 9)
        big.alpha_composite(p.finish(), (160 * k, 0))
        small.alpha_composite(N.pixel_arrow(17, 2, body, light, ink), (17 * k, 0))
    save_png(big, shared("images", "noteColorMenu", "note.png"))
    save_png(small, shared("images", "noteColorMenu", "notePixel.png"))


def offset_song():
    def render(buf, beat):
        for b in range(16):
            t = b * beat
            add(buf, S.kick() * 0.8, t)
            add(buf, S.bell(S.midi_hz(84 if b % 4 == 0 else 79), 0.3) * 0.5, t)
            add(buf, S.hat(seed=b) * 0.4, t + beat / 2)
    write_ogg(shared("music", "offsetSong.ogg"), loop_render(4, 128, render), quality=3)


def editor_bits():
    save_png(gradient_text("TRACKS", 56, "ffffff" and hexcol("ffffff"), hexcol("ff7ab8"), ow=6, shadow=4),
             shared("images", "Menu_Tracks.png"))
    p = Pen(60, 60)
    p.poly([(30, 6), (54, 30), (40, 30), (40, 54), (20, 54), (20, 30), (6, 30)], hexcol("ffd36a"), ow=5)
    save_png(p.finish(), shared("images", "eventArrow.png"))
    cols = ["ff4e6a", "4ab0c8", "b48cff", "7ac85a", "ffd36a", "ff9bd2", "ffb13d", "7df9ff", "c8c0e8", "ffffff", "8a8a9a"]
    frames = []
    for k, (q, c) in enumerate(zip([4, 8, 12, 16, 20, 24, 32, 48, 64, 96, 192], cols)):
        p = Pen(60, 40)
        p.poly([(4, 6), (40, 20), (4, 34)], hexcol(c), ow=4)
        p.text((48, 20), str(q) if q < 100 else "", (BOLD, 12), hexcol("ffffff"), stroke=2)
        frames.append(p.finish())
    write_sheet("chart_quant", seq("chart_quant", frames))
    p = Pen(24, 24)
    p.circle(12, 12, 8, hexcol("ff4e6a"), ow=3)
    p.line([(12, 2), (12, 22)], 2, INK)
    p.line([(2, 12), (22, 12)], 2, INK)
    save_png(p.finish(), shared("images", "animatlas", "images", "pivot.png"))
    p = Pen(24, 24)
    p.rrect(4, 4, 20, 20, 3, hexcol("7df9ff"), ow=3)
    save_png(p.finish(), shared("images", "animatlas", "images", "indicator.png"))


def silhouette(sheet, prefix, scale, pad):
    """The last idle frame of a character sheet (the pose the character editor opens on) as a
    flat grey figure, moved right and down by `pad` so it stands where the game's own
    character stands in the editor."""
    import xml.etree.ElementTree as ET
    root = ET.parse(shared("images", "characters", sheet + ".xml")).getroot()
    last = [t for t in root if t.get("name").startswith(prefix)][-1]
    x, y, w, h = (int(last.get(k)) for k in ("x", "y", "width", "height"))
    sheet_img = Image.open(os.path.join(os.path.dirname(shared("images", "characters", sheet + ".png")), sheet + ".png"))
    figure = sheet_img.convert("RGBA").crop((x, y, x + w, y + h))
    if scale != 1:
        figure = figure.resize((round(w * scale), round(h * scale)), Image.LANCZOS)
    alpha = np.array(figure)[..., 3]
    grey = np.zeros(alpha.shape + (4,), np.uint8)
    grey[..., :3] = 200
    grey[..., 3] = np.where(alpha > 8, 255, 0)
    shape = Image.fromarray(grey, "RGBA")
    img = Image.new("RGBA", (shape.width + pad[0], shape.height + pad[1]), (0, 0, 0, 0))
    img.alpha_composite(shape, pad)
    return img


def silhouettes():
    save_png(silhouette("OPPONENT", "opponent idle dance", 1, SILHOUETTE_PAD[0]), shared("images", "editors", "silhouetteDad.png"))
    save_png(silhouette("BOYFRIEND", "player idle dance", 2, SILHOUETTE_PAD[1]), shared("images", "editors", "silhouetteBF.png"))


# How far each figure sits right of and below its sprite's corner: where the opponent (file
# position 0, -120) and the player (0, 60, scale 2) stand from their anchors.
SILHOUETTE_PAD = ((107, 142), (60, 235))


def portraits():
    # Head-and-shoulders frames: the box shows a frame at 0.7 of its size from y 60, so a
    # 440-pixel frame ends at the bubble's top edge (y 370) and the figure stands beside it.
    size = (480, 440)
    specs = [
        ("bf", "BF_Dialogue", "right",
         lambda P: CH.render(CH.humanoid, dict(P, sx=1.6, sy=1.6), size, (240, 760), CH.BF, CH.BF_FEAT)),
        ("pocklin", "Pocklin_Dialogue", "left",
         lambda P: CH.render(CH.pocklin_draw, dict(P, sx=1.15, sy=1.15), size, (240, 500), CH.POCK[0], {"variant": 0})),
    ]
    for name, image, pos, draw in specs:
        frames, anims = [], []
        for expr, base in (("talk", {}), ("happy", {"eyes": "closed"}), ("worried", {"sweat": True, "eyes": "wide", "brow": -6})):
            idle_mouth = "smile" if expr != "worried" else "frown"
            talk = [draw(dict(base, mouth=m, no_mic=True, arm_f=0.2, arm_b=-0.2, bend_f=0.4, bend_b=-0.4))
                    for m in ("open", "wide", "open", "closed")]
            idle = [draw(dict(base, mouth=idle_mouth, no_mic=True, arm_f=0.2, arm_b=-0.2, bend_f=0.4, bend_b=-0.4))]
            frames += seq("%s %s talk" % (name, expr), talk) + seq("%s %s idle" % (name, expr), idle)
            anims.append({"anim": expr, "loop_name": "%s %s talk" % (name, expr), "loop_offsets": [0, 0],
                          "idle_name": "%s %s idle" % (name, expr), "idle_offsets": [0, 0]})
        write_sheet("dialogue/" + image, frames, quant=True)
        write_json(shared("images", "dialogue", name + ".json"),
                   {"animations": anims, "image": image, "dialogue_pos": pos, "no_antialiasing": False,
                    "position": [0, 0], "scale": 1})


def build():
    frame_overlay()
    controller_type()
    # small enough that the paste button at x 1180 stays inside the options frame
    for name, label in (("copy", "COPY"), ("paste", "PASTE")):
        p = Pen(64, 60)
        p.rrect(4, 4, 60, 56, 10, hexcol("58527a"), ow=4)
        for dx, dy in ((-5, -4), (3, 2)):  # two sheets
            p.rrect(26 + dx, 12 + dy, 38 + dx, 28 + dy, 2, hexcol("fff6e0"), ow=2)
        p.text((32, 45), label, (HEAVY, 13), hexcol("fff6e0"), stroke=2)
        save_png(p.finish(), shared("images", "noteColorMenu", name + ".png"))
    palette()
    save_png(hsv_wheel(), shared("images", "noteColorMenu", "colorWheel.png"))
    note_parts()
    offset_song()
    editor_bits()
    silhouettes()
    portraits()


def palette():
    pal = Image.new("RGBA", (14, 4))
    for row in range(3):
        for k in range(12):
            c = colorsys.hsv_to_rgb(k / 12, [0.6, 1.0, 1.0][row], [1.0, 0.8, 0.5][row])
            pal.putpixel((k, row), tuple(int(v * 255) for v in c) + (255,))
        pal.putpixel((12, row), (255, 255, 255, 255))
        pal.putpixel((13, row), (0, 0, 0, 255))
    for k in range(14):
        g = int(255 * k / 13)
        pal.putpixel((k, 3), (g, g, g, 255))
    save_png(pal, shared("images", "noteColorMenu", "palette.png"))


if __name__ == "__main__":
    build()
