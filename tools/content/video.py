"""The stage video "CS": 30 s of our own animation, 1280 x 720 at 24 fps,
on the song's beat (160 bpm), VP9 in MP4 without sound.

  videos/CS.mp4
"""
import math
import subprocess

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import characters as CH
from common import INK, hexcol, out, star
from fonts import HEAVY

FPS, SECONDS = 24, 30
VW, VH = 1280, 720
BEAT = 60.0 / 160


def poses():
    P = []
    for v in range(3):
        row = []
        for k in range(4):
            p = dict(mouth=["smile", "open", "wide", "open"][k], arm_f=[0.6, 2.4, 2.8, 1.4][k], arm_b=[-0.6, -1.4, -2.8, -2.2][k],
                     ear=[0, 0.6, -0.4, 0.3][k], eyes="closed" if k == 2 else "open", sy=[1, 1.06, 0.92, 1][k], sx=[1, 0.96, 1.06, 1][k])
            row.append(CH.render(CH.pocklin_draw, p, (520, 560), (260, 540), CH.POCK[v], {"variant": v}))
        P.append(row)
    return P


def title_card(d, t, font):
    d.rectangle([0, 0, VW, VH], fill=hexcol("2b1f4a"))
    for i in range(14):
        a = i * math.pi / 7 + t * 0.6
        d.polygon([(VW / 2, VH / 2), (VW / 2 + 1600 * math.cos(a), VH / 2 + 1600 * math.sin(a)),
                   (VW / 2 + 1600 * math.cos(a + 0.22), VH / 2 + 1600 * math.sin(a + 0.22))], fill=hexcol("3a2b62"))
    pulse = 1 + 0.08 * max(0, 1 - (t % BEAT) / BEAT * 3)
    f = ImageFont.truetype(HEAVY, int(150 * pulse))
    d.text((VW / 2, VH / 2 - 30), "TOLLGATE", font=f, fill=hexcol("ff9bd2"), anchor="mm", stroke_width=10, stroke_fill=INK)
    d.text((VW / 2, VH / 2 + 100), "CHANNEL 5 - LIVE", font=font, fill=hexcol("fff3c4"), anchor="mm", stroke_width=5, stroke_fill=INK)


