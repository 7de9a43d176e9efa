"""Sound effects and the short music pieces of the menus and overlays.

  sounds/hitsound, missnote1..3, intro3, intro2, intro1, introGo,
  sounds/scrollMenu, confirmMenu, cancelMenu, bleh, qbx_loss_sfx,
  sounds/dialogue, dialogueClose, Metronome_Tick (the chart editor's beat)
  music/menuTheme (seamless loop, 102 bpm), interlude, lull (pause tracks),
  music/gameOver (loop), gameOverEnd
"""
import numpy as np

import synth as S
from common import shared, write_ogg

R = S.RATE


def seg(d):
    return np.zeros(int(d * R))


def tone_sweep(f0, f1, dur, kind="sine", tau=None):
    n = int(dur * R)
    f = np.geomspace(f0, f1, n)
    x = S.osc(kind, f, n)
    env = S.exp_env(n, tau) if tau else S.adsr(n, 0.003, 0.05, 0.7, 0.05)
    return x * env


def hitsound():
    n = int(0.09 * R)
    x = S.osc("sine", 1760, n) * S.exp_env(n, 0.02) + S.hat(0.05, seed=11)[: n].sum() * 0
    click = S.noise(n, 5) * S.exp_env(n, 0.002) * 0.4
    return (x * 0.7 + click) * 0.8


def metronome_tick():
    # A short wooden click: high enough to cut through the song, over in 60 ms.
    n = int(0.06 * R)
    x = S.osc("sine", 2400, n) * S.exp_env(n, 0.008) + S.noise(n, 7) * S.exp_env(n, 0.0015) * 0.5
    return x * 0.7


def missnote(k):
    n = int(0.32 * R)
    base = [196, 185, 175][k]
    f = base * (1 - 0.25 * np.linspace(0, 1, n) ** 0.7)
    x = np.tanh(S.osc("square", f, n) * 0.8 + S.osc("saw", f * 1.01, n) * 0.4)
    x = S.fft_lowpass(x, 1800) * S.adsr(n, 0.004, 0.05, 0.7, 0.12)
    thud = S.kick(0.2, seed=k)[: n] * 0.4
    return (x * 0.45 + S.pad_to(thud, n)) * 0.8


def count_tick(freq, dur=0.35, go=False):
    n = int(dur * R)
    x = S.bell(freq, dur) * 1.2 + S.osc("tri", freq / 2, n) * S.exp_env(n, 0.08) * 0.5
    x += S.pad_to(S.kick(0.3, seed=int(freq)), n) * 0.5
    if go:
        x += S.pad_to(S.crash(0.9, seed=3), n) * 0.6
        x += S.bell(freq * 1.5, dur) * 0.9
    return S.reverb(x, seed=int(freq), mix=0.12, length=0.6)


def crush(x, rate=11025, bits=5):
    """Pixel-stage form of a sound: lower sample rate and fewer levels."""
    k = S.RATE // rate
    held = np.repeat(x[::k], k)[: len(x)]
    q = 2 ** (bits - 1)
    return np.round(held * q) / q


def scroll_menu():
    n = int(0.07 * R)
    return (S.osc("sine", 1320, n) * S.exp_env(n, 0.015) + S.osc("tri", 2640, n) * S.exp_env(n, 0.006) * 0.3) * 0.7


def confirm_menu():
    out = seg(1.2)
    for i, m in enumerate((72, 76, 79, 84)):
        S.mix_into(out, S.bell(S.midi_hz(m), 0.9) * 0.8, i * 0.06 * R)
    S.mix_into(out, S.crash(1.1, seed=8) * 0.25, 0)
    return S.reverb(out, seed=2, mix=0.2, length=0.9)


def cancel_menu():
    out = seg(0.4)
    S.mix_into(out, tone_sweep(700, 350, 0.25, "tri"), 0)
    S.mix_into(out, tone_sweep(520, 260, 0.25, "sine") * 0.6, 0.05 * R)
    return out * 0.8


def bleh():
    # the fall at death: a descending wobble and a thump
    n = int(1.3 * R)
    t = np.arange(n) / R
    f = 330 * np.exp(-t * 1.2) * (1 + 0.06 * np.sin(2 * np.pi * 9 * t))
    x = np.tanh(S.osc("square", f, n) * 1.2) * S.adsr(n, 0.01, 0.2, 0.7, 0.4)
    x = S.fft_lowpass(x, 2200)
    thump = S.pad_to(S.kick(0.6, seed=31), n)
    return S.reverb(x * 0.4 + thump * 0.8, seed=4, mix=0.25, length=1.4)


