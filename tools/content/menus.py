"""Front-end pictures and data.

  images/gfDanceTitle.json (title layout), titleBG, titleLogo ("logo bump"),
      gfDanceTitle ("gfDance", 31 frames), titleEnter ("ENTER IDLE", "ENTER PRESSED",
      "ENTER FREEZE"), gridhall_logo; data/introText.txt
  images/mainMenu, menuDesat, s, mainmenu/menu_play|credits|options ("<item> basic", "<item> white")
  images/menuBGs, creditsMenu, credits/<person> and credits/missing_icon
  images/campaign_menu_UI_assets ("lock", "arrow left|right", "arrow push left|right"),
      menudifficulties/easy|normal|hard, storymenu/tollgate, storymenu/week1 (the week editor's
      new week), menubackgrounds/menu_stage
  weeks/weekList.txt, weeks/tollgate.json
  images/modsMenuButtons (five 54 x 54 icons: top, up, down, settings, toggle), unknownMod
  images/speech_bubble (the eight bubble animations)
"""
import math
import os
import random
import xml.etree.ElementTree as ET

import numpy as np
from PIL import Image, ImageDraw, ImageEnhance, ImageFilter, ImageOps

import characters as CH
from common import INK, Pen, hexcol, mixcol, save_png, seq, shared, star, write_json, write_sheet, write_text
from fonts import BOLD, HEAVY
from hud import gradient_text
from manifest import CREDITS
from stages import vgrad


def layer_place(name):
    """Where a stage layer's picture starts in the world: a one-frame sheet says it."""
    xml = shared("images", "thestage", name + ".xml")
    if not os.path.exists(xml):
        return (0, 0)
    frame = ET.parse(xml).getroot()[0]
    return (-int(frame.get("frameX")), -int(frame.get("frameY")))


def stage_scene():
    """The television room as the stage shows it, which is the screen's size: the title's backdrop."""
    base = Image.open(shared("images", "thestage", "BGpocklin5.png")).convert("RGBA")
    for name in ("BGwall4", "BGtvs3", "BGcounter2", "BGbanner1"):
        layer = Image.open(shared("images", "thestage", name + ".png")).convert("RGBA")
        base.alpha_composite(layer, dest=layer_place(name))
    return base


def darken(img, f):
    return ImageEnhance.Brightness(img.convert("RGB")).enhance(f).convert("RGBA")


# ------------------------------------------------------------ title