def highway(img, d, t, P):
    d.rectangle([0, 0, VW, VH // 2], fill=hexcol("1a1440"))
    for i in range(60):
        x = (i * 137) % VW
        y = (i * 71) % (VH // 2 - 60)
        d.ellipse([x, y, x + 3, y + 3], fill=(255, 255, 230, 255))
    for i in range(16):
        x = i * 90 - (t * 30) % 90
        h = 80 + (i * 53) % 140
        d.rectangle([x, VH // 2 - h, x + 80, VH // 2], fill=hexcol("2d2a5e"))
    d.polygon([(0, VH), (VW, VH), (VW / 2 + 60, VH / 2), (VW / 2 - 60, VH / 2)], fill=hexcol("2a2a3a"))
    d.polygon([(0, VH), (0, VH / 2), (VW / 2 - 60, VH / 2)], fill=hexcol("3a2b52"))
    d.polygon([(VW, VH), (VW, VH / 2), (VW / 2 + 60, VH / 2)], fill=hexcol("3a2b52"))
    for k in range(10):
        z = ((k + t * 2.5) % 10) / 10.0
        y0 = VH / 2 + (VH / 2) * z ** 2
        y1 = VH / 2 + (VH / 2) * min(1, (z + 0.04)) ** 2
        w0, w1 = 4 + 30 * z ** 2, 4 + 30 * min(1, z + 0.04) ** 2
        d.polygon([(VW / 2 - w0, y0), (VW / 2 + w0, y0), (VW / 2 + w1, y1), (VW / 2 - w1, y1)], fill=hexcol("ffd36a"))
    # the toll gate grows as it nears
    z = min(1.0, t / 9.0)
    s = 0.15 + 0.85 * z ** 2
    gx, gy = VW / 2, VH / 2 + 250 * s
    d.rectangle([gx + 220 * s, gy - 260 * s, gx + 300 * s, gy], fill=hexcol("3a3550"))
    ang = -min(1, max(0, (t - 7.5) / 1.0)) * 1.3
    ex, ey = gx + 260 * s - math.cos(ang) * 520 * s, gy - 200 * s + math.sin(ang) * 520 * s
    d.line([(gx + 260 * s, gy - 200 * s), (ex, ey)], fill=hexcol("ff4e6a"), width=max(2, int(30 * s)))
    # the three mascots ride along in front
    for v in range(3):
        k = int((t / BEAT + v) % 4)
        im = P[v][k]
        sc = 0.45
        im = im.resize((int(im.size[0] * sc), int(im.size[1] * sc)), Image.BILINEAR)
        bob = int(10 * abs(math.sin((t / BEAT + v * 0.3) * math.pi)))
        img.alpha_composite(im, (int(VW / 2 - 380 + v * 270), VH - im.size[1] - 20 - bob))


def dance_floor(img, d, t, P):
    beat = t / BEAT
    for y in range(0, VH, 80):
        for x in range(0, VW, 80):
            on = ((x // 80 + y // 80 + int(beat)) % 2) == 0
            d.rectangle([x, y, x + 80, y + 80], fill=hexcol("ff7ab8") if on else hexcol("7a3f9e"))
    ph = beat % 1
    for i in range(3):
        r = 100 + (ph + i / 3) % 1 * 700
        d.ellipse([VW / 2 - r, VH / 2 - r, VW / 2 + r, VH / 2 + r], outline=(255, 255, 255, int(200 * (1 - (ph + i / 3) % 1))), width=8)
    for v in range(3):
        k = int((beat + v) % 4)
        im = P[v][k]
        sc = 0.8
        im = im.resize((int(im.size[0] * sc), int(im.size[1] * sc)), Image.BILINEAR)
        img.alpha_composite(im, (int(140 + v * 380), VH - im.size[1] - 10))


def finale(img, d, t, font):
    d.rectangle([0, 0, VW, VH], fill=hexcol("ffcf7a"))
    for i in range(24):
        a = i * math.pi / 12 + t * 0.4
        d.polygon([(VW / 2, VH / 2), (VW / 2 + 1600 * math.cos(a), VH / 2 + 1600 * math.sin(a)),
                   (VW / 2 + 1600 * math.cos(a + 0.13), VH / 2 + 1600 * math.sin(a + 0.13))], fill=hexcol("ffe6a8"))
    for i in range(30):
        x = (i * 211 + t * 120 * (1 + i % 3)) % (VW + 60) - 30
        y = (i * 97) % VH
        d.polygon(star(x, y, 18, 8), fill=[hexcol("ff7ab8"), hexcol("7df9ff"), hexcol("ffffff")][i % 3])
    sc = min(1.0, (t - 24) / 0.5) if t < 24.5 else 1 + 0.05 * math.sin(t * 8)
    f = ImageFont.truetype(HEAVY, max(10, int(230 * sc)))
    d.text((VW / 2, VH / 2), "OPEN!", font=f, fill=hexcol("ff4e6a"), anchor="mm", stroke_width=14, stroke_fill=INK)


def frame(n, P, font):
    t = n / FPS
    img = Image.new("RGBA", (VW, VH), (0, 0, 0, 255))
    d = ImageDraw.Draw(img)
    if t < 4:
        title_card(d, t, font)
    elif t < 14:
        highway(img, d, t - 4, P)
    elif t < 24:
        dance_floor(img, d, t - 14, P)
    else:
        finale(img, d, t, font)
    # a white flash on each scene change, and a fade to black at the end
    for cut in (4, 14, 24):
        if cut <= t < cut + 0.25:
            a = int(255 * (1 - (t - cut) / 0.25))
            img.alpha_composite(Image.new("RGBA", (VW, VH), (255, 255, 255, a)))
    if t > SECONDS - 1.0:
        img.alpha_composite(Image.new("RGBA", (VW, VH), (0, 0, 0, int(255 * (t - SECONDS + 1.0)))))
    # scanlines: it is a broadcast
    arr = np.asarray(img.convert("RGB")).copy()
    arr[::3] = (arr[::3] * 0.85).astype(np.uint8)
    return arr


def build():
    P = poses()
    font = ImageFont.truetype(HEAVY, 56)
    path = out("videos", "CS.mp4")
    # VP9 rather than H.264: LibVLC sizes its pool of decoded pictures for 18 reference
    # pictures for any H.264 stream, whatever the stream needs, and for two for VP9 (with 20
    # pictures at least either way), so the stage's video takes about 18 MB less. At this size
    # VP9 also looks better (SSIM 0.966 against 0.962 at the same 2.2 MB).
    cmd = ["ffmpeg", "-y", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "%dx%d" % (VW, VH),
           "-r", str(FPS), "-i", "-", "-c:v", "libvpx-vp9", "-crf", "46", "-b:v", "0", "-deadline", "good", "-cpu-used", "2",
           "-pix_fmt", "yuv420p",
           "-threads", "1", "-fflags", "+bitexact", "-flags:v", "+bitexact", "-map_metadata", "-1",
           "-movflags", "+faststart", path]
    proc = subprocess.Popen(cmd, stdin=subprocess.PIPE)
    for n in range(FPS * SECONDS):
        proc.stdin.write(frame(n, P, font).tobytes())
    proc.stdin.close()
    if proc.wait() != 0:
        raise SystemExit("ffmpeg failed")


if __name__ == "__main__":
    build()