def loss_sfx():
    out = seg(2.2)
    for i, m in enumerate((64, 63, 62, 58)):
        S.mix_into(out, S.lead_note(S.midi_hz(m), 0.5 if i < 3 else 1.2, vib=0.01) * 0.5, i * 0.32 * R)
    return S.reverb(S.fft_lowpass(out, 3000), seed=5, mix=0.3, length=1.5)


def dialogue_blip():
    n = int(0.045 * R)
    return S.osc("square", 660, n) * S.exp_env(n, 0.012) * 0.35


def dialogue_close():
    out = seg(0.3)
    S.mix_into(out, tone_sweep(900, 1400, 0.12, "tri", tau=0.05), 0)
    S.mix_into(out, tone_sweep(1400, 1900, 0.12, "sine", tau=0.05) * 0.6, 0.06 * R)
    return out * 0.7


# ------------------------------------------------------------ music

def chord_notes(root, quality):
    third = 3 if quality == "m" else 4
    return [root, root + third, root + 7, root + 12]


def loop_render(bars, bpm, render, seed=0):
    """Render into a buffer one loop long; sound running past the end wraps to
    the start so the file loops without a seam."""
    beat = 60.0 / bpm
    n = int(round(bars * 4 * beat * R))
    buf = np.zeros((n + int(4 * R), 2))
    render(buf, beat)
    tail = buf[n:]
    loop = buf[:n].copy()
    loop[: len(tail)] += tail[: n]
    return loop


def add(buf, x, t, gain=1.0, pan=0.0):
    st = S.stereo(x * gain, pan)
    s = int(t * R)
    if s >= len(buf):
        return
    e = min(len(buf), s + len(st))
    buf[s:e] += st[: e - s]


def menu_theme():
    bpm = 102
    prog = [(57, "m"), (53, ""), (48, ""), (55, "")] * 2 + [(50, "m"), (53, ""), (57, "m"), (55, "")] * 2
    melody = [76, None, 74, 72, 74, None, 76, 79, 77, None, 76, 74, 72, None, 71, None,
              76, None, 74, 72, 74, 76, 77, 79, 81, None, 79, 77, 76, None, None, None]

    def render(buf, beat):
        for bar, (root, q) in enumerate(prog):
            t0 = bar * 4 * beat
            notes = chord_notes(root, q)
            add(buf, S.pad_chord([S.midi_hz(m) for m in notes[:3]], 4 * beat, seed=bar) * 0.16, t0, pan=0)
            for b in range(8):
                m = notes[[0, 1, 2, 3, 2, 1, 2, 3][b]] + 12
                add(buf, S.pluck(S.midi_hz(m), beat * 0.5, kind="tri", bright=0.6) * 0.12, t0 + b * beat / 2, pan=0.4 * (1 if b % 2 else -1))
            for b in range(4):
                add(buf, S.bass_note(S.midi_hz(root - 12), beat * 0.9) * 0.55, t0 + b * beat)
                add(buf, S.kick() * (0.5 if b % 2 == 0 else 0.0), t0 + b * beat)
                add(buf, S.clap() * (0.45 if b % 2 == 1 else 0.0), t0 + b * beat)
                add(buf, S.hat(seed=bar * 4 + b) * 0.5, t0 + b * beat + beat / 2, pan=0.3)
        for i in range(len(prog) * 2):
            m = melody[i % len(melody)]
            if m is None or i < 16:
                continue
            add(buf, S.lead_note(S.midi_hz(m), beat * 1.7, vib=0.01) * 0.16, i * 2 * beat, pan=-0.1)
            add(buf, S.bell(S.midi_hz(m + 12), beat * 1.5) * 0.06, i * 2 * beat, pan=0.2)

    x = loop_render(len(prog), bpm, render)
    return S.reverb(x, seed=12, mix=0.12, length=1.0)