def title():
    bg = darken(stage_scene().filter(ImageFilter.GaussianBlur(3)), 0.55)
    # The title draws no prompt of its own, so the backdrop carries one under the logo.
    prompt = gradient_text("PRESS ENTER TO BEGIN", 56, hexcol("ffffff"), hexcol("7df9ff"), ow=7, shadow=5)
    bg.alpha_composite(prompt, ((bg.size[0] - prompt.size[0]) // 2, 600))
    save_png(bg.convert("RGB"), shared("images", "titleBG.png"), quant=True)
    logo_frames = []
    base = logo_image()
    for s in (1.08, 1.05, 1.025, 1.01, 1.0, 1.0):
        w, h = base.size
        im = base.resize((int(w * s), int(h * s)), Image.LANCZOS)
        canvas = Image.new("RGBA", (int(w * 1.1), int(h * 1.1)), (0, 0, 0, 0))
        canvas.alpha_composite(im, ((canvas.size[0] - im.size[0]) // 2, (canvas.size[1] - im.size[1]) // 2))
        logo_frames.append(canvas)
    write_sheet("titleLogo", seq("logo bump", logo_frames), quant=True)
    # the dancer: the girlfriend's two dances, 31 frames as the title indexes them
    size, anchor = (520, 760), (260, 470)
    anims = []
    gf = CH.gf_dance(None, size, anchor, CH.GF, CH.GF_FEAT, anims)
    imgs = [im for _, im in gf]
    imgs = imgs[15:] + imgs[:15] + [imgs[0]]
    write_sheet("gfDanceTitle", seq("gfDance", [im.resize((260, 380), Image.LANCZOS) for im in imgs]), quant=True)
    enter = []
    for k in range(6):
        a = 0.55 + 0.45 * math.cos(k / 6 * 2 * math.pi)
        t = gradient_text("PRESS ENTER TO BEGIN", 64, mixcol(hexcol("ffffff"), hexcol("7df9ff"), 1 - a), hexcol("3d5bff"), ow=7, shadow=5)
        enter.append(t)
    fr = seq("ENTER IDLE", enter)
    fr += seq("ENTER PRESSED", [gradient_text("PRESS ENTER TO BEGIN", 64, hexcol("ffffff"), c, ow=7, shadow=5)
                                for c in (hexcol("ffffff"), hexcol("ffe14a"), hexcol("ffffff"), hexcol("ff7ab8"))])
    fr += seq("ENTER FREEZE", [gradient_text("PRESS ENTER TO BEGIN", 64, hexcol("ffffff"), hexcol("ffffff"), ow=7, shadow=5)])
    write_sheet("titleEnter", fr, quant=True)
    # the publisher's mark
    p = Pen(640, 300)
    for i in range(3):
        for j in range(3):
            p.rrect(40 + i * 62, 60 + j * 62, 92 + i * 62, 112 + j * 62, 10,
                    hexcol("7df9ff") if (i + j) % 2 == 0 else hexcol("ff7ab8"), ow=5)
    p.text((430, 150), "GRIDHALL", (HEAVY, 84), hexcol("fff6e0"), stroke=7)
    p.text((430, 225), "presents", (BOLD, 34), hexcol("c8c0e8"), stroke=4)
    save_png(p.finish(), shared("images", "gridhall_logo.png"))
    write_json(shared("images", "gfDanceTitle.json"),
               {"titlex": -150, "titley": -100, "gfx": 512, "gfy": 40, "startx": 100, "starty": 576,
                "backgroundSprite": "titleBG", "bpm": 102})
    write_text(shared("data", "introText.txt"), "\n".join([
        "tollgate--open all night", "pay the toll--with a song", "pocklin says--hello", "four arrows--one heart",
        "neon lights--late nights", "mind the gap--hit the note", "press the keys--feel the beat",
        "coins optional--rhythm required", "stay in your lane--or do not", "one more song--one more toll"]) + "\n")


def logo_image():
    word = gradient_text("TOLLGATE", 170, hexcol("ffe6f2"), hexcol("ff4e9a"), ow=14, shadow=12, tracking=-8)
    sub = gradient_text("SING YOUR WAY THROUGH", 44, hexcol("ffffff"), hexcol("7df9ff"), ow=6, shadow=4)
    mascot = CH.render(CH.pocklin_draw, dict(mouth="wide", arm_f=2.7, arm_b=-2.7, ear=0.4), (520, 560), (260, 540),
                       CH.POCK[0], {"variant": 0})
    mascot = mascot.resize((260, 280), Image.LANCZOS)
    W = max(word.size[0], sub.size[0]) + 260
    H = word.size[1] + sub.size[1] + 200
    im = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    # a gate arm behind the word
    p = Pen(W, H)
    p.rrect(30, 150, W - 200, 210, 30, hexcol("ff4e6a"), ow=8)
    for k in range(6):
        x = 90 + k * (W - 350) / 5
        p.d.polygon([(x * 2, 150 * 2), ((x + 40) * 2, 150 * 2), ((x + 10) * 2, 210 * 2), ((x - 30) * 2, 210 * 2)], fill=(255, 255, 255, 255))
    im.alpha_composite(p.finish())
    im.alpha_composite(mascot, (W - 270, 170 - mascot.size[1] + 60))
    im.alpha_composite(word, ((W - 170 - word.size[0]) // 2, 120))
    im.alpha_composite(sub, ((W - 170 - sub.size[0]) // 2, 120 + word.size[1] - 10))
    return im


# ------------------------------------------------------------ main menu

def stripes(c1, c2, w=1280, h=720, ang=0.35, band=90):
    y, x = np.mgrid[0:h, 0:w]
    v = ((x * math.cos(ang) + y * math.sin(ang)) // band).astype(int) % 2
    a, b = np.array(c1[:3]), np.array(c2[:3])
    rgb = np.where(v[..., None] == 0, a, b)
    return Image.fromarray(np.dstack([rgb, np.full((h, w), 255)]).astype(np.uint8), "RGBA")


def menu_bg(c1, c2, seed):
    img = stripes(c1, c2)
    p = Pen(1280, 720, ss=1)
    p.img, p.d = img, ImageDraw.Draw(img)
    rnd = random.Random(seed)
    # Stars only in the side margins: menus put their lists, labels and key bindings in the
    # middle, and a bright star behind a half-transparent entry reads as covering it.
    for _ in range(16):
        x = rnd.uniform(20, 140) if rnd.random() < 0.5 else rnd.uniform(1140, 1260)
        y = rnd.uniform(0, 720)
        r = rnd.uniform(12, 26)
        p.d.polygon(star(x, y, r, r * 0.45), fill=(255, 255, 255, 90))
    # vignette
    y, x = np.mgrid[0:720, 0:1280]
    d = np.sqrt(((x - 640) / 900) ** 2 + ((y - 360) / 520) ** 2)
    v = np.clip(1.1 - d * 0.6, 0.55, 1)
    arr = np.asarray(img).astype(float)
    arr[..., :3] *= v[..., None]
    return Image.fromarray(arr.astype(np.uint8), "RGBA")


def main_menu():
    bg = menu_bg(hexcol("5b3a9a"), hexcol("6b46b0"), 1)
    for v, x in ((0, 60), (2, 1020)):
        im = CH.render(CH.pocklin_draw, dict(mouth="smile", arm_f=2.4, arm_b=-0.6), (520, 560), (260, 540), CH.POCK[v], {"variant": v})
        im = im.resize((260, 280), Image.LANCZOS)
        bg.alpha_composite(im, (x, 430))
    save_png(bg.convert("RGB"), shared("images", "mainMenu.png"))
    save_png(ImageOps.grayscale(menu_bg(hexcol("8a8a8a"), hexcol("a0a0a0"), 1).convert("RGB")).convert("RGB"),
             shared("images", "menuDesat.png"))
    # The highlight bar sits 6.75 px above a menu word's text box; its middle is the middle of
    # the word's capitals in the menu face at 116 px.
    p = Pen(820, 112)
    p.rrect(10, 4, 810, 106, 36, hexcol("ff4e9a"), ow=8)
    p.rrect(30, 14, 790, 36, 10, hexcol("ff8ac0"), ow=0)
    save_png(p.finish(), shared("images", "s.png"))
    for item, col in (("play", "ffd36a"), ("credits", "7df9ff"), ("options", "b6ff6a")):
        basic = [gradient_text(item.upper(), 110 + k * 2, hexcol(col), mixcol(hexcol(col), INK, 0.5), ow=10) for k in (0, 1, 0)]
        white = [gradient_text(item.upper(), 116 + k * 3, hexcol("ffffff"), hexcol(col), ow=10) for k in (0, 1, 2)]
        write_sheet("mainmenu/menu_" + item, seq(item + " basic", basic) + seq(item + " white", white), quant=True)


# ------------------------------------------------------------ credits

def credits():
    save_png(menu_bg(hexcol("244a6a"), hexcol("2a5a80"), 2).convert("RGB"), shared("images", "menuBGs.png"))
    # a television frame drawn over the whole screen
    p = Pen(1280, 720, ss=1)
    p.d.rectangle([0, 0, 1280, 720], fill=hexcol("2b2440"))
    p.d.rounded_rectangle([24, 24, 1256, 696], radius=60, fill=(0, 0, 0, 0))
    p.d.rounded_rectangle([24, 24, 1256, 696], radius=60, outline=INK, width=10)
    p.d.rounded_rectangle([34, 34, 1246, 686], radius=52, outline=(255, 255, 255, 40), width=4)
    for k in range(3):
        p.d.ellipse([1180 - k * 44, 700, 1208 - k * 44, 716], fill=hexcol("ff4e6a") if k == 0 else hexcol("58527a"))
    save_png(p.finish(), shared("images", "creditsMenu.png"))
    looks = [("ffd9b8", "e8344e", "cap"), ("e9c29a", "3b5b4a", "hat"), ("ffe0c8", "8a3b2e", "long"),
             ("c68a5a", "1b1530", "short"), ("ffd0b0", "f2c14e", "bun"), ("a86a4a", "7a3d9e", "bob")]
    for (skin, hair, style), name in zip(looks, CREDITS):
        save_png(avatar(hexcol(skin), hexcol(hair), style), shared("images", "credits", name + ".png"))
    p = Pen(150, 150)
    p.rrect(10, 10, 140, 140, 24, hexcol("58527a"), ow=6)
    p.text((75, 78), "?", (HEAVY, 96), hexcol("fff6e0"), stroke=5)
    save_png(p.finish(), shared("images", "credits", "missing_icon.png"))


def avatar(skin, hair, style):
    p = Pen(150, 150)
    p.circle(75, 75, 68, hexcol("3a3550"), ow=5)
    if style in ("long", "bob"):
        p.ellipse(75, 82, 50, 52, hair, ow=5)
    p.ellipse(75, 80, 40, 44, skin, ow=5)
    if style == "cap":
        p.poly([(35, 70), (40, 40), (75, 28), (110, 40), (115, 70)], hair, ow=5)
        p.poly([(75, 60), (132, 62), (130, 72), (75, 70)], hair, ow=5)
    elif style == "hat":
        p.poly([(32, 56), (40, 30), (112, 26), (118, 56)], hair, ow=5)
    elif style == "bun":
        p.circle(75, 30, 16, hair, ow=5)
        p.poly([(36, 72), (44, 46), (75, 38), (106, 46), (114, 72), (75, 54)], hair, ow=5)
    else:
        p.poly([(36, 72), (44, 44), (75, 34), (106, 44), (114, 72), (90, 52), (60, 56)], hair, ow=5)
    for x in (60, 90):
        p.ellipse(x, 82, 5, 7, INK, ow=0)
    p.line([(62, 102), (75, 108), (88, 102)], 4, INK)
    return p.finish()


# ------------------------------------------------------------ story menu

def story():
    fr = []
    p = Pen(90, 110)
    p.rrect(14, 44, 76, 100, 10, hexcol("f2c14e"), ow=6)
    p.limb([(26, 48), (26, 24), (45, 12), (64, 24), (64, 48)], 10, hexcol("b8b8c8"), ow=5)
    p.circle(45, 70, 8, INK, ow=0)
    fr += seq("lock", [p.finish()])

    def arrow(direction, pushed):
        q = Pen(80, 100)
        s = 0.85 if pushed else 1.0
        pts = [(70, 10), (70, 90), (10, 50)] if direction == "left" else [(10, 10), (10, 90), (70, 50)]
        cx = 40
        pts = [(cx + (x - cx) * s, 50 + (y - 50) * s) for x, y in pts]
        q.poly(pts, hexcol("ffffff") if pushed else hexcol("ffd36a"), ow=7)
        return q.finish()
    fr += seq("arrow left", [arrow("left", False)])
    fr += seq("arrow right", [arrow("right", False)])
    fr += seq("arrow push left", [arrow("left", True)])
    fr += seq("arrow push right", [arrow("right", True)])
    write_sheet("campaign_menu_UI_assets", fr)
    # The selector stands right of the first week's title: its arrows are 376 apart and 90
    # wide, so a title of at most 320 keeps the right arrow on the screen, and a difficulty
    # picture of at most 218 stays clear of both arrows.
    for name, a, b in (("easy", "b6ff6a", "24a83c"), ("normal", "ffd36a", "e06a1f"), ("hard", "ff7ab8", "c2204a")):
        save_png(gradient_text(name.upper(), 45, hexcol(a), hexcol(b), ow=6, shadow=5), shared("images", "menudifficulties", name + ".png"))
    save_png(gradient_text("TOLLGATE", 54, hexcol("ffffff"), hexcol("ffb13d"), ow=7, shadow=5), shared("images", "storymenu", "tollgate.png"))
    # The week editor starts a new week under the file name "week1".
    save_png(gradient_text("NEW WEEK", 54, hexcol("ffffff"), hexcol("8fd3ff"), ow=7, shadow=5), shared("images", "storymenu", "week1.png"))
    band = vgrad(1280, 400, hexcol("ffcf7a"), hexcol("ff9b6a"))
    d = ImageDraw.Draw(band)
    for x in range(0, 1280, 80):
        d.line([(x, 400), (640 + (x - 640) * 0.3, 250)], fill=hexcol("ffb86a"), width=4)
    d.rectangle([0, 0, 1280, 30], fill=hexcol("c2304a"))
    for i in range(0, 1280, 64):
        d.ellipse([i - 6, 12, i + 70, 60], fill=hexcol("c2304a"))
    save_png(band.convert("RGB"), shared("images", "menubackgrounds", "menu_stage.png"), quant=True)
    write_text(shared("weeks", "weekList.txt"), "tollgate\n")
    write_json(shared("weeks", "tollgate.json"), {
        "songs": [["Tollgate", "pocklin1", [255, 177, 61]]], "weekCharacters": ["dad", "bf", "gf"],
        "weekBackground": "stage", "weekBefore": "", "storyName": "Pay The Toll", "weekName": "Tollgate",
        "freeplayColor": [255, 177, 61], "startUnlocked": True, "hiddenUntilUnlocked": False, "hideStoryMode": False,
        "hideFreeplay": False, "difficulties": "Hard"})


# ------------------------------------------------------------ mods manager

def mods():
    img = Image.new("RGBA", (270, 54), (0, 0, 0, 0))
    for i in range(5):
        p = Pen(54, 54)
        c = hexcol("fff6e0")
        if i in (0, 1, 2):
            up = i < 2
            ys = (14, 26) if i == 0 else (20,)
            for y in ys:
                pts = [(27, y), (42, y + 14), (12, y + 14)] if up else [(27, 40), (42, 26), (12, 26)]
                p.poly(pts, c, ow=4)
            if i == 0:
                p.rrect(12, 8, 42, 11, 1, c, ow=3)
        elif i == 3:
            for k in range(8):
                a = k * math.pi / 4
                p.limb([(27, 27), (27 + 19 * math.cos(a), 27 + 19 * math.sin(a))], 9, c, ow=3)
            p.circle(27, 27, 13, c, ow=4)
            p.circle(27, 27, 5, INK, ow=0)
        else:
            p.d.arc([24, 24, 84, 84], 300, 240, fill=INK, width=14)
            p.d.arc([28, 28, 80, 80], 300, 240, fill=c, width=6)
            p.limb([(27, 10), (27, 28)], 6, c, ow=4)
        img.alpha_composite(p.finish(), (54 * i, 0))
    save_png(img, shared("images", "modsMenuButtons.png"))
    p = Pen(150, 150)
    p.rrect(12, 12, 138, 138, 26, hexcol("6b46b0"), ow=6)
    p.poly([(40, 50), (75, 30), (110, 50), (110, 100), (75, 120), (40, 100)], hexcol("ffd36a"), ow=6)
    p.text((75, 78), "?", (HEAVY, 60), hexcol("6b46b0"), stroke=0)
    save_png(p.finish(), shared("images", "unknownMod.png"))


# ------------------------------------------------------------ speech bubble
# The game draws the dialogue's letters plain white, so the bubble is dark behind them. Its
# body also has to hold the text where the box puts it: from x 175, y 460 (436 for three
# rows) on the screen, with the bubble's frame scaled to 0.9 around its centre and drawn at
# (70, 370) less the box's offset for the bubble's animation, mirrored or not. Each kind's
# centre (below) lands the body's middle near y 540 on the screen for its offsets.

BUBBLE_W, BUBBLE_H = 1300, 440
BUBBLE_RIM = hexcol("f8f4e8")
BUBBLE_FILL = {"normal": hexcol("241a3f"), "loud": hexcol("4a1330")}
BUBBLE_CY = {("normal", False): 178, ("normal", True): 178, ("loud", False): 238, ("loud", True): 208}


def bubble_shape(draw, fill):
    """A thick dark outline, a light rim inside it, then the fill."""
    draw(INK, 10, INK)
    draw(fill, 4, BUBBLE_RIM)


def round_box_point(hw, hh, r, t):
    """The point at the share t of the way round a box of half sizes hw, hh with corners of
    radius r (clockwise from the top's middle), and the outline's outward normal there."""
    sx, sy = hw - r, hh - r
    parts = [("line", (0, -hh), (1, 0), sx), ("arc", (sx, -sy), -math.pi / 2, math.pi / 2 * r),
             ("line", (hw, -sy), (0, 1), 2 * sy), ("arc", (sx, sy), 0, math.pi / 2 * r),
             ("line", (sx, hh), (-1, 0), 2 * sx), ("arc", (-sx, sy), math.pi / 2, math.pi / 2 * r),
             ("line", (-hw, sy), (0, -1), 2 * sy), ("arc", (-sx, -sy), math.pi, math.pi / 2 * r),
             ("line", (-sx, -hh), (1, 0), sx)]
    d = t * sum(part[3] for part in parts)
    for i, (kind, start, way, length) in enumerate(parts):
        if d <= length or i == len(parts) - 1:
            if kind == "line":
                return (start[0] + way[0] * d, start[1] + way[1] * d), (way[1], -way[0])
            a = way + d / r
            return (start[0] + r * math.cos(a), start[1] + r * math.sin(a)), (math.cos(a), math.sin(a))
        d -= length


def bubble(kind, centre, grow=1.0, wob=0):
    p = Pen(BUBBLE_W, BUBBLE_H)
    cx, cy = BUBBLE_W / 2, BUBBLE_CY[(kind, centre)]
    w, h = 620 * grow, (140 if kind == "normal" else 168) * grow
    fill = BUBBLE_FILL[kind]
    # the box mirrors the bubble for a speaker on the left, so the tail points right
    tx = cx if centre else cx + w * 0.55
    tip_y = min(BUBBLE_H - 8, cy + h + 110 * grow)
    tip = (tx, tip_y) if centre else (tx + 90 * grow, tip_y)
    tail = [(tx - 40 * grow, cy + h * 0.6), (tx + 40 * grow, cy + h * 0.6), tip]
    bubble_shape(lambda f, ow, ink: p.poly(tail, f, ow=ow, ink=ink), fill)
    if kind == "loud":
        # a burst round a rounded box, so the rows of text fit it as they fit the plain
        # bubble: spikes at even steps along the outline, pointing away from it
        pts = []
        n = 48
        for k in range(n):
            (x, y), (nx, ny) = round_box_point(w, h, h * 0.7, k / n)
            out = (0 if k % 2 == 0 else -34 * grow) + 6 * math.sin(k * 3 + wob)
            pts.append((cx + x + nx * out, cy + y + ny * out))
        bubble_shape(lambda f, ow, ink: p.poly(pts, f, ow=ow, ink=ink), fill)
    else:
        bubble_shape(lambda f, ow, ink: p.rrect(cx - w, cy - h, cx + w, cy + h, 70 * grow, f, ow=ow, ink=ink), fill)
    # the tail's fill again, over the body's outline, so the two read as one shape
    p.poly(tail, fill, ow=0)
    return p.finish()


def speech_bubble():
    fr = []
    specs = [("speech bubble normal", "Speech Bubble Normal Open", "normal", False),
             ("loud speech bubble", "speech bubble loud open", "loud", False),
             ("speech bubble middle", "Speech Bubble Middle Open", "normal", True),
             ("loud Speech Bubble middle", "speech bubble Middle loud open", "loud", True)]
    for loop_name, open_name, kind, centre in specs:
        fr += seq(open_name, [bubble(kind, centre, g) for g in (0.3, 0.6, 0.9, 1.03, 1.0)])
        fr += seq(loop_name, [bubble(kind, centre, 1.0, w) for w in (0, 1)] if kind == "loud" else [bubble(kind, centre)])
    write_sheet("speech_bubble", fr, quant=True)


def loading_card():
    """The loading screen's picture, drawn at the screen's height."""
    img = vgrad(960, 720, hexcol("2b1f4a"), hexcol("5b3a9a"))
    for v, (x, y, sc) in enumerate(((150, 260, 0.8), (380, 200, 0.95), (640, 260, 0.8))):
        im = CH.render(CH.pocklin_draw, dict(mouth=["smile", "wide", "open"][v], arm_f=[0.6, 2.7, 2.0][v], arm_b=[-2.0, -2.7, -0.6][v]),
                       (520, 560), (260, 540), CH.POCK[v], {"variant": v})
        im = im.resize((int(260 * sc), int(280 * sc)), Image.LANCZOS)
        img.alpha_composite(im, (x, y))
    txt = gradient_text("LOADING...", 90, hexcol("ffffff"), hexcol("ff7ab8"), ow=9, shadow=7)
    img.alpha_composite(txt, ((960 - txt.size[0]) // 2, 560))
    save_png(img.convert("RGB"), shared("images", "zestray.png"), quant=True)


def build():
    loading_card()
    title()
    main_menu()
    credits()
    story()
    mods()
    speech_bubble()


if __name__ == "__main__":
    build()