def calm_loop(bpm, prog, seed, bright):
    def render(buf, beat):
        for bar, (root, q) in enumerate(prog):
            t0 = bar * 4 * beat
            notes = chord_notes(root, q)
            add(buf, S.pad_chord([S.midi_hz(m) for m in notes[:3]], 4 * beat, kind="tri", seed=seed + bar) * 0.3, t0)
            add(buf, S.bass_note(S.midi_hz(root - 12), beat * 3.5) * 0.25, t0)
            if bright:
                for b in range(4):
                    m = notes[(b * 2 + bar) % 4] + 12
                    add(buf, S.bell(S.midi_hz(m), beat * 2) * 0.14, t0 + b * beat + (beat / 2 if b % 2 else 0), pan=0.5 * (-1) ** b)
                add(buf, S.hat(seed=bar) * 0.2, t0 + 2 * beat)
    x = loop_render(len(prog), bpm, render)
    return S.reverb(x, seed=seed, mix=0.3, length=2.0)


def game_over():
    bpm = 80
    prog = [(45, "m"), (41, ""), (43, ""), (40, "")]

    def render(buf, beat):
        for bar, (root, q) in enumerate(prog):
            t0 = bar * 4 * beat
            notes = chord_notes(root + 12, q)
            add(buf, S.pad_chord([S.midi_hz(m) for m in notes[:3]], 4 * beat, kind="saw", seed=bar) * 0.12, t0)
            add(buf, S.bass_note(S.midi_hz(root), 4 * beat * 0.95) * 0.4, t0)
            add(buf, S.kick() * 0.4, t0)
            add(buf, S.kick() * 0.3, t0 + 2.5 * beat)
            add(buf, S.snare() * 0.25, t0 + 2 * beat)
            for b, m in enumerate((notes[2] + 12, notes[1] + 12, notes[0] + 12, notes[1] + 12)):
                add(buf, S.bell(S.midi_hz(m), beat * 1.5) * 0.1, t0 + b * beat, pan=0.3)
    x = loop_render(4, bpm, render)
    return S.reverb(x, seed=21, mix=0.25, length=1.6)


def game_over_end():
    out = np.zeros((int(4.5 * R), 2))
    for i, m in enumerate((57, 60, 64, 69, 72, 76)):
        add(out, S.bell(S.midi_hz(m), 2.5) * 0.4, i * 0.07, pan=-0.5 + i * 0.2)
    add(out, S.pad_chord([S.midi_hz(m) for m in (57, 61, 64)], 3.5, seed=4) * 0.3, 0)
    add(out, S.crash(2.0, seed=9) * 0.3, 0)
    add(out, S.kick() * 0.5, 0)
    return S.fade(S.reverb(out, seed=22, mix=0.3, length=1.8), 0, 1.0)


def build():
    snd = lambda name, x, q=4: write_ogg(shared("sounds", name + ".ogg"), x, quality=q)
    snd("hitsound", hitsound())
    snd("Metronome_Tick", metronome_tick())
    for k in range(3):
        snd("missnote%d" % (k + 1), missnote(k))
    snd("intro3", count_tick(S.midi_hz(72)))
    snd("intro2", count_tick(S.midi_hz(74)))
    snd("intro1", count_tick(S.midi_hz(76)))
    snd("introGo", count_tick(S.midi_hz(79), dur=0.9, go=True))
    for name, f, go in (("intro3", 72, False), ("intro2", 74, False), ("intro1", 76, False), ("introGo", 79, True)):
        snd(name + "-pixel", crush(count_tick(S.midi_hz(f), dur=0.9 if go else 0.35, go=go)))
    snd("scrollMenu", scroll_menu())
    snd("confirmMenu", confirm_menu())
    snd("cancelMenu", cancel_menu())
    snd("bleh", bleh())
    snd("qbx_loss_sfx", loss_sfx())
    snd("dialogue", dialogue_blip())
    snd("dialogueClose", dialogue_close())
    mus = lambda name, x: write_ogg(shared("music", name + ".ogg"), x, quality=3)
    mus("menuTheme", menu_theme())
    mus("interlude", calm_loop(76, [(53, ""), (57, "m"), (50, "m"), (55, "")] * 2, 31, True))
    mus("lull", calm_loop(64, [(48, ""), (45, "m"), (41, ""), (43, "")], 41, False))
    mus("gameOver", game_over())
    mus("gameOverEnd", game_over_end())


if __name__ == "__main__":
    build()
